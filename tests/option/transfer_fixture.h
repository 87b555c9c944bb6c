#pragma once
// An editor with one MIDI interface and the simulated device behind it, and a stepper that fires
// the transfer timers' handlers in the order the running timers would.
#include <gtest/gtest.h>

#include <QComboBox>
#include <QElapsedTimer>
#include <QEventLoop>
#include <QLabel>
#include <QProgressBar>
#include <QPushButton>
#include <QTimer>
#include <algorithm>
#include <functional>
#include <memory>
#include <vector>

#include "core/areas.h"
#include "image/data_image.h"
#include "link/sysex.h"
#include "pages/option/page_connect.h"
#include "support/app_fixture.h"
#include "support/data_snapshot.h"
#include "support/sim_device.h"
#include "support/user_actions.h"

class TransferTest : public AppFixture {
protected:
    using Bytes = SimDevice::Bytes;

    void setUpDevices() override { ports->setDevices({TestPortLayer::both("Interface")}); }
    // May be called again inside a test for a fresh editor: the old one goes first.
    void SetUp() override
    {
        sim.reset();
        window.reset();
        dialogs.reset();
        AppFixture::SetUp();
        sim = std::make_unique<SimDevice>(*ports);
        simSeconds = 0;
        sim->wireSpeed = wireSpeed;
        sim->clock = [this] { return simSeconds; };
        for (QComboBox* box : {page().PMenu_MidiIn, page().PMenu_MidiOut}) {
            box->setCurrentIndex(0);
            emit box->activated(0);
        }
    }
    void TearDown() override
    {
        sim.reset();
        AppFixture::TearDown();
    }

    Page_Connect& page() { return *window->Page_Connect1; }

    bool transferRunning() { return page().Tmr_Tx.isActive() || page().Tmr_Rx.isActive() || page().Tmr_Err.isActive(); }

    // One tick of whichever transfer timer is due; false when none runs. Send and receive ticks
    // are MidiSpeed apart in simulated time, so the reply time-out fires after 1000 / MidiSpeed
    // receive ticks.
    bool step()
    {
        Page_Connect& p = page();
        const double tick = static_cast<double>(Module1::MidiSpeed) / 1000.0;
        if (p.Tmr_Tx.isActive()) {
            simSeconds += tick;
            p.Tmr_Tx_Action();
            rxSinceSend = 0;
        } else if (p.Tmr_Err.isActive() && (rxSinceSend >= 1000 / Module1::MidiSpeed || !p.Tmr_Rx.isActive())) {
            p.Tmr_Err_Action();
            rxSinceSend = 0;
        } else if (p.Tmr_Rx.isActive()) {
            simSeconds += tick;
            p.Tmr_Rx_Action();
            ++rxSinceSend;
        } else {
            return false;
        }
        return true;
    }
    // Steps until the transfer is idle or `until` holds; false when the tick budget ran out.
    bool run(const std::function<bool()>& until = {}, long maxTicks = 2'000'000)
    {
        for (long i = 0; i < maxTicks; ++i) {
            if (until && until())
                return true;
            if (!step())
                return !until;
        }
        return false;
    }

    // Runs the real event loop until `done` holds or the time is up.
    static bool runEventLoop(const std::function<bool()>& done, int timeoutMs)
    {
        QEventLoop loop;
        QTimer check;
        check.setInterval(50);
        QObject::connect(&check, &QTimer::timeout, &loop, [&] {
            if (done())
                loop.quit();
        });
        QTimer::singleShot(timeoutMs, &loop, &QEventLoop::quit);
        check.start();
        loop.exec();
        return done();
    }

    void connect()
    {
        page().Btn_Connect_Action();
        run();
        ASSERT_EQ(Module1::ChkBitConnect, 1);
    }

    // Editor data from an image, as a successful OPEN leaves it.
    void giveEditorData(char tag)
    {
        const Bytes bytes = SimDevice::markedImage(tag);
        image::importImage(bytes.data(), Module1::dataAreas());
        Module1::ChkBitData = 1;
    }

    // The editor's data encoded as an image.
    Bytes editorImage()
    {
        page().FileMake();
        return Bytes(Module1::BufferOut, Module1::BufferOut + image::kImageBytes);
    }

    // Records `first` to `last` of the area numbered `type`.
    struct Range {
        int type;
        int first;
        int last;
    };
    // Follows every dump of switch pages.
    static constexpr Range kPageTitleRecord = {image::kPageTitleArea, 0, 0};

    // Where a DUMP starts: editor data, CONNECT done, its status reset ended, nothing written yet.
    // Keeps the device's image and the editor's for the helpers below.
    void readyToDump()
    {
        giveEditorData('E');
        connect();
        page().Tmr_Disp_Action();
        ports->written.clear();
        original = sim->image;
        editor = editorImage();
    }

    // The DUMP area's row and, where not negative, FROM's row and TO's (TO's rows start at FROM).
    void choose(int areaRow, int from, int toOffset)
    {
        pick(page().CB_Area1, areaRow);
        if (from >= 0)
            pick(page().CB_Area2, from);
        if (toOffset >= 0)
            pick(page().CB_Area3, toOffset);
    }

    // The frames of the records in `ranges`, as the editor built them, in order.
    std::vector<Bytes> framesOf(const std::vector<Range>& ranges) const
    {
        std::vector<Bytes> frames;
        for (const Range& r : ranges) {
            const image::AreaInfo& area = image::kAreas[static_cast<size_t>(r.type)];
            for (int record = r.first; record <= r.last; ++record)
                for (int f = 0; f < area.framesPerRecord; ++f) {
                    const auto at = editor.begin() + area.firstByte + record * area.frameBytes() + f * 45;
                    frames.emplace_back(at, at + 45);
                }
        }
        return frames;
    }

    // The device's image after those records have arrived.
    Bytes deviceImageAfter(const std::vector<Range>& ranges) const
    {
        Bytes expected = original;
        for (const Range& r : ranges) {
            const image::AreaInfo& area = image::kAreas[static_cast<size_t>(r.type)];
            const size_t from = static_cast<size_t>(area.firstByte + r.first * area.frameBytes());
            const size_t to = static_cast<size_t>(area.firstByte + (r.last + 1) * area.frameBytes());
            std::copy(editor.begin() + static_cast<long>(from), editor.begin() + static_cast<long>(to),
                      expected.begin() + static_cast<long>(from));
        }
        return expected;
    }

    static Bytes wire(const sysex::Block& block)
    {
        return Bytes(block.begin(), block.begin() + sysex::wireLength(block));
    }

    // Enabled states of the ten locked buttons, the three area boxes and the five tabs.
    std::vector<bool> lockStates()
    {
        Page_Connect& p = page();
        std::vector<bool> states;
        for (QWidget* w : std::initializer_list<QWidget*>{
                 p.Btn_Search, p.Btn_Connect, p.Btn_New, p.Btn_Open, p.Btn_Load, p.Btn_Show, p.Btn_Firmware,
                 p.Btn_Update, p.Btn_Save, p.Btn_Dump, p.CB_Area1, p.CB_Area2, p.CB_Area3, window->Btn_Preset,
                 window->Btn_SongSet, window->Btn_Switch, window->Btn_Global, window->Btn_Option})
            states.push_back(w->isEnabled());
        return states;
    }

    static void pick(QComboBox* box, int row) { user::pick(box, row); }

    QString status() { return window->Label_Connect->text(); }
    QString counter() { return window->LabelS->text(); }
    QString percent() { return window->Label_Percent->text(); }
    int bar() { return window->ProgressBar1->value(); }

    // Runs `body` once at the device's old pace (a reply whole at the next receive tick) and once
    // at wire speed; `mode` names the run for failure messages. The pace reaches the device through
    // SetUp, so the body starts with SetUp() for a fresh editor.
    void inBothModes(const std::function<void()>& body)
    {
        for (bool wire : {false, true}) {
            wireSpeed = wire;
            mode = wire ? " (wire speed)" : " (at once)";
            body();
        }
        wireSpeed = false;
    }

    std::unique_ptr<SimDevice> sim;
    int rxSinceSend = 0;
    // Applied by SetUp to the new device.
    bool wireSpeed = false;
    std::string mode;
    double simSeconds = 0;
    // Taken by readyToDump: the device's image before the dump and the editor's.
    Bytes original;
    Bytes editor;
};

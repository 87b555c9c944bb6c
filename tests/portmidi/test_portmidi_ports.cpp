// The PortMidi layer over a stand-in for the library: what it asks of PortMidi, and in which order.
#include <gtest/gtest.h>

#include <QComboBox>
#include <QPushButton>
#include <algorithm>
#include <array>
#include <memory>

#include "app/main_window.h"
#include "core/module1.h"
#include "link/midi_ports.h"
#include "pages/option/page_connect.h"
#include "pm_standin.h"
#include "support/dialog_script.h"

namespace {

using standin::Bytes;

// Device 0 takes input only, 1 output only, 2 both ways.
class PortMidiLayerTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        Module1::reset();
        installMidiPorts(nullptr);
        // The old layer terminates its library before the new one starts.
        layer.reset();
        standin::reset();
        lib().devices = {{"In Only", true, false}, {"Out Only", false, true}, {"Interface", true, true}};
        layer = makePortMidiLayer();
    }
    void TearDown() override
    {
        window.reset();
        dialogs.reset();
        Module1::reset();
        installMidiPorts(nullptr);
        layer.reset();
    }

    static standin::Library& lib() { return standin::library(); }

    // A 200-byte block holding `message` and zeros behind it.
    static std::array<std::uint8_t, kSysExBlockSize> block(const Bytes& message)
    {
        std::array<std::uint8_t, kSysExBlockSize> b{};
        std::copy(message.begin(), message.end(), b.begin());
        return b;
    }

    std::unique_ptr<MidiPortLayer> layer;
    std::unique_ptr<DialogScript> dialogs;
    std::unique_ptr<Main> window;
};

const Bytes kIdentityRequest = {0xF0, 0x00, 0x2B, 0x5E, 0x01, 0xF7};
const Bytes kIdentityReply = {0xF0, 0x00, 0x2B, 0x5E, 0x02, 0x08, 'A', 12, 0x08, 34, 2, 5, 0x00, 0xF7};

} // namespace

TEST_F(PortMidiLayerTest, StartsTheTimerOnceAndInitialises)
{
    EXPECT_EQ(lib().calls, (std::vector<std::string>{"Pt_Start", "Pm_Initialize"}));
    auto second = makePortMidiLayer();
    EXPECT_EQ(lib().callCount("Pt_Start"), 1);
    EXPECT_EQ(lib().callCount("Pm_Initialize"), 2);
}

TEST_F(PortMidiLayerTest, DeviceTable)
{
    EXPECT_EQ(layer->CountDevices(), 3);
    const auto both = layer->DeviceInfo(2);
    ASSERT_TRUE(both);
    EXPECT_EQ(both->Name, "Interface");
    EXPECT_TRUE(both->HasInput);
    EXPECT_TRUE(both->HasOutput);
    const auto in = layer->DeviceInfo(0);
    ASSERT_TRUE(in);
    EXPECT_TRUE(in->HasInput);
    EXPECT_FALSE(in->HasOutput);
    EXPECT_FALSE(layer->DeviceInfo(-1));
    EXPECT_FALSE(layer->DeviceInfo(3));
}

// The first byte of the stream is the lowest byte of the PortMidi message, also when the top bit
// of the message is set.
TEST_F(PortMidiLayerTest, IncomingEventsLowestByteFirst)
{
    auto in = layer->NewStream();
    ASSERT_EQ(in->OpenInput(2, 1000), 0);
    const std::array<std::uint32_t, 3> words = {0x5E2B00F0u, 0xF7000102u, 0x000000F8u};
    for (std::uint32_t w : words)
        lib().openStream(2, true)->incoming.push_back(static_cast<PmMessage>(w));
    const std::array<std::array<std::uint8_t, 4>, 3> expected = {
        {{0xF0, 0x00, 0x2B, 0x5E}, {0x02, 0x01, 0x00, 0xF7}, {0xF8, 0x00, 0x00, 0x00}}};
    for (const auto& bytes : expected) {
        ASSERT_EQ(in->Poll(), 1);
        MidiEvent event;
        ASSERT_EQ(in->Read(event), 1);
        EXPECT_EQ(std::vector<std::uint8_t>(event.RawData, event.RawData + 4),
                  std::vector<std::uint8_t>(bytes.begin(), bytes.end()));
    }
    EXPECT_EQ(in->Poll(), 0);
    EXPECT_TRUE(lib().misuse.empty()) << lib().misuse.front();
}

// A device is opened only when it exists and can go that way; PortMidi is not asked otherwise.
TEST_F(PortMidiLayerTest, IdAndDirectionCheckedBeforeOpening)
{
    struct Case {
        const char* name;
        std::int64_t id;
        bool input;
        bool opens;
    };
    const Case cases[] = {
        {"input of an input device", 0, true, true},
        {"output of an output device", 1, false, true},
        {"input of a two-way device", 2, true, true},
        {"output of a two-way device", 2, false, true},
        {"input of an output device", 1, true, false},
        {"output of an input device", 0, false, false},
        {"negative id", -1, true, false},
        {"id past the table", 3, false, false},
        {"id beyond 32 bits", 1ll << 32, true, false},
    };
    for (const Case& c : cases) {
        lib().calls.clear();
        auto stream = layer->NewStream();
        const int result = c.input ? stream->OpenInput(c.id, 1000) : stream->OpenOutput(c.id, 1000, 0);
        EXPECT_EQ(result == 0, c.opens) << c.name;
        if (!c.opens) {
            EXPECT_EQ(result, pmInvalidDeviceId) << c.name;
            EXPECT_TRUE(lib().calls.empty()) << c.name;
            EXPECT_EQ(stream->Poll(), pmBadPtr) << c.name;
        }
    }
    EXPECT_TRUE(lib().misuse.empty()) << lib().misuse.front();
}

// Sends the block up to its first F7; a block without one is refused before PortMidi sees it.
TEST_F(PortMidiLayerTest, WritesUpToTheFirstF7)
{
    auto out = layer->NewStream();
    ASSERT_EQ(out->OpenOutput(1, 1000, 0), 0);
    auto withF7 = block({0xF0, 0x01, 0xF7, 0x33, 0xF7});
    EXPECT_EQ(out->WriteSysEx(0, withF7.data()), 0);
    std::array<std::uint8_t, kSysExBlockSize> withoutF7;
    withoutF7.fill(0x41);
    withoutF7[0] = 0xF0;
    lib().calls.clear();
    EXPECT_EQ(out->WriteSysEx(0, withoutF7.data()), pmBadData);
    EXPECT_TRUE(lib().calls.empty());
    EXPECT_EQ(lib().openStream(1, false)->written, (std::vector<Bytes>{{0xF0, 0x01, 0xF7}}));

    // A stream that is not open writes nothing.
    auto closed = layer->NewStream();
    EXPECT_EQ(closed->WriteSysEx(0, withF7.data()), pmBadPtr);
    EXPECT_TRUE(lib().calls.empty());
    EXPECT_TRUE(lib().misuse.empty()) << lib().misuse.front();
}

TEST_F(PortMidiLayerTest, ClosesBeforeReopening)
{
    auto stream = layer->NewStream();
    ASSERT_EQ(stream->OpenInput(2, 1000), 0);
    ASSERT_EQ(stream->OpenInput(2, 1000), 0);
    ASSERT_EQ(stream->OpenOutput(2, 1000, 0), 0);
    stream.reset();
    EXPECT_EQ(std::vector<std::string>(lib().calls.begin() + 2, lib().calls.end()),
              (std::vector<std::string>{"Pm_OpenInput 2", "Pm_Close 2", "Pm_OpenInput 2", "Pm_Close 2",
                                        "Pm_OpenOutput 2", "Pm_Close 2"}));
    EXPECT_TRUE(lib().misuse.empty()) << lib().misuse.front();
}

// Re-initialising and the end of the layer close every open stream first, and a stream closed
// that way is not closed again when it goes.
TEST_F(PortMidiLayerTest, ClosesBeforeReinitialisingAndAtTheEnd)
{
    for (bool reinitialise : {true, false}) {
        SetUp();
        auto in = layer->NewStream();
        auto out = layer->NewStream();
        ASSERT_EQ(in->OpenInput(0, 1000), 0);
        ASSERT_EQ(out->OpenOutput(1, 1000, 0), 0);
        lib().calls.clear();
        if (reinitialise)
            layer->ReInitialize();
        else
            layer.reset();
        std::vector<std::string> expected = {"Pm_Close 0", "Pm_Close 1", "Pm_Terminate"};
        if (reinitialise)
            expected.push_back("Pm_Initialize");
        // The two closes come in either order.
        auto calls = [] {
            std::vector<std::string> c = lib().calls;
            if (c.size() >= 2)
                std::sort(c.begin(), c.begin() + 2);
            return c;
        };
        EXPECT_EQ(calls(), expected) << reinitialise;
        in.reset();
        out.reset();
        EXPECT_EQ(calls(), expected) << reinitialise;
        EXPECT_TRUE(lib().misuse.empty()) << lib().misuse.front();
        if (reinitialise) {
            auto again = layer->NewStream();
            EXPECT_EQ(again->OpenInput(0, 1000), 0);
        }
    }
}

// Through the editor: every transfer start opens both streams anew, closing the old ones first,
// and sets the input filter 7FFFFFFE (everything but SysEx filtered out); SEARCH closes them
// before PortMidi is re-initialised.
TEST_F(PortMidiLayerTest, EveryTransferStartSetsTheFilter)
{
    lib().devices = {{"Interface", true, true}};
    // The device answers an identity request.
    lib().onWrite = [](standin::Stream&, const Bytes& message) {
        if (message == kIdentityRequest)
            lib().queue(0, kIdentityReply);
    };
    installMidiPorts(std::move(layer));
    dialogs = std::make_unique<DialogScript>();
    window = std::make_unique<Main>();
    Page_Connect& p = *window->Page_Connect1;
    for (QComboBox* box : {p.PMenu_MidiIn, p.PMenu_MidiOut}) {
        box->setCurrentIndex(0);
        emit box->activated(0);
    }
    auto connect = [&] {
        p.Btn_Connect_Action();
        for (int tick = 0; tick < 100 && (p.Tmr_Tx.isActive() || p.Tmr_Rx.isActive()); ++tick) {
            if (p.Tmr_Tx.isActive())
                p.Tmr_Tx_Action();
            else
                p.Tmr_Rx_Action();
        }
    };
    lib().calls.clear();
    connect();
    ASSERT_EQ(Module1::ChkBitConnect, 1);
    connect();
    ASSERT_EQ(Module1::ChkBitConnect, 1);
    const std::vector<std::string> start = {"Pm_OpenOutput 0", "Pm_OpenInput 0", "Pm_SetFilter 0 7FFFFFFE",
                                            "Pm_WriteSysEx 0"};
    std::vector<std::string> expected = start;
    expected.insert(expected.end(), {"Pm_Close 0", "Pm_OpenOutput 0", "Pm_Close 0", "Pm_OpenInput 0",
                                     "Pm_SetFilter 0 7FFFFFFE", "Pm_WriteSysEx 0"});
    EXPECT_EQ(lib().calls, expected);
    EXPECT_EQ(lib().openStream(0, true)->filter, static_cast<std::int32_t>(kFilterAllButSysEx));

    lib().calls.clear();
    p.Btn_Search_Action();
    EXPECT_EQ(lib().calls, (std::vector<std::string>{"Pm_Close 0", "Pm_Close 0", "Pm_Terminate", "Pm_Initialize"}));
    EXPECT_TRUE(dialogs->messages.isEmpty());
    EXPECT_TRUE(lib().misuse.empty()) << lib().misuse.front();
}

// The firmware kind of the transfer timers, against the device's bootloader.
#include <QFile>
#include <QTemporaryDir>

#include "option/transfer_fixture.h"

namespace {

using Fault = SimDevice::Fault;

// The device runs as its bootloader here, and the label gets a text of its own, so that a test can
// tell the status line was put back to what it was before the update.
class TransferFirmware : public TransferTest {
protected:
    void SetUp() override
    {
        TransferTest::SetUp();
        sim->bootloader = true;
        window->Label_Connect->setText("Before the update");
    }

    // n messages of 10 to 51 bytes, numbered in bytes 1-2; the last is the firmware end message.
    static std::vector<Bytes> messages(int n)
    {
        std::vector<Bytes> all;
        for (int i = 0; i < n; ++i) {
            // Sizes run from 10 to 51 and start over: message 41 has 51 bytes, message 42 has 10.
            // The last has a fixed 20, so that bytes 13 and 14 exist and lie before its F7 even
            // when n is 1.
            Bytes m(static_cast<size_t>(i + 1 == n ? 20 : 10 + i % 42), 0x22);
            m.front() = 0xF0;
            // Split in base 128 because data bytes inside a SysEx message must stay below 0x80:
            // message 130 gets 1 and 2. The numbers make each message unique, so counting equal
            // ones counts sends.
            m[1] = static_cast<std::uint8_t>(i / 128);
            m[2] = static_cast<std::uint8_t>(i % 128);
            m.back() = 0xF7;
            if (i + 1 == n) {
                m[13] = 0x30;
                m[14] = 0x31;
            }
            all.push_back(m);
        }
        return all;
    }

    // As FIRMWARE leaves the buffers, over rows that still hold bytes of an older, longer file.
    void loadFirmware(const std::vector<Bytes>& file)
    {
        Page_Connect& p = page();
        // Goes one row beyond the file, so a send that runs past the last message finds a row that
        // looks complete and shows up in the written data.
        for (size_t row = 0; row <= file.size(); ++row) {
            p.FirmwareBuffer[row].fill(0x55);
            p.FirmwareBuffer[row][50] = 0xF7;
            p.FirmwareRow[row] = 50;
        }
        for (size_t row = 0; row < file.size(); ++row) {
            std::copy(file[row].begin(), file[row].end(), p.FirmwareBuffer[row].begin());
            // The index of the F7, not the length: a 10-byte message gives 9. The old bytes from
            // 10 to 50 stay behind it, so sending by anything but this index would put them on the
            // wire.
            p.FirmwareRow[row] = static_cast<Module1::Integer>(file[row].size()) - 1;
        }
        // Also an index, that of the last row: 99 for a hundred messages, 0 for one.
        p.FirmwareLine = static_cast<Module1::Integer>(file.size()) - 1;
        p.FirmwareRead = true;
        p.Btn_Update->setEnabled(true);
    }
};

} // namespace

TEST_F(TransferFirmware, HundredMessages)
{
    Page_Connect& p = page();
    const std::vector<Bytes> file = messages(100);
    loadFirmware(file);
    const std::vector<bool> before = lockStates();
    p.Btn_Update_Action();
    EXPECT_EQ(status(), "Firmware Updating...");
    EXPECT_EQ(p.FirmwareCnt, 0);
    // The first message is done: 1 of 100 in the counter, 1 percent on the bar.
    ASSERT_TRUE(run([&] { return p.FirmwareCnt == 1; }));
    EXPECT_EQ(counter(), "0001 / 0100");
    EXPECT_EQ(percent(), "1 %");
    EXPECT_EQ(bar(), 1);
    for (bool enabled : lockStates())
        EXPECT_FALSE(enabled);
    // The percentage gets to 100 here while the counter still stands at 0099, so a full percentage
    // doesn't mean that the update is over.
    ASSERT_TRUE(run([&] { return p.FirmwareCnt == 99; }));
    EXPECT_EQ(percent(), "100 %");
    EXPECT_EQ(counter(), "0099 / 0100");
    run();

    EXPECT_EQ(dialogs->messages, QStringList{"The firmware has been successfully sent."});
    EXPECT_EQ(sim->firmware, file);
    // The port's record equals the file too, so nothing was sent twice and nothing was added at
    // the end, unlike a dump with its end message.
    EXPECT_EQ(ports->written, file);
    EXPECT_EQ(counter(), "0100 / 0100");
    EXPECT_EQ(percent(), "100 %");
    EXPECT_EQ(bar(), 100);
    EXPECT_EQ(lockStates(), before);
    EXPECT_FALSE(transferRunning());
    ASSERT_TRUE(p.Tmr_Disp.isActive());
    p.Tmr_Disp_Action();
    EXPECT_EQ(status(), "Before the update");
}

// The shortest file, where the first message is also the end message and FirmwareLine is 0. One
// step takes it from the start to the final display.
TEST_F(TransferFirmware, SingleMessageEndsAtOnce)
{
    Page_Connect& p = page();
    loadFirmware(messages(1));
    p.Btn_Update_Action();
    ASSERT_TRUE(step());
    EXPECT_FALSE(transferRunning());
    EXPECT_EQ(dialogs->messages, QStringList{"The firmware has been successfully sent."});
    EXPECT_EQ(ports->written, messages(1));
    EXPECT_EQ(counter(), "0001 / 0001");
    EXPECT_EQ(percent(), "100 %");
    EXPECT_EQ(bar(), 100);
}

// A wrong or missing acknowledge sends the same message again; the third refusal gives up. At once
// and at wire speed.
TEST_F(TransferFirmware, AcknowledgeFaults)
{
    struct Case {
        const char* name;
        Fault fault;
        int count;
        bool sent;
        int sends; // of message 3
    };
    const Case cases[] = {
        {"wrong once", Fault::WrongAck, 1, true, 2},           {"wrong three times", Fault::WrongAck, 3, false, 3},
        {"missing once", Fault::Silence, 1, true, 2},          {"missing three times", Fault::Silence, 3, false, 3},
        {"split across ticks", Fault::SplitReply, 1, true, 1}, {"after a noise burst", Fault::NoiseBurst, 1, true, 2},
    };
    const std::vector<Bytes> file = messages(10);
    inBothModes([&] {
        for (const Case& c : cases) {
            SetUp();
            const std::string name = c.name + mode;
            loadFirmware(file);
            // The request number is the message's index here, so the fault hits file[3].
            sim->faultAt(3, c.fault, c.count);
            page().Btn_Update_Action();
            ASSERT_TRUE(run()) << name;
            EXPECT_EQ(std::count(ports->written.begin(), ports->written.end(), file[3]), c.sends) << name;
            EXPECT_FALSE(transferRunning()) << name;
            if (c.sent) {
                EXPECT_EQ(dialogs->messages, QStringList{"The firmware has been successfully sent."}) << name;
                EXPECT_EQ(ports->written.back(), file.back()) << name;
            } else {
                EXPECT_EQ(dialogs->messages, QStringList{"No Response !!!"}) << name;
                // Messages 0 to 2 once each and message 3 three times; nothing behind it goes out.
                EXPECT_EQ(ports->written.size(), 3u + 3u) << name;
                EXPECT_EQ(status(), "Before the update") << name;
                EXPECT_EQ(bar(), 0) << name;
                EXPECT_TRUE(page().Btn_Update->isEnabled()) << name;
            }
        }
    });
}

// A message the port does not take ends the update there, and so does a row without its F7.
TEST_F(TransferFirmware, UnsentMessageEndsTheUpdate)
{
    // spoil changes either the port or the loaded rows, after loading and before the start.
    struct Case {
        const char* name;
        std::function<void(TestPortLayer&, Page_Connect&)> spoil;
    };
    // Each case stops at message 4, which has 14 bytes and its F7 at index 13. Index 5 holds a
    // filler byte instead, and index 51 is one past the end of the longest message, whose F7 is at
    // 50.
    const Case cases[] = {
        {"write fails", [](TestPortLayer& ports, Page_Connect&) { ports.failWritesAfter = 4; }},
        {"row 4 ends before its F7", [](TestPortLayer&, Page_Connect& p) { p.FirmwareRow[4] = 5; }},
        {"row 4 longer than a message", [](TestPortLayer&, Page_Connect& p) { p.FirmwareRow[4] = 51; }},
    };
    const std::vector<Bytes> file = messages(10);
    for (const Case& c : cases) {
        SetUp();
        loadFirmware(file);
        c.spoil(*ports, page());
        const std::vector<bool> before = lockStates();
        page().Btn_Update_Action();
        ASSERT_TRUE(run()) << c.name;
        EXPECT_EQ(dialogs->messages, QStringList{"Check MIDI Device !!!"}) << c.name;
        // Exactly messages 0 to 3: unlike a bad acknowledge, a message that can't be sent is not
        // tried again.
        EXPECT_EQ(ports->written, std::vector<Bytes>(file.begin(), file.begin() + 4)) << c.name;
        EXPECT_FALSE(transferRunning()) << c.name;
        // The old status is back at once here, without the display timer that follows a successful
        // update.
        EXPECT_FALSE(page().Tmr_Disp.isActive()) << c.name;
        EXPECT_EQ(lockStates(), before) << c.name;
        EXPECT_EQ(status(), "Before the update") << c.name;
        EXPECT_EQ(percent(), "") << c.name;
    }
}

// From the file to the device: FIRMWARE cuts it, UPDATE sends it up to the end message.
TEST_F(TransferFirmware, FileToDevice)
{
    std::vector<Bytes> file = messages(3);
    // Two messages behind the end message, which must not be sent. One is too short to have bytes
    // 13 and 14, the other has them with different values.
    for (int extra : {12, 30}) {
        Bytes m(static_cast<size_t>(extra), 0x33);
        m.front() = 0xF0;
        m.back() = 0xF7;
        file.push_back(m);
    }
    Bytes bytes;
    for (const Bytes& m : file)
        bytes.insert(bytes.end(), m.begin(), m.end());

    QTemporaryDir dir;
    const QString path = dir.filePath("update.syx");
    QFile out(path);
    ASSERT_TRUE(out.open(QIODevice::WriteOnly));
    out.write(reinterpret_cast<const char*>(bytes.data()), static_cast<qint64>(bytes.size()));
    // Closing writes out what QFile still buffers, so the page reads the complete file.
    out.close();

    dialogs->openNames.push_back(path);
    page().Btn_Firmware->click();
    // A click on a disabled button does nothing, so without this check a refused file would only
    // show up later as a missing transfer.
    ASSERT_TRUE(page().Btn_Update->isEnabled());
    page().Tmr_Disp_Action();
    page().Btn_Update->click();
    run();
    const std::vector<Bytes> sent(file.begin(), file.begin() + 3);
    EXPECT_EQ(sim->firmware, sent);
    EXPECT_EQ(dialogs->messages, QStringList{"The firmware has been successfully sent."});
    // The total counts up to the end message, 3, not the 5 messages in the file.
    EXPECT_EQ(counter(), "0003 / 0003");
}

// With the real timers at 10 ms.
TEST_F(TransferFirmware, ThroughTheEventLoop)
{
    ASSERT_EQ(Module1::MidiSpeed, 10);
    const std::vector<Bytes> file = messages(100);
    loadFirmware(file);
    page().Btn_Update_Action();
    ASSERT_TRUE(runEventLoop([&] { return !dialogs->messages.isEmpty(); }, 60000));
    EXPECT_EQ(dialogs->messages, QStringList{"The firmware has been successfully sent."});
    EXPECT_EQ(sim->firmware, file);
    EXPECT_EQ(ports->written, file);
    EXPECT_EQ(counter(), "0100 / 0100");
    EXPECT_FALSE(transferRunning());
    // The final display has to run out by its own timer here; the other tests call its action by
    // hand.
    ASSERT_TRUE(runEventLoop([&] { return !page().Tmr_Disp.isActive(); }, 5000));
    EXPECT_EQ(status(), "Before the update");
}

// DUMP: all data or a range of one area to the device, one acknowledge per record.
#include <cstring>

#include "option/transfer_fixture.h"

namespace {

using Fault = SimDevice::Fault;
using image::kGlobalArea;
using image::kPresetArea;
using image::kSetArea;
using image::kSongArea;
using image::kSwitchArea;

// The status line once no transfer message covers it; the tests expect it back after
// Tmr_Disp_Action, a cancelled dump or a failed one.
const QString kConnected = "S/N A120834  v2.05 is connected ...";

// Every test here starts from readyToDump(), which needs the base set-up done first. Tests with a
// table call SetUp() again for each row, so that messages and written bytes of one row don't count
// in the next.
class TransferDump : public TransferTest {
protected:
    void SetUp() override
    {
        TransferTest::SetUp();
        readyToDump();
    }
};

} // namespace

TEST_F(TransferDump, AllDataWithProgress)
{
    Page_Connect& p = page();
    // Taken before the start, because the end must restore exactly this mixture of enabled and
    // disabled controls, not simply enable them all.
    const std::vector<bool> before = lockStates();
    p.Btn_Dump_Action();
    EXPECT_EQ(dialogs->questions, QStringList{" Do you want to continue?"});
    EXPECT_EQ(status(), "Dumping...");
    EXPECT_EQ(Module1::TmrType, Module1::kDumpAll);
    EXPECT_EQ(p.Add[Page_Connect::kAddArea], Page_Connect::kAreaAllData);
    for (bool enabled : lockStates())
        EXPECT_FALSE(enabled);

    // Stops after the first accepted record, which is four frames. 4 of 3892 is about 0.1 percent,
    // so the counter has moved while the percentage still reads 0.
    ASSERT_TRUE(run([] { return Module1::SysExCnt4 == 4; }));
    EXPECT_EQ(counter(), "0004 / 3892");
    EXPECT_EQ(percent(), "0 %");
    run();

    EXPECT_EQ(dialogs->messages, QStringList{"The Data has been successfully dumped."});
    EXPECT_EQ(counter(), "3892 / 3892");
    EXPECT_EQ(percent(), "100 %");
    EXPECT_EQ(bar(), 100);
    EXPECT_EQ(sim->image, editor);
    // Without this the equality above would prove little: if the editor held the same bytes as the
    // original image, it could hold with nothing dumped.
    EXPECT_NE(sim->image, original);
    EXPECT_EQ(sim->dumpEnds(), 1);
    // Every frame a message of its own, in image order, then the dump end message.
    ASSERT_EQ(ports->written.size(), 3893u);
    EXPECT_EQ(ports->written.back(), wire(sysex::dumpEnd()));
    Bytes joined;
    // Leaves out the last message, since the dump end is no part of the image. The other 3892
    // messages of 45 bytes make up its 175140 bytes.
    for (size_t i = 0; i + 1 < ports->written.size(); ++i) {
        ASSERT_EQ(ports->written[i].size(), 45u) << i;
        joined.insert(joined.end(), ports->written[i].begin(), ports->written[i].end());
    }
    EXPECT_EQ(joined, editor);
    EXPECT_EQ(lockStates(), before);
    ASSERT_TRUE(p.Tmr_Disp.isActive());
    p.Tmr_Disp_Action();
    EXPECT_EQ(status(), kConnected);
}

// Each area's range, from the choice in the boxes to the device's image.
TEST_F(TransferDump, RangesOfEachArea)
{
    // The row and FROM are positions in the boxes, and toOffset is counted from FROM, not from the
    // start of the list. The addresses are zero-based record numbers, both ends included.
    struct Case {
        const char* name;
        int areaRow, from, toOffset;
        Module1::Integer address, addressEnd, frames;
        std::vector<Range> records;
    };
    // Presets 5-7 are FROM row 4 plus offset 2, so records 4 to 6, and 3 records of 4 frames give
    // 12. A switch page has ten records of 2 frames: pages 2-3 are records 10 to 29, 40 frames,
    // and the page title record adds 4. All 641 presets give 2564.
    const Case cases[] = {
        {"presets 5-7", 1, 4, 2, 4, 6, 12, {{kPresetArea, 4, 6}}},
        {"presets 1 to the global preset", 1, 0, 640, 0, 640, 2564, {{kPresetArea, 0, 640}}},
        {"one song", 2, 5, 0, 5, 5, 2, {{kSongArea, 5, 5}}},
        {"the last two set lists", 3, 58, 1, 58, 59, 8, {{kSetArea, 58, 59}}},
        {"switch pages 2-3, then the page titles", 4, 1, 1, 10, 29, 44, {{kSwitchArea, 10, 29}, kPageTitleRecord}},
        {"global, whatever FROM and TO say", 5, -1, -1, 0, 0, 4, {{kGlobalArea, 0, 0}}},
    };
    for (const Case& c : cases) {
        SetUp();
        choose(c.areaRow, c.from, c.toOffset);
        // A leftover count from an earlier transfer; the check for 0 below shows that the start
        // clears it.
        Module1::SysExCnt4 = 99;
        page().Btn_Dump_Action();
        EXPECT_EQ(Module1::TmrType, Module1::kDumpArea) << c.name;
        // Checked before run(), because the address moves on with each acknowledged record.
        EXPECT_EQ(Module1::MidiTxAddress, c.address) << c.name;
        EXPECT_EQ(Module1::MidiTxAddressEnd, c.addressEnd) << c.name;
        EXPECT_EQ(page().TxParameter, c.frames) << c.name;
        EXPECT_EQ(Module1::SysExCnt4, 0) << c.name;
        run();

        EXPECT_EQ(dialogs->messages, QStringList{"The Data has been successfully dumped."}) << c.name;
        std::vector<Bytes> expected = framesOf(c.records);
        expected.push_back(wire(sysex::dumpEnd()));
        EXPECT_EQ(ports->written, expected) << c.name;
        // Compares the whole image, so a record written outside the chosen range fails the test as
        // well as one missing inside it.
        EXPECT_EQ(sim->image, deviceImageAfter(c.records)) << c.name;
        // Padded with zeros to four digits, so 12 frames read "0012 / 0012".
        const QString total = QString("%1").arg(c.frames, 4, 10, QChar('0'));
        EXPECT_EQ(counter(), total + " / " + total) << c.name;
        EXPECT_EQ(percent(), "100 %") << c.name;
        EXPECT_EQ(page().CB_Area1->currentIndex(), c.areaRow) << c.name;
        EXPECT_EQ(page().CB_Area2->isEnabled(), c.areaRow != Page_Connect::kAreaGlobalRow) << c.name;
    }
}

// One choice in the boxes makes two ranges one after the other. The switch to the second must
// neither end the transfer nor restart the count.
TEST_F(TransferDump, SwitchPagesThenPageTitles)
{
    choose(4, 0, 1);
    page().Btn_Dump_Action();
    EXPECT_EQ(page().TxParameter, 44);
    // The border between the ranges: 20 switch records of 2 frames are done and the 4 title frames
    // are still to come. 40 of 44 is 90.9 percent, shown cut off as 90.
    ASSERT_TRUE(run([] { return Module1::SysExCnt4 == 40; }));
    EXPECT_EQ(counter(), "0040 / 0044");
    EXPECT_EQ(percent(), "90 %");
    EXPECT_EQ(page().Add[Page_Connect::kAddArea], Page_Connect::kAreaPageTitles);
    EXPECT_TRUE(page().Tmr_Tx.isActive());
    EXPECT_TRUE(dialogs->messages.isEmpty());
    run();
    EXPECT_EQ(counter(), "0044 / 0044");
    // 40 switch frames, 4 title frames and a single dump end message, so none is sent between the
    // two ranges.
    EXPECT_EQ(ports->written.size(), 20u * 2 + 4 + 1);
    EXPECT_EQ(ports->written.back(), wire(sysex::dumpEnd()));
    EXPECT_EQ(sim->image, deviceImageAfter({{kSwitchArea, 0, 19}, kPageTitleRecord}));
}

// Acknowledges that are wrong, in pieces, doubled, late or missing, on a dump of presets 5-7, at
// once and at wire speed.
TEST_F(TransferDump, AcknowledgeFaults)
{
    // count is how many replies in a row the fault hits. One fault leaves room for a resend; three
    // use up all the sends, and the dump is given up.
    struct Case {
        const char* name;
        Fault fault;
        int count;
        bool dumped;
        int sends; // of the first record's frames
        bool longAck = false;
    };
    const Case cases[] = {
        {"wrong once", Fault::WrongAck, 1, true, 2},
        {"wrong three times", Fault::WrongAck, 3, false, 3},
        {"split across ticks", Fault::SplitReply, 1, true, 1},
        {"long and split before its F7", Fault::SplitReply, 1, true, 1, true},
        {"two in one tick", Fault::DoubleAck, 1, true, 1},
        {"missing once", Fault::Silence, 1, true, 2},
        {"missing three times", Fault::Silence, 3, false, 3},
        {"after a noise burst", Fault::NoiseBurst, 1, true, 2},
        {"among stray bytes", Fault::StrayBytes, 1, true, 1},
        {"among channel and real-time messages", Fault::ChannelAndRealtime, 1, true, 1},
        {"late", Fault::Late, 1, true, 1},
    };
    inBothModes([&] {
        for (const Case& c : cases) {
            SetUp();
            const std::string name = c.name + mode;
            choose(1, 4, 2);
            // Requests are counted from the device's start, including those of the set-up, so the
            // current count is the number of the dump's first record.
            sim->faultAt(sim->requests(), c.fault, c.count);
            if (c.longAck)
                sim->reshape = [](int, std::vector<Bytes>& reply) {
                    // Twelve bytes with a valid start and end. The lambda ignores the request
                    // number, so every reply it gets takes this form, not just the split one.
                    reply[0] = {0xF0, 0x00, 0x2B, 0x5E, 0x04, 0x01, 0x02, 0x03, 0x04, 0x05, 0x06, 0xF7};
                };
            page().Btn_Dump_Action();
            // Stops at the first refusal to see that frames count only once they are acknowledged:
            // four are sent by now, yet the counter is still empty.
            if (c.fault == Fault::WrongAck) {
                ASSERT_TRUE(run([] { return Module1::ErrorCnt == 1; }));
                EXPECT_EQ(counter(), "");
            }
            ASSERT_TRUE(run()) << name;
            const Bytes firstFrame = framesOf({{kPresetArea, 4, 4}})[0];
            // The first frame goes out once per send of its record, so counting it counts the
            // sends.
            EXPECT_EQ(std::count(ports->written.begin(), ports->written.end(), firstFrame), c.sends) << name;
            EXPECT_FALSE(transferRunning()) << name;
            if (c.dumped) {
                EXPECT_EQ(dialogs->messages, QStringList{"The Data has been successfully dumped."}) << name;
                EXPECT_EQ(sim->image, deviceImageAfter({{kPresetArea, 4, 6}})) << name;
                EXPECT_EQ(counter(), "0012 / 0012") << name;
                EXPECT_EQ(ports->written.back(), wire(sysex::dumpEnd())) << name;
                // No other record went out twice.
                EXPECT_EQ(ports->written.size(), static_cast<size_t>(12 + 1 + (c.sends - 1) * 4)) << name;
            } else {
                EXPECT_EQ(dialogs->messages, QStringList{"No Response !!!"}) << name;
                // A dump that is given up must not be closed with the end message, as a complete
                // one is.
                EXPECT_EQ(sim->dumpEnds(), 0) << name;
                EXPECT_EQ(status(), kConnected) << name;
                EXPECT_EQ(bar(), 0) << name;
                EXPECT_EQ(percent(), "") << name;
                EXPECT_TRUE(page().Btn_Dump->isEnabled()) << name;
                EXPECT_TRUE(page().Btn_Load->isEnabled()) << name;
            }
        }
    });
}

// An acknowledge held past the time-out comes with the resend's: judged normally, one record on.
TEST_F(TransferDump, AcknowledgeAfterTheResend)
{
    choose(1, 4, 2);
    sim->hold = true;
    page().Btn_Dump_Action();
    // Eight messages are the four frames of record 4 sent twice. Waiting for Tmr_Rx too makes sure
    // the release falls into the wait for a reply.
    ASSERT_TRUE(run([&] { return ports->written.size() == 8 && page().Tmr_Rx.isActive(); }));
    EXPECT_EQ(Module1::ErrorCnt, 1);
    sim->release();
    ASSERT_TRUE(run([] { return Module1::SysExCnt4 == 4; }));
    EXPECT_EQ(Module1::ErrorCnt, 0);
    // From 4 to 5, not 6: the two acknowledges released together move the dump on by one record,
    // and the second isn't taken for record 5.
    EXPECT_EQ(Module1::MidiTxAddress, 5);
    run();
    EXPECT_EQ(dialogs->messages, QStringList{"The Data has been successfully dumped."});
    // Three records and one resend, four frames each, plus the dump end.
    EXPECT_EQ(ports->written.size(), 4u * 4 + 1);
    EXPECT_EQ(sim->image, deviceImageAfter({{kPresetArea, 4, 6}}));
}

TEST_F(TransferDump, CancelSendsNothing)
{
    choose(2, 3, 0);
    const Module1::Integer add[3] = {page().Add[0], page().Add[1], page().Add[2]};
    // A mark in the editor's data, which must still be there after the refusal.
    Module1::SyxSong[3][20] = 0x55;
    dialogs->answers.push_back(false);
    page().Btn_Dump_Action();
    EXPECT_TRUE(ports->written.empty());
    EXPECT_EQ(status(), kConnected);
    EXPECT_EQ(Module1::TmrType, Module1::kConnect);
    EXPECT_EQ(page().Add[0], add[0]);
    EXPECT_EQ(page().Add[1], add[1]);
    EXPECT_EQ(page().Add[2], add[2]);
    EXPECT_EQ(Module1::SyxSong[3][20], 0x55);
}

// With the real timers at 10 ms.
TEST_F(TransferDump, ThroughTheEventLoop)
{
    ASSERT_EQ(Module1::MidiSpeed, 10);
    page().Btn_Dump_Action();
    // Waits for a message box, which a failed dump shows too, so the text is compared afterwards.
    ASSERT_TRUE(runEventLoop([&] { return !dialogs->messages.isEmpty(); }, 120000));
    EXPECT_EQ(dialogs->messages, QStringList{"The Data has been successfully dumped."});
    EXPECT_EQ(sim->image, editor);
    EXPECT_EQ(ports->written.size(), 3893u);
    EXPECT_EQ(ports->written.back(), wire(sysex::dumpEnd()));
    EXPECT_FALSE(transferRunning());
}

// CONNECT and what every transfer shares: the start, the time-out with its resends, the
// refused start, the interface lock.
#include "option/transfer_fixture.h"

namespace {

using TransferConnect = TransferTest;
using Fault = SimDevice::Fault;

// The serial number and version are those the simulated device reports unless a test changes them.
const QString kConnected = "S/N A120834  v2.05 is connected ...";
const SimDevice::Bytes kIdentityRequest = {0xF0, 0x00, 0x2B, 0x5E, 0x01, 0xF7};

} // namespace

TEST_F(TransferConnect, AcceptedWithAndWithoutData)
{
    Page_Connect& p = page();
    p.Btn_Connect_Action();
    EXPECT_EQ(status(), "Connecting...");
    // The text to return to is kept apart from the text on show, and a start sets it to not
    // connected until a reply is accepted.
    EXPECT_EQ(Module1::Connect_Status, "Not Connected ...");
    EXPECT_TRUE(p.Tmr_Tx.isActive());
    for (bool enabled : lockStates())
        EXPECT_FALSE(enabled);
    run();

    EXPECT_EQ(ports->written, std::vector<Bytes>{kIdentityRequest});
    EXPECT_EQ(status(), kConnected);
    EXPECT_EQ(Module1::Connect_Status, kConnected);
    EXPECT_EQ(bar(), 100);
    EXPECT_EQ(percent(), "100 %");
    EXPECT_TRUE(p.Btn_Load->isEnabled());
    EXPECT_EQ(Module1::ChkBitConnect, 1);
    // The editor holds no data yet, so there is nothing to dump and no area to choose, although
    // the device is connected.
    EXPECT_FALSE(p.Btn_Dump->isEnabled());
    EXPECT_FALSE(p.CB_Area1->isEnabled());
    EXPECT_FALSE(window->Btn_Preset->isEnabled());
    EXPECT_TRUE(window->Btn_Option->isEnabled());
    EXPECT_TRUE(p.Btn_Connect->isEnabled());
    EXPECT_TRUE(dialogs->messages.isEmpty());
    ASSERT_TRUE(p.Tmr_Disp.isActive());
    // The timer's action is called directly instead of waiting for it. It clears the percentage
    // and shows Connect_Status again.
    p.Tmr_Disp_Action();
    EXPECT_EQ(status(), kConnected);
    EXPECT_EQ(percent(), "");

    // With data the area choice comes back, reset to " ALL DATA".
    giveEditorData('E');
    // Row 2 is picked first so that the reset to row 0 can be seen.
    pick(p.CB_Area1, 2);
    p.Btn_Connect_Action();
    run();
    EXPECT_TRUE(p.Btn_Dump->isEnabled());
    EXPECT_TRUE(p.CB_Area1->isEnabled());
    EXPECT_EQ(p.CB_Area1->currentIndex(), 0);
    EXPECT_FALSE(p.CB_Area2->isEnabled());
    EXPECT_TRUE(window->Btn_Preset->isEnabled());
    EXPECT_TRUE(window->Btn_Global->isEnabled());
}

// Below 2.00 the device is shown, then refused, also when an earlier connect was accepted.
TEST_F(TransferConnect, FirmwareVersionRule)
{
    struct Case {
        std::uint8_t major, minor;
        bool earlierConnect;
        const char* shown;
        bool accepted;
    };
    // The minor number is shown with two digits, so 2 and 0 give v2.00 and 12 and 7 give v12.07.
    // The pair 1, 99 lies just below the limit and 2, 0 exactly on it.
    const Case cases[] = {
        {1, 99, false, "S/N A120834  v1.99 is connected ...", false},
        {1, 99, true, "S/N A120834  v1.99 is connected ...", false},
        {2, 0, false, "S/N A120834  v2.00 is connected ...", true},
        {12, 7, false, "S/N A120834  v12.07 is connected ...", true},
    };
    for (const Case& c : cases) {
        SetUp();
        Page_Connect& p = page();
        // With data present, DUMP and the area choice depend on the version alone.
        giveEditorData('E');
        if (c.earlierConnect) {
            connect();
            p.Tmr_Disp_Action();
        }
        // The version changes only after the earlier connect, which therefore ran with an accepted
        // one. The refusal then has to take back ChkBitConnect and the enabled buttons.
        sim->versionMajor = c.major;
        sim->versionMinor = c.minor;
        p.Btn_Connect_Action();
        run();
        EXPECT_EQ(status(), c.shown);
        EXPECT_EQ(Module1::ChkBitConnect, c.accepted ? 1 : 0) << c.shown;
        EXPECT_EQ(p.Btn_Load->isEnabled(), c.accepted);
        EXPECT_EQ(p.Btn_Dump->isEnabled(), c.accepted);
        EXPECT_EQ(p.CB_Area1->isEnabled(), c.accepted);
        EXPECT_TRUE(window->Btn_Option->isEnabled());
        if (c.accepted) {
            EXPECT_TRUE(dialogs->messages.isEmpty());
        } else {
            EXPECT_EQ(dialogs->messages, QStringList{"Please, Update to the latest firmware !!!"});
            p.Tmr_Disp_Action();
            // This text has no space before the dots, unlike the one shown when no reply comes.
            EXPECT_EQ(status(), "Not Connected...");
        }
    }
}

// A reply that fails a test is followed by the request again; the good second reply connects, at
// once and at wire speed.
TEST_F(TransferConnect, MalformedRepliesAreAskedAgain)
{
    struct Case {
        const char* name;
        std::function<void(Bytes&)> spoil;
    };
    // Each entry damages a good reply in one way. A byte inserted at index 12 moves the F7 from 13
    // to 14, and 250 bytes inserted at index 6 make the message too long for the buffer.
    const Case cases[] = {
        {"model 09", [](Bytes& r) { r[5] = 0x09; }},
        {"byte 8 not 08", [](Bytes& r) { r[8] = 0x07; }},
        {"not an identity reply", [](Bytes& r) { r[4] = 0x03; }},
        {"wrong maker", [](Bytes& r) { r[2] = 0x2C; }},
        {"no F7 at byte 13", [](Bytes& r) { r.insert(r.begin() + 12, 0x00); }},
        {"longer than the buffer", [](Bytes& r) { r.insert(r.begin() + 6, 250, 0x41); }},
    };
    inBothModes([&] {
        for (const Case& c : cases) {
            SetUp();
            const std::string name = c.name + mode;
            // The lambda holds c by reference, so the transfer has to finish within this pass,
            // which run() sees to. Only request 0 is spoiled, and the resend gets a good reply.
            sim->reshape = [&](int request, std::vector<Bytes>& reply) {
                if (request == 0)
                    c.spoil(reply[0]);
            };
            page().Btn_Connect_Action();
            run();
            // Exactly two requests mean one resend: a single one would mean the bad reply was
            // accepted, a third that the good one was refused.
            EXPECT_EQ(ports->written, (std::vector<Bytes>{kIdentityRequest, kIdentityRequest})) << name;
            EXPECT_EQ(status(), kConnected) << name;
            EXPECT_TRUE(dialogs->messages.isEmpty()) << name;
        }
    });

    // Byte 12 is not read.
    SetUp();
    sim->reshape = [](int, std::vector<Bytes>& reply) { reply[0][12] = 0x7F; };
    page().Btn_Connect_Action();
    run();
    // One request is enough, so the changed byte did not cause a resend.
    EXPECT_EQ(ports->written.size(), 1u);
    EXPECT_EQ(status(), kConnected);
}

TEST_F(TransferConnect, RepliesInPiecesLateOrAfterLeftovers)
{
    // The reply's last event a tick later: nothing is judged until it is there.
    sim->faultAt(0, Fault::SplitReply);
    page().Btn_Connect_Action();
    run();
    // Judging the first piece on its own would have failed it and sent the request again.
    EXPECT_EQ(ports->written.size(), 1u);
    EXPECT_EQ(status(), kConnected);

    // Input waiting before the start (an old device's reply, half a message) is drained.
    SetUp();
    sim->queueLeftovers();
    // This flag makes it look as if an earlier message was broken off halfway, and the start has
    // to clear it.
    Module1::ReadingSysEx = 1;
    sim->faultAt(0, Fault::StrayBytes);
    page().Btn_Connect_Action();
    run();
    EXPECT_EQ(ports->written.size(), 1u);
    EXPECT_EQ(status(), kConnected);
    EXPECT_TRUE(dialogs->messages.isEmpty());

    // A reply held past the time-out arrives with the resend's reply: judged normally.
    SetUp();
    sim->hold = true;
    page().Btn_Connect_Action();
    // The condition stops the run between two steps, when the second request is out and the page
    // waits for its reply. ErrorCnt is then 1 for the one resend, and release() lets the held
    // replies in.
    ASSERT_TRUE(run([&] { return sim->received.size() == 2 && page().Tmr_Rx.isActive(); }));
    EXPECT_EQ(Module1::ErrorCnt, 1);
    sim->release();
    run();
    EXPECT_EQ(status(), kConnected);
    EXPECT_EQ(Module1::ChkBitConnect, 1);
    EXPECT_TRUE(dialogs->messages.isEmpty());
}

// Three sends, then the device counts as not connected.
TEST_F(TransferConnect, NoReplyGivesUpAfterThreeSends)
{
    Page_Connect& p = page();
    readyToDump();
    // The snapshot is compared after each case's new connect, so a button left locked by a failure
    // shows up.
    const std::vector<bool> before = lockStates();

    struct Case {
        const char* name;
        std::function<void()> spoil;
    };
    // Requests are numbered on through all cases, so the second entry asks for the current number
    // when its fault is set. Its three faults use themselves up, while the other two have to be
    // undone by hand below.
    const Case cases[] = {
        {"silent", [&] { sim->silent = true; }},
        {"refused three times", [&] { sim->faultAt(sim->requests(), Fault::WrongAck, 3); }},
        {"port reports an error", [&] { ports->pollError = -9999; }},
    };
    for (const Case& c : cases) {
        p.Btn_Connect_Action();
        // This drops what the previous case's connect wrote. It comes after the start, yet three
        // requests are still counted, because the first is sent only during run().
        ports->written.clear();
        c.spoil();
        run();
        EXPECT_EQ(ports->written, std::vector<Bytes>(3, kIdentityRequest)) << c.name;
        EXPECT_EQ(dialogs->messages, QStringList{"No Response !!!"}) << c.name;
        EXPECT_EQ(status(), "Not Connected ...");
        EXPECT_EQ(Module1::ChkBitConnect, 0);
        EXPECT_FALSE(p.Btn_Load->isEnabled());
        EXPECT_FALSE(p.Btn_Dump->isEnabled());
        EXPECT_FALSE(p.CB_Area1->isEnabled());
        EXPECT_EQ(percent(), "");
        EXPECT_EQ(Module1::ErrorCnt, 0);
        EXPECT_TRUE(p.Btn_Connect->isEnabled());
        EXPECT_TRUE(window->Btn_Option->isEnabled());
        // Preset needs only the editor data, which is still there, while DUMP also needs the
        // connection that was just lost.
        EXPECT_TRUE(window->Btn_Preset->isEnabled());
        EXPECT_FALSE(transferRunning());
        EXPECT_FALSE(p.Tmr_Disp.isActive());

        // The next connect works again.
        sim->silent = false;
        ports->pollError = 0;
        dialogs->messages.clear();
        connect();
        // Completes the status reset that the connect left pending, so the next case starts with
        // Tmr_Disp stopped.
        p.Tmr_Disp_Action();
        EXPECT_EQ(lockStates(), before);
    }
}

// With the real timers: the identity request goes out three times, about a second apart.
TEST_F(TransferConnect, NoReplyThroughTheEventLoop)
{
    sim->silent = true;
    page().Btn_Connect_Action();
    // The limit is in milliseconds and leaves ample room for three waits of about a second each.
    ASSERT_TRUE(runEventLoop([&] { return !dialogs->messages.isEmpty(); }, 10000));
    EXPECT_EQ(dialogs->messages, QStringList{"No Response !!!"});
    ASSERT_EQ(sim->receivedAt.size(), 3u);
    // Three sends have two gaps. The lower bound catches a resend that comes too early, and the
    // wider upper one leaves room for a slow machine.
    for (size_t i = 1; i < 3; ++i) {
        const double gap = sim->receivedAt[i] - sim->receivedAt[i - 1];
        EXPECT_GT(gap, 0.95);
        EXPECT_LT(gap, 1.5);
    }
    EXPECT_EQ(status(), "Not Connected ...");
    EXPECT_FALSE(transferRunning());
}

// A stream that cannot open: nothing sent, nothing locked, the status line as it was.
TEST_F(TransferConnect, StreamThatCannotOpen)
{
    Page_Connect& p = page();
    readyToDump();
    // Sets up the shortest firmware, a single message of F0 and F7. Last indexes are stored, so
    // row 0 holds 1 and FirmwareLine 0, and UPDATE has something to send when it tries to open the
    // stream.
    p.FirmwareBuffer[0] = {};
    p.FirmwareBuffer[0][0] = 0xF0;
    p.FirmwareBuffer[0][1] = 0xF7;
    p.FirmwareRow[0] = 1;
    p.FirmwareLine = 0;
    p.Btn_Update->setEnabled(true);

    struct Starter {
        const char* name;
        std::function<void()> start;
    };
    const Starter starters[] = {
        {"CONNECT", [&] { p.Btn_Connect_Action(); }},
        {"LOAD", [&] { p.Btn_Load_Action(); }},
        {"DUMP", [&] { p.Btn_Dump_Action(); }},
        {"UPDATE", [&] { p.Btn_Update_Action(); }},
    };
    for (const Starter& s : starters) {
        // One direction fails at a time, so a start that opens the first stream and fails on the
        // second is covered as well. Four starters with two failures each make eight passes.
        for (bool outputFails : {true, false}) {
            ports->failOutput = outputFails ? -1 : 0;
            ports->failInput = outputFails ? 0 : -1;
            // The snapshots are taken anew in each pass, right before the start they are compared
            // with.
            const std::vector<bool> before = lockStates();
            const QString shown = status();
            dialogs->messages.clear();
            s.start();
            EXPECT_EQ(dialogs->messages, QStringList{"Check MIDI Device !!!"}) << s.name;
            EXPECT_TRUE(ports->written.empty()) << s.name;
            EXPECT_EQ(lockStates(), before) << s.name;
            EXPECT_EQ(status(), shown) << s.name;
            EXPECT_FALSE(transferRunning()) << s.name;
            EXPECT_FALSE(p.Tmr_Disp.isActive()) << s.name;
        }
    }
}

// A start clears what the last transfer left, and a pending status reset is completed first.
TEST_F(TransferConnect, StartResetsTheTransferState)
{
    Page_Connect& p = page();
    connect();
    ASSERT_TRUE(p.Tmr_Disp.isActive());
    using namespace Module1;
    // All of these are set to values other than 0, so one that the start forgets is seen in the
    // loop below.
    SysExCnt0 = 7;
    SysExCnt1 = 9;
    SysExCnt2 = 11;
    SysExCnt4 = 13;
    ErrorCnt = 2;
    p.FirmwareCnt = 5;
    MidiTxType = 3;
    MidiTxAddress = 17;
    ReadingSysEx = 1;
    // If the start saved the label's present text as the one to return to, Connect_Status would
    // now hold this string. The check below shows that it keeps the connected text.
    window->Label_Connect->setText("Somewhere else");
    p.Btn_Load_Action();
    EXPECT_EQ(Connect_Status, kConnected);
    EXPECT_EQ(status(), "Loading...");
    EXPECT_FALSE(p.Tmr_Disp.isActive());
    // The list copies the values at this point, after the start has run.
    for (Integer v :
         {SysExCnt0, SysExCnt1, SysExCnt2, SysExCnt4, ErrorCnt, p.FirmwareCnt, MidiTxType, MidiTxAddress, ReadingSysEx})
        EXPECT_EQ(v, 0);
    EXPECT_EQ(bar(), 0);
    EXPECT_EQ(percent(), "0 %");
    EXPECT_EQ(p.Tmr_Tx.interval(), 10);
    EXPECT_EQ(p.Tmr_Rx.interval(), 10);
}

// SEARCH ends a pending status reset: with the real timers, nothing connected is shown again.
TEST_F(TransferConnect, SearchEndsThePendingStatusReset)
{
    struct Case {
        const char* name;
        std::function<void()> action;
    };
    // Both cases leave a status reset pending, one from a finished connect and one from NEW.
    const Case cases[] = {
        {"CONNECT", [&] { connect(); }},
        {"NEW after CONNECT",
         [&] {
             connect();
             // Finishes the reset left by the connect, so the timer found active below was started
             // by NEW.
             page().Tmr_Disp_Action();
             page().Btn_New_Action();
         }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        SetUp();
        c.action();
        ASSERT_TRUE(page().Tmr_Disp.isActive());
        page().Btn_Search_Action();
        EXPECT_EQ(status(), "Not Connected ...");
        EXPECT_EQ(Module1::Connect_Status, "Not Connected ...");
        EXPECT_EQ(percent(), "");
        // qWait keeps the event loop running, so a Tmr_Disp that SEARCH had not stopped could fire
        // and bring the old text back.
        QTest::qWait(2300);
        EXPECT_EQ(status(), "Not Connected ...");
    }
}

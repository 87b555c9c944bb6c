// LOAD: the whole image from the device, record by record.
#include <QFile>
#include <QTemporaryDir>

#include "option/transfer_fixture.h"

namespace {

using Fault = SimDevice::Fault;

class TransferLoad : public TransferTest {
protected:
    void SetUp() override
    {
        TransferTest::SetUp();
        connect();
        page().Tmr_Disp_Action();
        ports->written.clear();
        sim->received.clear();
    }

    static std::vector<Bytes> allRequests()
    {
        std::vector<Bytes> all;
        for (const image::AreaInfo& area : image::kAreas)
            for (int r = 0; r < area.records; ++r)
                all.push_back(wire(sysex::recordRequest(area.type, r)));
        return all;
    }
    static Bytes requestOfImageRecord(int k) { return allRequests()[static_cast<size_t>(k)]; }
};

const QString kConnected = "S/N A120834  v2.05 is connected ...";

} // namespace

TEST_F(TransferLoad, WholeImageWithProgress)
{
    Page_Connect& p = page();
    p.Btn_Load_Action();
    EXPECT_TRUE(dialogs->questions.isEmpty());
    EXPECT_EQ(status(), "Loading...");
    EXPECT_EQ(Module1::TmrType, Module1::kLoad);
    step();
    for (bool enabled : lockStates())
        EXPECT_FALSE(enabled);

    ASSERT_TRUE(run([] { return Module1::SysExCnt2 == 180; }));
    EXPECT_EQ(counter(), "00180 / 175140");
    EXPECT_EQ(percent(), "0 %");
    ASSERT_TRUE(run([] { return Module1::MidiTxType == image::kSongArea; }));
    EXPECT_EQ(Module1::MidiTxAddress, 0);
    ASSERT_TRUE(run([] { return Module1::MidiTxType == image::kGlobalArea; }));
    EXPECT_EQ(counter(), "174960 / 175140");
    EXPECT_EQ(percent(), "99 %");
    EXPECT_EQ(bar(), 99);
    run();

    EXPECT_EQ(dialogs->messages, QStringList{"The Data has been successfully loaded."});
    EXPECT_EQ(counter(), "175140 / 175140");
    EXPECT_EQ(percent(), "100 %");
    EXPECT_EQ(bar(), 100);
    EXPECT_EQ(Bytes(Module1::BufferIn, Module1::BufferIn + image::kImageBytes), sim->image);
    EXPECT_EQ(editorImage(), sim->image);
    EXPECT_EQ(Module1::ChkBitData, 1);
    EXPECT_EQ(Module1::ChkBitError, 0);
    for (QPushButton* b : {window->Btn_Preset, window->Btn_SongSet, window->Btn_Switch, window->Btn_Global,
                           window->Btn_Option, p.Btn_Save, p.Btn_Dump, p.Btn_Load})
        EXPECT_TRUE(b->isEnabled()) << b->text().toStdString();
    EXPECT_TRUE(p.CB_Area1->isEnabled());

    // Every request once, in image order, 11 bytes each on the wire.
    EXPECT_EQ(ports->written, allRequests());
    const Bytes edges[] = {
        {0xF0, 0x00, 0x2B, 0x5E, 0x00, 0x08, 0x7E, 0x00, 0x02, 0x2C, 0xF7}, // preset 300
        {0xF0, 0x00, 0x2B, 0x5E, 0x00, 0x08, 0x7E, 0x00, 0x05, 0x00, 0xF7}, // preset 640
        {0xF0, 0x00, 0x2B, 0x5E, 0x00, 0x08, 0x7E, 0x01, 0x00, 0x00, 0xF7}, // song 0, right after it
        {0xF0, 0x00, 0x2B, 0x5E, 0x00, 0x08, 0x7E, 0x01, 0x03, 0x5F, 0xF7}, // song 479
        {0xF0, 0x00, 0x2B, 0x5E, 0x00, 0x08, 0x7E, 0x05, 0x00, 0x00, 0xF7}, // global
    };
    const size_t places[] = {300, 640, 641, 1120, 1242};
    for (size_t i = 0; i < std::size(places); ++i)
        EXPECT_EQ(ports->written[places[i]], edges[i]) << places[i];

    ASSERT_TRUE(p.Tmr_Disp.isActive());
    p.Tmr_Disp_Action();
    EXPECT_EQ(status(), kConnected);
    EXPECT_EQ(counter(), "175140 / 175140");
}

TEST_F(TransferLoad, AsksFirstWhenDataExists)
{
    giveEditorData('E');
    dialogs->answers.push_back(false);
    page().Btn_Load_Action();
    EXPECT_EQ(dialogs->questions, QStringList{" Do you want to continue?"});
    EXPECT_EQ(status(), kConnected);
    EXPECT_FALSE(transferRunning());
    EXPECT_TRUE(ports->written.empty());
}

// Each fault ends either in the device's image or in "No Response !!!" with nothing imported,
// with the reply whole at the next tick and at wire speed (about eight events a tick).
TEST_F(TransferLoad, FaultsEndInTheImageOrNoResponse)
{
    struct Sends {
        int record; // of that record's request
        int others; // resends of records behind it
    };
    struct Case {
        const char* name;
        int record; // in image order
        Fault fault;
        int count;
        bool loaded;
        Sends atOnce;
        Sends wire;
        int lateTicks = 20;
    };
    const Case cases[] = {
        {"silent once", 5, Fault::Silence, 1, true, {2, 0}, {2, 0}},
        {"silent twice", 5, Fault::Silence, 2, true, {3, 0}, {3, 0}},
        {"silent three times", 5, Fault::Silence, 3, false, {3, 0}, {3, 0}},
        {"wrong checksum", 5, Fault::WrongChecksum, 1, true, {2, 0}, {2, 0}},
        {"wrong checksum three times", 5, Fault::WrongChecksum, 3, false, {3, 0}, {3, 0}},
        {"frame dropped", 5, Fault::DropFrame, 1, true, {2, 0}, {2, 0}},
        {"frame repeated", 5, Fault::RepeatFrame, 1, true, {2, 0}, {2, 0}},
        {"frames swapped", 5, Fault::SwapFrames, 1, true, {2, 0}, {2, 0}},
        // A tick after the reply, the surplus lands in the next record, which is asked for again;
        // at wire speed it follows right behind and spoils the reply itself.
        {"surplus frame", 5, Fault::SurplusFrame, 1, true, {1, 1}, {2, 0}},
        {"wrong header", 5, Fault::WrongHeader, 1, true, {2, 0}, {2, 0}},
        {"wrong counter", 5, Fault::WrongCounter, 1, true, {2, 0}, {2, 0}},
        {"split across ticks", 5, Fault::SplitReply, 1, true, {1, 0}, {1, 0}},
        {"noise burst", 5, Fault::NoiseBurst, 1, true, {2, 0}, {2, 0}},
        {"stray bytes", 5, Fault::StrayBytes, 1, true, {1, 0}, {1, 0}},
        {"channel and real-time", 5, Fault::ChannelAndRealtime, 1, true, {1, 0}, {1, 0}},
        {"late", 5, Fault::Late, 1, true, {1, 0}, {1, 0}},
        // The resend's reply queues behind the late one: whole at once both arrive together, at
        // wire speed the resend's starts in the tick that completes the late one. Either way
        // the record is too long, the rest is dropped, and a third send is answered alone.
        {"just past the time-out", 5, Fault::Late, 1, true, {3, 0}, {3, 0}, 105},
        {"later than the time-out", 5, Fault::Late, 1, true, {3, 0}, {3, 0}, 120},
        {"song frame dropped", 641 + 3, Fault::DropFrame, 1, true, {2, 0}, {2, 0}},
        {"global silent", 1242, Fault::Silence, 3, false, {3, 0}, {3, 0}},
        {"global wrong counter", 1242, Fault::WrongCounter, 1, true, {2, 0}, {2, 0}},
    };
    inBothModes([&] {
        for (const Case& c : cases) {
            SetUp();
            const std::string name = c.name + mode;
            const Sends expected = wireSpeed ? c.wire : c.atOnce;
            const Bytes before = dataSnapshot();
            sim->lateTicks = c.lateTicks;
            sim->faultAt(sim->requests() + c.record, c.fault, c.count);
            page().Btn_Load_Action();
            ASSERT_TRUE(run()) << name;
            const Bytes request = requestOfImageRecord(c.record);
            EXPECT_EQ(std::count(ports->written.begin(), ports->written.end(), request), expected.record) << name;
            EXPECT_FALSE(transferRunning()) << name;
            if (c.loaded) {
                EXPECT_EQ(dialogs->messages, QStringList{"The Data has been successfully loaded."}) << name;
                EXPECT_EQ(editorImage(), sim->image) << name;
                EXPECT_EQ(ports->written.size(), static_cast<size_t>(1243 + expected.record - 1 + expected.others))
                    << name;
            } else {
                EXPECT_EQ(dialogs->messages, QStringList{"No Response !!!"}) << name;
                EXPECT_EQ(dataSnapshot(), before) << name;
                EXPECT_EQ(Module1::ChkBitData, 0) << name;
                EXPECT_FALSE(window->Btn_Preset->isEnabled()) << name;
                EXPECT_EQ(status(), kConnected) << name;
                EXPECT_EQ(bar(), 0) << name;
                EXPECT_EQ(percent(), "") << name;
                EXPECT_TRUE(page().Btn_Load->isEnabled()) << name;
            }
        }
    });
}

// At wire speed a record's reply spans several receive ticks; the LOAD still asks once per record,
// and takes about the time its bytes need on the wire.
TEST_F(TransferLoad, CleanAtWireSpeed)
{
    wireSpeed = true;
    SetUp();
    page().Btn_Load_Action();
    ASSERT_TRUE(run());
    EXPECT_EQ(dialogs->messages, QStringList{"The Data has been successfully loaded."});
    EXPECT_EQ(editorImage(), sim->image);
    EXPECT_EQ(ports->written, allRequests());
    const double wireFloor = (1243.0 * 11 + image::kImageBytes) / SimDevice::kWireBytesPerSecond;
    EXPECT_GT(simSeconds, wireFloor);
    EXPECT_LT(simSeconds, wireFloor * 1.5);
}

// After a refused reply the resend waits for a quiet receive tick, but never longer than the reply
// time-out: a line that stays busy still ends after three sends.
TEST_F(TransferLoad, BusyLineAfterARefusalStillEndsAfterThreeSends)
{
    wireSpeed = true;
    SetUp();
    const int request = sim->requests() + 5;
    sim->faultAt(request, Fault::WrongChecksum);
    // Ten seconds of data bytes behind the refused reply.
    sim->reshape = [&](int r, std::vector<Bytes>& reply) {
        if (r == request)
            reply.push_back(Bytes(31250, 0x11));
    };
    page().Btn_Load_Action();
    ASSERT_TRUE(run([&] { return ports->written.size() == 6; }));
    const double firstSend = simSeconds;
    ASSERT_TRUE(run());
    EXPECT_EQ(dialogs->messages, QStringList{"No Response !!!"});
    EXPECT_EQ(std::count(ports->written.begin(), ports->written.end(), requestOfImageRecord(5)), 3);
    EXPECT_EQ(ports->written.size(), 8u);
    EXPECT_LT(simSeconds - firstSend, 3.5);
}

// A few bytes beyond the record in the same tick would shift every record behind it.
TEST_F(TransferLoad, ShortSurplusMakesABadRecord)
{
    const int request = sim->requests() + 7;
    sim->reshape = [&](int r, std::vector<Bytes>& reply) {
        if (r == request)
            reply.push_back({0xF0, 0x00, 0x00, 0xF7});
    };
    page().Btn_Load_Action();
    run();
    EXPECT_EQ(dialogs->messages, QStringList{"The Data has been successfully loaded."});
    EXPECT_EQ(std::count(ports->written.begin(), ports->written.end(), requestOfImageRecord(7)), 2);
    EXPECT_EQ(editorImage(), sim->image);
}

// A received image that fails the whole-image check: nothing imported, the received image offered.
// Every accepted record passes the same tests the image check makes, so the fault is put into
// the collected image just before the last record comes in.
TEST_F(TransferLoad, FailedImageCheckOffersTheReceivedImage)
{
    QTemporaryDir dir;
    const QString path = dir.filePath("received.syx");
    dialogs->saveNames.push_back(path);
    const Bytes before = dataSnapshot();
    page().Btn_Load_Action();
    ASSERT_TRUE(run([&] { return Module1::MidiTxType == image::kGlobalArea && page().Tmr_Rx.isActive(); }));
    constexpr int kSetRecord12Frame3Counter = 158580 + 12 * 180 + 3 * 45 + 10;
    Module1::BufferIn[kSetRecord12Frame3Counter] = 2;
    run();

    EXPECT_EQ(dialogs->messages, QStringList{"Invalid - Counter !!!\n2 - 012 - 3"});
    EXPECT_EQ(dialogs->filters.last(), "Syx File (*.syx)");
    Bytes received = sim->image;
    received[kSetRecord12Frame3Counter] = 2;
    QFile saved(path);
    ASSERT_TRUE(saved.open(QIODevice::ReadOnly));
    const QByteArray bytes = saved.readAll();
    EXPECT_EQ(Bytes(bytes.begin(), bytes.end()), received);
    EXPECT_EQ(dataSnapshot(), before);
    EXPECT_EQ(Module1::ChkBitError, 1);
    EXPECT_EQ(Module1::ChkBitData, 0);
    EXPECT_FALSE(window->Btn_Preset->isEnabled());
    EXPECT_TRUE(window->Btn_Option->isEnabled());
    EXPECT_FALSE(transferRunning());
}

// With the real timers at 10 ms.
TEST_F(TransferLoad, ThroughTheEventLoop)
{
    ASSERT_EQ(Module1::MidiSpeed, 10);
    page().Btn_Load_Action();
    ASSERT_TRUE(runEventLoop([&] { return !dialogs->messages.isEmpty(); }, 120000));
    EXPECT_EQ(dialogs->messages, QStringList{"The Data has been successfully loaded."});
    EXPECT_EQ(editorImage(), sim->image);
    EXPECT_EQ(ports->written.size(), 1243u);
    EXPECT_FALSE(transferRunning());
    ASSERT_TRUE(runEventLoop([&] { return !page().Tmr_Disp.isActive(); }, 5000));
    EXPECT_EQ(status(), kConnected);
}

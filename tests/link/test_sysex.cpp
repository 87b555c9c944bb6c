/*
 * Checks the byte-level link code without a device: outgoing blocks, the identity reply,
 * acknowledges, event assembly, record checks and progress texts. Most tests walk a table of
 * cases, each traced by name or index so a failure points at its row. Outgoing messages sit in
 * fixed blocks padded with zeros, and their length is found from the F7 end mark. Incoming bytes
 * arrive as 4-byte events that a Receiver feeds into two buffers, keeping counters and the
 * open-message flag from one feed to the next. Record tests encode valid frames first and then
 * damage chosen bytes, so the checker is measured against the encoder.
 */
#include <gtest/gtest.h>

#include <array>
#include <functional>
#include <string>
#include <vector>

#include "core/areas.h"
#include "image/data_image.h"
#include "link/sysex.h"

using sysex::Block;
using sysex::Byte;
using sysex::Integer;

namespace {

// The copy ends with the first F7. A block without any F7 has wire length 0 and gives an empty
// vector.
std::vector<Byte> wireBytes(const Block& block) { return {block.begin(), block.begin() + sysex::wireLength(block)}; }

// Also true when from equals the block size, since the loop then has nothing to look at.
bool zeroFrom(const Block& block, int from)
{
    for (int i = from; i < sysex::kBlockBytes; ++i) {
        if (block[static_cast<std::size_t>(i)] != 0) {
            return false;
        }
    }
    return true;
}

} // namespace

TEST(SysExMessages, OutgoingBytesAndWireLengths)
{
    // Bytes 1 to 43 each hold their own index, so a shifted, lost or doubled byte would show. None
    // of them equals F7, so the wire length must come out as the full 45.
    std::array<Byte, 45> frame{};
    frame[0] = 0xF0;
    for (int i = 1; i < 44; ++i) {
        frame[static_cast<std::size_t>(i)] = static_cast<Byte>(i);
    }
    frame[44] = 0xF7;

    // 51 bytes is the longest firmware message that is taken whole; the cut of longer ones is
    // tested separately.
    std::vector<Byte> firmware51(51, 0x11);
    firmware51.front() = 0xF0;
    firmware51.back() = 0xF7;

    struct Case {
        const char* name;
        Block block;
        std::vector<Byte> wire;
    };
    // In a record request, byte 7 is the area and bytes 8 and 9 are the record number in two 7-bit
    // halves. 300 is 2 * 128 + 44, so it goes out as 02 2C, and 479 is 3 * 128 + 95, so 03 5F.
    // Presets 127 and 128 sit on both sides of the carry into the high half.
    const std::vector<Case> cases = {
        {"identity request", sysex::identityRequest(), {0xF0, 0x00, 0x2B, 0x5E, 0x01, 0xF7}},
        {"global preset 640",
         sysex::recordRequest(0, 640),
         {0xF0, 0x00, 0x2B, 0x5E, 0x00, 0x08, 0x7E, 0x00, 0x05, 0x00, 0xF7}},
        {"song 479", sysex::recordRequest(1, 479), {0xF0, 0x00, 0x2B, 0x5E, 0x00, 0x08, 0x7E, 0x01, 0x03, 0x5F, 0xF7}},
        {"global record",
         sysex::recordRequest(5, 0),
         {0xF0, 0x00, 0x2B, 0x5E, 0x00, 0x08, 0x7E, 0x05, 0x00, 0x00, 0xF7}},
        {"preset 300",
         sysex::recordRequest(0, 300),
         {0xF0, 0x00, 0x2B, 0x5E, 0x00, 0x08, 0x7E, 0x00, 0x02, 0x2C, 0xF7}},
        {"preset 127",
         sysex::recordRequest(0, 127),
         {0xF0, 0x00, 0x2B, 0x5E, 0x00, 0x08, 0x7E, 0x00, 0x00, 0x7F, 0xF7}},
        {"preset 128",
         sysex::recordRequest(0, 128),
         {0xF0, 0x00, 0x2B, 0x5E, 0x00, 0x08, 0x7E, 0x00, 0x01, 0x00, 0xF7}},
        {"dump end", sysex::dumpEnd(), {0xF0, 0x00, 0x2B, 0x5E, 0x05, 0xF7}},
        {"data frame", sysex::frameBlock(frame.data()), {frame.begin(), frame.end()}},
        {"51-byte firmware message", sysex::firmwareBlock(firmware51.data(), 51), firmware51},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(wireBytes(c.block), c.wire);
        EXPECT_EQ(sysex::wireLength(c.block), static_cast<int>(c.wire.size()));
        // The bytes behind the message must be zero: a stale F7 or data byte there would not show
        // in the two comparisons above.
        EXPECT_TRUE(zeroFrom(c.block, static_cast<int>(c.wire.size())));
    }
}

TEST(SysExMessages, WireLengthAndFirmwareLimit)
{
    // The first F7 decides the length. With one at index 199 the length is 200; adding one at
    // index 3 brings it down to 4, although the later one is still there.
    Block block{};
    EXPECT_EQ(sysex::wireLength(block), 0);
    block[199] = 0xF7;
    EXPECT_EQ(sysex::wireLength(block), 200);
    block[3] = 0xF7;
    EXPECT_EQ(sysex::wireLength(block), 4);

    // A message handed over longer than the firmware limit is cut at 51 bytes, never copied further.
    std::vector<Byte> tooLong(80, 0x22);
    // The only F7 lies at index 79, behind the cut. The block therefore holds 51 bytes of 22 and
    // no end mark, which is why its wire length is 0.
    tooLong[79] = 0xF7;
    const Block fw = sysex::firmwareBlock(tooLong.data(), 80);
    EXPECT_EQ(fw[50], 0x22);
    EXPECT_TRUE(zeroFrom(fw, 51));
    EXPECT_EQ(sysex::wireLength(fw), 0);
}

TEST(SysExMessages, IdentityReply)
{
    using Reply = std::array<Byte, 14>;
    // Byte 6 is the serial letter, and bytes 7 to 9 give two decimal digits each: 0C, 08 and 22
    // hex are 12, 08 and 34, so A120834. Bytes 10 and 11 are the version, 2 * 100 + 5 = 205, shown
    // as v2.05.
    const Reply example = {0xF0, 0x00, 0x2B, 0x5E, 0x02, 0x08, 0x41, 0x0C, 0x08, 0x22, 0x02, 0x05, 0x00, 0xF7};
    // Works on a copy, so each case differs from the example only in the bytes it lists.
    auto with = [&](std::initializer_list<std::pair<int, Byte>> changes) {
        Reply r = example;
        for (const auto& [i, v] : changes) {
            r[static_cast<std::size_t>(i)] = v;
        }
        return r;
    };
    struct Case {
        const char* name;
        Reply reply;
        bool accepted;
        std::string text;
        Integer version;
    };
    // The accepted rows check the decimal padding: serial bytes 00, 08 and 07 print as 000807, and
    // version bytes 0C 07 give 12 * 100 + 7 = 1207. Each refused row breaks one byte and expects
    // an empty text and version 0, so no half-parsed values may be left in the result.
    const std::vector<Case> cases = {
        {"example", example, true, "S/N A120834  v2.05 is connected ...", 205},
        {"byte 12 any value", with({{12, 0x7F}}), true, "S/N A120834  v2.05 is connected ...", 205},
        {"version 1.99", with({{10, 0x01}, {11, 0x63}}), true, "S/N A120834  v1.99 is connected ...", 199},
        {"version 2.00", with({{10, 0x02}, {11, 0x00}}), true, "S/N A120834  v2.00 is connected ...", 200},
        {"version 12.07", with({{10, 0x0C}, {11, 0x07}}), true, "S/N A120834  v12.07 is connected ...", 1207},
        {"small serial digits", with({{6, 'Z'}, {7, 0x00}, {9, 0x07}}), true, "S/N Z000807  v2.05 is connected ...",
         205},
        {"09 at byte 5", with({{5, 0x09}}), false, "", 0},
        {"byte 8 not 08", with({{8, 0x07}}), false, "", 0},
        {"byte 0 not F0", with({{0, 0x00}}), false, "", 0},
        {"manufacturer differs", with({{2, 0x2C}}), false, "", 0},
        {"command not 02", with({{4, 0x04}}), false, "", 0},
        {"no F7 at byte 13", with({{13, 0x00}}), false, "", 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const sysex::IdentityReply r = sysex::parseIdentityReply(c.reply.data());
        EXPECT_EQ(r.accepted, c.accepted);
        EXPECT_EQ(r.statusText, c.text);
        EXPECT_EQ(r.version, c.version);
    }
    // 1.99 must fall below the minimum and 2.00 must reach it, which fixes kMinFirmwareVersion at
    // 200.
    EXPECT_LT(sysex::parseIdentityReply(with({{10, 0x01}, {11, 0x63}}).data()).version, sysex::kMinFirmwareVersion);
    EXPECT_GE(sysex::parseIdentityReply(with({{10, 0x02}, {11, 0x00}}).data()).version, sysex::kMinFirmwareVersion);
}

TEST(SysExMessages, Acknowledges)
{
    struct Case {
        std::vector<Byte> bytes;
        bool dumpAck;
        bool firmwareAck;
    };
    // A dump acknowledge carries command 04 behind the manufacturer bytes and may be longer than
    // six bytes. A firmware acknowledge is F0 00 F7 at the start, and the last three rows break
    // one of those bytes each. No row satisfies both checks, so the two kinds cannot be mixed up.
    const std::vector<Case> cases = {
        {{0xF0, 0x00, 0x2B, 0x5E, 0x04, 0xF7}, true, false},
        {{0xF0, 0x00, 0x2B, 0x5E, 0x04, 0x01, 0x02, 0xF7}, true, false},
        {{0x00, 0x00, 0x2B, 0x5E, 0x04, 0x00}, true, false}, // byte 0 and 5 are not read
        {{0xF0, 0x00, 0x2B, 0x5E, 0x03, 0xF7}, false, false},
        {{0xF0, 0x01, 0x2B, 0x5E, 0x04, 0xF7}, false, false},
        {{0xF0, 0x00, 0xF7, 0x00, 0x00, 0x00}, false, true},
        {{0xF0, 0x01, 0xF7, 0x00, 0x00, 0x00}, false, false},
        {{0xF1, 0x00, 0xF7, 0x00, 0x00, 0x00}, false, false},
        {{0xF0, 0x00, 0xF6, 0x00, 0x00, 0x00}, false, false},
    };
    for (std::size_t i = 0; i < cases.size(); ++i) {
        SCOPED_TRACE(i);
        EXPECT_EQ(sysex::isDumpAck(cases[i].bytes.data()), cases[i].dumpAck);
        EXPECT_EQ(sysex::isFirmwareAck(cases[i].bytes.data()), cases[i].firmwareAck);
    }
}

namespace {

using Event = std::array<Byte, 4>;

// Owns what the sink works on: the image buffer in with its index cnt1, and the record buffer inS
// with its index cnt0. A test may preset the counters or the reading flag before feeding, to start
// in the middle of a transfer. The AA fill shows which bytes were never written.
struct Receiver {
    std::vector<Byte> in;
    std::vector<Byte> inS;
    Integer cnt1 = 0;
    Integer cnt0 = 0;
    Integer reading = 0;
    bool overflow = false;

    // The buffers carry guard bytes behind the sizes handed to the sink.
    Receiver(Integer inSize, Integer inSSize, int guard = 8)
        : in(static_cast<std::size_t>(inSize + guard), 0xAA), inS(static_cast<std::size_t>(inSSize + guard), 0xAA),
          inSize_(inSize), inSSize_(inSSize)
    {
    }

    // The sink is built anew for each call but works on the counters of this object, and reading
    // stays here too, so a message may begin in one feed and end in the next.
    void feed(const std::vector<Event>& events)
    {
        sysex::RxSink sink{in.data(), inSize_, inS.data(), inSSize_, cnt1, cnt0};
        for (const Event& e : events) {
            sysex::assembleEvent(e.data(), reading, sink);
        }
        // Sticky, because each new sink reports only its own call.
        overflow = overflow || sink.overflow;
    }

    // The sizes told to the sink, smaller than the vectors by the guard bytes. A write past the
    // stated size lands in a guard byte, where a test can see it, and not outside the vector.
    Integer inSize_;
    Integer inSSize_;
};

} // namespace

TEST(SysExAssembly, EventTable)
{
    struct Case {
        const char* name;
        Integer readingBefore;
        std::vector<Event> events;
        std::vector<Byte> stored;
        Integer readingAfter;
    };
    // While no message is open, an event counts only if its first byte is F0. From there bytes are
    // stored up to and including F7, and the rest of that event is dropped. The identity reply
    // takes four events, 16 bytes, of which 14 are stored and the two behind F7 are not. Without
    // an F7 the flag stays 1 and the next event is stored whatever it begins with.
    const std::vector<Case> cases = {
        {"closed: not F0 dropped whole", 0, {{0x00, 0x2B, 0x5E, 0x02}}, {}, 0},
        {"open: same event stored whole", 1, {{0x00, 0x2B, 0x5E, 0x02}}, {0x00, 0x2B, 0x5E, 0x02}, 1},
        {"closed: F0 F7 at b1", 0, {{0xF0, 0xF7, 0x01, 0x02}}, {0xF0, 0xF7}, 0},
        {"closed: F0 00 F7 05 drops the 05", 0, {{0xF0, 0x00, 0xF7, 0x05}}, {0xF0, 0x00, 0xF7}, 0},
        {"closed: F7 at b3", 0, {{0xF0, 0x01, 0x02, 0xF7}}, {0xF0, 0x01, 0x02, 0xF7}, 0},
        {"closed: opens a message", 0, {{0xF0, 0x01, 0x02, 0x03}}, {0xF0, 0x01, 0x02, 0x03}, 1},
        {"open: F7 at b0", 1, {{0xF7, 0x01, 0x02, 0x03}}, {0xF7}, 0},
        {"open: F7 at b1", 1, {{0x01, 0xF7, 0x02, 0x03}}, {0x01, 0xF7}, 0},
        {"open: F7 at b2", 1, {{0x01, 0x02, 0xF7, 0x03}}, {0x01, 0x02, 0xF7}, 0},
        {"open: F7 at b3", 1, {{0x01, 0x02, 0x03, 0xF7}}, {0x01, 0x02, 0x03, 0xF7}, 0},
        {"open: an F0 inside is stored", 1, {{0x01, 0xF0, 0x02, 0x03}}, {0x01, 0xF0, 0x02, 0x03}, 1},
        {"identity reply over four events",
         0,
         {{0xF0, 0x00, 0x2B, 0x5E}, {0x02, 0x08, 0x41, 0x0C}, {0x08, 0x22, 0x02, 0x05}, {0x00, 0xF7, 0x00, 0x00}},
         {0xF0, 0x00, 0x2B, 0x5E, 0x02, 0x08, 0x41, 0x0C, 0x08, 0x22, 0x02, 0x05, 0x00, 0xF7},
         0},
        {"messages lie back to back, noise between dropped",
         0,
         {{0xF0, 0x01, 0xF7, 0x00}, {0x05, 0x06, 0x07, 0x08}, {0xF0, 0x00, 0xF7, 0x09}},
         {0xF0, 0x01, 0xF7, 0xF0, 0x00, 0xF7},
         0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Receiver rx(64, 64);
        rx.reading = c.readingBefore;
        rx.feed(c.events);
        EXPECT_EQ(rx.reading, c.readingAfter);
        EXPECT_FALSE(rx.overflow);
        // These must stop the case on failure, because the counters are used as copy ranges just
        // below.
        ASSERT_EQ(rx.cnt1, static_cast<Integer>(c.stored.size()));
        ASSERT_EQ(rx.cnt0, static_cast<Integer>(c.stored.size()));
        EXPECT_EQ(std::vector<Byte>(rx.in.begin(), rx.in.begin() + rx.cnt1), c.stored);
        EXPECT_EQ(std::vector<Byte>(rx.inS.begin(), rx.inS.begin() + rx.cnt0), c.stored);
        // The byte right behind the stored ones must still be the fill value, so nothing was
        // written ahead of the counter.
        EXPECT_EQ(rx.in[c.stored.size()], 0xAA);
    }
}

TEST(SysExAssembly, StoresAtEachCounter)
{
    // During a load the image index runs ahead of the record index.
    Receiver rx(64, 16);
    // Different start values prove that each buffer is written at its own index: 40 moves to 43
    // and 2 moves to 5 for the same three bytes.
    rx.cnt1 = 40;
    rx.cnt0 = 2;
    rx.feed({{0xF0, 0x11, 0xF7, 0x00}});
    EXPECT_EQ(rx.cnt1, 43);
    EXPECT_EQ(rx.cnt0, 5);
    EXPECT_EQ((std::vector<Byte>(rx.in.begin() + 40, rx.in.begin() + 43)), (std::vector<Byte>{0xF0, 0x11, 0xF7}));
    EXPECT_EQ((std::vector<Byte>(rx.inS.begin() + 2, rx.inS.begin() + 5)), (std::vector<Byte>{0xF0, 0x11, 0xF7}));
    EXPECT_EQ(rx.in[39], 0xAA);
    EXPECT_EQ(rx.inS[1], 0xAA);
}

TEST(SysExAssembly, OverflowAtRecordBufferEnd)
{
    // With 5 bytes of room and 3 used, F0 and 01 fit while 02 and 03 are refused. Both counters
    // advance by two only, so the buffers stay in step.
    Receiver rx(64, 5);
    rx.cnt1 = 10;
    rx.cnt0 = 3;
    rx.feed({{0xF0, 0x01, 0x02, 0x03}});
    EXPECT_TRUE(rx.overflow);
    EXPECT_EQ(rx.cnt0, 5);
    EXPECT_EQ(rx.cnt1, 12); // the refused bytes went into neither buffer
    EXPECT_EQ(rx.inS[3], 0xF0);
    EXPECT_EQ(rx.inS[4], 0x01);
    for (std::size_t i = 5; i < rx.inS.size(); ++i) {
        EXPECT_EQ(rx.inS[i], 0xAA) << i;
    }
    EXPECT_EQ(rx.in[12], 0xAA);
    EXPECT_EQ(rx.reading, 1);

    // The message framing stays right while bytes are refused, so the next message starts clean.
    rx.feed({{0x04, 0xF7, 0x00, 0x00}});
    EXPECT_EQ(rx.reading, 0);
    rx.feed({{0x05, 0x06, 0x07, 0x08}});
    EXPECT_EQ(rx.reading, 0);
    for (std::size_t i = 5; i < rx.inS.size(); ++i) {
        EXPECT_EQ(rx.inS[i], 0xAA) << i;
    }
}

TEST(SysExAssembly, OverflowAtImageBufferEnd)
{
    // The same limit from the other side: the image buffer has room for two bytes, while the
    // record buffer has plenty.
    Receiver rx(4, 200);
    rx.cnt1 = 2;
    rx.feed({{0xF0, 0x01, 0x02, 0xF7}});
    EXPECT_TRUE(rx.overflow);
    EXPECT_EQ(rx.cnt1, 4);
    EXPECT_EQ(rx.cnt0, 2);
    EXPECT_EQ(rx.in[2], 0xF0);
    EXPECT_EQ(rx.in[3], 0x01);
    for (std::size_t i = 4; i < rx.in.size(); ++i) {
        EXPECT_EQ(rx.in[i], 0xAA) << i;
    }
    EXPECT_EQ(rx.inS[2], 0xAA); // a byte the image buffer refuses is kept out of both
    EXPECT_EQ(rx.reading, 0);
}

TEST(SysExAssembly, NegativeCounterIsRefused)
{
    // An index of -1 would write in front of the record buffer. The byte is refused for both
    // buffers and neither counter moves.
    Receiver rx(8, 8);
    rx.cnt0 = -1;
    rx.feed({{0xF0, 0x01, 0xF7, 0x00}});
    EXPECT_TRUE(rx.overflow);
    EXPECT_EQ(rx.cnt1, 0);
    EXPECT_EQ(rx.cnt0, -1);
    EXPECT_EQ(rx.in[0], 0xAA);
}

namespace {

// A record's frames as the device sends them, plus the spare tail of the record buffer.
std::vector<Byte> goodRecord(int type, int record)
{
    const image::AreaInfo& area = image::kAreas[static_cast<std::size_t>(type)];
    std::vector<Byte> data(static_cast<std::size_t>(area.recordBytes));
    for (std::size_t i = 0; i < data.size(); ++i) {
        // Modulo 128 keeps the data within seven bits, as the frames demand. The factor 37 makes
        // neighbouring bytes differ, and adding the record number makes neighbouring records
        // differ; byte 1 of record 5 is 42.
        data[i] = static_cast<Byte>((i * 37 + static_cast<std::size_t>(record)) % 128);
    }
    // Four frames of 45 bytes fill at most 180; the remaining bytes stay zero.
    std::vector<Byte> frames(201, 0);
    image::encodeRecord(type, record, data.data(), frames.data());
    return frames;
}

} // namespace

TEST(SysExRecordCheck, GoodRecordsPass)
{
    // Covers all six areas, the carry between records 127 and 128, and the last preset and song.
    const std::vector<std::pair<int, int>> records = {{0, 0},  {0, 127}, {0, 128}, {0, 640}, {1, 479},
                                                      {2, 59}, {3, 0},   {4, 0},   {5, 0}};
    for (const auto& [type, record] : records) {
        SCOPED_TRACE(testing::Message() << type << "/" << record);
        EXPECT_EQ(sysex::recordCheck(goodRecord(type, record).data(), type, record), 0);
    }

    // Hand-built check of the layout the test relies on: preset 300, frame 2.
    const std::vector<Byte> r = goodRecord(0, 300);
    // Frame 2 starts at 2 * 45 = 90 and ends at 134. Its header differs from a request in byte 6,
    // 7F in place of 7E, and carries the frame counter in byte 10.
    EXPECT_EQ(r[90], 0xF0);
    EXPECT_EQ((std::vector<Byte>(r.begin() + 91, r.begin() + 101)),
              (std::vector<Byte>{0x00, 0x2B, 0x5E, 0x00, 0x08, 0x7F, 0x00, 0x02, 0x2C, 0x02}));
    EXPECT_EQ(r[134], 0xF7);
}

TEST(SysExRecordCheck, Corruptions)
{
    using Change = std::function<void(std::vector<Byte>&)>;
    struct Case {
        const char* name;
        int type;
        int record;
        Change change;
        Integer expected;
    };
    // A result of 0 means the record is accepted and 1 means it is bad. Offsets are written as
    // frame start plus byte in the frame, so 135 + 9 is the low record byte of frame 3. The F0 and
    // F7 marks are not part of the check. Adding 80 hex leaves a sum modulo 128 unchanged, so the
    // row with the high data byte passes the checksum and must fail on its value.
    const std::vector<Case> cases = {
        {"byte 0 differs", 0, 5, [](auto& b) { b[0] = 0x00; }, 0},
        {"byte 44 differs", 0, 5, [](auto& b) { b[44] = 0x00; }, 0},
        {"last frame's byte 179 differs", 0, 5, [](auto& b) { b[179] = 0x12; }, 0},
        {"song: spare bytes 90-179 are not read", 1, 7,
         [](auto& b) { std::fill(b.begin() + 90, b.begin() + 180, Byte{0xFF}); }, 0},
        {"manufacturer byte", 0, 5, [](auto& b) { b[2] = 0x2C; }, 1},
        {"byte 4", 0, 5, [](auto& b) { b[45 + 4] = 0x01; }, 1},
        {"byte 5 model", 1, 5, [](auto& b) { b[45 + 5] = 0x09; }, 1},
        {"byte 6 is 7E", 0, 5, [](auto& b) { b[6] = 0x7E; }, 1},
        {"frame of another area", 2, 5, [](auto& b) { b[90 + 7] = 0x00; }, 1},
        {"frame of another record, high", 0, 300, [](auto& b) { b[8] = 0x01; }, 1},
        {"frame of another record, low", 0, 300, [](auto& b) { b[135 + 9] = 0x2D; }, 1},
        {"page titles must carry record 00 00", 4, 0, [](auto& b) { b[9] = 0x01; }, 1},
        {"frames swapped", 1, 7, [](auto& b) { std::swap_ranges(b.begin(), b.begin() + 45, b.begin() + 45); }, 1},
        {"data byte changed in the last frame", 5, 0, [](auto& b) { b[135 + 20] ^= 0x01; }, 1},
        {"data byte above 7F, checksum still agrees", 0, 5, [](auto& b) { b[11] = static_cast<Byte>(b[11] + 0x80); },
         1},
        {"checksum changed", 3, 59, [](auto& b) { b[45 + 43] = static_cast<Byte>((b[45 + 43] + 1) % 128); }, 1},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // A fresh record for each case, so damage never adds up.
        std::vector<Byte> buf = goodRecord(c.type, c.record);
        c.change(buf);
        EXPECT_EQ(sysex::recordCheck(buf.data(), c.type, c.record), c.expected);
    }
}

TEST(SysExRecordCheck, RequestOutsideTheTablesIsBad)
{
    const std::vector<Byte> preset = goodRecord(0, 0);
    // Types run from 0 to 5, so -1 and 6 lie just outside. Presets end at record 640 and the
    // global area has record 0 alone. The frames handed in are intact; it is the request that must
    // be refused.
    EXPECT_EQ(sysex::recordCheck(preset.data(), -1, 0), 1);
    EXPECT_EQ(sysex::recordCheck(preset.data(), 6, 0), 1);
    EXPECT_EQ(sysex::recordCheck(preset.data(), 0, -1), 1);
    EXPECT_EQ(sysex::recordCheck(goodRecord(0, 640).data(), 0, 641), 1);
    EXPECT_EQ(sysex::recordCheck(goodRecord(5, 0).data(), 5, 1), 1);
}

TEST(SysExProgressText, DigitsAndCounters)
{
    // The second argument is a minimum width: short numbers get leading zeros, and longer ones
    // such as 12345 at width 2 are never cut.
    EXPECT_EQ(sysex::digits(5, 4), "0005");
    EXPECT_EQ(sysex::digits(0, 1), "0");
    EXPECT_EQ(sysex::digits(12345, 2), "12345");
    EXPECT_EQ(sysex::digits(175140, 5), "175140");
    EXPECT_EQ(sysex::counterText(180, 5, 175140, 5), "00180 / 175140");
    EXPECT_EQ(sysex::counterText(4, 4, 3892, 4), "0004 / 3892");
    EXPECT_EQ(sysex::counterText(40, 4, 44, 4), "0040 / 0044");
}

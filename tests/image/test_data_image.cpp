/*
 * Tests the way from data areas to a frame image and back. encodeImage spreads the records over
 * 45-byte frames, checkImage tests the frames in image order, and checkAndImportImage copies the
 * data into another set of areas once the check has passed. Many offsets and byte values are
 * literals, so they don't move along with the codec's constants. Buffers are filled beforehand
 * with a sentinel or a pattern, which makes a byte that was missed or wrongly written show up.
 */
#include <gtest/gtest.h>

#include <cstring>
#include <functional>
#include <string>
#include <vector>

#include "image/data_image.h"
#include "image/factory_defaults.h"
#include "image_arrays.h"

using namespace image;
using namespace imagetest;

namespace {

constexpr Byte kSentinel = 0xA5;

// Image offset of frame `counter` of `record` in area `type`.
long frameOffset(int type, int record, int counter)
{
    // Indexing by type needs kAreas to be in type order. For song 479 (type 1), frame 1, the sum
    // is 115380 + 479 * 90 + 45 = 158535.
    const AreaInfo& a = kAreas[type];
    return a.firstByte + static_cast<long>(record) * a.frameBytes() + counter * kFrameBytes;
}

// Leaves the spare row and byte alone. The index factor 13 in patternByte is odd, so the up to 128
// bytes of one record all differ, and a byte stored at the wrong index shows.
void fillPattern(DataArrays& d, int salt)
{
    forEachUsedDataByte(d.areas(), [salt](int t, int r, int i, Byte& v) { v = patternByte(t, r, i, salt); });
}

void fillFramesWith(FrameArrays& f, Byte value) { std::memset(&f, value, sizeof f); }

// Needs fillFramesWith to have run with the same value before the encoding. Counting first gives
// one failure, where an assertion in the visitor would give one for each byte overrun.
void expectSpareFrameBytes(FrameArrays& f, Byte value)
{
    int wrong = 0;
    forEachByte(f.areas(), true, false, [&](int, int, int, Byte& v) { wrong += v != value; });
    EXPECT_EQ(wrong, 0) << "spare frame-array bytes were written";
}

// The frame arrays are scratch space dropped on return. The prefills let a caller show that
// earlier buffer contents don't reach the result.
std::vector<Byte> encode(DataArrays& d, Byte framePrefill = 0, Byte imagePrefill = 0)
{
    auto frames = makeFrames();
    fillFramesWith(*frames, framePrefill);
    std::vector<Byte> img(kImageBytes, imagePrefill);
    encodeImage(d.areas(), frames->areas(), img.data());
    return img;
}

} // namespace

TEST(FileMake, AllZeroAreasGiveTheFrameLayoutInEveryFrame)
{
    auto data = makeData();
    auto frames = makeFrames();
    // Over zeroed buffers, a zero byte that the encoder forgot to write would pass as correct;
    // over the sentinel it fails, in the frame arrays as well as in the image.
    fillFramesWith(*frames, kSentinel);
    std::vector<Byte> img(kImageBytes, kSentinel);
    encodeImage(data->areas(), frames->areas(), img.data());

    const std::vector<Byte> first = {0xF0, 0x00, 0x2B, 0x5E, 0x00, 0x08, 0x7F, 0, 0, 0, 0};
    EXPECT_EQ(std::vector<Byte>(img.begin(), img.begin() + 11), first);

    // Every frame of the image, found from its position alone.
    int frame = 0;
    for (const AreaInfo& a : kAreas) {
        ASSERT_EQ(a.firstFrame, frame);
        // m counts frames within one area, and framesPerRecord splits it into record and counter:
        // with two frames per song, m = 959 gives record 479, counter 1. frame runs on across the
        // areas, so firstFrame must equal it where an area starts.
        for (int m = 0; m < a.records * a.framesPerRecord; ++m, ++frame) {
            const Byte* f = img.data() + 45L * frame;
            const int record = m / a.framesPerRecord;
            SCOPED_TRACE(testing::Message() << "image frame " << frame);
            ASSERT_EQ(std::memcmp(f, kFrameHeader, 7), 0);
            ASSERT_EQ(f[7], a.type);
            ASSERT_EQ(f[8], record / 128);
            ASSERT_EQ(f[9], record % 128);
            ASSERT_EQ(f[10], m % a.framesPerRecord);
            for (int b = 11; b <= 43; ++b)
                ASSERT_EQ(f[b], 0) << "byte " << b;
            ASSERT_EQ(f[44], 0xF7);
            // The frame arrays hold the same frames, row by row.
            ASSERT_EQ(std::memcmp(frames->areas()[a.type].row(record) + 45 * (m % a.framesPerRecord), f, 45), 0);
        }
    }
    // 641 * 4 + 480 * 2 + 60 * 4 + 60 * 2 + 4 + 4 = 3892 frames, which makes 175140 bytes.
    EXPECT_EQ(frame, kImageFrames);
    EXPECT_EQ(45L * frame, kImageBytes);
    expectSpareFrameBytes(*frames, kSentinel);
}

TEST(FileMake, RecordNumberBytesOfTheEdgeRecords)
{
    auto data = makeData();
    const std::vector<Byte> img = encode(*data);
    // The record number is split into two 7-bit bytes: 127 gives 00 7F, 128 gives 01 00, and 479 =
    // 3 * 128 + 95 gives 03 5F. In the offsets a preset row takes 180 bytes (4 frames) and a song
    // 90 (2 frames).
    struct Case {
        long offset; // image byte of the frame's byte 8
        Byte high, low, counter;
    } cases[] = {
        {180L * 127 + 8, 0x00, 0x7F, 0},              // preset row 127
        {180L * 128 + 8, 0x01, 0x00, 0},              // preset row 128
        {180L * 640 + 3 * 45 + 8, 0x05, 0x00, 3},     // "GLOBAL PST", last frame
        {115380L + 90 * 479 + 45 + 8, 0x03, 0x5F, 1}, // song 479, frame 1
        {174780L + 2 * 45 + 8, 0x00, 0x00, 2},        // page titles
        {174960L + 3 * 45 + 8, 0x00, 0x00, 3},        // global, last frame of the image
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.offset);
        EXPECT_EQ(img[c.offset], c.high);
        EXPECT_EQ(img[c.offset + 1], c.low);
        EXPECT_EQ(img[c.offset + 2], c.counter);
    }
    EXPECT_EQ(img[174780 + 7], 4);
    EXPECT_EQ(img[174960 + 7], 5);
    EXPECT_EQ(img[kImageBytes - 1], 0xF7);
}

// The checksum is the sum of a frame's 32 data bytes modulo 128. Frame 0 has 32 * 127 = 4064,
// remainder 96 (0x60); frame 1 has 1 + ... + 32 = 528, remainder 16 (0x10).
TEST(FileMake, ChecksumCountsEveryDataByteWithItsFullValue)
{
    Byte record[128] = {};
    for (int b = 0; b < 32; ++b) {
        record[b] = 0x7F;                          // frame 0: all 7F
        record[32 + b] = static_cast<Byte>(b + 1); // frame 1: 01 ... 20
    }
    record[64 + 5] = 0xFF; // frame 2: one byte above 7F, copied and counted unchanged
    record[96 + 0] = 0x80; // frame 3: 0x80 alone sums to 0 modulo 128
    Byte frames[181];
    std::memset(frames, kSentinel, sizeof frames);
    encodeRecord(0, 0, record, frames);

    EXPECT_EQ(frames[0 * 45 + 43], 0x60);
    EXPECT_EQ(frames[1 * 45 + 43], 0x10);
    EXPECT_EQ(frames[2 * 45 + 43], 0x7F);
    EXPECT_EQ(frames[2 * 45 + 11 + 5], 0xFF);
    EXPECT_EQ(frames[3 * 45 + 43], 0x00);
    EXPECT_EQ(frames[180], kSentinel);

    // A 64-byte record gives two frames and nothing behind them; an unknown type nothing.
    std::memset(frames, kSentinel, sizeof frames);
    // Frame 1 ends in 0x10 again although area type and record number differ from the first call,
    // because those bytes don't count towards the checksum. Two frames fill bytes 0-89, so byte 90
    // must keep the sentinel.
    encodeRecord(3, 59, record, frames);
    EXPECT_EQ(frames[1 * 45 + 43], 0x10);
    EXPECT_EQ(frames[90], kSentinel);
    std::memset(frames, kSentinel, sizeof frames);
    encodeRecord(6, 0, record, frames);
    encodeRecord(-1, 0, record, frames);
    EXPECT_EQ(frames[0], kSentinel);
}

TEST(FileMake, EveryDataByteLandsInItsFrameAndRebuildsAreIdentical)
{
    auto data = makeData();
    fillPattern(*data, 1);
    const std::vector<Byte> img = encode(*data, 0x00, 0x00);

    int wrong = 0;
    // Data byte i sits in frame i / 32 at offset 11 + i % 32. Byte 37 of song 479 thus lands in
    // frame 1, at 158535 + 11 + 5 = 158551.
    forEachUsedDataByte(data->areas(), [&](int t, int r, int i, Byte& v) {
        wrong += img[frameOffset(t, r, i / 32) + 11 + i % 32] != v;
    });
    EXPECT_EQ(wrong, 0);

    // Frame 1 of song 479 carries song bytes 32-63.
    EXPECT_EQ(std::memcmp(&img[115380 + 90 * 479 + 45 + 11], &data->song[479][32], 32), 0);

    // Whatever the frame arrays and the image held before, the result is the same.
    EXPECT_EQ(encode(*data, 0xFF, 0x33), img);
    EXPECT_EQ(img.size(), static_cast<size_t>(kImageBytes));
}

TEST(FileMake, FactoryImageIsStableAndPassesTheCheck)
{
    auto data = makeData();
    loadFactoryDefaults(data->areas());
    const std::vector<Byte> img = encode(*data);
    EXPECT_EQ(encode(*data, 0x7E, 0xEE), img);

    // Preset 1's title lies in data bytes 16-31 of its frame 3.
    EXPECT_EQ(std::string(reinterpret_cast<const char*>(&img[3 * 45 + 11 + 16]), 16), "  Preset 001    ");

    const CheckResult check = checkImage(img.data());
    EXPECT_EQ(check.result, 0);
    EXPECT_EQ(check.message, "");
    // A passing check doesn't clear the address: it stays at the last frame, number 3 of the
    // global area.
    EXPECT_EQ(check.address[0], 5);
    EXPECT_EQ(check.address[1], 0);
    EXPECT_EQ(check.address[2], 3);
}

TEST(FileCheck, RoundTripReproducesEveryDataArea)
{
    for (bool factory : {false, true}) {
        SCOPED_TRACE(factory ? "factory data" : "pattern data");
        auto source = makeData();
        if (factory)
            loadFactoryDefaults(source->areas());
        else
            fillPattern(*source, 1);
        const std::vector<Byte> img = encode(*source);

        auto target = makeData();
        // The order matters: the sentinel covers the whole object, then the pattern replaces it in
        // the used bytes alone, so whatever is left of it marks the spare ones. Salt 2 shifts each
        // pattern byte by 101 modulo 128 against salt 1, so with pattern data no used byte is
        // right before the import.
        std::memset(target.get(), kSentinel, sizeof *target);
        fillPattern(*target, 2);
        const CheckResult check = checkAndImportImage(img.data(), target->areas());
        ASSERT_EQ(check.result, 0);

        int wrong = 0;
        forEachUsedDataByte(source->areas(),
                            [&](int t, int r, int i, Byte& v) { wrong += target->areas()[t].row(r)[i] != v; });
        EXPECT_EQ(wrong, 0);
        int spareWritten = 0;
        forEachSpareDataByte(target->areas(), [&](int, int, int, Byte& v) { spareWritten += v != kSentinel; });
        EXPECT_EQ(spareWritten, 0);
    }
}

TEST(FileCheck, CorruptionsGiveMessageAndAddressAndImportNothing)
{
    auto source = makeData();
    fillPattern(*source, 1);
    const std::vector<Byte> good = encode(*source);

    using Corrupt = std::function<void(Byte*)>;
    // Byte `b` of frame (type, record, counter).
    auto at = [](Byte* img, int t, int r, int c, int b) -> Byte& { return img[frameOffset(t, r, c) + b]; };
    struct Case {
        const char* name;
        Corrupt corrupt;
        int result;
        std::string message;
        Integer area, record, frame;
    };
    // The expected messages follow a precedence within the frame: a data byte (11-42) above 7F
    // comes first, then the header, then type, record number and counter, then the checksum.
    // Header byte 6 or the checksum above 7F still gets its own message. Between frames, image
    // order decides.
    const Case cases[] = {
        {"data byte changed within 00-7F", [&](Byte* i) { at(i, 0, 300, 2, 20) = (at(i, 0, 300, 2, 20) + 1) & 0x7F; },
         1, kMsgChecksum, 0, 300, 2},
        {"data byte above 7F", [&](Byte* i) { at(i, 1, 17, 1, 11) |= 0x80; }, 1, kMsgHighValue, 1, 17, 1},
        {"high value before header",
         [&](Byte* i) {
             at(i, 2, 3, 0, 42) = 0x80;
             at(i, 2, 3, 0, 2) = 0x2C;
         },
         1, kMsgHighValue, 2, 3, 0},
        {"high value before counter and checksum",
         [&](Byte* i) {
             at(i, 3, 59, 1, 30) = 0xFF;
             at(i, 3, 59, 1, 10) = 0;
             at(i, 3, 59, 1, 43) ^= 1;
         },
         1, kMsgHighValue, 3, 59, 1},
        {"header before counter and checksum",
         [&](Byte* i) {
             at(i, 0, 10, 3, 6) = 0x7E;
             at(i, 0, 10, 3, 10) = 2;
             at(i, 0, 10, 3, 43) ^= 1;
         },
         1, kMsgHeader, 0, 10, 3},
        {"counter before checksum",
         [&](Byte* i) {
             at(i, 0, 11, 0, 7) = 1;
             at(i, 0, 11, 0, 43) ^= 1;
         },
         1, kMsgCounter, 0, 11, 0},
        {"header byte 1", [&](Byte* i) { at(i, 0, 0, 0, 1) = 0x01; }, 1, kMsgHeader, 0, 0, 0},
        {"header byte 4", [&](Byte* i) { at(i, 1, 0, 0, 4) = 0x01; }, 1, kMsgHeader, 1, 0, 0},
        {"header byte 6 above 7F", [&](Byte* i) { at(i, 1, 1, 1, 6) = 0xFF; }, 1, kMsgHeader, 1, 1, 1},
        {"area type", [&](Byte* i) { at(i, 2, 0, 0, 7) = 1; }, 1, kMsgCounter, 2, 0, 0},
        {"record high", [&](Byte* i) { at(i, 0, 128, 0, 8) = 0; }, 1, kMsgCounter, 0, 128, 0},
        {"record low", [&](Byte* i) { at(i, 1, 479, 0, 9) = 0x5E; }, 1, kMsgCounter, 1, 479, 0},
        {"frame counter", [&](Byte* i) { at(i, 3, 7, 1, 10) = 0; }, 1, kMsgCounter, 3, 7, 1},
        {"frames 1 and 2 of preset row 4 exchanged",
         [&](Byte* i) {
             // Both frames stay intact with valid checksums; just their places are wrong. The scan
             // reaches place 1 first, finds counter 2 there and reports frame 1.
             Byte tmp[45];
             std::memcpy(tmp, &at(i, 0, 4, 1, 0), 45);
             std::memcpy(&at(i, 0, 4, 1, 0), &at(i, 0, 4, 2, 0), 45);
             std::memcpy(&at(i, 0, 4, 2, 0), tmp, 45);
         },
         1, kMsgCounter, 0, 4, 1},
        {"checksum above 7F", [&](Byte* i) { at(i, 0, 5, 0, 43) |= 0x80; }, 1, kMsgChecksum, 0, 5, 0},
        {"page-title frame", [&](Byte* i) { at(i, 4, 0, 2, 43) ^= 1; }, 1, kMsgChecksum, 4, 0, 2},
        {"global frame", [&](Byte* i) { at(i, 5, 0, 1, 9) = 1; }, 1, kMsgCounter, 5, 0, 1},
        {"last frame of the image", [&](Byte* i) { at(i, 5, 0, 3, 42) ^= 1; }, 1, kMsgChecksum, 5, 0, 3},
        {"first fault in image order wins over a stronger later one",
         [&](Byte* i) {
             // One fault each in the global, song and preset areas. The preset one lies earliest
             // in the image and is reported, although a checksum fault ranks last within a frame.
             at(i, 5, 0, 0, 1) = 0x7F;
             at(i, 1, 5, 0, 20) = 0x80;
             at(i, 0, 2, 3, 43) ^= 1;
         },
         1, kMsgChecksum, 0, 2, 3},
        {"all-zero image", [&](Byte* i) { std::memset(i, 0, kImageBytes); }, 1, kMsgHeader, 0, 0, 0},
        {"bytes 0 and 44 are never tested",
         [&](Byte* i) {
             for (long f = 0; f < kImageFrames; ++f) {
                 i[45 * f] = 0x00;
                 i[45 * f + 44] = 0xFF;
             }
         },
         0, "", 5, 0, 3},
    };

    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        std::vector<Byte> img = good;
        c.corrupt(img.data());

        const CheckResult check = checkImage(img.data());
        EXPECT_EQ(check.result, c.result);
        EXPECT_EQ(check.message, c.message);
        EXPECT_EQ(check.address[0], c.area);
        EXPECT_EQ(check.address[1], c.record);
        EXPECT_EQ(check.address[2], c.frame);

        auto target = makeData();
        fillPattern(*target, 3);
        // The snapshot includes the spare bytes, so comparing whole objects reveals a write
        // anywhere. Faults in late frames demand the most: an importer that copied while checking
        // would already have changed the earlier records.
        auto before = makeData();
        std::memcpy(before.get(), target.get(), sizeof *target);
        const CheckResult imported = checkAndImportImage(img.data(), target->areas());
        EXPECT_EQ(imported.result, c.result);
        if (c.result == 1)
            EXPECT_EQ(std::memcmp(before.get(), target.get(), sizeof *target), 0) << "a failing image changed the data";
        else
            EXPECT_EQ(std::memcmp(&target->preset[0][0], &source->preset[0][0], 128), 0);
    }
}

TEST(FileCheck, FailureTextNamesTheFrame)
{
    struct Case {
        std::string message;
        Integer area, record, frame;
        std::string text;
    } cases[] = {
        {kMsgCounter, 0, 4, 1, "Invalid - Counter !!!\n0 - 004 - 1"},
        {kMsgHighValue, 1, 479, 1, "Invalid - High Value !!!\n1 - 479 - 1"},
        {kMsgChecksum, 5, 0, 3, "Invalid - Checksum !!!\n5 - 000 - 3"},
        {kMsgHeader, 0, 40, 0, "Invalid - SysEx Header !!!\n0 - 040 - 0"},
        {kMsgHeader, 0, 1234, 2, "Invalid - SysEx Header !!!\n0 - 1234 - 2"},
    };
    // Record numbers are padded to at least three digits but not cut: 4 becomes 004, while 1234
    // stays whole.
    for (const Case& c : cases) {
        CheckResult check;
        check.result = 1;
        check.message = c.message;
        check.address[0] = c.area;
        check.address[1] = c.record;
        check.address[2] = c.frame;
        EXPECT_EQ(checkFailureText(check), c.text);
    }
}

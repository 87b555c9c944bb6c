// The byte map of the records: every byte belongs to exactly one named field or to the bytes of
// no field, and the bit fields of a byte keep to their own bits.
#include <gtest/gtest.h>

#include <iterator>
#include <vector>

#include "core/record_layout.h"

using namespace layout;

namespace {

// One kind of record: its length, the spans its named fields take up and the spans the layout
// declares as belonging to no field.
struct Kind {
    const char* name;
    int bytes;
    std::vector<ByteSpan> fields;
    std::vector<ByteSpan> free;
};

// Both ends of a ByteSpan belong to it, hence the - 1: span(5, 2) is bytes 5 to 6.
ByteSpan span(int first, int count) { return {first, first + count - 1}; }

// Takes the array by reference so that its length is deduced; a list that grows in the layout
// needs no change here.
template <std::size_t N> std::vector<ByteSpan> spans(const ByteSpan (&list)[N])
{
    return {std::begin(list), std::end(list)};
}

void addTitle(std::vector<ByteSpan>& fields, int titleByte) { fields.push_back(span(titleByte, kTitleChars)); }

// Builds the field lists from the layout's own constants and takes the free lists from the layout
// as they are, so the two can be held against each other. A field added to the layout has to be
// added here too, or its bytes turn up without an owner.
std::vector<Kind> kinds()
{
    Kind preset{"preset", kPresetBytes, {}, spans(kPresetFreeBytes)};
    for (int i = 0; i < kPresetIaBytes; ++i)
        preset.fields.push_back(span(kPresetIaByte + i, 1));
    for (int r = 0; r < kPresetRoutingRows; ++r)
        for (int c = 0; c < kPresetRoutingColumns; ++c)
            preset.fields.push_back(span(presetRoutingByte(r, c), 1));
    preset.fields.push_back(span(kPresetVolumeAByte, 1));
    preset.fields.push_back(span(kPresetVolumeBByte, 1));
    // These constants are offsets from the pedal's first byte, so the order in which they are
    // listed does not matter.
    for (int k : {kPedalSelect, kPedalChannel, kPedalCc, kPedalBegin, kPedalMax, kPedalMin})
        preset.fields.push_back(span(kPresetPedalByte + k, 1));
    // Type and channel use the same offsets in preset and switch messages; the remaining three
    // bytes have constants of their own for each kind.
    for (int n = 0; n < kPresetMessages; ++n)
        for (int k : {kMessageType, kMessageChannel, kPresetMessageNumber, kPresetMessageValue1, kPresetMessageValue2})
            preset.fields.push_back(span(presetMessageByte(n) + k, 1));
    // The tempo is a number of two bytes, so it is entered as one span of 2.
    preset.fields.push_back(span(kPresetBpmByte, 2));
    addTitle(preset.fields, kPresetTitleByte);

    Kind song{"song", kSongBytes, {}, spans(kSongFreeBytes)};
    // Each slot holds two numbers of two bytes, the preset and the tempo.
    for (int k = 0; k < kSongSlots; ++k) {
        song.fields.push_back(span(songSlotByte(k) + kSongSlotPreset, 2));
        song.fields.push_back(span(songSlotByte(k) + kSongSlotTempo, 2));
    }
    addTitle(song.fields, kSongTitleByte);

    Kind set{"set list", kSetBytes, {}, spans(kSetFreeBytes)};
    for (int m = 0; m < kSetSlots; ++m)
        set.fields.push_back(span(setSlotByte(m), 2));
    addTitle(set.fields, kSetTitleByte);

    Kind sw{"switch", kSwitchBytes, {}, spans(kSwitchFreeBytes)};
    for (int b : {kSwitchTypeByte, kSwitchParameterByte, kSwitchMidiInByte, kSwitchLedByte})
        sw.fields.push_back(span(b, 1));
    for (int n = 0; n < kSwitchAudioFunctions; ++n)
        sw.fields.push_back(span(kSwitchAudioByte + n, 1));
    for (int n = 0; n < kSwitchMessages; ++n)
        for (int k : {kMessageType, kMessageChannel, kSwitchMessageValue1, kSwitchMessageValue2, kSwitchMessageValue3})
            sw.fields.push_back(span(switchMessageByte(n) + k, 1));
    addTitle(sw.fields, kSwitchTitleByte);

    Kind pages{"page titles", kPageTitleBytes, {}, spans(kPageTitleFreeBytes)};
    // Each title area is 16 bytes, 12 of title and 4 of no field, which is why the free spans
    // repeat at 12, 28, 44 and so on.
    for (int p = 0; p < kPageTitleAreas; ++p)
        addTitle(pages.fields, pageTitleByte(p));

    // The 30 single bytes and the two-byte bank number make 32. With the 96 free ones (17, 26 and
    // 34 to 127) that fills a record of 128 bytes.
    Kind global{"global", kGlobalBytes, {}, spans(kGlobalFreeBytes)};
    for (int b :
         {kGlobalPcOffsetByte,        kGlobalMidiInChannelByte, kGlobalMidiOutThruByte,   kGlobalClockTxByte,
          kGlobalClockRxByte,         kGlobalXpdlSourceByte,    kGlobalXpdlChannelByte,   kGlobalXpdlNumberByte,
          kGlobalXpdlMaxByte,         kGlobalXpdlMinByte,       kGlobalXpdlRateByte,      kGlobalTempoChannelByte,
          kGlobalTempoNumberByte,     kGlobalTempoOnValueByte,  kGlobalTempoOffValueByte, kGlobalPauseChannelByte,
          kGlobalPauseTimeByte,       kGlobalClicklessByte,     kGlobalLoop5ReturnByte,   kGlobalLoop6ReturnByte,
          kGlobalLoop6SendByte,       kGlobalFuncSwitch1Byte,   kGlobalFuncSwitch2Byte,   kGlobalIsoSourceByte,
          kGlobalParallelControlByte, kGlobalOperateModeByte,   kGlobalSecondPressByte,   kGlobalPerBankByte,
          kGlobalMaxPageByte,         kGlobalExtSwitchByte})
        global.fields.push_back(span(b, 1));
    // The span starts at the high byte, which comes first, and takes in the byte after it.
    global.fields.push_back(span(kGlobalMaxBankHighByte, 2));

    return {preset, song, set, sw, pages, global};
}

} // namespace

TEST(RecordSpans, EveryByteHasOneOwner)
{
    for (const Kind& kind : kinds()) {
        SCOPED_TRACE(kind.name);
        // Counts for each byte how many spans claim it, fields and free bytes alike.
        std::vector<int> owners(static_cast<std::size_t>(kind.bytes), 0);
        for (const auto* list : {&kind.fields, &kind.free})
            for (const ByteSpan& s : *list) {
                // Fatal checks, because the loop below uses the span's ends as indexes into
                // `owners`; a span outside the record would write past the vector.
                ASSERT_LE(0, s.first);
                ASSERT_LE(s.first, s.last);
                ASSERT_LT(s.last, kind.bytes);
                for (int b = s.first; b <= s.last; ++b)
                    ++owners[static_cast<std::size_t>(b)];
            }
        // A count of 0 is a byte missing from both lists; 2 or more is an overlap, either of two
        // fields or of a field with the free bytes.
        for (int b = 0; b < kind.bytes; ++b)
            EXPECT_EQ(owners[static_cast<std::size_t>(b)], 1) << "byte " << b;
    }
}

// Holds the free lists to written-out numbers. If a field and the free list moved together, the
// ownership test would still pass, but this one would not.
TEST(RecordSpans, BytesOfNoField)
{
    struct Case {
        const char* name;
        std::vector<ByteSpan> free;
        std::vector<std::pair<int, int>> expected;
    };
    // The spans are compared as listed and are not merged: the switch record has 37 to 39 and 40
    // to 47 as two entries although they touch.
    const Case cases[] = {
        {"preset", spans(kPresetFreeBytes), {{12, 15}, {108, 109}, {124, 127}}},
        {"song", spans(kSongFreeBytes), {{60, 63}}},
        {"set list", spans(kSetFreeBytes), {{124, 127}}},
        {"switch", spans(kSwitchFreeBytes), {{13, 15}, {21, 23}, {29, 31}, {37, 39}, {40, 47}, {60, 63}}},
        {"page titles",
         spans(kPageTitleFreeBytes),
         {{12, 15}, {28, 31}, {44, 47}, {60, 63}, {76, 79}, {92, 95}, {108, 111}, {124, 127}}},
        {"global", spans(kGlobalFreeBytes), {{17, 17}, {26, 26}, {34, 127}}},
    };
    for (const Case& c : cases) {
        // Copied into pairs, which can be compared and printed without any help from ByteSpan.
        std::vector<std::pair<int, int>> free;
        for (const ByteSpan& s : c.free)
            free.emplace_back(s.first, s.last);
        EXPECT_EQ(free, c.expected) << c.name;
    }
}

TEST(RecordSpans, BitFieldsOfAByteDoNotOverlap)
{
    struct Case {
        const char* name;
        std::vector<int> masks;
        // Zero unless a case names free bits; the fields of such a case have to fill all the bits
        // by themselves.
        int free = 0; // the bits of no field the layout names
    };
    // Each mask is one field. Bits joined with | form a single field of two bits, so they are not
    // tested against each other.
    const Case cases[] = {
        {"routing cell", {kRoutingIdMask, kRoutingSplitMark, kRoutingMixMark, kRoutingCarryMark}},
        {"preset message channel",
         {kChannelMask, 1 << kPresetMsbOffBit, 1 << kPresetLsbOffBit},
         kPresetMessageFreeBits},
        {"pedal channel", {kChannelMask, 1 << kPedalCcOffBit, 1 << kPedalBeginOffBit}, kPedalFreeBits},
        {"switch message channel",
         {kChannelMask, 1 << kSwitchValue2OffBit, 1 << kSwitchValue3OffBit},
         kSwitchMessageFreeBits},
        {"IA switch parameter",
         {1 << kSwitchMomentaryBit, (1 << kSwitchClearBit) | (1 << kSwitchNoChangeBit),
          (1 << kSwitchGroupLowBit) | (1 << kSwitchGroupHighBit)},
         kSwitchParameterFreeBits},
        {"audio function", {kSwitchTargetMask, kSwitchReverse}},
        {"XPDL channel", {kChannelMask, 1 << kGlobalXpdlNumberOffBit, kGlobalXpdlKeptBits}},
        {"tempo CC channel",
         {kChannelMask, 1 << kGlobalTempoNumberOffBit, 1 << kGlobalTempoOnValueOffBit,
          1 << kGlobalTempoOffValueOffBit}},
    };
    for (const Case& c : cases) {
        // Gathers the bits claimed so far. With masks 15 and 48 taken, `seen` is 63, and a further
        // mask of 16 would meet it and fail.
        int seen = 0;
        for (int mask : c.masks) {
            EXPECT_EQ(seen & mask, 0) << c.name;
            // A field must not reach above the bits a data byte can hold.
            EXPECT_EQ(mask & ~kSevenBits, 0) << c.name;
            seen |= mask;
        }
        // The free bits are no field's, and with the fields they name every bit a byte can hold.
        EXPECT_EQ(seen & c.free, 0) << c.name;
        // Catches a bit that is named neither by a field nor by the free bits, which the overlap
        // checks alone would let through.
        EXPECT_EQ((seen | c.free) & kSevenBits, kSevenBits) << c.name;
    }
    // The IA bits of a page: switches 1-7 in its first byte, 8-10 in its second.
    for (int sw = 0; sw < 10; ++sw) {
        // The place given for each switch has to fall within the bits declared as used for its
        // byte. A byte other than the first is taken to be the second.
        const BitPlace at = presetIaBit(0, sw);
        const int used = at.byte == kPresetIaByte ? kPresetIaFirstByteBits : kPresetIaSecondByteBits;
        EXPECT_NE(used & (1 << at.bit), 0) << sw;
    }
}

/*
 * Runs loadFactoryDefaults over arrays full of garbage and compares the outcome with literal bytes
 * and titles. The fixture fills and loads anew for each of its tests, which then read through
 * slice and text or through the named arrays; both routes reach the same storage. Selected edge
 * records are compared first, then loops carry the patterns across the areas. The last test builds
 * its own arrays, because it needs two loads and a snapshot from before the second one.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdio>
#include <cstring>
#include <set>
#include <string>
#include <vector>

#include "image/factory_defaults.h"
#include "image_arrays.h"

using namespace image;
using namespace imagetest;

namespace {

std::vector<Byte> bytesOf(const std::string& text) { return std::vector<Byte>(text.begin(), text.end()); }

// The caller must keep first + count within the row, as nothing is checked here. A returned vector
// lets one assertion compare length and content and print the bytes on failure.
std::vector<Byte> slice(const AreaSet& set, int type, int record, int first, size_t count)
{
    const Byte* p = set[type].row(record) + first;
    return std::vector<Byte>(p, p + count);
}

std::string text(const AreaSet& set, int type, int record, int first, size_t count)
{
    const Byte* p = set[type].row(record) + first;
    return std::string(p, p + count);
}

// format must take exactly one int. The titles built here have 16 characters; output beyond 31
// would be cut, not written past the buffer.
std::string numbered(const char* format, int n)
{
    char buf[32];
    std::snprintf(buf, sizeof buf, format, n);
    return buf;
}

// Every byte of the declared shape set to garbage, values above 7F included.
void fillGarbage(DataArrays& d, int salt)
{
    // Together the two passes cover used and spare bytes, so no stretch of zeros from makeData is
    // left that could pass for loaded zero defaults.
    forEachByte(d.areas(), false, true, [salt](int t, int r, int i, Byte& v) { v = patternByte(t, r, i, salt, 0xFF); });
    forEachByte(d.areas(), false, false,
                [salt](int t, int r, int i, Byte& v) { v = patternByte(t, r, i, salt + 1, 0xFF); });
}

class FactoryDefaults : public ::testing::Test {
protected:
    void SetUp() override
    {
        fillGarbage(*data, 7);
        loadFactoryDefaults(areas);
    }
    std::unique_ptr<DataArrays> data = makeData();
    // Initialized from data, so data must stay declared above it. It refers to the heap object
    // that data owns, which is why bytes loaded through areas appear in data->preset and the other
    // arrays.
    AreaSet areas = data->areas();
};

} // namespace

TEST_F(FactoryDefaults, EdgeRecordsHoldTheirDefaultBytes)
{
    const std::vector<Byte> presetHead = {0,  0,  0,  0,  19, 0, 0,  0,  0,  0,  0,  0,  0,  0,  0,   0,
                                          0,  1,  2,  3,  10, 7, 4,  5,  27, 8,  15, 15, 15, 15, 15,  15,
                                          15, 15, 15, 15, 12, 9, 15, 15, 97, 97, 0,  48, 0,  0,  127, 0};
    const std::vector<Byte> globalHead = {1, 0, 0, 0, 0, 1, 16, 0, 127, 0, 10, 112, 0, 0, 0, 0,  0,
                                          0, 2, 0, 0, 0, 0, 0,  2, 0,   0, 0,  1,   4, 3, 1, 31, 0};
    // The length of expected sets how many bytes are compared. Switch names count in tens: switch
    // 3.7 is record 2 * 10 + 6 = 26. "set 60 slot 56" counts slots from 1 and is the byte pair at
    // 110, holding 55, while "song 480 slot 11" counts from 0 and starts at 4 * 11 = 44.
    struct Case {
        const char* name;
        int type, record, first;
        std::vector<Byte> expected;
    } cases[] = {
        {"preset 1 head", 0, 0, 0, presetHead},
        {"preset 1 program change", 0, 0, 48, {1, 48, 0, 0, 0}},
        {"preset 128 program change", 0, 127, 48, {1, 48, 127}},
        {"preset 129 no message", 0, 128, 48, {0, 0, 0, 0, 0}},
        {"preset BPM GLB", 0, 0, 108, {0, 0, 0, 39}},
        {"preset 1 title", 0, 0, 112, bytesOf("  Preset 001    ")},
        {"preset 640 title", 0, 639, 112, bytesOf("  Preset 640    ")},
        {"global preset head", 0, 640, 0, presetHead},
        {"global preset no message", 0, 640, 48, {0, 0, 0, 0, 0}},
        {"global preset BPM", 0, 640, 110, {0, 39}},
        {"global preset title", 0, 640, 112, bytesOf("  Global PST    ")},
        {"song 1 slots", 1, 0, 0, {0, 0, 0, 39, 0, 0, 0, 39}},
        {"song 1 title", 1, 0, 48, bytesOf("    Song 001    ")},
        {"song 480 slot 11", 1, 479, 44, {0, 0, 0, 39}},
        {"song 480 title", 1, 479, 48, bytesOf("    Song 480    ")},
        {"set 1 slots", 2, 0, 0, {0, 0, 0, 1, 0, 2}},
        {"set 1 title", 2, 0, 112, bytesOf("      Set 01    ")},
        {"set 60 slot 56", 2, 59, 110, {0, 55}},
        {"set 60 title", 2, 59, 112, bytesOf("      Set 60    ")},
        {"switch 1.1 preset slot 0", 3, 0, 0, {1, 0, 0, 1, 0, 0, 0, 0}},
        {"switch 1.1 title", 3, 0, 48, bytesOf("     Preset1    ")},
        {"switch 1.4 preset slot 3", 3, 3, 0, {1, 3, 0, 1}},
        {"switch 1.5 tap", 3, 4, 0, {3, 0, 0, 3, 0}},
        {"switch 1.5 title", 3, 4, 48, bytesOf("         Tap    ")},
        {"switch 1.6 two reverse functions", 3, 5, 0, {4, 0, 0, 3, 73, 74, 0, 0}},
        {"switch 1.6 title", 3, 5, 48, bytesOf("    Pg+/Mute    ")},
        {"switch 1.7 bank down", 3, 6, 0, {9, 0, 0, 3}},
        {"switch 1.7 title", 3, 6, 48, bytesOf("    Bnk Down    ")},
        {"switch 1.8 title", 3, 7, 48, bytesOf("      Bnk Up    ")},
        {"switch 2.8 loop-VL", 3, 17, 0, {2, 0, 0, 2, 8, 0}},
        {"switch 2.8 title", 3, 17, 48, bytesOf("    Vol.Loop    ")},
        {"switch 3.3 FN.SW1", 3, 22, 0, {2, 0, 0, 2, 15}},
        {"switch 3.7 title", 3, 26, 48, bytesOf("    Volume.A    ")},
        {"switch 4.1 MOV.BUF", 3, 30, 0, {2, 0, 0, 2, 12}},
        {"switch 4.1 title", 3, 30, 48, bytesOf("     Mov.Buf    ")},
        {"switch 4.8 BPM+", 3, 37, 0, {14, 0, 0, 3, 0}},
        {"switch 4.8 title", 3, 37, 48, bytesOf("        Bpm+    ")},
        {"switch 1.9 off", 3, 8, 0, {0, 0, 0, 0, 0, 0, 0, 0}},
        {"switch 1.9 title", 3, 8, 48, bytesOf("       Empty    ")},
        {"switch 6.10 title", 3, 59, 48, bytesOf("       Empty    ")},
        {"page 1 title", 4, 0, 0, bytesOf("      Page.1    ")},
        {"page 7 title", 4, 0, 96, bytesOf("      Page.7    ")},
        {"page 8 title", 4, 0, 112, bytesOf("      Page.8    ")},
        {"global head", 5, 0, 0, globalHead},
        {"global tail", 5, 0, 34, std::vector<Byte>(94, 0)},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(slice(areas, c.type, c.record, c.first, c.expected.size()), c.expected);
    }
    // The digit is character 11 of a 16-character title, hence 11, 96 + 11 = 107 and 112 + 11 =
    // 123.
    EXPECT_EQ(data->pageTitle[11], '1');
    EXPECT_EQ(data->pageTitle[107], '7');
    EXPECT_EQ(data->pageTitle[123], '8');
    // Two 7-bit bytes, high one first: 1 * 128 + 31 = 159.
    EXPECT_EQ(data->global[31] * 128 + data->global[32], 159);
}

TEST_F(FactoryDefaults, EveryRecordOfAnAreaFollowsItsPattern)
{
    // Runs to 640 inclusive, because the global preset in row 640 shares these bytes; its title
    // differs, so the numbered title is expected up to row 639. Row 0 can serve as the reference
    // since the edge-record test pins its first 48 bytes.
    for (int r = 0; r <= 640; ++r) {
        SCOPED_TRACE(r);
        ASSERT_EQ(slice(areas, 0, r, 0, 48), slice(areas, 0, 0, 0, 48));
        ASSERT_EQ(slice(areas, 0, r, 51, 59), std::vector<Byte>(59, 0));
        // Row 127 holds 127 and row 128 falls back to 0, as 128 would no longer fit a 7-bit data
        // byte.
        ASSERT_EQ(data->preset[r][50], r < 128 ? r : 0);
        ASSERT_EQ(data->preset[r][111], 39);
        if (r < 640) {
            ASSERT_EQ(text(areas, 0, r, 112, 16), numbered("  Preset %03d    ", r + 1));
        }
    }
    for (int r = 0; r < 480; ++r) {
        for (int s = 0; s < 12; ++s)
            ASSERT_EQ(slice(areas, 1, r, 4 * s, 4), (std::vector<Byte>{0, 0, 0, 39}));
        ASSERT_EQ(text(areas, 1, r, 48, 16), numbered("    Song %03d    ", r + 1));
    }
    for (int r = 0; r < 60; ++r) {
        // Slot m holds m itself. The 56 two-byte slots fill bytes 0-111, right up to the title at
        // 112.
        for (int m = 0; m < 56; ++m)
            ASSERT_EQ(slice(areas, 2, r, 2 * m, 2), (std::vector<Byte>{0, static_cast<Byte>(m)}));
        ASSERT_EQ(text(areas, 2, r, 112, 16), numbered("      Set %02d    ", r + 1));
    }
    for (int p = 0; p < 8; ++p)
        EXPECT_EQ(text(areas, 4, 0, 16 * p, 16), numbered("      Page.%d    ", p + 1));
}

// Every one of the 60 switch records, field by field; records not listed are OFF.
TEST_F(FactoryDefaults, SwitchRecordsFollowTheFactoryLayout)
{
    // title holds the first 12 characters; the last four of the 16 are blank in each record and
    // are checked separately.
    struct Row {
        int record;
        Byte type, slot, led, audio1, audio2;
        const char* title;
    };
    const Row described[] = {
        {0, 1, 0, 1, 0, 0, "     Preset1"},   {1, 1, 1, 1, 0, 0, "     Preset2"},
        {2, 1, 2, 1, 0, 0, "     Preset3"},   {3, 1, 3, 1, 0, 0, "     Preset4"},
        {4, 3, 0, 3, 0, 0, "         Tap"},   {5, 4, 0, 3, 73, 74, "    Pg+/Mute"},
        {6, 9, 0, 3, 0, 0, "    Bnk Down"},   {7, 8, 0, 3, 0, 0, "      Bnk Up"},
        {10, 2, 0, 2, 1, 0, "      Loop.1"},  {11, 2, 0, 2, 2, 0, "      Loop.2"},
        {12, 2, 0, 2, 3, 0, "      Loop.3"},  {13, 2, 0, 2, 4, 0, "      Loop.4"},
        {14, 2, 0, 2, 5, 0, "      Loop.5"},  {15, 6, 0, 3, 0, 0, "    Pg+/Save"},
        {16, 2, 0, 2, 6, 0, "      Loop.6"},  {17, 2, 0, 2, 8, 0, "    Vol.Loop"},
        {20, 2, 0, 2, 9, 0, "       Out.L"},  {21, 2, 0, 2, 10, 0, "       Out.R"},
        {22, 2, 0, 2, 15, 0, "      Func.1"}, {23, 2, 0, 2, 16, 0, "      Func.2"},
        {24, 2, 0, 2, 11, 0, "      In.Buf"}, {25, 6, 0, 3, 0, 0, "    Pg+/Save"},
        {26, 2, 0, 2, 13, 0, "    Volume.A"}, {27, 2, 0, 2, 14, 0, "    Volume.B"},
        {30, 2, 0, 2, 12, 0, "     Mov.Buf"}, {31, 11, 0, 3, 0, 0, "    VolumeA-"},
        {32, 10, 0, 3, 0, 0, "    VolumeA+"}, {33, 13, 0, 3, 0, 0, "    VolumeB-"},
        {34, 12, 0, 3, 0, 0, "    VolumeB+"}, {35, 6, 0, 3, 0, 0, "    Pg+/Save"},
        {36, 15, 0, 3, 0, 0, "        Bpm-"}, {37, 14, 0, 3, 0, 0, "        Bpm+"},
        {45, 6, 0, 3, 0, 0, "    Pg+/Save"},  {55, 6, 0, 3, 0, 0, "    Pg+/Save"},
    };
    // Records start as OFF and the described rows then replace theirs, so the comparison covers
    // all 60 and not just the 34 listed.
    std::vector<Row> all(60);
    for (int r = 0; r < 60; ++r)
        all[static_cast<size_t>(r)] = {r, 0, 0, 0, 0, 0, "       Empty"};
    for (const Row& row : described)
        all[static_cast<size_t>(row.record)] = row;
    // Guards the table above, not the loader: 60 - 34 = 26 records stay OFF. Two rows with the
    // same record number would leave 27.
    ASSERT_EQ(std::count_if(all.begin(), all.end(), [](const Row& row) { return row.type == 0; }), 26);

    for (const Row& row : all) {
        SCOPED_TRACE(row.record);
        const Byte* s = data->sw[row.record];
        EXPECT_EQ(s[0], row.type);
        EXPECT_EQ(s[1], row.slot);
        EXPECT_EQ(s[2], 0);
        EXPECT_EQ(s[3], row.led);
        EXPECT_EQ(s[4], row.audio1);
        EXPECT_EQ(s[5], row.audio2);
        EXPECT_EQ(slice(areas, 3, row.record, 6, 42), std::vector<Byte>(42, 0));
        EXPECT_EQ(text(areas, 3, row.record, 48, 12), row.title);
        EXPECT_EQ(text(areas, 3, row.record, 60, 4), "    ");
    }
}

TEST(FactoryDefaultsLoad, TwoLoadsOverGarbageAreIdenticalAndTouchOnlyUsedBytes)
{
    auto first = makeData();
    auto second = makeData();
    fillGarbage(*first, 1);
    // Salts 1 and 50 put the two patterns 49 * 101 = 4949 apart, which is 85 modulo 256, so no
    // byte is equal before the loads. A used byte that the loader skipped would therefore still
    // differ afterwards.
    fillGarbage(*second, 50);
    auto secondBefore = makeData();
    std::memcpy(secondBefore.get(), second.get(), sizeof *second);

    loadFactoryDefaults(first->areas());
    loadFactoryDefaults(second->areas());

    int differ = 0, above7F = 0;
    forEachUsedDataByte(first->areas(), [&](int t, int r, int i, Byte& v) {
        differ += second->areas()[t].row(r)[i] != v;
        // checkImage reports a data byte above 7F as a fault, so a default beyond that would make
        // the factory image fail.
        above7F += v > 127;
    });
    EXPECT_EQ(differ, 0);
    EXPECT_EQ(above7F, 0);

    int spareWritten = 0;
    // The garbage has no single value to look for, so a spare byte is compared with its own
    // earlier value in the snapshot.
    forEachSpareDataByte(second->areas(), [&](int t, int r, int i, Byte& v) {
        spareWritten += secondBefore->areas()[t].row(r)[i] != v;
    });
    EXPECT_EQ(spareWritten, 0);
}

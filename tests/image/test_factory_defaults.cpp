#include <gtest/gtest.h>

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

std::string numbered(const char* format, int n)
{
    char buf[32];
    std::snprintf(buf, sizeof buf, format, n);
    return buf;
}

// Every byte of the declared shape set to garbage, values above 7F included.
void fillGarbage(DataArrays& d, int salt)
{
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
    EXPECT_EQ(data->pageTitle[11], '1');
    EXPECT_EQ(data->pageTitle[107], '7');
    EXPECT_EQ(data->pageTitle[123], '8');
    EXPECT_EQ(data->global[31] * 128 + data->global[32], 159);
}

TEST_F(FactoryDefaults, EveryRecordOfAnAreaFollowsItsPattern)
{
    for (int r = 0; r <= 640; ++r) {
        SCOPED_TRACE(r);
        ASSERT_EQ(slice(areas, 0, r, 0, 48), slice(areas, 0, 0, 0, 48));
        ASSERT_EQ(slice(areas, 0, r, 51, 59), std::vector<Byte>(59, 0));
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
        for (int m = 0; m < 56; ++m)
            ASSERT_EQ(slice(areas, 2, r, 2 * m, 2), (std::vector<Byte>{0, static_cast<Byte>(m)}));
        ASSERT_EQ(text(areas, 2, r, 112, 16), numbered("      Set %02d    ", r + 1));
    }
    for (int p = 0; p < 8; ++p)
        EXPECT_EQ(text(areas, 4, 0, 16 * p, 16), numbered("      Page.%d    ", p + 1));
}

TEST_F(FactoryDefaults, SwitchRecordsFollowTheFactoryLayout)
{
    const std::set<int> off = {8,  9,  18, 19, 28, 29, 38, 39, 40, 41, 42, 43, 44,
                               46, 47, 48, 49, 50, 51, 52, 53, 54, 56, 57, 58, 59};
    ASSERT_EQ(off.size(), 26u);
    for (int r = 0; r < 60; ++r) {
        SCOPED_TRACE(r);
        const Byte* s = data->sw[r];
        EXPECT_EQ(s[2], 0);
        EXPECT_EQ(slice(areas, 3, r, 6, 42), std::vector<Byte>(42, 0));
        EXPECT_EQ(s[5], r == 5 ? 74 : 0);
        EXPECT_EQ((s[4] & 0x40) != 0, r == 5) << "only switch 1.6 has reverse polarity";
        EXPECT_EQ(text(areas, 3, r, 48, 4), "    ");
        EXPECT_EQ(text(areas, 3, r, 60, 4), "    ");
        if (off.count(r)) {
            EXPECT_EQ(slice(areas, 3, r, 0, 5), std::vector<Byte>(5, 0));
            EXPECT_EQ(text(areas, 3, r, 48, 12), "       Empty");
        } else {
            const int led = s[0] == 1 ? 1 : s[0] == 2 ? 2 : 3;
            EXPECT_NE(s[0], 0);
            EXPECT_EQ(s[3], led);
            EXPECT_EQ(s[1], s[0] == 1 ? r : 0) << "preset slots 0-3 on page 1 only";
        }
    }
    for (int r : {25, 35, 45, 55})
        EXPECT_EQ(slice(areas, 3, r, 0, 64), slice(areas, 3, 15, 0, 64));
    EXPECT_EQ(slice(areas, 3, 15, 0, 4), (std::vector<Byte>{6, 0, 0, 3}));
    EXPECT_EQ(text(areas, 3, 15, 48, 12), "    Pg+/Save");
}

TEST(FactoryDefaultsLoad, TwoLoadsOverGarbageAreIdenticalAndTouchOnlyUsedBytes)
{
    auto first = makeData();
    auto second = makeData();
    fillGarbage(*first, 1);
    fillGarbage(*second, 50);
    auto secondBefore = makeData();
    std::memcpy(secondBefore.get(), second.get(), sizeof *second);

    loadFactoryDefaults(first->areas());
    loadFactoryDefaults(second->areas());

    int differ = 0, above7F = 0;
    forEachUsedDataByte(first->areas(), [&](int t, int r, int i, Byte& v) {
        differ += second->areas()[t].row(r)[i] != v;
        above7F += v > 127;
    });
    EXPECT_EQ(differ, 0);
    EXPECT_EQ(above7F, 0);

    int spareWritten = 0;
    forEachSpareDataByte(second->areas(), [&](int t, int r, int i, Byte& v) {
        spareWritten += secondBefore->areas()[t].row(r)[i] != v;
    });
    EXPECT_EQ(spareWritten, 0);
}

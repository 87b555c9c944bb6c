/*
 * Checks the values the preset page derives from raw records: list row texts, colours, and the
 * on/off states of IA switches. Text tests build a 129-byte record with a title and compare whole
 * rows. The state tests treat the start of such a record as two bytes for each of six pages, while
 * the type of a switch comes from a separate table of 61 records whose first byte is the type. A
 * switch is found in that table at 10 * page + switch.
 */
#include <gtest/gtest.h>

#include <array>
#include <cstring>

#include "pages/preset/preset_values.h"
#include "pages/songset/songset_values.h"

using preset::Byte;

namespace {

using Record = std::array<Byte, 129>;
using SwitchRecords = Byte[61][65];

// Copies exactly 12 characters and no terminator, so a shorter literal would be read past its end;
// pad titles with spaces. All other bytes stay 0.
Record recordWithTitle(const char* title12)
{
    Record r{};
    std::memcpy(r.data() + preset::kTitleByte, title12, 12);
    return r;
}

} // namespace

TEST(PresetRows, TextOfEveryKindOfRecord)
{
    struct Case {
        Record record;
        int number;
        QString row;
    };
    Record zeros{};
    Record odd = recordWithTitle("ABCDEFGHIJKL");
    // Covers both edges of the printable range: 31, 126 and 127 become spaces, 32 is a space
    // already, and 125 still shows as a closing brace. The zero titles above likewise give 12
    // spaces, which keeps every row at 32 characters.
    odd[112] = 31;
    odd[113] = 126;
    odd[114] = 127;
    odd[115] = 32;
    odd[116] = 125;
    // Numbers count from 0 and show from 1, so 639 reads 640, while 640 is the global preset and
    // has no number.
    const Case cases[] = {
        {recordWithTitle("  Preset 001"), 0, "     PRESET 001  :    Preset 001"},
        {recordWithTitle("  Global PST"), 640, "     GLOBAL PST  :    Global PST"},
        {recordWithTitle("         abc"), 639, "     PRESET 640  :           abc"},
        {zeros, 0, "     PRESET 001  :              "},
        {zeros, 640, "     GLOBAL PST  :              "},
        {odd, 41, "     PRESET 042  :      }FGHIJKL"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.row.toStdString());
        const QString row = preset::presetRowText(c.record.data(), c.number);
        EXPECT_EQ(row, c.row);
        EXPECT_EQ(row.size(), 32);
        EXPECT_EQ(row.at(17), QChar(':'));
    }
}

TEST(PresetRows, SlotRowOfTheSongPage)
{
    const Record r = recordWithTitle("       Intro");
    EXPECT_EQ(songset::presetSlotRowText(1, 4, r.data()), "   PRESET 2  =  (P005)        Intro");
    // Unlike the preset list, this row has no special text for 640: it shows P641.
    EXPECT_EQ(songset::presetSlotRowText(4, 640, r.data()), "   PRESET 5  =  (P641)        Intro");
}

TEST(PresetRows, ListColours)
{
    EXPECT_EQ(preset::kListCellColour, 0x171717u);
    EXPECT_EQ(preset::listTextColour(true), 0x171717u);
    EXPECT_EQ(preset::listTextColour(false), 0xFFFFFFu);
}

TEST(IaStates, WhereEachSwitchLives)
{
    struct Case {
        int page, sw, byte, bit;
    };
    // A page has two bytes: switches 0-6 use bits 0-6 of the first, 7-9 use bits 0-2 of the
    // second. Page 2 switch 8 is byte 2 * 2 + 1 = 5, bit 8 - 7 = 1.
    const Case cases[] = {
        {0, 0, 0, 0}, {0, 6, 0, 6}, {0, 7, 1, 0}, {0, 9, 1, 2}, {2, 8, 5, 1}, {5, 0, 10, 0}, {5, 9, 11, 2},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << "page " << c.page << " switch " << c.sw);
        const preset::IaBit at = preset::iaBitOf(c.page, c.sw);
        EXPECT_EQ(at.byte, c.byte);
        EXPECT_EQ(at.bit, c.bit);

        // A toggle flips its own bit only, twice restores the record, and the state follows it.
        Record r;
        // 0x55 around a cleared target byte shows a toggle that sets or clears bits in a
        // neighbour.
        r.fill(0x55);
        r[c.byte] = 0;
        const Record before = r;
        preset::toggleIaState(r.data(), c.page, c.sw);
        EXPECT_TRUE(preset::iaState(r.data(), c.page, c.sw));
        Record expected = before;
        expected[c.byte] = static_cast<Byte>(1 << c.bit);
        EXPECT_EQ(r, expected);
        preset::toggleIaState(r.data(), c.page, c.sw);
        EXPECT_EQ(r, before);
        EXPECT_FALSE(preset::iaState(r.data(), c.page, c.sw));
    }
}

TEST(IaStates, UnusedBitsAreKept)
{
    // Bit 7 of the even byte and bits 3-6 of the odd one survive every toggle.
    Record r{};
    r[4] = 0x80;
    r[5] = 0x78;
    for (int sw = 0; sw < 10; ++sw)
        preset::toggleIaState(r.data(), 2, sw);
    // Ten toggles add 0x7F to the even byte and 0x07 to the odd one: 0x80 becomes 0xFF and 0x78
    // becomes 0x7F.
    EXPECT_EQ(r[4], 0xFF);
    EXPECT_EQ(r[5], 0x7F);
}

TEST(IaStates, IaTypeAndFirstIaPage)
{
    for (int type : {0, 1, 3, 127})
        EXPECT_FALSE(preset::isIaType(type)) << type;
    EXPECT_TRUE(preset::isIaType(2));

    struct Case {
        std::vector<std::pair<int, int>> iaSwitches; // page, switch
        std::vector<std::pair<int, int>> otherTypes; // record, type byte that is not IA
        int page;
    };
    // The lowest page with an IA switch wins whatever the order of entry, so pages 5 and 1 give 1.
    // With no IA switch at all the result is page 0.
    const Case cases[] = {
        {{}, {}, 0},
        {{}, {{0, 3}, {15, 1}, {59, 127}}, 0},
        {{{3, 9}}, {}, 3},
        {{{5, 0}, {1, 4}}, {{0, 1}}, 1},
        {{{0, 0}, {4, 4}}, {}, 0},
        {{{5, 9}}, {}, 5},
    };
    for (const Case& c : cases) {
        SwitchRecords switches{};
        for (auto [record, type] : c.otherTypes)
            switches[record][0] = static_cast<Byte>(type);
        for (auto [page, sw] : c.iaSwitches) {
            switches[10 * page + sw][0] = 2;
            EXPECT_TRUE(preset::isIaSwitch(switches, page, sw));
        }
        EXPECT_EQ(preset::firstIaPage(switches), c.page);
    }
}

TEST(IaStates, LedColours)
{
    struct Case {
        bool ia, on;
        unsigned border, fill;
    };
    // The border follows the type alone; the red fill needs both, so a state bit left on a switch
    // of another type does not light it.
    const Case cases[] = {
        {true, true, 0xFFFFFF, 0xFF0000},
        {true, false, 0xFFFFFF, 0x171717},
        {false, true, 0x3F3F3F, 0x171717},
        {false, false, 0x3F3F3F, 0x171717},
    };
    for (const Case& c : cases) {
        const preset::LedColours led = preset::ledColours(c.ia, c.on);
        EXPECT_EQ(led.border, c.border) << c.ia << c.on;
        EXPECT_EQ(led.fill, c.fill) << c.ia << c.on;
    }
    EXPECT_EQ(preset::pageNumberText(0), "PAGE 1");
    EXPECT_EQ(preset::pageNumberText(5), "PAGE 6");
}

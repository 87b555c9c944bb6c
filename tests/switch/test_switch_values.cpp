/*
 * Checks the value side of the switch page without a window: which list row a record byte is shown
 * as, and which byte a chosen row is written to. A test builds a raw record, then either lets
 * mainRows turn its first four bytes into row numbers or lets storeMain write one row back, and
 * compares the bytes. The later tests cover the row texts, their order by box number and the
 * twelve-byte titles. Records are local to each test, so the tests can run in any order.
 */
#include <gtest/gtest.h>

#include <array>

#include "core/record_values.h"
#include "pages/switch/switch_values.h"

using namespace swpage;

namespace {

// Gives a 65-byte record that is zero apart from its first four bytes; byte 0 holds the type,
// which decides how bytes 1 and 2 are read.
std::array<Byte, 65> rec(int type, int byte1 = 0, int byte2 = 0, int byte3 = 0)
{
    std::array<Byte, 65> r{};
    r[0] = static_cast<Byte>(type);
    r[1] = static_cast<Byte>(byte1);
    r[2] = static_cast<Byte>(byte2);
    r[3] = static_cast<Byte>(byte3);
    return r;
}

} // namespace

// For type 2, byte 1 is packed: bit 0 is the third row, bits 1 and 2 are CHANGE, bits 5 and 6 are
// GROUP. A store must replace only its own bits. CHANGE row 1 on 29 (0011101) clears bit 2 and
// sets bit 1, giving 27; GROUP row 2 on 33 removes 32 and adds 64, giving 65.
TEST(SwitchValues, IaStoresOfByteOne)
{
    struct Case {
        int box, row, before, after;
    };
    const Case cases[] = {
        {kChange, 1, 29, 27}, {kChange, 2, 2, 4},   {kChange, 0, 6, 0},  {kGroup, 2, 33, 65}, {kGroup, 3, 0, 96},
        {kGroup, 1, 96, 32},  {kGroup, 0, 127, 31}, {kThird, 0, 99, 98}, {kThird, 1, 98, 99},
    };
    for (const Case& c : cases) {
        auto r = rec(2, c.before, 1, 2);
        // A store that leaves the type byte alone returns false; the TYPE store tested further
        // down returns true.
        EXPECT_FALSE(storeMain(r.data(), c.box, c.row));
        EXPECT_EQ(r[1], c.after) << "box " << c.box << " row " << c.row << " from " << c.before;
        EXPECT_EQ(r[0], 2);
        EXPECT_EQ(r[2], 1);
        EXPECT_EQ(r[3], 2);
    }
}

TEST(SwitchValues, IaRowsOfByteOne)
{
    // 103 is 64 + 32 + 4 + 2 + 1, so the third row is 1, both CHANGE bits are set and GROUP is 3.
    auto r = rec(2, 103, 1, 3);
    const MainRows rows = mainRows(r.data());
    EXPECT_EQ(rows.type, 2);
    EXPECT_EQ(rows.third, 1);
    EXPECT_EQ(rows.change, 2); // bit 2 wins over bit 1
    EXPECT_EQ(rows.group, 3);
    EXPECT_EQ(rows.midiIn, 1);
    EXPECT_EQ(rows.led, 3);
    EXPECT_EQ(typeConfig(2, 0).lists[0].at(rows.third), " MOMENTARY");
    EXPECT_EQ(changeRows().at(rows.change), "N.C/PRESET");
    EXPECT_EQ(groupRows().at(rows.group), " GROUP 3");
    EXPECT_EQ(mainRows(rec(2, 2).data()).change, 1);
    EXPECT_EQ(mainRows(rec(2, 32).data()).group, 1);
    EXPECT_EQ(mainRows(rec(2, 64).data()).group, 2);
}

TEST(SwitchValues, StoresByType)
{
    // Type 1: the third row is the whole byte 1; CHANGE and GROUP store nothing.
    auto preset = rec(1, 3);
    storeMain(preset.data(), kThird, 4);
    EXPECT_EQ(preset[1], 4);
    storeMain(preset.data(), kChange, 2);
    storeMain(preset.data(), kGroup, 3);
    EXPECT_EQ(preset[1], 4);
    // Other types: the third row stores nothing either.
    auto tap = rec(3, 9);
    storeMain(tap.data(), kThird, 1);
    storeMain(tap.data(), kChange, 1);
    EXPECT_EQ(tap[1], 9);
    // MIDI IN and LED COLOR: their byte only.
    auto ia = rec(2, 5, 0, 0);
    storeMain(ia.data(), kMidiIn, 1);
    storeMain(ia.data(), kLed, 2);
    EXPECT_EQ(ia[1], 5);
    EXPECT_EQ(ia[2], 1);
    EXPECT_EQ(ia[3], 2);
    // No selected row writes nothing.
    for (int box = kType; box <= kMidiIn; ++box) {
        auto r = rec(2, 99, 1, 3);
        // Byte 20 lies in the range that a type store clears, so comparing the whole record would
        // also reveal a clearing done for row -1.
        r[20] = 7;
        const auto before = r;
        EXPECT_FALSE(storeMain(r.data(), box, -1));
        EXPECT_EQ(r, before) << box;
    }
}

// Bytes 1 to 63 start as 41 to 103, none of them zero, so a cleared byte cannot be mistaken for a
// kept one. Byte 64 lies behind the filled part and must stay zero.
TEST(SwitchValues, TypeStoreClearsOneToFortySeven)
{
    std::array<Byte, 65> r{};
    for (int i = 0; i < 64; ++i)
        r[i] = static_cast<Byte>(i + 40);
    r[0] = 2;
    EXPECT_TRUE(storeMain(r.data(), kType, 1));
    EXPECT_EQ(r[0], 1);
    for (int i = 1; i <= 47; ++i)
        EXPECT_EQ(r[i], 0) << i;
    for (int i = 48; i < 64; ++i)
        EXPECT_EQ(r[i], i + 40) << i;
    EXPECT_EQ(r[64], 0);
}

// A byte beyond the end of its list gives row -1 and is not clamped to the last row. The cases
// include the first value past the end: type 16, LED 4, third row 5 for type 1 and MIDI IN 2 for
// type 2.
TEST(SwitchValues, BytesWithoutARowShowNone)
{
    struct Case {
        int type, byte1, byte2, byte3;
        // A pointer to member lets one loop check a different row in each case.
        int MainRows::*field;
    };
    const Case cases[] = {
        {16, 0, 0, 0, &MainRows::type},   {100, 0, 0, 0, &MainRows::type}, {127, 0, 0, 0, &MainRows::type},
        {0, 0, 0, 4, &MainRows::led},     {0, 0, 0, 127, &MainRows::led},  {1, 5, 0, 0, &MainRows::third},
        {1, 127, 0, 0, &MainRows::third}, {2, 0, 2, 0, &MainRows::midiIn}, {2, 0, 127, 0, &MainRows::midiIn},
    };
    for (const Case& c : cases) {
        const MainRows rows = mainRows(rec(c.type, c.byte1, c.byte2, c.byte3).data());
        EXPECT_EQ(rows.*c.field, -1) << c.type << " " << c.byte1 << " " << c.byte2 << " " << c.byte3;
    }
    // A type above 15 shows row 0 in the four type-dependent rows, as types 0 and 3-15 do.
    const MainRows high = mainRows(rec(16, 127, 127, 1).data());
    EXPECT_EQ(high.third, 0);
    EXPECT_EQ(high.change, 0);
    EXPECT_EQ(high.group, 0);
    EXPECT_EQ(high.midiIn, 0);
    EXPECT_EQ(high.led, 1);
}

// Leading blanks belong to the row texts and are compared exactly. The box checks compare
// addresses, not contents, so the list functions must return references to lists that outlive the
// call.
TEST(SwitchValues, GenericLists)
{
    EXPECT_EQ(typeRows().size(), 16);
    EXPECT_EQ(typeRows().at(2), "    IA");
    EXPECT_EQ(typeRows().at(15), "   BPM-");
    EXPECT_EQ(ledRows(), (QStringList{"   NONE", "   BLUE", "   RED", "  PURPLE"}));
    EXPECT_EQ(presetSlotRows(), (QStringList{" PRESET 1", " PRESET 2", " PRESET 3", " PRESET 4", " PRESET 5"}));
    EXPECT_EQ(genericMidiInRows(), (QStringList{"   NONE", "  CC#000"}));
    EXPECT_EQ(loopRows().size(), 17);
    EXPECT_EQ(loopRows().at(7), " NULL");
    EXPECT_EQ(loopRows().at(8), "LOOP-VL");
    EXPECT_EQ(loopRows().at(12), "MOV.BUF");
    EXPECT_EQ(messageTypeRows(), (QStringList{"  NONE", "   PC", "   CC", "  NOTE"}));
    EXPECT_EQ(channelRows().front(), " 01");
    EXPECT_EQ(channelRows().back(), " 16");
    EXPECT_EQ(channelRows().size(), 16);
    EXPECT_EQ(value1Rows().size(), 128);
    EXPECT_EQ(value1Rows().back(), "127");
    EXPECT_EQ(value23Rows().size(), 129);
    EXPECT_EQ(value23Rows().at(128), "OFF");
    // Box order: MAIN, LOOP, POLARITY, then the MIDI grid row by row.
    EXPECT_EQ(&genericRows(6), &loopRows());
    // Boxes 6 to 9 are LOOP and 10 to 13 POLARITY. The MIDI grid starts at 14 with five columns to
    // a row, so 14 + 19 is row 3, column 4.
    EXPECT_EQ(&genericRows(13), &polarityRows());
    EXPECT_EQ(&genericRows(14 + 5), &messageTypeRows());
    EXPECT_EQ(&genericRows(14 + 6), &channelRows());
    EXPECT_EQ(&genericRows(14 + 7), &value1Rows());
    EXPECT_EQ(&genericRows(14 + 19), &value23Rows());
    for (int box = 0; box < kBoxes; ++box)
        for (const QString& row : genericRows(box))
            EXPECT_FALSE(row.endsWith(' ')) << box << " " << row.toStdString();
}

TEST(SwitchValues, MidiInEntryOfTheSwitch)
{
    // The CC number is 40 plus the record number, so record 24 gives 064.
    EXPECT_EQ(midiInRows(0), (QStringList{"   NONE", "  CC #040"}));
    EXPECT_EQ(midiInRows(24).at(1), "  CC #064");
    EXPECT_EQ(midiInRows(59).at(1), "  CC #099");
}

// A stored title takes twelve bytes, aligned right with blanks in front. The tilde and the
// accented letter turn into blanks but keep their places, so the third case is stored as nine
// blanks, an a and two blanks. Reading trims both ends and keeps inner blanks.
TEST(SwitchValues, TitlesOfSwitchRecordsAndPages)
{
    struct Case {
        QString typed;
        const char* stored;
        const char* shown;
    };
    const Case cases[] = {
        {"AB", "          AB", "AB"},
        {"AB ", "         AB ", "AB"},
        {QString::fromUtf8("a~\xC3\xA9"), "         a  ", "a"},
        {" A  B", "        A  B", "A  B"},
        {"", "            ", ""},
    };
    for (const Case& c : cases) {
        std::array<Byte, 64> r{};
        // The filler 7 reveals a write past either end of the title.
        r.fill(7);
        values::storeTitle(&r[kTitleByte], c.typed);
        // The length is passed because no zero byte ends the stored title.
        EXPECT_EQ(QByteArray(reinterpret_cast<const char*>(&r[kTitleByte]), 12), QByteArray(c.stored))
            << c.typed.toStdString();
        EXPECT_EQ(r[kTitleByte - 1], 7);
        EXPECT_EQ(r[kTitleByte + 12], 7);
        EXPECT_EQ(values::titleText(&r[kTitleByte]), c.shown);
    }
    // 0 and 127 come out as blanks, and unlike titleText the row text keeps its full twelve
    // characters.
    Byte odd[12] = {0, 'A', 127, 'B', 32, 32, 32, 32, 32, 32, 32, 32};
    EXPECT_EQ(values::titleRowText(odd), " A B        ");
    EXPECT_EQ(pageTitleOffset(2), 32);
    EXPECT_EQ(swpage::recordOf(5, 9), 59);
}

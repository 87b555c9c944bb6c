/*
 * Checks how MIDI messages and the pedal block in a preset's bytes turn into list rows, and how a
 * picked row goes back into the bytes. The view tests feed in bytes and compare rows, captions and
 * list shapes; the store tests take the changed bytes back from a pick and often build the next
 * step on them, so the order of steps in a table matters. In a PC message and in the pedal block
 * the second byte holds the channel in bits 0-3 and two OFF flags in bits 4 and 5, so picks in
 * different fields can change the same byte. The last test sweeps random bytes and picks for
 * writes outside the addressed field.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <random>
#include <string>
#include <tuple>
#include <vector>

#include "pages/preset/preset_midi_values.h"

using psmidi::Byte;
using psmidi::Part;
using psmidi::Shape;

namespace {

// Reads five bytes from the pointer on, so four more must follow it.
std::vector<int> five(const Byte* m) { return {m[0], m[1], m[2], m[3], m[4]}; }
// The pedal block is the first six bytes of the part: SELECT, channel with flags, CC#, BEG VALUE,
// MAX VALUE, MIN VALUE.
std::vector<int> pedalBytes(const Part& p) { return {p[0], p[1], p[2], p[3], p[4], p[5]}; }

// A part with one message at tab 1 row 0 (bytes 68-72), the rest random, so a store that
// touches any other byte shows.
Part partWith(std::vector<int> message, std::mt19937& random)
{
    Part p;
    for (Byte& b : p)
        b = static_cast<Byte>(random() % 128);
    // Index 0 of the part stands for kFirstByte, so a position from messageByte needs kFirstByte
    // taken off. The message must have at least five values.
    for (int i = 0; i < 5; ++i)
        p[psmidi::messageByte(1, 0) - psmidi::kFirstByte + i] = static_cast<Byte>(message[i]);
    return p;
}

// Points into p itself and is valid only as long as p lives, so never keep the result of a call on
// a temporary.
const Byte* messageOf(const Part& p) { return p.data() + psmidi::messageByte(1, 0) - psmidi::kFirstByte; }

} // namespace

// shapeOf undoes rowsOf from a list's first text and last index. It needs both: "000" begins Zero
// and ZeroOff alike, and only 127 against 128 tells them apart.
TEST(PresetMidiLists, TextsAndShapes)
{
    EXPECT_EQ(psmidi::typeRows(), QStringList({"  NONE", "   PC", "   CC", "  NOTE"}));
    EXPECT_EQ(psmidi::selectRows(), QStringList({" GLOBAL", " PRESET"}));
    const QStringList& channels = psmidi::channelRows();
    // A wrong size has to stop the test here, before the indexing below runs past the end.
    ASSERT_EQ(channels.size(), 16);
    EXPECT_EQ(channels[0], " 01");
    EXPECT_EQ(channels[9], " 10");
    EXPECT_EQ(channels[15], " 16");

    struct Case {
        Shape shape;
        int rows;
        const char* first;
        // Tells the numbering apart: row 5 reads 005 when rows count from 0 and 006 when they
        // count from 1.
        const char* at5;
        const char* last;
    };
    const Case cases[] = {
        {Shape::Zero, 128, "000", "005", "127"},
        {Shape::ZeroOff, 129, "000", "005", "OFF"},
        {Shape::One, 128, "001", "006", "128"},
    };
    for (const Case& c : cases) {
        const QStringList& rows = psmidi::rowsOf(c.shape);
        ASSERT_EQ(rows.size(), c.rows);
        EXPECT_EQ(rows.first(), c.first);
        EXPECT_EQ(rows[5], c.at5);
        EXPECT_EQ(rows.last(), c.last);
        EXPECT_EQ(psmidi::shapeOf(rows.first(), c.rows - 1), c.shape);
    }
    // A list in none of those shapes is not taken for one.
    EXPECT_FALSE(psmidi::shapeOf("001", 128));
    EXPECT_FALSE(psmidi::shapeOf("  NONE", 3));
    // The values an empty list would give: no first text, and a size of 0 less 1.
    EXPECT_FALSE(psmidi::shapeOf("", -1));
    EXPECT_FALSE(psmidi::shapeOf("000", 126));
}

// In a PC message bit 4 of the second byte is MSB OFF and bit 5 is LSB OFF. 34 is 32 + 2: channel
// row 2, the MSB from its own byte, the LSB on row 128, which reads OFF. 114 is 64 + 32 + 16 + 2,
// so both values show OFF and bit 6 changes no row.
TEST(PresetMidiView, RowsLayoutAndListsOfAMessage)
{
    using R = psmidi::Reshape;
    struct Case {
        std::vector<int> bytes;
        // Affects only the number list of a PC message: 1 asks for the list from 001, 0 and 2 for
        // the one from 000. The row itself stays equal to the byte, 9 in the first three cases.
        int pcOffset;
        std::vector<int> rows; // type, channel, number, value 1, value 2
        // Channel, number, value 1 and value 2, in that order; the type has no entry.
        std::vector<bool> applies;
        std::vector<std::string> captions;
        Shape number;
        // An empty Reshape means the view names no list for that value, as for value 2 of CC and
        // NOTE.
        R value1, value2;
    };
    // Where value 2 does not apply it still gets a row from its byte: the last case expects 127
    // there.
    const std::vector<bool> all = {true, true, true, true}, none = {false, false, false, false},
                            three = {true, true, true, false};
    const std::vector<std::string> pc = {"PC#", "MSB", "LSB"}, nulls = {"NULL", "NULL", "NULL"},
                                   cc = {"CC#", "VALUE", "NULL"}, note = {"NT#", "VELOCITY", "NULL"};
    const Case cases[] = {
        {{1, 34, 9, 0, 0}, 0, {1, 2, 9, 0, 128}, all, pc, Shape::Zero, Shape::ZeroOff, Shape::ZeroOff},
        {{1, 34, 9, 0, 0}, 1, {1, 2, 9, 0, 128}, all, pc, Shape::One, Shape::ZeroOff, Shape::ZeroOff},
        {{1, 34, 9, 0, 0}, 2, {1, 2, 9, 0, 128}, all, pc, Shape::Zero, Shape::ZeroOff, Shape::ZeroOff},
        {{0, 0, 0, 0, 0}, 1, {0, 0, 0, 0, 0}, none, nulls, Shape::Zero, R{}, R{}},
        {{2, 3, 64, 100, 0}, 1, {2, 3, 64, 100, 0}, three, cc, Shape::Zero, Shape::Zero, R{}},
        {{3, 0, 60, 90, 0}, 0, {3, 0, 60, 90, 0}, three, note, Shape::Zero, Shape::Zero, R{}},
        // Bytes that name no row: laid out as NOTE, no type row.
        {{9, 2, 5, 6, 0}, 1, {-1, 2, 5, 6, 0}, three, note, Shape::Zero, Shape::Zero, R{}},
        {{127, 0, 0, 0, 0}, 0, {-1, 0, 0, 0, 0}, three, note, Shape::Zero, Shape::Zero, R{}},
        // The channel is bits 0-3 whatever bits 4-7 hold; only a PC message shows "OFF".
        {{1, 114, 9, 0, 0}, 0, {1, 2, 9, 128, 128}, all, pc, Shape::Zero, Shape::ZeroOff, Shape::ZeroOff},
        {{2, 19, 9, 7, 0}, 0, {2, 3, 9, 7, 0}, three, cc, Shape::Zero, Shape::Zero, R{}},
        {{0, 48, 0, 0, 0}, 0, {0, 0, 0, 0, 0}, none, nulls, Shape::Zero, R{}, R{}},
        {{3, 127, 127, 127, 127}, 0, {3, 15, 127, 127, 127}, three, note, Shape::Zero, Shape::Zero, R{}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::PrintToString(c.bytes) + " offset " + std::to_string(c.pcOffset));
        Byte m[5];
        for (int i = 0; i < 5; ++i)
            m[i] = static_cast<Byte>(c.bytes[i]);
        const psmidi::MessageView v = psmidi::messageView(m, c.pcOffset);
        EXPECT_EQ(std::vector<int>({v.typeRow, v.channelRow, v.numberRow, v.value1Row, v.value2Row}), c.rows);
        EXPECT_EQ(std::vector<bool>(v.applies.begin(), v.applies.end()), c.applies);
        EXPECT_EQ(std::vector<std::string>(v.captions.begin(), v.captions.end()), c.captions);
        EXPECT_EQ(v.numberList, c.number);
        EXPECT_EQ(v.value1List, c.value1);
        EXPECT_EQ(v.value2List, c.value2);
    }
}

// Here bit 4 is CC# OFF and bit 5 is BEG VALUE OFF, so a second byte of 32 leaves CC# on row 7 and
// puts BEG VALUE on row 128.
TEST(PresetMidiView, RowsOfThePedalBlock)
{
    struct Case {
        std::vector<int> bytes;
        std::vector<int> rows; // SELECT, CH, CC#, BEG VALUE, MAX VALUE, MIN VALUE
        // False for SELECT 0. A SELECT byte of 5 names no row and gives -1, yet the fields still
        // apply.
        bool applies;
    };
    // The last case sets both flags over bytes that hold 9: 127 is 64 + 32 + 16 + 15, and both
    // rows come out as 128, so a flag wins over the stored number.
    const Case cases[] = {
        {{0, 48, 0, 0, 127, 0}, {0, 0, 128, 128, 127, 0}, false},
        {{1, 32, 7, 0, 127, 0}, {1, 0, 7, 128, 127, 0}, true},
        {{5, 3, 7, 0, 100, 1}, {-1, 3, 7, 0, 100, 1}, true},
        {{1, 127, 9, 9, 0, 127}, {1, 15, 128, 128, 0, 127}, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::PrintToString(c.bytes));
        Byte p[6];
        for (int i = 0; i < 6; ++i)
            p[i] = static_cast<Byte>(c.bytes[i]);
        const psmidi::PedalView v = psmidi::pedalView(p);
        EXPECT_EQ(std::vector<int>({v.selectRow, v.channelRow, v.ccRow, v.beginRow, v.maxRow, v.minRow}), c.rows);
        EXPECT_EQ(v.applies, c.applies);
    }
}

// Picks in the message at tab 1, row 0; every other byte of the part must stay as it was.
TEST(PresetMidiStore, MessagePicks)
{
    // Columns are 0 type, 1 channel, 2 number, 3 value 1, 4 value 2. Each step starts from the
    // bytes the one before it left.
    struct Step {
        int column, picked;
        std::vector<int> after;
    };
    struct Case {
        const char* name;
        std::vector<int> before;
        int pcOffset;
        std::vector<Step> steps;
    };
    // For a PC value, row 128 sets its flag and zeroes its byte, and a number clears the flag: MSB
    // OFF takes 32 to 48, and 5 takes it back to 32. A PC channel pick replaces bits 0-3 alone,
    // 114 to 117, while in other types the channel is the whole byte, 48 to 15. A type pick clears
    // the message, and PC then starts at 48, with both values OFF.
    const Case cases[] = {
        {"MSB OFF and back", {1, 32, 0, 5, 0}, 0, {{3, 128, {1, 48, 0, 0, 0}}, {3, 5, {1, 32, 0, 5, 0}}}},
        {"LSB OFF, then a number", {1, 48, 0, 0, 0}, 0, {{4, 128, {1, 48, 0, 0, 0}}, {4, 64, {1, 16, 0, 0, 64}}}},
        {"PC channel keeps the flags", {1, 63, 0, 0, 0}, 0, {{1, 0, {1, 48, 0, 0, 0}}, {1, 15, {1, 63, 0, 0, 0}}}},
        {"PC channel keeps bit 6 too", {1, 114, 9, 0, 0}, 0, {{1, 5, {1, 117, 9, 0, 0}}, {1, 0, {1, 112, 9, 0, 0}}}},
        {"CC channel writes the byte", {2, 48, 0, 0, 0}, 0, {{1, 15, {2, 15, 0, 0, 0}}}},
        {"CC channel byte from a file", {2, 19, 9, 7, 0}, 0, {{1, 4, {2, 4, 9, 7, 0}}}},
        {"NONE channel writes the byte", {0, 48, 0, 0, 0}, 0, {{1, 2, {0, 2, 0, 0, 0}}}},
        {"type resets, also to the same type",
         {1, 57, 9, 5, 0},
         0,
         {{0, 2, {2, 0, 0, 0, 0}}, {0, 1, {1, 48, 0, 0, 0}}, {2, 5, {1, 48, 5, 0, 0}}, {0, 1, {1, 48, 0, 0, 0}}}},
        {"NOTE and NONE reset", {2, 5, 6, 7, 0}, 0, {{0, 3, {3, 0, 0, 0, 0}}, {0, 0, {0, 0, 0, 0, 0}}}},
        {"number under numbering 1", {1, 48, 9, 0, 0}, 1, {{2, 0, {1, 48, 0, 0, 0}}, {2, 127, {1, 48, 127, 0, 0}}}},
        {"number under numbering 0", {1, 48, 9, 0, 0}, 0, {{2, 0, {1, 48, 0, 0, 0}}, {2, 127, {1, 48, 127, 0, 0}}}},
        {"CC values leave the channel", {2, 16, 1, 2, 0}, 0, {{3, 9, {2, 16, 1, 9, 0}}, {4, 8, {2, 16, 1, 9, 8}}}},
        // Picks that name no value of their field store nothing.
        {"no value",
         {1, 48, 9, 0, 0},
         1,
         {{0, -1, {1, 48, 9, 0, 0}},
          {0, 4, {1, 48, 9, 0, 0}},
          {1, 16, {1, 48, 9, 0, 0}},
          {1, -1, {1, 48, 9, 0, 0}},
          {2, 128, {1, 48, 9, 0, 0}},
          {3, 129, {1, 48, 9, 0, 0}},
          {4, -1, {1, 48, 9, 0, 0}}}},
        {"no OFF state on CC", {2, 0, 1, 2, 3}, 0, {{3, 128, {2, 0, 1, 2, 3}}, {4, 128, {2, 0, 1, 2, 3}}}},
    };
    // The fixed seed makes a failure repeat with the same bytes.
    std::mt19937 random(7);
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Part part = partWith(c.before, random);
        for (const Step& s : c.steps) {
            SCOPED_TRACE("column " + std::to_string(s.column) + " row " + std::to_string(s.picked));
            // Copied before the pick, so outside the message it holds exactly what the store was
            // given.
            Part expected = part;
            for (int i = 0; i < 5; ++i)
                expected[messageOf(part) - part.data() + i] = static_cast<Byte>(s.after[i]);
            // The change is only in the returned bytes, so they must be assigned for the next step
            // to build on them.
            part = psmidi::storePick(part, 1, 0, s.column, s.picked, c.pcOffset).bytes;
            EXPECT_EQ(five(messageOf(part)), s.after);
            EXPECT_EQ(part, expected);
        }
    }
}

// A type pick also reports the lists the row's other fields now need. CC and NOTE expect Zero for
// value 2 here, although messageView names no list for it.
TEST(PresetMidiStore, TypeStoreGivesTheRowsListShapes)
{
    using R = psmidi::Reshape;
    struct Case {
        int type, pcOffset;
        Shape number;
        R value1, value2;
    };
    const Case cases[] = {
        {1, 1, Shape::One, Shape::ZeroOff, Shape::ZeroOff},
        {1, 0, Shape::Zero, Shape::ZeroOff, Shape::ZeroOff},
        {2, 1, Shape::Zero, Shape::Zero, Shape::Zero},
        {3, 1, Shape::Zero, Shape::Zero, Shape::Zero},
        {0, 1, Shape::Zero, R{}, R{}},
    };
    const Part part{};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.type);
        const psmidi::Store s = psmidi::storePick(part, 2, 3, 0, c.type, c.pcOffset);
        EXPECT_TRUE(s.typeStored);
        EXPECT_EQ(s.bytes[psmidi::messageByte(2, 3) - psmidi::kFirstByte], c.type);
        EXPECT_EQ(s.numberList, c.number);
        EXPECT_EQ(s.value1List, c.value1);
        EXPECT_EQ(s.value2List, c.value2);
    }
    EXPECT_FALSE(psmidi::storePick(part, 2, 3, 1, 0, 1).typeStored);
    EXPECT_FALSE(psmidi::storePick(part, 3, 0, 0, 1, 1).typeStored); // SELECT is no type
}

TEST(PresetMidiStore, PedalPicks)
{
    struct Step {
        // Column 4 depends on the row: row 0 stores MAX VALUE, rows 1 and 3 store MIN VALUE.
        int row, column, picked;
        std::vector<int> after;
        std::vector<int> before = {}; // bytes from a file; none: those the last step left
    };
    // 48 is channel 0 with both OFF flags. A SELECT pick brings back all of these bytes but SELECT
    // itself, so 100 and 6 return to 127 and 0.
    const std::vector<int> factory = {0, 48, 0, 0, 127, 0};
    // A CC# number clears bit 4, 48 to 32, and a BEG VALUE number clears bit 5, 48 to 16. MAX
    // VALUE has no OFF, so row 128 stores nothing there, like channel 16 and SELECT 2.
    const std::vector<Step> steps = {
        {0, 0, 1, {1, 48, 0, 0, 127, 0}},
        {0, 2, 7, {1, 32, 7, 0, 127, 0}},
        {0, 2, 128, {1, 48, 0, 0, 127, 0}},
        {0, 3, 9, {1, 16, 0, 9, 127, 0}},
        {0, 3, 128, {1, 48, 0, 0, 127, 0}},
        {0, 1, 15, {1, 63, 0, 0, 127, 0}},
        {0, 4, 100, {1, 63, 0, 0, 100, 0}},
        {1, 4, 5, {1, 63, 0, 0, 100, 5}},
        {3, 4, 6, {1, 63, 0, 0, 100, 6}},
        {0, 4, 128, {1, 63, 0, 0, 100, 6}},
        {0, 1, 16, {1, 63, 0, 0, 100, 6}},
        {0, 0, 2, {1, 63, 0, 0, 100, 6}},
        {0, 0, 0, factory},
        {0, 2, 3, {0, 32, 3, 0, 127, 0}},
        {0, 0, 1, {1, 48, 0, 0, 127, 0}},
        // Bit 6 comes only from a file; a channel pick keeps it with the OFF flags.
        {0, 1, 5, {1, 117, 0, 0, 127, 0}, {1, 114, 0, 0, 127, 0}},
        // So does a CC# pick: a number clears the CC# OFF flag, OFF sets it, and neither touches
        // the BEG VALUE flag, the channel or the other bytes; a pick that is no row writes nothing.
        {0, 2, 7, {1, 101, 7, 0, 100, 5}, {1, 117, 0, 0, 100, 5}},
        {0, 2, 12, {1, 69, 12, 9, 100, 5}, {1, 69, 7, 9, 100, 5}},
        {0, 2, 128, {1, 85, 0, 9, 100, 5}, {1, 69, 7, 9, 100, 5}},
        {0, 2, 128, {1, 117, 0, 0, 100, 5}, {1, 117, 0, 0, 100, 5}},
        {0, 2, 129, {1, 101, 7, 0, 100, 5}, {1, 101, 7, 0, 100, 5}},
        // And a BEG VALUE pick, whose OFF flag shares the byte too.
        {0, 3, 9, {1, 85, 0, 9, 100, 5}, {1, 117, 0, 0, 100, 5}},
        {0, 3, 128, {1, 101, 7, 0, 100, 5}, {1, 69, 7, 9, 100, 5}},
    };
    Part part{};
    // Bytes that differ by position reveal a misplaced write that equal bytes could hide.
    for (int i = 0; i < psmidi::kBytes; ++i)
        part[i] = static_cast<Byte>(i);
    for (int i = 0; i < 6; ++i)
        part[i] = static_cast<Byte>(factory[i]);
    const Part start = part;
    for (const Step& s : steps) {
        SCOPED_TRACE("row " + std::to_string(s.row) + " column " + std::to_string(s.column) + " picked " +
                     std::to_string(s.picked));
        for (std::size_t i = 0; i < s.before.size(); ++i)
            part[i] = static_cast<Byte>(s.before[i]);
        part = psmidi::storePick(part, 3, s.row, s.column, s.picked, 1).bytes;
        EXPECT_EQ(pedalBytes(part), s.after);
        // Compared with the start and not with the last step, so damage done by an early step
        // keeps failing.
        EXPECT_TRUE(std::equal(part.begin() + 6, part.end(), start.begin() + 6));
    }
    // Any tab above 2 is the pedal's.
    EXPECT_EQ(pedalBytes(psmidi::storePick(start, 7, 0, 0, 1, 0).bytes), std::vector<int>({1, 48, 0, 0, 127, 0}));
}

// Whatever the bytes and the pick, a store writes only its own message or the pedal block and
// never a byte above 127.
TEST(PresetMidiStore, EveryPickStaysInItsFieldAndInRange)
{
    std::mt19937 random(12);
    // A round makes 4 x 4 x 5 x 132 = 10,560 picks, each from the same starting bytes and not from
    // the last result.
    for (int round = 0; round < 40; ++round) {
        Part part;
        // Must stay at 127 or below, because the range check also covers bytes the pick leaves
        // alone.
        for (Byte& b : part)
            b = static_cast<Byte>(random() % 128);
        const int pcOffset = static_cast<int>(random() % 3);
        // Tabs 0-2 hold messages and tab 3 the pedal. Picks run from -1, below every list, past
        // the OFF row 128 to 130.
        for (int tab = 0; tab < 4; ++tab)
            for (int row = 0; row < 4; ++row)
                for (int column = 0; column < 5; ++column)
                    for (int picked = -1; picked <= 130; ++picked) {
                        const Part after = psmidi::storePick(part, tab, row, column, picked, pcOffset).bytes;
                        // The pedal block starts at index 0 of the part and has six bytes; a
                        // message has five.
                        const int first = tab == 3 ? 0 : psmidi::messageByte(tab, row) - psmidi::kFirstByte;
                        const int count = tab == 3 ? 6 : 5;
                        for (int i = 0; i < psmidi::kBytes; ++i) {
                            ASSERT_LE(after[i], 127);
                            if (i < first || i >= first + count) {
                                ASSERT_EQ(after[i], part[i]) << tab << row << column << picked;
                            }
                        }
                    }
    }
    // Out of the grid: nothing.
    const Part part{};
    // The first tuple fixes the element type for the braced ones after it. A stored type pick of 1
    // would show against the zero bytes.
    for (auto [tab, row, column] : {std::tuple{-1, 0, 0}, {0, 4, 0}, {0, -1, 0}, {0, 0, 5}, {3, 0, -1}})
        EXPECT_EQ(psmidi::storePick(part, tab, row, column, 1, 0).bytes, part);
}

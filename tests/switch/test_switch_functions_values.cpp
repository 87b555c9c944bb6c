/*
 * Checks the translation between record bytes and list rows without creating a page. audioRows and
 * midiRows turn bytes into rows, storeAudio and storeMidi write a chosen row back, and
 * renumberEdit with applyEdit switch the value lists between 0-127 and 1-128. The store tests
 * start from marked(), set the bytes a case needs, apply the expected writes to a copy and compare
 * whole records, so a stray write fails just as a missing one does.
 */
#include <gtest/gtest.h>

#include <array>

#include "pages/switch/switch_functions.h"
#include "pages/switch/switch_values.h"

using namespace swpage;

namespace {

using Record = std::array<Byte, 65>;

// A record with every byte distinct, so a write to the wrong byte shows.
Record marked()
{
    Record r{};
    // 7 and 128 share no factor, so the values would repeat only after 128 steps; 65 bytes
    // therefore stay distinct, and the remainder keeps them within 0-127.
    for (int i = 0; i < 65; ++i)
        r[i] = static_cast<Byte>((i * 7 + 3) % 128);
    return r;
}

} // namespace

TEST(SwitchFunctionValues, AudioRowsOfAByte)
{
    struct Case {
        int value, loop, polarity;
        bool polarityOn;
    };
    // The polarity is bit 6 and the loop row is the rest: 80 = 64 + 16 gives row 16 with REVERSE.
    // Rows end at 16, so 17, 40 and 63 give -1. polarityOn depends on the target alone and is
    // false just for target 0, as 64 shows.
    const Case cases[] = {
        {67, 3, 1, true},   {9, 9, 0, true},   {0, 0, 0, false},   {64, 0, 1, false}, {80, 16, 1, true},
        {16, 16, 0, true},  {7, 7, 0, true},   {71, 7, 1, true},   {17, -1, 0, true}, {40, -1, 0, true},
        {104, -1, 1, true}, {63, -1, 0, true}, {127, -1, 1, true},
    };
    for (const Case& c : cases) {
        const AudioRows rows = audioRows(static_cast<Byte>(c.value));
        EXPECT_EQ(rows.loop, c.loop) << c.value;
        EXPECT_EQ(rows.polarity, c.polarity) << c.value;
        EXPECT_EQ(rows.polarityOn, c.polarityOn) << c.value;
    }
}

TEST(SwitchFunctionValues, AudioStores)
{
    struct Case {
        int n, before, kind, row, after;
    };
    // Columns are function, byte before, kind, row and byte after. Kind 1 changes bit 6 only: 3
    // becomes 67 with row 1, and 80 becomes 16 with row 0.
    const Case cases[] = {
        {0, 67, 0, 9, 9}, // a target is the whole byte: NORMAL again
        {1, 3, 1, 1, 67},   {2, 16, 1, 1, 80},  {3, 80, 1, 0, 16},
        {0, 0, 0, 0, 0},    {1, 40, 1, 1, 104}, // a target without a row keeps its bits under a polarity store
        {2, 104, 0, 1, 1},                      // and goes at the next target store
        {3, 64, 7, 0, 0},                       // any kind but 0 is the polarity
        {0, 67, 0, -1, 67},                     // no selected row
        {1, 67, 0, 17, 67},                     // rows outside the lists
        {2, 67, 1, 2, 67},
    };
    for (const Case& c : cases) {
        Record r = marked();
        r[4 + c.n] = static_cast<Byte>(c.before);
        // The copy is taken after the starting byte is set, so the two records can differ only
        // through the store under test.
        Record expected = r;
        expected[4 + c.n] = static_cast<Byte>(c.after);
        storeAudio(r.data(), c.n, c.kind, c.row);
        EXPECT_EQ(r, expected) << c.n << " " << c.before << " " << c.kind << " " << c.row;
    }
    // Row 7 is the NULL row of the LOOP list and becomes 0, which is NONE; the other rows tried
    // here pass unchanged.
    EXPECT_EQ(refuseNull(7), 0);
    EXPECT_EQ(refuseNull(8), 8);
    EXPECT_EQ(refuseNull(0), 0);
}

TEST(SwitchFunctionValues, MidiStores)
{
    // The byte is an index into the whole record. Message r starts at 8 + 8r, so MIDI.1 has its
    // channel byte at 9 and value 2 at 11.
    struct Write {
        int byte, value;
    };
    // r is the message and c the column: 0 is TYPE, 1 is CH, and 2 to 4 are values 1 to 3.
    struct Case {
        const char* what;
        int r, c, row;
        std::vector<Write> before, after;
    };
    // OFF is kept as a flag in the channel byte, bit 4 for value 2 and bit 5 for value 3, while
    // the value itself goes to 0: 101 + 16 = 117. Storing a number clears that flag again. A TYPE
    // store zeroes the channel and the three values but leaves the last three bytes of the message
    // alone.
    const Case cases[] = {
        {"OFF in value 2 of MIDI.1", 0, 3, 128, {{9, 101}, {11, 55}, {12, 77}}, {{9, 117}, {11, 0}, {12, 77}}},
        {"a number there afterwards", 0, 3, 42, {{9, 117}, {11, 0}}, {{9, 101}, {11, 42}}},
        {"channel 16 with values 2 and 3 OFF", 0, 1, 15, {{9, 48}}, {{9, 63}}},
        {"a channel keeps bits 4-7", 1, 1, 2, {{17, 64 + 16 + 9}}, {{17, 64 + 16 + 2}}},
        {"TYPE on MIDI.4",
         3,
         0,
         2,
         {{32, 1}, {33, 99}, {34, 5}, {35, 6}, {36, 7}, {37, 8}, {38, 9}, {39, 10}},
         {{32, 2}, {33, 0}, {34, 0}, {35, 0}, {36, 0}, {37, 8}, {38, 9}, {39, 10}}},
        {"TYPE again on the type it has",
         0,
         0,
         1,
         {{8, 1}, {9, 127}, {10, 5}},
         {{8, 1}, {9, 0}, {10, 0}, {11, 0}, {12, 0}}},
        {"row 0 in value 3 of MIDI.1", 0, 4, 0, {{9, 32 + 3}, {12, 50}}, {{9, 3}, {12, 0}}},
        {"OFF in value 3 of MIDI.3", 2, 4, 128, {{25, 4}, {28, 9}}, {{25, 36}, {28, 0}}},
        {"value 1", 2, 2, 127, {{26, 3}}, {{26, 127}}},
        {"value 2 of PC row 0 is 0", 1, 3, 0, {{16, 1}, {17, 16}, {19, 3}}, {{17, 0}, {19, 0}}},
    };
    for (const Case& c : cases) {
        Record r = marked();
        for (const Write& w : c.before)
            r[w.byte] = static_cast<Byte>(w.value);
        Record expected = r;
        for (const Write& w : c.after)
            expected[w.byte] = static_cast<Byte>(w.value);
        EXPECT_TRUE(storeMidi(r.data(), c.r, c.c, c.row)) << c.what;
        EXPECT_EQ(r, expected) << c.what;
    }
    // Rows that no list has, and no selection, write nothing.
    const int refused[][3] = {{0, 0, 4}, {0, 1, 16}, {0, 2, 128}, {0, 3, 129}, {0, 4, -1}, {4, 0, 0}, {0, 5, 0}};
    // The triples are message, column and row. Each sits just past an end: TYPE stops at row 3, CH
    // at 15, value 1 at 127 because it has no OFF row, and value 2 at 128; message 4 and column 5
    // do not exist.
    for (const auto& c : refused) {
        Record r = marked();
        const Record before = r;
        EXPECT_FALSE(storeMidi(r.data(), c[0], c[1], c[2])) << c[0] << " " << c[1] << " " << c[2];
        EXPECT_EQ(r, before);
    }
}

TEST(SwitchFunctionValues, MidiRowsOfAMessage)
{
    struct Case {
        const char* what;
        int type, channel, v1, v2, v3;
        MidiRows rows;
    };
    // A channel byte of 48 + 9 has both OFF flags set, so values 2 and 3 give row 128 whatever
    // their bytes hold, and CH is row 9. Bit 6 affects none of the rows. A type above 3 gives -1
    // for TYPE, while the other columns are still read.
    const Case cases[] = {
        {"plain CC", 2, 5, 7, 100, 0, {2, 5, 7, 100, 0}},
        {"both OFF: CH is the byte less 48", 1, 48 + 9, 3, 5, 6, {1, 9, 3, 128, 128}},
        {"value 2 OFF", 3, 16 + 2, 60, 99, 98, {3, 2, 60, 128, 98}},
        {"value 3 OFF", 3, 32 + 2, 60, 99, 98, {3, 2, 60, 99, 128}},
        {"bit 6 set: CH from bits 0-3", 2, 64 + 3, 1, 2, 3, {2, 3, 1, 2, 3}},
        {"bits 6, 5 and 4", 2, 64 + 48 + 15, 1, 2, 3, {2, 15, 1, 128, 128}},
        {"type 4 has no row", 4, 0, 1, 2, 3, {-1, 0, 1, 2, 3}},
        {"type 127 has no row", 127, 0, 1, 2, 3, {-1, 0, 1, 2, 3}},
    };
    // The same cases run at each of the four message positions, which catches a wrong base offset.
    for (int m = 0; m < 4; ++m) {
        for (const Case& c : cases) {
            Record r = marked();
            const int b = 8 + 8 * m;
            r[b] = static_cast<Byte>(c.type);
            r[b + 1] = static_cast<Byte>(c.channel);
            r[b + 2] = static_cast<Byte>(c.v1);
            r[b + 3] = static_cast<Byte>(c.v2);
            r[b + 4] = static_cast<Byte>(c.v3);
            const MidiRows rows = midiRows(r.data(), m);
            for (int col = 0; col < 5; ++col)
                EXPECT_EQ(rows[col], c.rows[col]) << c.what << ", message " << m << ", column " << col;
        }
    }
}

TEST(SwitchFunctionValues, Numbering)
{
    // Numbering starts at 1 for offset 1 together with type 1 (PC); each other pair tried here
    // stays 0-based.
    EXPECT_TRUE(oneBased(1, 1));
    for (auto [offset, type] : {std::pair{0, 1}, {1, 0}, {1, 2}, {1, 3}, {2, 1}, {127, 1}, {1, 4}})
        EXPECT_FALSE(oneBased(static_cast<Byte>(offset), static_cast<Byte>(type))) << offset << " " << type;

    // The generic lists turn to 1-128 and back, "OFF" staying row 128.
    QStringList v1 = value1Rows();
    QStringList v23 = value23Rows();
    // The edit is worked out from the first row's text alone, so one edit can serve both lists as
    // long as they start alike.
    const auto toOne = renumberEdit(v1[0], true);
    ASSERT_TRUE(toOne);
    applyEdit(v1, *toOne);
    applyEdit(v23, *toOne);
    // The sizes must not change, because a row number stays equal to the stored byte in either
    // numbering: byte 0 reads "000" or "001".
    ASSERT_EQ(v1.size(), 128);
    ASSERT_EQ(v23.size(), 129);
    for (int i = 0; i < 128; ++i) {
        EXPECT_EQ(v1[i], QStringLiteral("%1").arg(i + 1, 3, 10, QChar('0')));
        EXPECT_EQ(v23[i], v1[i]);
    }
    EXPECT_EQ(v23[128], "OFF");
    // Already as wanted: no edit.
    EXPECT_FALSE(renumberEdit(v1[0], true));
    EXPECT_FALSE(renumberEdit(value1Rows()[0], false));
    // An empty first text, as from an empty list, yields no edit in either direction.
    EXPECT_FALSE(renumberEdit("", true));
    EXPECT_FALSE(renumberEdit("", false));
    const auto toZero = renumberEdit(v1[0], false);
    ASSERT_TRUE(toZero);
    applyEdit(v1, *toZero);
    applyEdit(v23, *toZero);
    EXPECT_EQ(v1, value1Rows());
    EXPECT_EQ(v23, value23Rows());
    // A list too short for the edit is left alone.
    QStringList shortList{"001", "002"};
    applyEdit(shortList, *toZero);
    EXPECT_EQ(shortList, (QStringList{"001", "002"}));
}

TEST(SwitchFunctionValues, GridLookByTypes)
{
    struct Case {
        int switchType, messageType;
        std::array<bool, 4> enabled;
        std::array<const char*, 3> values;
    };
    // The enabled flags are CH and then values 1 to 3. Switch types 2 to 5 have an ON and an OFF
    // value, the others tried have one value and leave value 3 disabled. A PC message has no value
    // 1, and message types above 3 look like a NOTE. The spelling "NuLL" is compared exactly.
    const Case cases[] = {
        {4, 2, {true, true, true, true}, {"CC#", "ON-VAL", "OFF-VAL"}},
        {6, 2, {true, true, true, false}, {"CC#", "VALUE", "NULL"}},
        {2, 0, {false, false, false, false}, {"NULL", "NuLL", "NULL"}},
        {1, 0, {false, false, false, false}, {"NULL", "NuLL", "NULL"}},
        {3, 1, {true, false, true, true}, {"NULL", "ON-PC#", "OFF-PC#"}},
        {5, 3, {true, true, true, true}, {"NT#", "ON-VEL", "OFF-VEL"}},
        {2, 4, {true, true, true, true}, {"NT#", "ON-VEL", "OFF-VEL"}},
        {1, 1, {true, false, true, false}, {"NULL", "PC.#", "NULL"}},
        {15, 3, {true, true, true, false}, {"NT#", "VELOCITY", "NULL"}},
        {16, 2, {true, true, true, false}, {"CC#", "VALUE", "NULL"}},
        {127, 1, {true, false, true, false}, {"NULL", "PC.#", "NULL"}},
        {6, 127, {true, true, true, false}, {"NT#", "VELOCITY", "NULL"}},
    };
    for (const Case& c : cases) {
        const GridRowLook look = gridRowLook(c.switchType, c.messageType);
        EXPECT_EQ(look.enabled, c.enabled) << c.switchType << " " << c.messageType;
        for (int i = 0; i < 3; ++i)
            EXPECT_EQ(look.values[i], c.values[i]) << c.switchType << " " << c.messageType;
    }
    // Switch type 0 is the one that turns the whole grid off, whatever the messages are.
    EXPECT_TRUE(gridOff(0));
    EXPECT_FALSE(gridOff(1));
    EXPECT_FALSE(gridOff(16));
}

/*
 * Checks the byte layout of the 128-byte global record against the list rows of its settings,
 * without any widget. Rows go in through storeSetting and come back through displayRows, both
 * working on a plain byte buffer that each test builds for itself. The first two store tests and
 * the display table compare whole records, so a write to a neighbouring byte counts as a failure.
 * Presets per bank in byte 29 decides how long the bank list is, which is why several tests repeat
 * their loops for 3, 4 and 5. The last tests cover the list texts and the record copy helpers.
 */
#include <gtest/gtest.h>

#include <array>
#include <cstring>
#include <initializer_list>
#include <utility>
#include <vector>

#include "pages/global/global_values.h"

using global::Byte;

namespace {

// A whole 128-byte record; bytes no setting owns carry a marker, so a stray write shows.
struct Record {
    std::array<Byte, 128> bytes{};
    Record()
    {
        // Zero first, then the marker over the free spans. The marker has to stay at 127 or below,
        // because StoreAndDisplayAreInverse requires that of all 128 bytes, free ones included.
        bytes.fill(0);
        for (const layout::ByteSpan& free : layout::kGlobalFreeBytes)
            for (int i = free.first; i <= free.last; ++i)
                bytes[i] = 85;
    }
    // Delegates first, so the listed pairs land on top of the zeros and markers. An owned byte
    // that is not listed stays 0, and if an index appears twice the later pair wins.
    Record(std::initializer_list<std::pair<int, int>> set) : Record()
    {
        for (auto [i, v] : set)
            bytes[i] = static_cast<Byte>(v);
    }
    Byte* data() { return bytes.data(); }
};

// One call of storeSetting: setting number n and the row picked in its list. Rows count from 0,
// and -1 stands for no row.
struct Step {
    int n;
    int row;
};

// An initializer_list only points at its elements. They live as long as the case table in the
// test, so a StoreCase must not be copied to somewhere that outlives the table.
struct StoreCase {
    const char* what;
    std::initializer_list<std::pair<int, int>> before;
    std::vector<Step> steps;
    std::initializer_list<std::pair<int, int>> changed; // bytes after that differ from before
    // True when all steps are accepted. A single refused step makes the expected result false.
    bool stores;
};

} // namespace

TEST(GlobalStore, BytesAndBits)
{
    // Byte 6 holds the channel in its low four bits and the OFF flag in bit 4: channel 9 with
    // NUMBER OFF gives 16 + 9 = 25, and byte 7 goes to 0. Byte 11 works alike with three flags, 16
    // + 32 + 64 + 9 = 121. Banks are split as high * 128 + low, so bytes 1 and 72 mean row 200; 5
    // per bank leaves 128 rows, so the bank drops to row 127, bytes 0 and 127.
    const StoreCase cases[] = {
        {"XPDL NUMBER OFF keeps the channel", {{6, 9}}, {{7, 128}}, {{6, 25}, {7, 0}}, true},
        {"XPDL NUMBER value clears the flag", {{6, 25}}, {{7, 64}}, {{6, 9}, {7, 64}}, true},
        {"XPDL CHANNEL keeps the OFF flag", {{6, 16}}, {{6, 15}}, {{6, 31}}, true},
        {"XPDL CHANNEL keeps bits 5 and 6", {{6, 96 + 16 + 3}}, {{6, 2}}, {{6, 96 + 16 + 2}}, true},
        {"XPDL NUMBER sets bit 4, keeps 5 and 6", {{6, 96 + 3}, {7, 9}}, {{7, 128}}, {{6, 96 + 16 + 3}, {7, 0}}, true},
        {"TEMPO.CC values OFF, then channel", {}, {{12, 128}, {13, 128}, {14, 128}, {11, 9}}, {{11, 121}}, true},
        {"TEMPO.CC ON VALUE back from OFF", {{11, 32 + 4}, {13, 0}}, {{13, 5}}, {{11, 4}, {13, 5}}, true},
        {"MIDI IN CHANNEL OFF", {}, {{1, 16}}, {{1, 16}}, true},
        {"PAUSE MIDI CHANNEL OFF", {{15, 7}}, {{28, 0}}, {{15, 0}}, true},
        {"PAUSE MIDI CHANNEL 1", {}, {{28, 1}}, {{15, 1}}, true},
        {"PAUSE TIME", {}, {{29, 50}}, {{16, 50}}, true},
        {"5 per bank lowers bank 200", {{29, 3}, {31, 1}, {32, 72}}, {{25, 2}}, {{29, 5}, {31, 0}, {32, 127}}, true},
        {"4 per bank lowers bank 200", {{29, 3}, {31, 1}, {32, 72}}, {{25, 1}}, {{29, 4}, {32, 31}}, true},
        {"4 per bank keeps bank 100", {{29, 3}, {31, 0}, {32, 100}}, {{25, 1}}, {{29, 4}}, true},
        {"MAXIMUM BANK row 130", {{29, 3}}, {{27, 130}}, {{31, 1}, {32, 2}}, true},
        {"OPERATE MODE SET 60", {}, {{23, 61}}, {{27, 61}}, true},
        {"CLICKLESS, PARALLEL CONTROL", {}, {{15, 2}, {22, 1}}, {{18, 2}, {25, 1}}, true},
        {"2ND PRESS, MAX PAGE, EXT", {}, {{24, 2}, {26, 5}, {30, 1}}, {{28, 2}, {30, 5}, {33, 1}}, true},
        {"setting 31", {}, {{31, 0}}, {}, false},
        {"setting -1", {}, {{-1, 0}}, {}, false},
        {"no row", {{0, 1}}, {{0, -1}}, {}, false},
        {"row beyond the list", {}, {{0, 2}}, {}, false},
        {"bank row beyond 4 per bank", {{29, 4}}, {{27, 160}}, {}, false},
    };
    for (const StoreCase& c : cases) {
        Record record(c.before);
        // Starting both records from the same bytes means a case lists just its differences. For a
        // refused store the list is empty, so the record must come out untouched.
        Record expected(c.before);
        for (auto [i, v] : c.changed)
            expected.bytes[i] = static_cast<Byte>(v);
        bool stored = true;
        // The call stands to the left of && so that later steps still run after a refused one; the
        // other way round, the short circuit would skip them.
        for (const Step& step : c.steps)
            stored = global::storeSetting(record.data(), step.n, step.row) && stored;
        EXPECT_EQ(stored, c.stores) << c.what;
        EXPECT_EQ(record.bytes, expected.bytes) << c.what;
    }
}

// Every row of every list: the store gives it back on display, and storing what the display
// shows changes nothing.
TEST(GlobalStore, StoreAndDisplayAreInverse)
{
    // These are the three values the per-bank setting can store. With any other value it shows no
    // row, and the second pass below could not store it back.
    for (int perBank : {3, 4, 5}) {
        for (int n = 0; n < global::kSettingCount; ++n) {
            const int count = global::settingRowCount(n, perBank);
            for (int row = 0; row < count; ++row) {
                // A new record for each row keeps the rows independent. The channels 5 and 7 are
                // non-zero so that a flag store which dropped them would change byte 6 or 11 in
                // the second pass.
                Record record({{29, perBank}, {6, 5}, {11, 7}});
                ASSERT_TRUE(global::storeSetting(record.data(), n, row)) << n << " " << row;
                const auto rows = global::displayRows(record.data());
                ASSERT_EQ(rows[n], row) << "setting " << n << " per bank " << perBank;
                Record again = record;
                // The rows were read once from the finished record, so this pass writes back one
                // consistent display. It also runs the settings that share a byte one after
                // another, such as 6 and 7 or 11 to 14.
                for (int m = 0; m < global::kSettingCount; ++m)
                    ASSERT_TRUE(global::storeSetting(again.data(), m, rows[m])) << m;
                ASSERT_EQ(again.bytes, record.bytes) << "setting " << n << " row " << row;
                for (Byte b : record.bytes)
                    ASSERT_LE(b, 127);
            }
        }
    }
}

// The map's free bytes and the settings agree: every row of every setting, from a clear record
// and from one with every setting bit set, leaves the free bytes and bits 5 and 6 of byte 6 as
// they were, and every other byte is written by some store.
TEST(GlobalStore, FreeBytesAreThoseNoStoreWrites)
{
    std::array<bool, 128> owned;
    owned.fill(true);
    for (const layout::ByteSpan& free : layout::kGlobalFreeBytes)
        for (int i = free.first; i <= free.last; ++i)
            owned[i] = false;
    // The full counterpart of the clear record, with the free bytes still at their marker. Both
    // starts are needed: a store that just clears bits changes nothing in a clear record, and one
    // that just sets bits changes nothing in a full one.
    Record ones;
    for (int i = 0; i < 128; ++i)
        if (owned[i])
            ones.bytes[i] = 127;

    std::array<bool, 128> written{};
    for (int perBank : {3, 4, 5}) {
        for (Record start : {Record(), ones}) {
            // Bytes 29 and 31 are overridden because 127 in them would mean a 6-row bank list and
            // a bank far beyond it. In the full record byte 32 stays 127, so the bank is row 127,
            // which is inside the list for 3, 4 and 5 per bank.
            start.bytes[29] = static_cast<Byte>(perBank);
            start.bytes[31] = 0;
            for (int n = 0; n < global::kSettingCount; ++n) {
                for (int row = 0; row < global::settingRowCount(n, perBank); ++row) {
                    Record record = start;
                    ASSERT_TRUE(global::storeSetting(record.data(), n, row)) << n << " " << row;
                    // Marks accumulate over all stores, while each store is compared with its own
                    // untouched start. A byte counts as written once any row has changed it.
                    for (int i = 0; i < 128; ++i)
                        written[i] = written[i] || record.bytes[i] != start.bytes[i];
                    ASSERT_EQ(record.bytes[6] & layout::kGlobalXpdlKeptBits,
                              start.bytes[6] & layout::kGlobalXpdlKeptBits)
                        << n << " " << row;
                }
            }
        }
    }
    // Equality works in both directions: a free byte that some store changed and an owned byte
    // that no store reached both fail here.
    EXPECT_EQ(written, owned);
}

TEST(GlobalDisplay, RowsOfStoredBytes)
{
    struct Case {
        const char* what;
        std::initializer_list<std::pair<int, int>> bytes;
        std::initializer_list<std::pair<int, int>> rows;
    };
    // A flagged XPDL NUMBER shows OFF, row 128, just when byte 7 is 0; a flag beside a 5 matches
    // no row and gives -1. Byte 6 = 99 is 96 + 3, and the kept bits are ignored, so the channel
    // row is 3. With 0 per bank the list has 214 rows: bytes 1 and 85 are row 213, the last, and 1
    // and 86 give -1.
    const Case cases[] = {
        {"XPDL OFF", {{6, 16 + 11}, {7, 0}}, {{6, 11}, {7, 128}}},
        {"XPDL value", {{6, 11}, {7, 77}}, {{6, 11}, {7, 77}}},
        {"XPDL flagged value", {{6, 16}, {7, 5}}, {{6, 0}, {7, -1}}},
        {"XPDL bits 5 and 6", {{6, 99}, {7, 4}}, {{6, 3}, {7, 4}}},
        {"TEMPO.CC all OFF", {{11, 112 + 6}}, {{11, 6}, {12, 128}, {13, 128}, {14, 128}}},
        {"TEMPO.CC ON OFF only", {{11, 32 + 6}, {12, 3}, {14, 9}}, {{11, 6}, {12, 3}, {13, 128}, {14, 9}}},
        {"4 per bank, last bank", {{29, 4}, {31, 1}, {32, 31}}, {{25, 1}, {27, 159}}},
        {"per bank 0", {{29, 0}, {31, 1}, {32, 31}}, {{25, -1}, {27, 159}}},
        {"per bank 0, bank 213", {{29, 0}, {31, 1}, {32, 85}}, {{25, -1}, {27, 213}}},
        {"per bank 0, bank 160", {{29, 0}, {31, 1}, {32, 32}}, {{25, -1}, {27, 160}}},
        {"per bank 0, bank beyond 214", {{29, 0}, {31, 1}, {32, 86}}, {{25, -1}, {27, -1}}},
        {"per bank 6", {{29, 6}, {31, 0}, {32, 106}}, {{25, -1}, {27, 106}}},
        {"plain values beyond lists",
         {{0, 5}, {1, 17}, {27, 62}, {16, 51}, {15, 17}},
         {{0, -1}, {1, -1}, {23, -1}, {29, -1}, {28, -1}}},
    };
    for (const Case& c : cases) {
        Record record(c.bytes);
        const Record before = record;
        const auto rows = global::displayRows(record.data());
        for (auto [n, row] : c.rows)
            EXPECT_EQ(rows[n], row) << c.what << ": setting " << n;
        // Reading must not repair anything: a bank beyond its list shows as -1 here, and lowering
        // it is left to clampBank.
        EXPECT_EQ(record.bytes, before.bytes) << c.what;
    }
}

TEST(GlobalDisplay, BankClamp)
{
    struct Case {
        int perBank, high, low;
        bool writes;
        int highAfter, lowAfter;
    };
    // The limit is the last row of the list: 4 per bank turns row 200 (1, 72) into 159 (1, 31),
    // and 2 per bank keeps 319 (2, 63) but lowers 320. Zero per bank is the exception, as row 639
    // stays although its list has 214 rows.
    const Case cases[] = {
        {4, 1, 72, true, 1, 31},  {4, 1, 31, false, 1, 31}, {3, 1, 86, true, 1, 85},    {3, 1, 85, false, 1, 85},
        {6, 1, 31, true, 0, 106}, {127, 1, 31, true, 0, 5}, {0, 4, 127, false, 4, 127}, {1, 4, 127, false, 4, 127},
        {2, 2, 63, false, 2, 63}, {2, 2, 64, true, 2, 63},
    };
    for (const Case& c : cases) {
        Record record({{29, c.perBank}, {31, c.high}, {32, c.low}});
        EXPECT_EQ(global::clampBank(record.data()), c.writes) << c.perBank;
        EXPECT_EQ(record.bytes[31], c.highAfter) << c.perBank;
        EXPECT_EQ(record.bytes[32], c.lowAfter) << c.perBank;
    }
}

TEST(GlobalLists, RowCountsAndTexts)
{
    // Indexed by setting number. Lists of 129 are 128 values and OFF, those of 17 are 16 channels
    // and OFF. Entry 27 is the bank list and holds for 3 per bank.
    const int counts[global::kSettingCount] = {2, 17, 2, 2, 2, 2, 16, 129, 128, 128, 21, 16,  129, 129, 129, 3,
                                               2, 2,  2, 3, 3, 3, 2,  62,  3,   3,   6,  214, 17,  51,  2};
    for (int n = 0; n < global::kSettingCount; ++n)
        EXPECT_EQ(global::settingRows(n, 3).size(), counts[n]) << n;
    // The bank count is 640 divided by presets per bank, rounded up, so a partly filled bank gets
    // a row: 640 / 6 gives 107 and 640 / 127 gives 6. Zero cannot divide and gets the list for 3.
    for (auto [perBank, rows] :
         {std::pair{0, 214}, {1, 640}, {2, 320}, {3, 214}, {4, 160}, {5, 128}, {6, 107}, {127, 6}}) {
        const QStringList& bank = global::settingRows(27, perBank);
        // Must stop the test on a wrong size, because first() and last() need a list that is not
        // empty.
        ASSERT_EQ(bank.size(), rows) << perBank;
        EXPECT_EQ(bank.first(), "     001");
        EXPECT_EQ(bank.last(), QStringLiteral("     %1").arg(rows, 3, 10, QLatin1Char('0')));
    }

    struct Text {
        int n, row;
        const char* text;
    };
    // The leading spaces belong to the row text and are compared exactly.
    const Text texts[] = {
        {0, 0, "       0"},      {0, 1, "       1"},       {1, 0, "      01"},       {1, 16, "     OFF"},
        {2, 1, "     THRU"},     {3, 0, "      OFF"},      {4, 1, "      ON"},       {5, 1, "    SWITCH"},
        {6, 15, "      16"},     {7, 7, "     007"},       {7, 128, "     OFF"},     {9, 127, "     127"},
        {10, 20, "    20 ms"},   {15, 0, "     OFF"},      {15, 2, " L/R OUTPUTS"},  {16, 1, "    STEREO"},
        {19, 2, "  TEMPO SYNC"}, {21, 1, "VOLUME RETURN"}, {21, 0, " VOLUME SEND"},  {22, 0, "  SND & RTN"},
        {23, 1, "     SONG"},    {23, 61, "    SET 60"},   {24, 1, "GLOBAL PRESET"}, {25, 2, "       5"},
        {26, 5, "       6"},     {28, 0, "     OFF"},      {28, 16, "      16"},     {29, 50, "    50 ms"},
        {30, 1, "   PAGE.1"},
    };
    for (const Text& t : texts)
        EXPECT_EQ(global::settingRows(t.n, 3).at(t.row), QString::fromLatin1(t.text)) << t.n << " " << t.row;
}

TEST(GlobalLists, CopyRows)
{
    EXPECT_EQ(global::copyRows(0).size(), 640);
    EXPECT_EQ(global::copyRows(0).first(), "PRESET 001");
    EXPECT_EQ(global::copyRows(2).last(), "PRESET 640");
    EXPECT_EQ(global::copyRows(1), QStringList({"   ALL", "  AUDIO", "  MIDI", "  TITLE"}));
    EXPECT_EQ(global::copyRows(4).size(), 480);
    EXPECT_EQ(global::copyRows(5).last(), " SONG 480");
    EXPECT_EQ(global::copyRows(6).first(), "  SET 01");
    EXPECT_EQ(global::copyRows(7).size(), 60);
    EXPECT_EQ(global::toRows(639), QStringList{"PRESET 640"});
    // The TO list starts at the FROM row, so its row 0 is FROM itself: 640 - 5 = 635 rows,
    // beginning with PRESET 006.
    EXPECT_EQ(global::toRows(5).size(), 635);
    EXPECT_EQ(global::toRows(5).first(), "PRESET 006");
    EXPECT_TRUE(global::toRows(-1).isEmpty());
}

TEST(GlobalCopy, RangesAndRuns)
{
    struct Case {
        int area, first, last;
    };
    // Areas 1 to 3 cover bytes 0 to 127 without gap or overlap, and area 0 is all of them. An area
    // number beyond the list, 7, gets the same range as 3.
    const Case cases[] = {{0, 0, 127}, {1, 0, 41}, {2, 42, 111}, {3, 112, 127}, {7, 112, 127}};
    for (const Case& c : cases) {
        const global::ByteRange range = global::presetArea(c.area);
        EXPECT_EQ(range.first, c.first) << c.area;
        EXPECT_EQ(range.last, c.last) << c.area;
    }

    constexpr int stride = 9;
    // Six records of 9 bytes make 54, below 128, so no two bytes are equal and a misplaced one is
    // noticed.
    std::vector<Byte> records(6 * stride);
    for (size_t i = 0; i < records.size(); ++i)
        records[i] = static_cast<Byte>(i % 128);
    const std::vector<Byte> before = records;
    // Source 2 inside the run 1-4, bytes 3-5.
    global::copyRecords(records.data(), stride, 2, 1, 4, {3, 5});
    // Records 0 and 5 lie just outside the run, and bytes 2 and 6 just outside the range, so both
    // ends are checked. The source is inside the run and must survive for the records after it.
    for (int r = 0; r < 6; ++r) {
        for (int b = 0; b < stride; ++b) {
            const bool copied = r >= 1 && r <= 4 && r != 2 && b >= 3 && b <= 5;
            EXPECT_EQ(records[r * stride + b], copied ? before[2 * stride + b] : before[r * stride + b]) << r << b;
        }
    }

    // The last argument is a row counted from the third, so their sum must not pass 639: 0 + 639
    // is accepted, 1 + 639 = 640 is not.
    EXPECT_TRUE(global::presetCopyValid(0, 0, 0, 639));
    EXPECT_TRUE(global::presetCopyValid(639, 3, 639, 0));
    EXPECT_FALSE(global::presetCopyValid(0, 0, 1, 639));
    EXPECT_FALSE(global::presetCopyValid(-1, 0, 0, 0));
    EXPECT_FALSE(global::presetCopyValid(0, -1, 0, 0));
    EXPECT_FALSE(global::presetCopyValid(0, 0, 640, 0));
    EXPECT_FALSE(global::presetCopyValid(0, 0, 0, -1));
}

/*
 * Checks the conversions between record bytes and the texts a user types or sees: titles, tempo
 * numbers of two bytes, and the rows of the volume list. Titles and tempos are stored first and
 * then read back from the same bytes, so both directions have to agree as well as match the
 * written-out values.
 */
#include <gtest/gtest.h>

#include <array>
#include <vector>

#include "core/record_values.h"

using values::Byte;

namespace {
// Stores text into 12 bytes with a guard byte on each side, which the store must not touch.
std::vector<int> storedTitle(const QString& text, std::array<Byte, 14>& area)
{
    // 7 is neither a blank nor a byte any case expects, so a title byte the store left out would
    // show up as well.
    area.fill(7);
    values::storeTitle(area.data() + 1, text);
    EXPECT_EQ(area[0], 7);
    EXPECT_EQ(area[13], 7);
    return {area.begin() + 1, area.end() - 1};
}
} // namespace

TEST(Titles, StoreAndShow)
{
    struct Case {
        QString typed;
        std::vector<int> bytes;
        QString shown;
        QString row;
    };
    // Titles stand at the right end: "ABC" becomes nine blanks and 65, 66, 67. Codes outside 32 to
    // 125 are stored as blanks, so "~" (126) is lost while "}" (125) stays. Of 13 characters the
    // last is dropped. `shown` has the outer blanks removed; `row` keeps all 12 places.
    const std::vector<Case> cases = {
        {"ABC", {32, 32, 32, 32, 32, 32, 32, 32, 32, 65, 66, 67}, "ABC", "         ABC"},
        {"", std::vector<int>(12, 32), "", "            "},
        {" xy ", {32, 32, 32, 32, 32, 32, 32, 32, 32, 120, 121, 32}, "xy", "         xy "},
        {"A~b", {32, 32, 32, 32, 32, 32, 32, 32, 32, 65, 32, 98}, "A b", "         A b"},
        {QString("\x7f\x01") + QChar(0xe9), std::vector<int>(12, 32), "", "            "},
        {"a b  c", {32, 32, 32, 32, 32, 32, 97, 32, 98, 32, 32, 99}, "a b  c", "      a b  c"},
        {"ABCDEFGHIJKLM", {65, 66, 67, 68, 69, 70, 71, 72, 73, 74, 75, 76}, "ABCDEFGHIJKL", "ABCDEFGHIJKL"},
        {" }", {32, 32, 32, 32, 32, 32, 32, 32, 32, 32, 32, 125}, "}", "           }"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.typed.toStdString());
        std::array<Byte, 14> area;
        // Has to run before the two reads below, since it is what fills `area`.
        EXPECT_EQ(storedTitle(c.typed, area), c.bytes);
        EXPECT_EQ(values::titleText(area.data() + 1), c.shown);
        EXPECT_EQ(values::titleRowText(area.data() + 1), c.row);
    }
}

// Characters are code points: an emoji (a surrogate pair) is one character and one blank.
TEST(Titles, StoreCountsCharacters)
{
    const QString g = QString::fromUtf16(u"\U0001F3B8"); // one emoji, two UTF-16 units
    struct Case {
        QString typed;
        qsizetype characters;
        std::vector<int> bytes;
    };
    // In the mixed case x, emoji, y, blank, accented e, emoji, z count as 7, so 5 blanks go in
    // front. Counted in UTF-16 units they would be 9, and the text would start two places too
    // early.
    const std::vector<Case> cases = {
        {"ABCDEFGHIJKL", 12, {65, 66, 67, 68, 69, 70, 71, 72, 73, 74, 75, 76}},
        {QString::fromUtf16(u"\u00e9"), 1, std::vector<int>(12, 32)},
        {"A" + g, 2, {32, 32, 32, 32, 32, 32, 32, 32, 32, 32, 65, 32}},
        {g.repeated(12), 12, std::vector<int>(12, 32)},
        {"x" + g + QString::fromUtf16(u"y \u00e9") + g + "z", 7, {32, 32, 32, 32, 32, 120, 32, 121, 32, 32, 32, 122}},
        {g + "BCDEFGHIJKLM", 13, {32, 66, 67, 68, 69, 70, 71, 72, 73, 74, 75, 76}},
        {g.repeated(6) + "abcdefg", 13, {32, 32, 32, 32, 32, 32, 97, 98, 99, 100, 101, 102}},
        // A surrogate without its other half is one character too.
        {QString(QChar(0xD83C)) + "A" + QChar(0xDFB8), 3, {32, 32, 32, 32, 32, 32, 32, 32, 32, 32, 65, 32}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.typed.toStdString());
        EXPECT_EQ(values::titleCharacters(c.typed), c.characters);
        std::array<Byte, 14> area;
        EXPECT_EQ(storedTitle(c.typed, area), c.bytes);
    }
}

TEST(Titles, BytesFromDataOutsideTheCharacterRange)
{
    // 0, 31, 126 and 127 read as blanks, while 125 is still a character. The two blanks between A
    // and } are inside the text, so titleText keeps them.
    const Byte area[12] = {0, 31, 32, 65, 126, 127, 125, 66, 0, 0, 0, 0};
    EXPECT_EQ(values::titleRowText(area), "   A  }B    ");
    EXPECT_EQ(values::titleText(area), "A  }B");
}

TEST(TwoByteNumbers, BpmRowsAndCoding)
{
    const QStringList& rows = values::bpmRows();
    // Fatal, as the cases below index rows up to 170.
    ASSERT_EQ(rows.size(), 171);
    struct Case {
        int row;
        Byte hi, lo;
        const char* text;
    };
    // Row 0 is GLB, stored as 39; the rows after it stand for 40 to 209, so the value is row + 39.
    // It is split by 128: row 89 is 128, stored as 1 and 0, and row 170 is 209 = 128 + 81.
    const Case cases[] = {{0, 0, 39, "    GLB"},  {1, 0, 40, "    040"}, {88, 0, 127, "    127"},
                          {89, 1, 0, "    128"},  {90, 1, 1, "    129"}, {81, 0, 120, "    120"},
                          {170, 1, 81, "    209"}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.row);
        EXPECT_EQ(rows[c.row], c.text);
        // Filled with 99, which no case expects, so both bytes have to be written.
        Byte two[2] = {99, 99};
        values::storeTwoByte(two, values::bpmValueOfRow(c.row));
        EXPECT_EQ(two[0], c.hi);
        EXPECT_EQ(two[1], c.lo);
        EXPECT_EQ(values::bpmRowOfValue(values::twoByteValue(two)), c.row);
    }
    // 38 and 210 lie just outside the rows on either side, and 127 * 128 + 127 is the largest
    // number two bytes of seven bits can hold. None has a row, so the answer is -1.
    for (int value : {0, 38, 210, 127 * 128 + 127})
        EXPECT_EQ(values::bpmRowOfValue(value), -1) << value;
}

TEST(VolumeRows, Texts)
{
    const QStringList& rows = values::volumeRows();
    ASSERT_EQ(rows.size(), 128);
    // The level is (row - 97) / 2 dB: row 0 gives -48.5, row 127 gives +15.0. Row 97 is written as
    // a plain 0 with neither sign nor decimal.
    const std::pair<int, const char*> cases[] = {
        {0, "  -48.5 dB"},   {1, "  -48.0 dB"},   {76, "  -10.5 dB"},  {77, "  -10.0 dB"}, {78, "   -9.5 dB"},
        {95, "   -1.0 dB"},  {96, "   -0.5 dB"},  {97, "      0 dB"},  {98, "   +0.5 dB"}, {99, "   +1.0 dB"},
        {116, "   +9.5 dB"}, {117, "  +10.0 dB"}, {126, "  +14.5 dB"}, {127, "  +15.0 dB"}};
    for (const auto& [row, text] : cases)
        EXPECT_EQ(rows[row], text) << row;
    // Every row is padded on the left to the same 10 characters, whatever the length of its
    // number.
    for (const QString& row : rows)
        EXPECT_EQ(row.size(), 10) << row.toStdString();
}

// The song and set-list byte layer, as tables over hand-made records.
#include <gtest/gtest.h>

#include <array>
#include <cstring>

#include "pages/songset/songset_values.h"

using songset::Byte;

namespace {

// Builds a zeroed record whose only content is a title. Exactly 12 bytes are copied, so title must
// hold at least 12 characters and titleByte + 12 must not pass N; the callers use 48 of 64 bytes
// and 112 of 128.
template <std::size_t N> std::array<Byte, N> recordWithTitle(int titleByte, const char* title)
{
    std::array<Byte, N> record{};
    std::memcpy(record.data() + titleByte, title, 12);
    return record;
}

} // namespace

TEST(SongSetValues, RowTexts)
{
    const auto song = recordWithTitle<64>(48, "    Song 001");
    const auto set = recordWithTitle<128>(112, "      Set 01");
    const auto preset = recordWithTitle<128>(112, "  Preset 001");
    const auto global = recordWithTitle<128>(112, "  Global PST");
    struct Case {
        QString row;
        const char* expected;
    };
    // Indexes count from 0 and the texts from 1, so slot 4 with stored number 640 reads PRESET 5
    // and P641. Numbers are padded to three digits but not cut: 16383 gives P16384 and a longer
    // row. A null record leaves 12 blanks in place of the title.
    const Case cases[] = {
        {songset::songRowText(song.data(), 0), "      SONG 001  :      Song 001"},
        {songset::songRowText(song.data(), 479), "      SONG 480  :      Song 001"},
        {songset::setRowText(set.data(), 0), "       SET 01  :        Set 01"},
        {songset::setRowText(set.data(), 59), "       SET 60  :        Set 01"},
        {songset::presetSlotRowText(0, 0, preset.data()), "   PRESET 1  =  (P001)   Preset 001"},
        {songset::presetSlotRowText(4, 640, global.data()), "   PRESET 5  =  (P641)   Global PST"},
        {songset::presetSlotRowText(1, 700, nullptr), "   PRESET 2  =  (P701)             "},
        {songset::presetSlotRowText(2, 16383, nullptr), "   PRESET 3  =  (P16384)             "},
        {songset::songSlotRowText(0, 0, song.data()), "   SONG 01  =  (S001)     Song 001"},
        {songset::songSlotRowText(47, 129, song.data()), "   SONG 48  =  (S130)     Song 001"},
        {songset::songSlotRowText(1, 480, nullptr), "   SONG 02  =  (S481)             "},
        {songset::songSlotRowText(2, 16383, nullptr), "   SONG 03  =  (S16384)             "},
    };
    for (const Case& c : cases)
        EXPECT_EQ(c.row, QString::fromUtf8(c.expected));
}

// Bytes outside 32-125 show as blanks; the row is never trimmed.
TEST(SongSetValues, TitleBytesOutsideTheCharacterRange)
{
    std::array<Byte, 64> song{};
    // Both edges are tried from both sides: 31 and 126 turn blank, 32 and 125 (the closing brace)
    // stay. The first four bytes all turn blank, so the A stands at the fifth title position.
    const Byte title[12] = {0, 31, 126, 127, 'A', 32, 'z', 125, 32, 32, 32, 32};
    std::memcpy(song.data() + 48, title, 12);
    EXPECT_EQ(songset::songRowText(song.data(), 0), "      SONG 001  :      A z}    ");
    std::array<Byte, 128> zeros{};
    EXPECT_EQ(songset::setRowText(zeros.data(), 0), "       SET 01  :  " + QString(12, ' '));
}

TEST(SongSetValues, SlotFieldsHighBitsFirst)
{
    struct Case {
        int value;
        Byte high, low;
    };
    // A value is split into seven-bit halves, value / 128 and value % 128: 479 is 3 * 128 + 95,
    // and 16383 is the largest that fits, 127 in both.
    const Case cases[] = {{0, 0, 0},    {39, 0, 39},  {120, 0, 120}, {199, 1, 71},
                          {209, 1, 81}, {479, 3, 95}, {639, 4, 127}, {16383, 127, 127}};
    for (const Case& c : cases) {
        std::array<Byte, 64> song{};
        // The 9 marks untouched bytes, so a write that strays beside the slot shows up.
        song.fill(9);
        songset::storeSlotPreset(song.data(), 2, c.value);
        EXPECT_EQ(song[8], c.high) << c.value;
        EXPECT_EQ(song[9], c.low) << c.value;
        EXPECT_EQ(songset::slotPreset(song.data(), 2), c.value);
        songset::storeSlotTempo(song.data(), 4, c.value);
        EXPECT_EQ(song[18], c.high) << c.value;
        EXPECT_EQ(song[19], c.low) << c.value;
        EXPECT_EQ(songset::slotTempo(song.data(), 4), c.value);
        // Nothing else of the record moves.
        for (int i : {7, 10, 11, 17, 20})
            EXPECT_EQ(song[i], 9) << i;

        std::array<Byte, 128> set{};
        // Slot 47 sits at bytes 94 and 95; byte 96 shows that nothing spills past it.
        songset::storeSlotSong(set.data(), 47, c.value);
        EXPECT_EQ(set[94], c.high);
        EXPECT_EQ(set[95], c.low);
        EXPECT_EQ(set[96], 0);
        EXPECT_EQ(songset::slotSong(set.data(), 47), c.value);
    }
}

TEST(SongSetValues, AvailableRowOfAStoredNumber)
{
    struct Case {
        int number, presetRow, songRow;
    };
    // A stored number beyond the list gives row -1. Presets end at 639 and songs at 479, so 480
    // still finds a preset row but no song row.
    const Case cases[] = {{0, 0, 0},     {479, 479, 479}, {480, 480, -1},  {639, 639, -1},
                          {640, -1, -1}, {700, -1, -1},   {16383, -1, -1}, {-1, -1, -1}};
    for (const Case& c : cases) {
        EXPECT_EQ(songset::avPresetRow(c.number), c.presetRow) << c.number;
        EXPECT_EQ(songset::avSongRow(c.number), c.songRow) << c.number;
    }
}

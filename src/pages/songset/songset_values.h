#pragma once
// Value rules of the song and set-list records as the SONG/SET page shows them: slot fields and
// the four row formats of its song, set-list and slot lists. Plain functions over record bytes.
#include <QString>
#include <cstdint>

#include "core/record_layout.h"

namespace songset {

using Byte = std::uint8_t;

constexpr int kSongs = 480;
constexpr int kSets = 60;
constexpr int kSongSlots = 5;   // preset slots a song shows (the record has twelve)
constexpr int kSetSlots = 48;   // song slots a set list shows (the record has 56)
constexpr int kAvPresets = 640; // presets 1-640; the global preset has no row to pick
constexpr int kSongTitleByte = layout::kSongTitleByte;
constexpr int kSetTitleByte = layout::kSetTitleByte;

// Slot k of a song: preset number in bytes 4k, 4k+1, tempo in 4k+2, 4k+3; high 7 bits first.
int slotPreset(const Byte* song, int k);
int slotTempo(const Byte* song, int k);
void storeSlotPreset(Byte* song, int k, int preset);
void storeSlotTempo(Byte* song, int k, int tempo);
// Slot m of a set list: song number in bytes 2m, 2m+1.
int slotSong(const Byte* set, int m);
void storeSlotSong(Byte* set, int m, int song);

// "      SONG 001  :  " and the song's 12 title characters (LB_Songlist and LB_AvSong).
QString songRowText(const Byte* song, int songNumber);
// "       SET 01  :  " and the set list's 12 title characters (LB_Setlist).
QString setRowText(const Byte* set, int setNumber);
// "   PRESET 1  =  (P001) " and the 12 title characters of presetRecord, the record the slot
// names (LB_PresetInSong). A number that names no record (null record) gets 12 blanks.
QString presetSlotRowText(int slot, int presetNumber, const Byte* presetRecord);
// "   SONG 01  =  (S001) " and the 12 title characters of songRecord (LB_SongInSet); null: blanks.
QString songSlotRowText(int slot, int songNumber, const Byte* songRecord);

// The row of the available lists that a stored number shows; -1 when it names none.
inline int avPresetRow(int preset) { return preset >= 0 && preset < kAvPresets ? preset : -1; }
inline int avSongRow(int song) { return song >= 0 && song < kSongs ? song : -1; }

} // namespace songset

#pragma once
// Value rules of the global settings record and of the copy panel: which bytes a setting's row
// writes, which row the stored bytes show, the option lists and the copy of a byte range.
// Plain functions over the record bytes they are given.
#include <QStringList>
#include <array>
#include <cstdint>

#include "core/record_layout.h"

namespace global {

using Byte = std::uint8_t;

constexpr int kSettingCount = 31;
constexpr int kCopyBoxes = 8;

constexpr int kBankSetting = 27;    // MAXIMUM BANK, bytes 31 (high) and 32 (low)
constexpr int kPerBankSetting = 25; // PRESET / BANK.SONG, byte 29 = row + 3
constexpr int kXpdlSource = 5;
constexpr int kPauseChannel = 28;
constexpr int kPauseTime = 29;
constexpr int kOffRow = 128; // the OFF row of the values whose OFF is a flag bit

// Last row of the MAXIMUM BANK list for byte 29: 639 \ byte 29. Byte 29 = 0 lists as for 3.
int bankLastRow(int perBank);
// The stored MAXIMUM BANK row (byte 31 x 128 + byte 32).
int bankRow(const Byte* g);
// Lowers a stored bank beyond the list byte 29 builds to its last row; byte 29 = 0 is left
// alone. Returns whether it wrote.
bool clampBank(Byte* g);

// The option list of setting n; MAXIMUM BANK's depends on byte 29.
const QStringList& settingRows(int n, int perBank);
int settingRowCount(int n, int perBank);

// The row every setting shows for the record's bytes, -1 where the stored value is on no row.
std::array<int, kSettingCount> displayRows(const Byte* g);

// Stores row of setting n with its byte and bit coding (PRESET / BANK.SONG also keeps the bank
// inside the new list). Stores nothing for an n that names no setting or a row outside the list;
// returns whether it stored.
bool storeSetting(Byte* g, int n, int row);

// The enable rules, from the rows shown: the five XPDL settings apply only on PEDAL (row 0),
// PAUSE TIME whenever PAUSE MIDI CHANNEL is not on its OFF row 0.
inline bool xpdlApplies(int sourceRow) { return sourceRow == 0; }
inline bool pauseTimeApplies(int channelRow) { return channelRow != 0; }

// Copy panel. Preset rows are 0-639 (the global preset is never copied), songs 0-479, set lists 0-59.
constexpr int kPresets = 640;
constexpr int kSongs = 480;
constexpr int kSets = 60;
const QStringList& presetCopyRows();
// TO rows from FROM row `from` on: PRESET (from + 1) up to PRESET 640.
QStringList toRows(int from);
const QStringList& areaRows();
const QStringList& songCopyRows();
const QStringList& setCopyRows();
// The copy lists in registry order, TO for FROM on row 0.
const QStringList& copyRows(int k);

using ByteRange = layout::ByteSpan;
// ALL 0-127, AUDIO 0-41 (IA, routing, volumes), MIDI 42-111 (pedal, messages, BPM); any other
// row TITLE 112-127.
ByteRange presetArea(int areaRow);

// Copies bytes range.first-last of record source into records first to last (records of
// `stride` bytes from base), leaving the source record as it is.
void copyRecords(Byte* base, int stride, int source, int first, int last, ByteRange range);

// Whether the preset copy's boxes stand on rows of their lists.
bool presetCopyValid(int source, int area, int from, int to);

} // namespace global

#pragma once
// Value rules every page shares: 12-character titles, two-byte numbers, the BPM and volume
// lists. Plain functions over the record bytes they are given.
#include <QString>
#include <QStringList>
#include <QStringView>
#include <cstdint>

#include "core/record_layout.h"

namespace values {

using Byte = std::uint8_t;

constexpr int kTitleBytes = layout::kTitleChars;

// Characters as titles count them: code points, a surrogate pair is one.
qsizetype titleCharacters(QStringView text);
// Stores the first 12 characters of text right-aligned with leading blanks into the 12 bytes
// at area; a character outside 32-125 (a surrogate pair included) is stored as one blank.
// Writes nothing else.
void storeTitle(Byte* area, const QString& text);
// The 12 characters, each byte outside 32-125 as a blank, untrimmed (list rows).
QString titleRowText(const Byte* area);
// The same 12 characters written to out, for rows built in place.
void writeTitleRow(const Byte* area, QChar* out);
// The same with trailing, then leading blanks removed (title fields and labels).
QString titleText(const Byte* area);

// A number over 7 bits: high 7 bits first.
inline int twoByteValue(const Byte* two) { return two[0] * 128 + two[1]; }
// Stores value (0-16383) as its high and low 7 bits.
void storeTwoByte(Byte* two, int value);

// BPM list: row 0 "    GLB" is the value 39, rows 1-170 four blanks and 040-209.
constexpr int kBpmRows = 171;
constexpr int kBpmGlobal = layout::kBpmGlobal;
const QStringList& bpmRows();
// The row a stored BPM value shows; -1 for a value outside 39-209.
int bpmRowOfValue(int value);
inline int bpmValueOfRow(int row) { return row + kBpmGlobal; }

// MIDI channel list: " 01" to " 16".
const QStringList& channelRows();

// Volume list: row r is -48.5 dB + 0.5 dB x r, 128 rows of 10 characters.
constexpr int kVolumeRows = 128;
const QStringList& volumeRows();

} // namespace values

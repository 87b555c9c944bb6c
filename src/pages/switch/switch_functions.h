#pragma once
// Value rules of a switch's four audio functions (bytes 4-7) and four MIDI messages (bytes 8-39):
// the rows a byte shows, the bytes a pick writes, the numbering of a message's value lists and
// the captions and enabled states of the MIDI grid. Plain functions over the record bytes.
#include <QString>
#include <QStringList>
#include <array>
#include <cstdint>
#include <optional>

#include "core/record_layout.h"

namespace swpage {

using Byte = std::uint8_t;

// --- Audio functions: byte 4 + n, bits 0-5 the target (LOOP row), bit 6 the polarity ---------

constexpr int kAudioFunctions = layout::kSwitchAudioFunctions;
constexpr int kAudioByte = layout::kSwitchAudioByte;
constexpr int kPolarityBit = layout::kSwitchPolarityBit;
constexpr int kLoopNull = 7; // " NULL": shown when stored, never stored by a pick
constexpr int kLoopRows = 17;

struct AudioRows {
    int loop;        // -1: a target without a row (17 and up)
    int polarity;    // 0 "NORMAL", 1 "REVERSE"
    bool polarityOn; // POLARITY box enabled and its caption white: any target but 0
};
AudioRows audioRows(Byte value);

// The LOOP row a pick ends on: " NULL" is refused and becomes " NONE".
inline int refuseNull(int loopRow) { return loopRow == kLoopNull ? 0 : loopRow; }

// kind 0: the LOOP row is the whole byte (polarity back to NORMAL); any other kind: the POLARITY
// row sets or clears bit 6 only. A row below 0 or outside its list writes nothing.
void storeAudio(Byte* record, int n, int kind, int row);

// --- MIDI messages: 8 bytes each from byte 8 -------------------------------------------------

constexpr int kMessages = layout::kSwitchMessages;
constexpr int kColumns = 5; // TYPE, CH, value 1, value 2, value 3
constexpr int kValueRows = 128;
constexpr int kOffRow = 128; // "OFF" in the value-2 and value-3 lists, in both numberings
constexpr int kValue2OffBit = layout::kSwitchValue2OffBit;
constexpr int kValue3OffBit = layout::kSwitchValue3OffBit;

inline int messageByte(int r) { return layout::switchMessageByte(r); }

// The row each grid box shows for message r; -1 where the byte has no row in its list.
struct MidiRows {
    int type, channel, value1, value2, value3;
    int operator[](int c) const { return std::array<int, kColumns>{type, channel, value1, value2, value3}[c]; }
};
MidiRows midiRows(const Byte* record, int r);

// The selected row of column c stored into message r. Returns false and writes nothing for a
// row below 0 or outside the column's list.
bool storeMidi(Byte* record, int r, int c, int row);

// Program numbers read 1-128 exactly when PC OFFSET (DataGlobal byte 0) is 1 and the message
// is a program change.
inline bool oneBased(Byte pcOffset, Byte messageType) { return pcOffset == 1 && messageType == layout::kMessagePc; }

// One step that turns a message's three value lists to the other numbering: remove the row
// removeRow from each, then insert text as insertRow into each.
struct RowEdit {
    int removeRow;
    int insertRow;
    QString text;
};
// The edit for lists whose value-1 list starts with firstValue1Text; none when they already
// read as wanted (or are not value lists).
std::optional<RowEdit> renumberEdit(const QString& firstValue1Text, bool wantOneBased);
void applyEdit(QStringList& rows, const RowEdit& edit);

// Captions and enabled states of one message row's CH and value columns.
struct GridRowLook {
    std::array<bool, 4> enabled;   // CH, value 1, value 2, value 3
    std::array<QString, 3> values; // caption texts of value 1-3
};
// Switch type 0 disables the whole grid and greys it, with "NULL" over the value columns and
// the TYPE and CH captions keeping their texts.
inline bool gridOff(int switchType) { return switchType == layout::kSwitchOff; }
// Types 2-5 (ON/OFF) read table A, every other type but 0 table B; a message type above 3
// reads as NOTE.
GridRowLook gridRowLook(int switchType, int messageType);

} // namespace swpage

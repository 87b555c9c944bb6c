#pragma once
// Value rules of the switch record as the SWITCH page shows and stores them: the option lists,
// the row each MAIN box shows for a record, the MAIN stores and the per-type configuration.
// Plain functions over the record bytes; titles use the shared rule in core/record_values.h.
#include <QString>
#include <QStringList>
#include <array>
#include <cstdint>

#include "core/bits.h"
#include "core/record_layout.h"
#include "core/record_values.h"

namespace swpage {

using Byte = std::uint8_t;

// The row a byte shows in a list of count rows; -1 where the list has none for it.
inline int rowOrNone(int value, int count) { return value >= 0 && value < count ? value : -1; }
// The byte with bit n set or cleared.
inline Byte withBit(Byte value, int n, bool on)
{
    return static_cast<Byte>(on ? bits::BitSet(value, n) : bits::BitClear(value, n));
}

constexpr int kPages = layout::kPageTitlePages;
constexpr int kSwitches = 10;
constexpr int kRecords = kPages * kSwitches;
constexpr int kRecordBytes = layout::kSwitchBytes;
constexpr int kTitleByte = layout::kSwitchTitleByte;
constexpr int kPageTitleStride = layout::kPageTitleStride;
constexpr int kNoConfiguration = 100; // SwitchSelectedSwOld before any configuration

inline int recordOf(int page, int sw) { return page * kSwitches + sw; }
inline int pageTitleOffset(int page) { return layout::pageTitleByte(page); }

// The MAIN boxes, as elements of SelectSwType_CB and arguments of ChangedTypeCB.
enum MainBox { kType = 0, kLed = 1, kThird = 2, kChange = 3, kGroup = 4, kMidiIn = 5 };

// Generic lists, as FillSwitchCB sets them.
const QStringList& typeRows();
const QStringList& ledRows();
const QStringList& presetSlotRows(); // " PRESET 1" .. " PRESET 5"
const QStringList& changeRows();
const QStringList& groupRows();
const QStringList& genericMidiInRows(); // "   NONE", "  CC#000"
const QStringList& loopRows();
const QStringList& polarityRows();
const QStringList& messageTypeRows();
using values::channelRows;
const QStringList& value1Rows();  // "000" .. "127"
const QStringList& value23Rows(); // the same and "OFF"
// The list of each of the 34 boxes: 0-5 MAIN, 6-9 LOOP, 10-13 POLARITY, 14 + i = SelectSwMidi_CB(i).
const QStringList& genericRows(int box);
constexpr int kBoxes = 34;

// The MIDI IN list of an IA switch: "   NONE" and "  CC #" with record + 40 in three digits.
QStringList midiInRows(int record);

// The row each MAIN box shows for a record; -1 where the byte has no row in its list.
struct MainRows {
    int type, led, third, change, group, midiIn;
};
MainRows mainRows(const Byte* record);

// Stores the selected row of MAIN box n into the record; a row below 0 (no selection) writes
// nothing. Returns true when the record must be shown again (a TYPE store).
bool storeMain(Byte* record, int n, int row);

// The per-type configuration. Keep leaves a control as it is.
enum class Applies : std::uint8_t { Keep, Yes, No };

struct TypeConfig {
    QString thirdCaption;
    // LED COLOR, third row, CHANGE, GROUP, MIDI IN: caption white and box enabled, or grey and disabled.
    std::array<Applies, 5> main;
    // Lists of the third row, CHANGE, GROUP and MIDI IN.
    std::array<QStringList, 4> lists;
    Applies audioRows;     // "AUDIO.n" captions
    Applies audioLoop;     // "LOOP" captions and LOOP boxes
    Applies audioPolarity; // "POLARITY" captions and POLARITY boxes
    Applies midiRows;      // "MIDI.n" captions
    Applies midiType;      // TYPE column boxes and captions
    Applies midiOthers;    // CH and value columns, boxes and captions
};
// Types 0, 1, 2, 4 and 5 have their own; 3 and every other value share type 3's.
TypeConfig typeConfig(int type, int record);

} // namespace swpage

#pragma once
// Value rules of the preset's MIDI part (bytes 42-107: the pedal block and twelve messages) as
// the MIDI tabs show and store them: the list texts, the shapes a list can take, the row each
// box shows, and the bytes a pick writes. Plain functions over the bytes they are given.
#include <QString>
#include <QStringList>
#include <array>
#include <cstdint>
#include <optional>

#include "core/record_layout.h"
#include "core/record_values.h"

namespace psmidi {

using Byte = std::uint8_t;

// Bytes 42-107: the pedal block, then the messages.
constexpr int kFirstByte = layout::kPresetPedalByte;
constexpr int kBytes = layout::presetMessageByte(layout::kPresetMessages) - kFirstByte;
constexpr int kTabRows = 4;            // messages on a message tab
constexpr int kPedalTab = 3;           // any tab above 2 shows the pedal block
constexpr int kOffRow = 128;           // "OFF" in a list that has it
using Part = std::array<Byte, kBytes>; // index 0 is record byte 42

// First byte of the message on grid row r of message tab t (0-2), as a record byte.
constexpr int messageByte(int tab, int row) { return layout::presetMessageByte(kTabRows * tab + row); }

enum Type {
    kNone = layout::kMessageNone,
    kPc = layout::kMessagePc,
    kCc = layout::kMessageCc,
    kNote = layout::kMessageNote
};
// Bits of the channel byte: value 1 (MSB, pedal CC#) OFF and value 2 (LSB, pedal BEG VALUE) OFF.
constexpr int kMsbOff = layout::kPresetMsbOffBit;
constexpr int kLsbOff = layout::kPresetLsbOffBit;
static_assert(kMsbOff == layout::kPedalCcOffBit && kLsbOff == layout::kPedalBeginOffBit);
// Channel 1 with both OFF flags: a new PC message, the pedal.
constexpr Byte kResetChannel = (1 << kMsbOff) | (1 << kLsbOff);

// The list texts.
const QStringList& typeRows();   // "  NONE", "   PC", "   CC", "  NOTE"
const QStringList& selectRows(); // " GLOBAL", " PRESET"
using values::channelRows;       // " 01" .. " 16"

// The shapes a number or value list can take; read back from the list itself.
enum class Shape {
    Zero,    // "000" .. "127"
    ZeroOff, // "000" .. "127", "OFF"
    One,     // "001" .. "128"
};
const QStringList& rowsOf(Shape shape);
// The shape of a list from the text of its row 0 and its last row index; none for a list
// in no shape the lists are built or reshaped into (such a list is left alone).
std::optional<Shape> shapeOf(const QString& row0, int lastRow);
// The shape a list must take, or none where it stays as it is.
using Reshape = std::optional<Shape>;

// What one grid row of a message tab shows.
struct MessageView {
    int typeRow; // -1 for a type byte with no row
    int channelRow;
    int numberRow;
    int value1Row;
    int value2Row;
    std::array<bool, 4> applies;         // columns 1-4: box enabled, caption white
    std::array<const char*, 3> captions; // columns 2-4
    Shape numberList;
    Reshape value1List;
    Reshape value2List;
};
// The five bytes of a message and the program-change numbering (DataGlobal byte 0).
MessageView messageView(const Byte* message, int pcOffset);

// What the pedal tab shows; the lists of CC#, BEG VALUE, MAX VALUE and MIN VALUE are fixed.
struct PedalView {
    int selectRow; // -1 for a SELECT byte with no row
    int channelRow;
    int ccRow;
    int beginRow;
    int maxRow;
    int minRow;
    bool applies; // the five fields after SELECT
};
PedalView pedalView(const Byte* pedal);
constexpr Shape kPedalCcList = Shape::ZeroOff;
constexpr Shape kPedalBeginList = Shape::ZeroOff;
constexpr Shape kPedalMaxList = Shape::Zero;
constexpr Shape kPedalMinList = Shape::Zero;

// A pick of row `picked` in the box of grid row `row`, column `column` on tab `tab`: the new
// bytes and, after a type store, the shapes the edited row's number and value lists take.
// A pick that names no value of its field (no row, a row past the list) changes nothing.
struct Store {
    Part bytes;
    bool typeStored = false;
    Shape numberList = Shape::Zero;
    Reshape value1List;
    Reshape value2List;
};
Store storePick(const Part& part, int tab, int row, int column, int picked, int pcOffset);

} // namespace psmidi

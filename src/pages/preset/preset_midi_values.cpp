/*
 * Turns the stored bytes of the MIDI part into list rows for the boxes, and a picked row back into
 * bytes. The view functions only read; storePick copies the part, routes the pick to the pedal or
 * message store and returns the copy, so the caller's bytes stay as they were. Both directions
 * share two conventions: a list row equals the stored value, and OFF is a flag in the channel
 * byte, not a value of its own. The text lists are built on first use and handed out by reference.
 */
#include "pages/preset/preset_midi_values.h"

#include "core/bits.h"

namespace psmidi {

namespace {

using namespace layout;

constexpr int kPedal = kPresetPedalByte - kFirstByte; // where byte 42 lies in the bytes a store edits
constexpr Byte kPedalMaxValue = 127;

// Pads to three digits, so 7 becomes "007"; shapeOf recognises a list by such texts, so the two
// must change together.
QStringList numbers(int first, int last)
{
    QStringList rows;
    for (int n = first; n <= last; ++n)
        rows << QStringLiteral("%1").arg(n, 3, 10, QChar('0'));
    return rows;
}

// With 128 rows, 127 stays 127 and 128 gives -1, the answer for a stored value past its list.
int rowOrNone(int value, int count) { return value >= 0 && value < count ? value : -1; }

// The value row of a field with an OFF state: row 128 while its flag is set.
int offRow(Byte channel, int flag, Byte value)
{
    // The flag wins over the value: with it set, a value byte of 5 still shows OFF. With it clear,
    // a stored 128 shows no row, not OFF.
    return bits::BitTest(channel, flag) == 1 ? kOffRow : rowOrNone(value, kOffRow);
}

// Stores a pick into a field with an OFF state: "OFF" writes 0 and sets the flag, a number
// writes itself and clears it. False for a pick that is neither.
bool storeWithOff(Byte& value, Byte& channel, int flag, int picked)
{
    if (picked == kOffRow) {
        value = 0;
        channel = static_cast<Byte>(bits::BitSet(channel, flag));
    } else if (picked >= 0 && picked < kOffRow) {
        value = static_cast<Byte>(picked);
        channel = static_cast<Byte>(bits::BitClear(channel, flag));
    } else {
        return false;
    }
    return true;
}

// A new channel into a byte whose bits 4 and 5 carry OFF flags and whose bit 6 is free; it keeps
// all three, and a byte stays within 0-127.
static_assert(kPresetMessageFreeBits == kPedalFreeBits);
Byte channelKeepingFlags(Byte channel, int picked)
{
    // Channel 0x30 (both OFF flags) with a pick of 4 becomes 0x34. The pick must already be 0-15,
    // or it would spill into the flags.
    return static_cast<Byte>((picked | bits::NibbleHCapture(channel)) & kSevenBits);
}

bool isNumber(int picked) { return picked >= 0 && picked < kOffRow; }
bool isChannel(int picked) { return picked >= 0 && picked < 16; }

// Only the texts shift: with pcOffset 1, row 0 reads "001" but is still stored as 0.
Shape numberListFor(int type, int pcOffset) { return pcOffset == 1 && type == kPc ? Shape::One : Shape::Zero; }

void storeMessage(Store& s, int at, int column, int picked, int pcOffset)
{
    Byte* m = s.bytes.data() + at;
    Byte& type = m[kMessageType];
    Byte& channel = m[kMessageChannel];
    switch (column) {
    case 0:
        if (picked < 0 || picked >= typeRows().size())
            return;
        // The new type goes in first: type is a reference into the bytes, and the channel reset
        // and the choice of lists below read it back.
        type = static_cast<Byte>(picked);
        channel = m[kPresetMessageNumber] = m[kPresetMessageValue1] = m[kPresetMessageValue2] = 0;
        if (type == kPc)
            channel = kResetChannel;
        s.typeStored = true;
        s.numberList = numberListFor(type, pcOffset);
        // NONE sets neither value list, so those two boxes keep the shape they have.
        if (type == kPc)
            s.value1List = s.value2List = Shape::ZeroOff;
        else if (type == kCc || type == kNote)
            s.value1List = s.value2List = Shape::Zero;
        return;
    case 1:
        // For a type without OFF states the channel is written bare, which drops whatever bits
        // stood above it.
        if (isChannel(picked))
            channel = type == kPc ? channelKeepingFlags(channel, picked) : static_cast<Byte>(picked);
        return;
    case 2:
        if (isNumber(picked))
            m[kPresetMessageNumber] = static_cast<Byte>(picked);
        return;
    case 3:
    case 4: {
        const int flag = column == 3 ? kMsbOff : kLsbOff;
        Byte& value = m[column == 3 ? kPresetMessageValue1 : kPresetMessageValue2];
        // Outside PC a pick of 128 is no number and leaves the byte alone, so no OFF flag gets
        // into the channel byte here.
        if (type == kPc)
            storeWithOff(value, channel, flag, picked);
        else if (isNumber(picked))
            value = static_cast<Byte>(picked);
        return;
    }
    default:
        return;
    }
}

void storePedal(Store& s, int row, int column, int picked)
{
    Byte* p = s.bytes.data() + kPedal;
    switch (column) {
    case 0:
        if (picked < 0 || picked >= selectRows().size())
            return;
        // A SELECT pick restarts the block, even when the same row is picked again: channel 1, CC#
        // and BEG VALUE OFF, and the full range from 0 to 127.
        p[kPedalSelect] = static_cast<Byte>(picked);
        p[kPedalChannel] = kResetChannel;
        p[kPedalCc] = 0;
        p[kPedalBegin] = 0;
        p[kPedalMax] = kPedalMaxValue;
        p[kPedalMin] = 0;
        return;
    case 1:
        if (isChannel(picked))
            p[kPedalChannel] = channelKeepingFlags(p[kPedalChannel], picked);
        return;
    case 2:
        storeWithOff(p[kPedalCc], p[kPedalChannel], kPedalCcOffBit, picked);
        return;
    case 3:
        storeWithOff(p[kPedalBegin], p[kPedalChannel], kPedalBeginOffBit, picked);
        return;
    case 4:
        if (isNumber(picked))
            p[row == 0 ? kPedalMax : kPedalMin] = static_cast<Byte>(picked); // MAX VALUE in row 0, MIN VALUE below
        return;
    default:
        return;
    }
}

} // namespace

const QStringList& typeRows()
{
    // The row index is stored as the type byte and read back as one, so the order of these texts
    // must match the type codes.
    static const QStringList rows = {QStringLiteral("  NONE"), QStringLiteral("   PC"), QStringLiteral("   CC"),
                                     QStringLiteral("  NOTE")};
    return rows;
}

const QStringList& selectRows()
{
    static const QStringList rows = {QStringLiteral(" GLOBAL"), QStringLiteral(" PRESET")};
    return rows;
}

const QStringList& rowsOf(Shape shape)
{
    static const QStringList zero = numbers(0, 127);
    // Needs zero to be built first. Its 128 rows put OFF at index 128, which is kOffRow.
    static const QStringList zeroOff = zero + QStringList{QStringLiteral("OFF")};
    static const QStringList one = numbers(1, 128);
    switch (shape) {
    case Shape::ZeroOff:
        return zeroOff;
    case Shape::One:
        return one;
    default:
        return zero;
    }
}

std::optional<Shape> shapeOf(const QString& row0, int lastRow)
{
    // It takes both tests: Zero and One both end at row 127, while Zero and ZeroOff both begin
    // with "000".
    if (row0 == QLatin1String("000") && lastRow == 127)
        return Shape::Zero;
    if (row0 == QLatin1String("000") && lastRow == kOffRow)
        return Shape::ZeroOff;
    if (row0 == QLatin1String("001") && lastRow == 127)
        return Shape::One;
    return std::nullopt;
}

MessageView messageView(const Byte* m, int pcOffset)
{
    const int type = m[kMessageType];
    const Byte channel = m[kMessageChannel];
    const Byte value1 = m[kPresetMessageValue1];
    const Byte value2 = m[kPresetMessageValue2];
    // Value-initialising leaves both value lists without a shape, so a list that a case below
    // doesn't set stays as it is.
    MessageView v{};
    v.typeRow = rowOrNone(type, typeRows().size());
    v.channelRow = channel & kChannelMask; // the bits above are OFF flags or free
    v.numberRow = rowOrNone(m[kPresetMessageNumber], kOffRow);
    // Only a PC message has OFF states; other types show their value bytes.
    v.value1Row = type == kPc ? offRow(channel, kMsbOff, value1) : rowOrNone(value1, kOffRow);
    v.value2Row = type == kPc ? offRow(channel, kLsbOff, value2) : rowOrNone(value2, kOffRow);
    v.numberList = numberListFor(type, pcOffset);
    switch (type) {
    case kNone:
        v.applies = {false, false, false, false};
        v.captions = {"NULL", "NULL", "NULL"};
        break;
    case kPc:
        v.applies = {true, true, true, true};
        v.captions = {"PC#", "MSB", "LSB"};
        v.value1List = v.value2List = Shape::ZeroOff;
        break;
    case kCc:
        v.applies = {true, true, true, false};
        v.captions = {"CC#", "VALUE", "NULL"};
        v.value1List = Shape::Zero;
        break;
    default: // NOTE, and every type byte with no row
        v.applies = {true, true, true, false};
        v.captions = {"NT#", "VELOCITY", "NULL"};
        v.value1List = Shape::Zero;
        break;
    }
    return v;
}

PedalView pedalView(const Byte* p)
{
    PedalView v{};
    v.selectRow = rowOrNone(p[kPedalSelect], selectRows().size());
    v.channelRow = static_cast<int>(p[kPedalChannel] & kChannelMask);
    v.ccRow = offRow(p[kPedalChannel], kPedalCcOffBit, p[kPedalCc]);
    v.beginRow = offRow(p[kPedalChannel], kPedalBeginOffBit, p[kPedalBegin]);
    v.maxRow = rowOrNone(p[kPedalMax], kOffRow);
    v.minRow = rowOrNone(p[kPedalMin], kOffRow);
    // A SELECT byte above 1 has no row, yet it enables the fields like 1 does.
    v.applies = p[kPedalSelect] != 0;
    return v;
}

Store storePick(const Part& part, int tab, int row, int column, int picked, int pcOffset)
{
    Store s;
    // Copied before the range check, so a pick outside the grid hands back the same bytes.
    s.bytes = part;
    if (tab < 0 || row < 0 || row >= kTabRows || column < 0 || column > 4)
        return s;
    // messageByte counts in record bytes, so the start of the part is subtracted to get an index.
    // Tab 1, row 2 is message 6, counted from 0.
    if (tab >= kPedalTab)
        storePedal(s, row, column, picked);
    else
        storeMessage(s, messageByte(tab, row) - kFirstByte, column, picked, pcOffset);
    return s;
}

} // namespace psmidi

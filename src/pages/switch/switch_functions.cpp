/*
 * Translates between the bytes of a switch record and the rows shown in the page's audio and MIDI
 * lists. The display path reads bytes into row numbers, and the store path checks a chosen row and
 * writes it back, after which the page redraws from the record. Nothing is kept between calls: the
 * caller owns the record. Stores work on row numbers and not on the shown text, so renumbering a
 * value list changes no stored byte.
 */
#include "pages/switch/switch_functions.h"

#include "core/bits.h"
#include "pages/switch/switch_values.h"

namespace swpage {

namespace {

// Rows of the TYPE, CH, value-1, value-2 and value-3 lists.
constexpr int kColumnRows[kColumns] = {4, 16, kValueRows, kValueRows + 1, kValueRows + 1};

// Entries of enabled belong to grid columns 1 to 4, those of values to the captions of columns 2
// to 4.
struct LookRow {
    bool enabled[4];
    const char* values[3];
};

// By message type NONE, PC, CC, NOTE (and every type above).
constexpr LookRow kOnOff[4] = {
    {{false, false, false, false}, {"NULL", "NuLL", "NULL"}},
    {{true, false, true, true}, {"NULL", "ON-PC#", "OFF-PC#"}},
    {{true, true, true, true}, {"CC#", "ON-VAL", "OFF-VAL"}},
    {{true, true, true, true}, {"NT#", "ON-VEL", "OFF-VEL"}},
};
constexpr LookRow kSingleValue[4] = {
    {{false, false, false, false}, {"NULL", "NuLL", "NULL"}},
    {{true, false, true, false}, {"NULL", "PC.#", "NULL"}},
    {{true, true, true, false}, {"CC#", "VALUE", "NULL"}},
    {{true, true, true, false}, {"NT#", "VELOCITY", "NULL"}},
};

} // namespace

AudioRows audioRows(Byte value)
{
    // With only the polarity bit set the target is 0, so polarity still reports row 1 but
    // polarityOn is false.
    const int target = static_cast<int>(bits::BitClear(value, kPolarityBit));
    return {rowOrNone(target, kLoopRows), static_cast<int>(bits::BitTest(value, kPolarityBit)), target != 0};
}

void storeAudio(Byte* record, int n, int kind, int row)
{
    if (n < 0 || n >= kAudioFunctions || row < 0)
        return;
    Byte& value = record[kAudioByte + n];
    if (kind == 0) {
        // The whole byte is replaced, so the polarity chosen earlier does not survive a new loop.
        if (row < kLoopRows)
            value = static_cast<Byte>(row);
    } else if (row < 2) {
        value = withBit(value, kPolarityBit, row != 0);
    }
}

MidiRows midiRows(const Byte* record, int r)
{
    using namespace layout;
    const Byte* m = record + messageByte(r);
    const Byte k = m[kMessageChannel];
    const bool off2 = bits::BitTest(k, kValue2OffBit);
    const bool off3 = bits::BitTest(k, kValue3OffBit);
    // The channel is bits 0-3: free bits from data (kSwitchMessageFreeBits) would otherwise give a
    // row outside the list.
    return {rowOrNone(m[kMessageType], kColumnRows[0]), k & kChannelMask,
            rowOrNone(m[kSwitchMessageValue1], kValueRows),
            off2 ? kOffRow : rowOrNone(m[kSwitchMessageValue2], kValueRows),
            off3 ? kOffRow : rowOrNone(m[kSwitchMessageValue3], kValueRows)};
}

// Returns false with the record untouched for a bad cell or row, including -1 for no selection.
// Choosing the same type again still resets the message.
bool storeMidi(Byte* record, int r, int c, int row)
{
    if (r < 0 || r >= kMessages || c < 0 || c >= kColumns || row < 0 || row >= kColumnRows[c])
        return false;
    using namespace layout;
    Byte* m = record + messageByte(r);
    Byte& channel = m[kMessageChannel];
    const Byte v = static_cast<Byte>(row);
    switch (c) {
    case 0:
        // Channel 1, both OFF flags and the free bits cleared, the values 0; +5 to +7 untouched.
        m[kMessageType] = v;
        channel = m[kSwitchMessageValue1] = m[kSwitchMessageValue2] = m[kSwitchMessageValue3] = 0;
        break;
    case 1:
        // The row is at most 15, so it fills bits 0-3 only.
        channel = static_cast<Byte>(v | bits::NibbleHCapture(channel));
        break;
    case 2:
        m[kSwitchMessageValue1] = v;
        break;
    default: {
        const bool value2 = c == 3;
        const bool off = row == kOffRow;
        // OFF lives in the channel byte's flag, with the value byte set to 0; choosing a number
        // clears the flag again.
        m[value2 ? kSwitchMessageValue2 : kSwitchMessageValue3] = off ? Byte{0} : v;
        channel = withBit(channel, value2 ? kValue2OffBit : kValue3OffBit, off);
        break;
    }
    }
    return true;
}

// The first row's text tells the current numbering, so a list that already matches gives no edit
// and repeated calls do not shift it twice.
std::optional<RowEdit> renumberEdit(const QString& firstValue1Text, bool wantOneBased)
{
    if (wantOneBased && firstValue1Text == QLatin1String("000"))
        return RowEdit{0, kValueRows - 1, QStringLiteral("128")};
    if (!wantOneBased && firstValue1Text == QLatin1String("001"))
        return RowEdit{kValueRows - 1, 0, QStringLiteral("000")};
    return std::nullopt;
}

void applyEdit(QStringList& rows, const RowEdit& edit)
{
    if (edit.removeRow < 0 || edit.removeRow >= rows.size() || edit.insertRow < 0 || edit.insertRow >= rows.size())
        return;
    // insertRow counts after the removal. Both edits therefore leave the extra last row of the
    // longer lists in its place.
    rows.removeAt(edit.removeRow);
    rows.insert(edit.insertRow, edit.text);
}

GridRowLook gridRowLook(int switchType, int messageType)
{
    const bool onOff = switchType >= layout::kSwitchIa && switchType <= layout::kSwitchPageDownMute;
    // Types outside the table are clamped: 7 reads as NOTE, -1 as NONE.
    const LookRow& row = (onOff ? kOnOff : kSingleValue)[messageType < 0 ? 0 : messageType > 3 ? 3 : messageType];
    GridRowLook look;
    for (int i = 0; i < 4; ++i)
        look.enabled[i] = row.enabled[i];
    for (int i = 0; i < 3; ++i)
        look.values[i] = QString::fromLatin1(row.values[i]);
    return look;
}

} // namespace swpage

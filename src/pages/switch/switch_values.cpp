/*
 * Builds the text lists behind the SWITCH page boxes and converts between a switch record's bytes
 * and list rows. A box's row number is the stored value itself or selects bits in the parameter
 * byte, so the order of texts in a list is part of the record format. mainRows and storeMain are
 * the two directions of that mapping, and both read the parameter byte according to the type byte.
 * typeConfig supplies the lists and enabled states that belong to the same type, so the three must
 * agree on what a row means. The fixed lists are built on first use and handed out by reference.
 */
#include "pages/switch/switch_values.h"

#include <algorithm>

#include "core/bits.h"

namespace swpage {

namespace {

QStringList fromTexts(std::initializer_list<const char*> texts)
{
    QStringList rows;
    for (const char* text : texts)
        rows << QString::fromLatin1(text);
    return rows;
}

// Pads with zeros to at least three digits, so 7 gives "007".
QString threeDigits(int n) { return QStringLiteral("%1").arg(n, 3, 10, QChar('0')); }

const QStringList& noneRow()
{
    static const QStringList rows = fromTexts({"   NONE"});
    return rows;
}

} // namespace

const QStringList& typeRows()
{
    static const QStringList rows =
        fromTexts({"   OFF", "  PRESET", "    IA", "   TAP", "PAGE+/MUTE", "PAGE-/MUTE", "PAGE+/SAVE", "PAGE-/SAVE",
                   "  BANK+", "  BANK-", "  VOL.A+", "  VOL.A-", "  VOL.B+", "  VOL.B-", "   BPM+", "   BPM-"});
    return rows;
}

const QStringList& ledRows()
{
    static const QStringList rows = fromTexts({"   NONE", "   BLUE", "   RED", "  PURPLE"});
    return rows;
}

const QStringList& presetSlotRows()
{
    static const QStringList rows = [] {
        QStringList all;
        for (int i = 1; i <= 5; ++i)
            all << QStringLiteral(" PRESET %1").arg(i);
        return all;
    }();
    return rows;
}

const QStringList& changeRows()
{
    static const QStringList rows = fromTexts({"LINK/PRESET", "CLR/PRESET", "N.C/PRESET"});
    return rows;
}

const QStringList& groupRows()
{
    static const QStringList rows = fromTexts({" NO GROUP", " GROUP 1", " GROUP 2", " GROUP 3"});
    return rows;
}

const QStringList& genericMidiInRows()
{
    static const QStringList rows = fromTexts({"   NONE", "  CC#000"});
    return rows;
}

const QStringList& loopRows()
{
    // The row is the target value, so " NULL" has to stay at row 7, the value of kLoopNull, and
    // the list has to keep kLoopRows entries.
    static const QStringList rows =
        fromTexts({" NONE", " LOOP1", " LOOP2", " LOOP3", " LOOP4", " LOOP5", " LOOP6", " NULL", "LOOP-VL", " OUT.L",
                   " OUT.R", " IN.BUF", "MOV.BUF", " VOL.A", " VOL.B", " FN.SW1", " FN.SW2"});
    return rows;
}

const QStringList& polarityRows()
{
    static const QStringList rows = fromTexts({"NORMAL", "REVERSE"});
    return rows;
}

const QStringList& messageTypeRows()
{
    static const QStringList rows = fromTexts({"  NONE", "   PC", "   CC", "  NOTE"});
    return rows;
}

const QStringList& value1Rows()
{
    static const QStringList rows = [] {
        QStringList all;
        for (int i = 0; i <= 127; ++i)
            all << threeDigits(i);
        return all;
    }();
    return rows;
}

const QStringList& value23Rows()
{
    // "OFF" lands at row 128, right behind "127", which is the row kOffRow names.
    static const QStringList rows = value1Rows() + QStringList{QStringLiteral("OFF")};
    return rows;
}

const QStringList& genericRows(int box)
{
    static const QStringList empty;
    switch (box) {
    case kType:
        return typeRows();
    case kLed:
        return ledRows();
    case kThird:
        return presetSlotRows();
    case kChange:
        return changeRows();
    case kGroup:
        return groupRows();
    case kMidiIn:
        return genericMidiInRows();
    default:
        break;
    }
    if (box >= 6 && box < 10)
        return loopRows();
    if (box >= 10 && box < 14)
        return polarityRows();
    // Four messages of five columns follow from box 14, so the remainder is the column. Box 22
    // gives 8 % 5 = 3, the value 2 column, which shares its list with value 3.
    if (box >= 14 && box < kBoxes) {
        switch ((box - 14) % 5) {
        case 0:
            return messageTypeRows();
        case 1:
            return channelRows();
        case 2:
            return value1Rows();
        default:
            return value23Rows();
        }
    }
    return empty;
}

QStringList midiInRows(int record)
{
    return {QStringLiteral("   NONE"), QStringLiteral("  CC #") + threeDigits(record + layout::kSwitchMidiInFirstCc)};
}

MainRows mainRows(const Byte* record)
{
    using namespace layout;
    const int type = record[kSwitchTypeByte];
    const int byte1 = record[kSwitchParameterByte];
    // The last four rows start at 0, so a type that doesn't use them shows the first row of its
    // list, "   NONE" in typeConfig, rather than no selection.
    MainRows rows{rowOrNone(type, kSwitchTypes), rowOrNone(record[kSwitchLedByte], 4), 0, 0, 0, 0};
    if (type == kSwitchPreset) {
        // The slot is stored from zero: byte 0 shows " PRESET 1", byte 4 " PRESET 5", and 5 or
        // more shows no row.
        rows.third = rowOrNone(byte1, 5);
    } else if (type == kSwitchIa) {
        rows.third = static_cast<int>(bits::BitTest(byte1, kSwitchMomentaryBit));
        // The no-change bit wins if both bits are set, so such a record shows "N.C/PRESET".
        rows.change = bits::BitTest(byte1, kSwitchNoChangeBit) ? 2 : bits::BitTest(byte1, kSwitchClearBit) ? 1 : 0;
        // The two bits form a number from 0 to 3: high set and low clear gives 2, " GROUP 2".
        rows.group =
            static_cast<int>(2 * bits::BitTest(byte1, kSwitchGroupHighBit) + bits::BitTest(byte1, kSwitchGroupLowBit));
        rows.midiIn = rowOrNone(record[kSwitchMidiInByte], 2);
    }
    return rows;
}

bool storeMain(Byte* record, int n, int row)
{
    using namespace layout;
    if (row < 0)
        return false;
    const Byte v = static_cast<Byte>(row);
    const int type = record[kSwitchTypeByte];
    Byte& parameter = record[kSwitchParameterByte];
    switch (n) {
    case kType:
        record[kSwitchTypeByte] = v;
        // The parameter bits mean something else under another type, so a type store zeroes
        // everything from the parameter byte up to the title, which survives. This happens even
        // when the same type is picked again, and the true result tells the caller that other
        // boxes have changed too.
        std::fill(record + kSwitchParameterByte, record + kTitleByte, Byte{0});
        return true;
    case kLed:
        record[kSwitchLedByte] = v;
        break;
    case kThird:
        if (type == kSwitchPreset)
            parameter = v;
        else if (type == kSwitchIa)
            parameter = withBit(parameter, kSwitchMomentaryBit, v != 0);
        break;
    case kChange:
        if (type != kSwitchIa)
            break;
        // Both bits are written on each pick, so at most one stays set and row 0 clears both.
        parameter = withBit(parameter, kSwitchClearBit, v == 1);
        parameter = withBit(parameter, kSwitchNoChangeBit, v >= 2);
        break;
    case kGroup:
        if (type != kSwitchIa)
            break;
        // The inverse of the sum in mainRows: row 1 sets the low bit, row 2 the high bit, row 3
        // both.
        parameter = withBit(parameter, kSwitchGroupLowBit, v == 1 || v >= 3);
        parameter = withBit(parameter, kSwitchGroupHighBit, v >= 2);
        break;
    default:
        record[kSwitchMidiInByte] = v;
        break;
    }
    return false;
}

// Starts from the configuration TAP uses and lets each case override only what differs; a type
// without a case returns it unchanged.
TypeConfig typeConfig(int type, int record)
{
    using A = Applies;
    const QString switchFunc = QStringLiteral("SWITCH.FUNC");
    const QStringList& none = noneRow();
    // TAP and every type without a column of its own.
    TypeConfig config{
        switchFunc, {A::Yes, A::No, A::No, A::No, A::No}, {none, none, none, none}, A::No, A::No, A::No, A::Yes, A::Yes,
        A::Keep};
    switch (type) {
    case layout::kSwitchOff:
        config.main = {A::No, A::No, A::No, A::No, A::No};
        config.midiRows = config.midiType = config.midiOthers = A::No;
        break;
    case layout::kSwitchPreset:
        config.thirdCaption = QStringLiteral("PRESET #");
        config.main = {A::Yes, A::Yes, A::No, A::No, A::No};
        config.lists[0] = presetSlotRows();
        break;
    case layout::kSwitchIa:
        config.main = {A::Yes, A::Yes, A::Yes, A::Yes, A::Yes};
        // The order must match the lists field: third row, CHANGE, GROUP, MIDI IN. Row 1 of the
        // first list is " MOMENTARY", matching the bit storeMain sets for a nonzero row.
        config.lists = {fromTexts({"  LATCHED", " MOMENTARY"}), changeRows(), groupRows(), midiInRows(record)};
        config.audioRows = config.audioLoop = A::Yes;
        // POLARITY is left alone because its enabled state follows each function's target, as
        // audioRows reports it, and not the switch type.
        config.audioPolarity = A::Keep;
        break;
    case layout::kSwitchPageUpMute:
    case layout::kSwitchPageDownMute:
        config.audioRows = config.audioLoop = A::Yes;
        config.audioPolarity = A::Keep;
        break;
    default:
        break;
    }
    return config;
}

} // namespace swpage

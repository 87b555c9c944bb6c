#include "pages/songset/songset_values.h"

#include "core/record_values.h"
#include "pages/preset/preset_values.h"

namespace songset {

namespace {

QString number(int value, int digits) { return QStringLiteral("%1").arg(value, digits, 10, QChar('0')); }

QString titleOrBlanks(const Byte* titleBytes)
{
    return titleBytes ? values::titleRowText(titleBytes) : QString(values::kTitleBytes, QChar(' '));
}

} // namespace

int slotPreset(const Byte* song, int k) { return values::twoByteValue(song + 4 * k); }
int slotTempo(const Byte* song, int k) { return values::twoByteValue(song + 4 * k + 2); }
void storeSlotPreset(Byte* song, int k, int preset) { values::storeTwoByte(song + 4 * k, preset); }
void storeSlotTempo(Byte* song, int k, int tempo) { values::storeTwoByte(song + 4 * k + 2, tempo); }
int slotSong(const Byte* set, int m) { return values::twoByteValue(set + 2 * m); }
void storeSlotSong(Byte* set, int m, int song) { values::storeTwoByte(set + 2 * m, song); }

QString songRowText(const Byte* song, int songNumber)
{
    return QStringLiteral("      SONG ") + number(songNumber + 1, 3) + QStringLiteral("  :  ") +
           values::titleRowText(song + kSongTitleByte);
}

QString setRowText(const Byte* set, int setNumber)
{
    return QStringLiteral("       SET ") + number(setNumber + 1, 2) + QStringLiteral("  :  ") +
           values::titleRowText(set + kSetTitleByte);
}

QString presetSlotRowText(int slot, int presetNumber, const Byte* presetRecord)
{
    return QStringLiteral("   PRESET ") + QString::number(slot + 1) + QStringLiteral("  =  (P") +
           number(presetNumber + 1, 3) + QStringLiteral(") ") +
           titleOrBlanks(presetRecord ? presetRecord + preset::kTitleByte : nullptr);
}

QString songSlotRowText(int slot, int songNumber, const Byte* songRecord)
{
    return QStringLiteral("   SONG ") + number(slot + 1, 2) + QStringLiteral("  =  (S") + number(songNumber + 1, 3) +
           QStringLiteral(") ") + titleOrBlanks(songRecord ? songRecord + kSongTitleByte : nullptr);
}

} // namespace songset

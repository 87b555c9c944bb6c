/*
 * Translates between the bytes of song and set-list records and the row texts of the page. Slot
 * fields are read and written as two-byte numbers, and the four row formats are composed by one
 * shared helper. Stored numbers count from 0 and shown ones from 1. Slot indices and non-null
 * records are the caller's duty; only the title record of a slot row may be null.
 */
#include "pages/songset/songset_values.h"

#include "core/record_values.h"
#include "pages/preset/preset_values.h"

namespace songset {

namespace {

// For slot 3 the preset number starts at byte 12 and the tempo at byte 14.
int slotPresetByte(int k) { return layout::songSlotByte(k) + layout::kSongSlotPreset; }
int slotTempoByte(int k) { return layout::songSlotByte(k) + layout::kSongSlotTempo; }

// Rows are built by appending into one reserved string: the page makes over a thousand of them
// per full display, and formatted arguments cost more than the list fill itself.
void appendNumber(QString& out, int value, int digits)
{
    // Digits come out last first and are then appended in reverse: 7 with three digits becomes
    // 007. A longer number is not cut, and value must not be negative.
    char reversed[12];
    int n = 0;
    // The test stands at the end so that 0 still yields one digit.
    do {
        reversed[n++] = static_cast<char>('0' + value % 10);
        value /= 10;
    } while (value > 0 && n < 12);
    for (int i = n; i < digits; ++i)
        out += QLatin1Char('0');
    while (n > 0)
        out += QLatin1Char(reversed[--n]);
}

void appendTitle(QString& out, const Byte* titleBytes)
{
    // Twelve blanks take the place of the title, so the row keeps its width.
    if (titleBytes)
        out += values::titleRowText(titleBytes);
    else
        out += QLatin1StringView("            ");
}

QString row(QLatin1StringView head, int first, int firstDigits, QLatin1StringView middle, int second, int secondDigits,
            QLatin1StringView tail, const Byte* titleBytes)
{
    QString out;
    // Room for the longest format, a preset slot row, which takes 35 characters with a three-digit
    // number.
    out.reserve(40);
    out += head;
    appendNumber(out, first, firstDigits);
    out += middle;
    // A negative second number drops the tail as well, which is how song and set rows use this
    // helper.
    if (second >= 0) {
        appendNumber(out, second, secondDigits);
        out += tail;
    }
    appendTitle(out, titleBytes);
    return out;
}

} // namespace

int slotPreset(const Byte* song, int k) { return values::twoByteValue(song + slotPresetByte(k)); }
int slotTempo(const Byte* song, int k) { return values::twoByteValue(song + slotTempoByte(k)); }
void storeSlotPreset(Byte* song, int k, int preset) { values::storeTwoByte(song + slotPresetByte(k), preset); }
void storeSlotTempo(Byte* song, int k, int tempo) { values::storeTwoByte(song + slotTempoByte(k), tempo); }
int slotSong(const Byte* set, int m) { return values::twoByteValue(set + layout::setSlotByte(m)); }
void storeSlotSong(Byte* set, int m, int song) { values::storeTwoByte(set + layout::setSlotByte(m), song); }

QString songRowText(const Byte* song, int songNumber)
{
    return row(QLatin1StringView("      SONG "), songNumber + 1, 3, QLatin1StringView("  :  "), -1, 0, {},
               song + kSongTitleByte);
}

QString setRowText(const Byte* set, int setNumber)
{
    return row(QLatin1StringView("       SET "), setNumber + 1, 2, QLatin1StringView("  :  "), -1, 0, {},
               set + kSetTitleByte);
}

QString presetSlotRowText(int slot, int presetNumber, const Byte* presetRecord)
{
    // The null test comes before the offset is added; otherwise appendTitle would get a non-null
    // pointer and read from it.
    return row(QLatin1StringView("   PRESET "), slot + 1, 1, QLatin1StringView("  =  (P"), presetNumber + 1, 3,
               QLatin1StringView(") "), presetRecord ? presetRecord + preset::kTitleByte : nullptr);
}

QString songSlotRowText(int slot, int songNumber, const Byte* songRecord)
{
    return row(QLatin1StringView("   SONG "), slot + 1, 2, QLatin1StringView("  =  (S"), songNumber + 1, 3,
               QLatin1StringView(") "), songRecord ? songRecord + kSongTitleByte : nullptr);
}

} // namespace songset

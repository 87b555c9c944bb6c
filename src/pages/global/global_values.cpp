#include "pages/global/global_values.h"

#include <cstring>
#include <vector>

#include "core/bits.h"
#include "core/record_values.h"

namespace global {

namespace {

QString number(int value, int digits) { return QStringLiteral("%1").arg(value, digits, 10, QLatin1Char('0')); }

QStringList numbered(const char* prefix, int from, int to, int digits, const char* suffix = "")
{
    QStringList rows;
    rows.reserve(to - from + 1);
    for (int k = from; k <= to; ++k)
        rows << QString::fromLatin1(prefix) + number(k, digits) + QString::fromLatin1(suffix);
    return rows;
}

QStringList fixed(std::initializer_list<const char*> texts)
{
    QStringList rows;
    for (const char* text : texts)
        rows << QString::fromLatin1(text);
    return rows;
}

// Every list but MAXIMUM BANK's, built once: the texts never change.
std::array<QStringList, kSettings> buildLists()
{
    const QStringList channels = numbered("      ", 1, 16, 2);
    const QStringList values = numbered("     ", 0, 127, 3);
    const QStringList withOff = values + fixed({"     OFF"});
    const QStringList monoStereo = fixed({"     MONO", "    STEREO"});
    const QStringList funcSwitch = fixed({"   LATCHED", "  MOMENTARY", "  TEMPO SYNC"});
    const QStringList clock = fixed({"      OFF", "      ON"});

    std::array<QStringList, kSettings> lists;
    lists[0] = fixed({"       0", "       1"});
    lists[1] = channels + fixed({"     OFF"});
    lists[2] = fixed({"     OUT", "     THRU"});
    lists[3] = clock;
    lists[4] = clock;
    lists[5] = fixed({"    PEDAL", "    SWITCH"});
    lists[6] = channels;
    lists[7] = withOff;
    lists[8] = values;
    lists[9] = values;
    lists[10] = numbered("    ", 0, 20, 2, " ms");
    lists[11] = channels;
    lists[12] = withOff;
    lists[13] = withOff;
    lists[14] = withOff;
    lists[15] = fixed({"     OFF", " VOLUME SEND", " L/R OUTPUTS"});
    lists[16] = monoStereo;
    lists[17] = monoStereo;
    lists[18] = monoStereo;
    lists[19] = funcSwitch;
    lists[20] = funcSwitch;
    lists[21] = fixed({" VOLUME SEND", "VOLUME RETURN", " OUTPUT.RIGHT"});
    lists[22] = fixed({"  SND & RTN", "     SND"});
    lists[23] = fixed({"    PRESET", "     SONG"}) + numbered("    SET ", 1, 60, 2);
    lists[24] = fixed({"     NONE", "GLOBAL PRESET", "  LAST PAGE"});
    lists[25] = fixed({"       3", "       4", "       5"});
    lists[26] = numbered("       ", 1, 6, 1);
    lists[28] = fixed({"     OFF"}) + channels;
    lists[29] = numbered("    ", 0, 50, 2, " ms");
    lists[30] = fixed({"  EACH PAGE", "   PAGE.1"});
    return lists;
}

const std::array<QStringList, kSettings>& lists()
{
    static const std::array<QStringList, kSettings> all = buildLists();
    return all;
}

// One MAXIMUM BANK list per distinct length, built on first use.
const QStringList& bankRows(int perBank)
{
    static std::vector<QStringList> byLength(640 + 1);
    const int last = bankLastRow(perBank);
    QStringList& rows = byLength[last];
    if (rows.isEmpty())
        rows = numbered("     ", 1, last + 1, 3);
    return rows;
}

bool inList(int row, int n, int perBank) { return row >= 0 && row < settingRowCount(n, perBank); }
int plainRow(int value, int n) { return inList(value, n, 0) ? value : -1; }

// A value with an OFF flag: OFF shows as row 128 while the value byte is 0; a flagged value
// byte other than 0 is on no row.
int flaggedRow(int value, bool off)
{
    if (off)
        return value == 0 ? kOffRow : -1;
    return value;
}

struct FlagBit {
    int byte;
    int bit;
};

FlagBit offFlag(int n)
{
    if (n == 7)
        return {6, 4};
    return {11, n - 8}; // 12, 13, 14: bits 4, 5, 6 of byte 11
}

} // namespace

int bankLastRow(int perBank)
{
    if (perBank <= 0)
        perBank = 3;
    return 639 / perBank;
}

int bankRow(const Byte* g) { return values::twoByteValue(g + 31); }

bool clampBank(Byte* g)
{
    if (g[29] == 0)
        return false;
    const int last = bankLastRow(g[29]);
    if (bankRow(g) <= last)
        return false;
    values::storeTwoByte(g + 31, last);
    return true;
}

const QStringList& settingRows(int n, int perBank)
{
    static const QStringList none;
    if (n == kBankSetting)
        return bankRows(perBank);
    if (n < 0 || n >= kSettings)
        return none;
    return lists()[n];
}

int settingRowCount(int n, int perBank)
{
    if (n == kBankSetting)
        return bankLastRow(perBank) + 1;
    return static_cast<int>(settingRows(n, perBank).size());
}

std::array<int, kSettings> displayRows(const Byte* g)
{
    std::array<int, kSettings> rows{};
    for (int n = 0; n <= 5; ++n)
        rows[n] = plainRow(g[n], n);
    rows[6] = g[6] & 15;
    rows[7] = flaggedRow(g[7], bits::BitTest(g[6], 4) == 1);
    for (int n = 8; n <= 10; ++n)
        rows[n] = plainRow(g[n], n);
    rows[11] = g[11] & 15;
    for (int n = 12; n <= 14; ++n)
        rows[n] = flaggedRow(g[n], bits::BitTest(g[11], n - 8) == 1);
    rows[28] = plainRow(g[15], 28);
    rows[29] = plainRow(g[16], 29);
    for (int n = 15; n <= 22; ++n)
        rows[n] = plainRow(g[n + 3], n);
    rows[23] = plainRow(g[27], 23);
    rows[24] = plainRow(g[28], 24);
    rows[25] = plainRow(g[29] - 3, 25);
    rows[26] = plainRow(g[30], 26);
    rows[27] = inList(bankRow(g), kBankSetting, g[29]) ? bankRow(g) : -1;
    rows[30] = plainRow(g[33], 30);
    return rows;
}

bool storeSetting(Byte* g, int n, int row)
{
    if (n < 0 || n >= kSettings || !inList(row, n, g[29]))
        return false;
    const auto byte = [](int value) { return static_cast<Byte>(value); };
    switch (n) {
    case 0:
    case 1:
    case 2:
    case 3:
    case 4:
    case 5:
    case 8:
    case 9:
    case 10:
        g[n] = byte(row);
        break;
    case 6:
    case 11:
        g[n] = byte(row + bits::NibbleHCapture(g[n]));
        break;
    case 7:
    case 12:
    case 13:
    case 14: {
        const FlagBit flag = offFlag(n);
        if (row > 127) {
            g[flag.byte] = byte(bits::BitSet(g[flag.byte], flag.bit));
            g[n] = byte(row - kOffRow);
        } else {
            g[flag.byte] = byte(bits::BitClear(g[flag.byte], flag.bit));
            g[n] = byte(row);
        }
        break;
    }
    case 15:
    case 16:
    case 17:
    case 18:
    case 19:
    case 20:
    case 21:
    case 22:
        g[n + 3] = byte(row);
        break;
    case 23:
    case 24:
    case 26:
        g[n + 4] = byte(row);
        break;
    case kPerBankSetting:
        g[29] = byte(row + 3);
        clampBank(g);
        break;
    case kBankSetting:
        values::storeTwoByte(g + 31, row);
        break;
    case 28:
    case 29:
        g[n - 13] = byte(row);
        break;
    case 30:
        g[33] = byte(row);
        break;
    }
    return true;
}

const QStringList& presetCopyRows()
{
    static const QStringList rows = numbered("PRESET ", 1, kPresets, 3);
    return rows;
}

QStringList toRows(int from)
{
    if (from < 0 || from >= kPresets)
        return {};
    return presetCopyRows().mid(from);
}

const QStringList& areaRows()
{
    static const QStringList rows = fixed({"   ALL", "  AUDIO", "  MIDI", "  TITLE"});
    return rows;
}

const QStringList& songCopyRows()
{
    static const QStringList rows = numbered(" SONG ", 1, kSongs, 3);
    return rows;
}

const QStringList& setCopyRows()
{
    static const QStringList rows = numbered("  SET ", 1, kSets, 2);
    return rows;
}

const QStringList& copyRows(int k)
{
    static const QStringList none;
    switch (k) {
    case 0:
    case 2:
    case 3:
        return presetCopyRows();
    case 1:
        return areaRows();
    case 4:
    case 5:
        return songCopyRows();
    case 6:
    case 7:
        return setCopyRows();
    default:
        return none;
    }
}

ByteRange presetArea(int areaRow)
{
    switch (areaRow) {
    case 0:
        return {0, 127};
    case 1:
        return {0, 41};
    case 2:
        return {42, 111};
    default:
        return {112, 127};
    }
}

void copyRecords(Byte* base, int stride, int source, int first, int last, ByteRange range)
{
    const Byte* from = base + static_cast<std::ptrdiff_t>(source) * stride + range.first;
    const size_t count = static_cast<size_t>(range.last - range.first + 1);
    for (int i = first; i <= last; ++i) {
        if (i != source)
            std::memcpy(base + static_cast<std::ptrdiff_t>(i) * stride + range.first, from, count);
    }
}

bool presetCopyValid(int source, int area, int from, int to)
{
    const auto preset = [](int row) { return row >= 0 && row < kPresets; };
    return preset(source) && area >= 0 && area < static_cast<int>(areaRows().size()) && preset(from) && to >= 0 &&
           from + to < kPresets;
}

} // namespace global

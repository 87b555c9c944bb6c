/*
 * Translates between the bytes of the global settings record and the rows of the page's option
 * lists, and does the byte copying for the copy panel. One constant table, kRows, gives each
 * setting its byte, coding and list; displayRows reads through it and storeSetting writes through
 * it, so both directions must agree on each coding. The record comes in as a pointer and is
 * changed in place; the only state kept here is the option lists, built on first use. The MAXIMUM
 * BANK list depends on the presets-per-bank byte, so storing that setting also clamps the stored
 * bank.
 */
#include "pages/global/global_values.h"

#include <cstring>
#include <vector>

#include "core/bits.h"
#include "core/record_values.h"

namespace global {

namespace {

QString number(int value, int digits) { return QStringLiteral("%1").arg(value, digits, 10, QLatin1Char('0')); }

// Both ends are included: from 1 to 16 gives 16 rows, and row 0 carries the number from. A plain
// store of a channel row therefore writes 0 for channel 1.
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

// The option lists, in the row order the stores assume.
QStringList channelRows() { return numbered("      ", 1, 16, 2); }
// Row and value are the same number here, 0 to 127, so a plain store needs no conversion.
QStringList valueRows() { return numbered("     ", 0, 127, 3); }
QStringList monoStereoRows() { return fixed({"     MONO", "    STEREO"}); }
QStringList funcSwitchRows() { return fixed({"   LATCHED", "  MOMENTARY", "  TEMPO SYNC"}); }
QStringList clockRows() { return fixed({"      OFF", "      ON"}); }

QStringList pcOffsetRows() { return fixed({"       0", "       1"}); }
// OFF comes after the 16 channels, so it is row 16 and byte value 16; in pauseChannelRows it comes
// first and is row 0.
QStringList midiInRows() { return channelRows() + fixed({"     OFF"}); }
QStringList outThruRows() { return fixed({"     OUT", "     THRU"}); }
QStringList sourceRows() { return fixed({"    PEDAL", "    SWITCH"}); }
// The values take rows 0 to 127, which puts OFF on row 128, the number that kOffRow and
// storeSetting count on.
QStringList valueOrOffRows() { return valueRows() + fixed({"     OFF"}); }
QStringList rateRows() { return numbered("    ", 0, 20, 2, " ms"); }
QStringList clicklessRows() { return fixed({"     OFF", " VOLUME SEND", " L/R OUTPUTS"}); }
QStringList isoSourceRows() { return fixed({" VOLUME SEND", "VOLUME RETURN", " OUTPUT.RIGHT"}); }
QStringList parallelRows() { return fixed({"  SND & RTN", "     SND"}); }
// Row 0 is PRESET, row 1 is SONG and set list k is row k + 1, so SET 60 is stored as 61.
QStringList operateModeRows() { return fixed({"    PRESET", "     SONG"}) + numbered("    SET ", 1, 60, 2); }
QStringList secondPressRows() { return fixed({"     NONE", "GLOBAL PRESET", "  LAST PAGE"}); }
QStringList perBankRows() { return fixed({"       3", "       4", "       5"}); }
QStringList maxPageRows() { return numbered("       ", 1, 6, 1); }
QStringList pauseChannelRows() { return fixed({"     OFF"}) + channelRows(); }
QStringList pauseTimeRows() { return numbered("    ", 0, 50, 2, " ms"); }
QStringList extSwitchRows() { return fixed({"  EACH PAGE", "   PAGE.1"}); }

// How a setting's row lies in the record.
enum class Coding {
    Plain,     // the row in its byte
    LowNibble, // the row in bits 0-3 of its byte; bits 4-7 kept
    Flagged,   // the row in its byte; OFF (row 128) sets a flag bit elsewhere and stores 0
    Offset,    // the row + offset in its byte
    TwoByte,   // the row in its byte and the next, high 7 bits first
};

using List = QStringList (*)();

// The helpers below fill the members a coding does not use with 0, so flagByte, flagBit and offset
// mean something only under the coding that needs them.
struct Setting {
    int byte;
    Coding coding;
    List list;    // null: MAXIMUM BANK's, which byte 29 builds
    int flagByte; // Flagged: where the OFF flag lies
    int flagBit;
    int offset; // Offset: the value row 0 stores
};

constexpr Setting plain(int byte, List list) { return {byte, Coding::Plain, list, 0, 0, 0}; }
constexpr Setting lowNibble(int byte, List list) { return {byte, Coding::LowNibble, list, 0, 0, 0}; }
constexpr Setting flagged(int byte, int flagByte, int flagBit, List list)
{
    return {byte, Coding::Flagged, list, flagByte, flagBit, 0};
}
constexpr Setting offset(int byte, int first, List list) { return {byte, Coding::Offset, list, 0, 0, first}; }
constexpr Setting twoByte(int byte) { return {byte, Coding::TwoByte, nullptr, 0, 0, 0}; }

using namespace layout;

// Setting n is row n, in the order of the page's registry.
constexpr Setting kRows[] = {
    /*  0 */ plain(kGlobalPcOffsetByte, pcOffsetRows),
    /*  1 */ plain(kGlobalMidiInChannelByte, midiInRows),
    /*  2 */ plain(kGlobalMidiOutThruByte, outThruRows),
    /*  3 */ plain(kGlobalClockTxByte, clockRows),
    /*  4 */ plain(kGlobalClockRxByte, clockRows),
    /*  5 */ plain(kGlobalXpdlSourceByte, sourceRows),
    /*  6 */ lowNibble(kGlobalXpdlChannelByte, channelRows),
    /*  7 */ flagged(kGlobalXpdlNumberByte, kGlobalXpdlChannelByte, kGlobalXpdlNumberOffBit, valueOrOffRows),
    /*  8 */ plain(kGlobalXpdlMaxByte, valueRows),
    /*  9 */ plain(kGlobalXpdlMinByte, valueRows),
    /* 10 */ plain(kGlobalXpdlRateByte, rateRows),
    /* 11 */ lowNibble(kGlobalTempoChannelByte, channelRows),
    /* 12 */ flagged(kGlobalTempoNumberByte, kGlobalTempoChannelByte, kGlobalTempoNumberOffBit, valueOrOffRows),
    /* 13 */ flagged(kGlobalTempoOnValueByte, kGlobalTempoChannelByte, kGlobalTempoOnValueOffBit, valueOrOffRows),
    /* 14 */ flagged(kGlobalTempoOffValueByte, kGlobalTempoChannelByte, kGlobalTempoOffValueOffBit, valueOrOffRows),
    /* 15 */ plain(kGlobalClicklessByte, clicklessRows),
    /* 16 */ plain(kGlobalLoop5ReturnByte, monoStereoRows),
    /* 17 */ plain(kGlobalLoop6ReturnByte, monoStereoRows),
    /* 18 */ plain(kGlobalLoop6SendByte, monoStereoRows),
    /* 19 */ plain(kGlobalFuncSwitch1Byte, funcSwitchRows),
    /* 20 */ plain(kGlobalFuncSwitch2Byte, funcSwitchRows),
    /* 21 */ plain(kGlobalIsoSourceByte, isoSourceRows),
    /* 22 */ plain(kGlobalParallelControlByte, parallelRows),
    /* 23 */ plain(kGlobalOperateModeByte, operateModeRows),
    /* 24 */ plain(kGlobalSecondPressByte, secondPressRows),
    /* 25 */ offset(kGlobalPerBankByte, kGlobalPerBankFirst, perBankRows),
    /* 26 */ plain(kGlobalMaxPageByte, maxPageRows),
    /* 27 */ twoByte(kGlobalMaxBankHighByte),
    /* 28 */ plain(kGlobalPauseChannelByte, pauseChannelRows),
    /* 29 */ plain(kGlobalPauseTimeByte, pauseTimeRows),
    /* 30 */ plain(kGlobalExtSwitchByte, extSwitchRows),
};
// The array takes its size from its entries, so a row added or dropped without changing
// kSettingCount stops the build here.
static_assert(std::size(kRows) == kSettingCount);
// These two settings are also addressed by number, so a reordering that moved them must fail to
// compile.
static_assert(kRows[kBankSetting].coding == Coding::TwoByte && kRows[kPerBankSetting].byte == kGlobalPerBankByte);
// The settings the enable rules read.
static_assert(kRows[kXpdlSource].byte == kGlobalXpdlSourceByte &&
              kRows[kPauseChannel].byte == kGlobalPauseChannelByte && kRows[kPauseTime].byte == kGlobalPauseTimeByte);

// Every list but MAXIMUM BANK's, built once: the texts never change.
const std::array<QStringList, kSettingCount>& lists()
{
    // The slot of MAXIMUM BANK stays an empty list; settingRows tests for the null list pointer
    // first and does not return that slot.
    static const std::array<QStringList, kSettingCount> all = [] {
        std::array<QStringList, kSettingCount> built;
        for (int n = 0; n < kSettingCount; ++n)
            if (kRows[n].list)
                built[n] = kRows[n].list();
        return built;
    }();
    return all;
}

// One MAXIMUM BANK list per distinct length, built on first use.
const QStringList& bankRows(int perBank)
{
    // Indexed by the last row, which is at most 639 (one preset per bank). The vector is never
    // resized, so references handed out earlier stay valid while lists of other lengths are added.
    static std::vector<QStringList> byLength(640 + 1);
    const int last = bankLastRow(perBank);
    QStringList& rows = byLength[last];
    if (rows.isEmpty())
        rows = numbered("     ", 1, last + 1, 3);
    return rows;
}

int perBankOf(const Byte* g) { return g[kGlobalPerBankByte]; }

// A negative row, such as the -1 of a combo box without a selection, fails just like a row past
// the end.
bool inList(int row, int n, int perBank) { return row >= 0 && row < settingRowCount(n, perBank); }
int listedRow(int row, int n, const Byte* g) { return inList(row, n, perBankOf(g)) ? row : -1; }

// A value with an OFF flag: OFF shows as row 128 while the value byte is 0; a flagged value
// byte other than 0 is on no row.
int flaggedRow(int value, bool off)
{
    if (off)
        return value == 0 ? kOffRow : -1;
    return value;
}

int shownRow(const Byte* g, int n)
{
    const Setting& s = kRows[n];
    switch (s.coding) {
    case Coding::Plain:
        return listedRow(g[s.byte], n, g);
    case Coding::LowNibble:
        // Four bits give 0 to 15 and the channel list has 16 rows, so no list test is needed here.
        return g[s.byte] & kChannelMask;
    case Coding::Flagged:
        return flaggedRow(g[s.byte], bits::BitTest(g[s.flagByte], s.flagBit) == 1);
    case Coding::Offset:
        // A byte below the offset goes negative and shows as -1: with an offset of 3, byte 5 is
        // row 2 and byte 2 is on no row.
        return listedRow(g[s.byte] - s.offset, n, g);
    case Coding::TwoByte:
        // The limit comes from byte 29 of the same record: a stored 200 is on a row with 3 presets
        // per bank (last row 213) but on none with 5 (last row 127).
        return listedRow(values::twoByteValue(g + s.byte), n, g);
    }
    return -1;
}

} // namespace

int bankLastRow(int perBank)
{
    if (perBank <= 0)
        perBank = 3;
    // Integer division gives the bank that holds preset row 639: 639 / 3 = 213, so 214 banks, and
    // 639 / 4 = 159, so 160. Zero has to be replaced before this point, as dividing by it is
    // undefined.
    return 639 / perBank;
}

int bankRow(const Byte* g) { return values::twoByteValue(g + kRows[kBankSetting].byte); }

bool clampBank(Byte* g)
{
    if (perBankOf(g) == 0)
        return false;
    const int last = bankLastRow(perBankOf(g));
    if (bankRow(g) <= last)
        return false;
    // With 4 presets per bank a stored 213 becomes 159, written as high byte 1 and low byte 31 (1
    // x 128 + 31).
    values::storeTwoByte(g + kRows[kBankSetting].byte, last);
    return true;
}

// The returned references point to static lists, so they can be kept without copying. A number
// outside the table gets an empty list.
const QStringList& settingRows(int n, int perBank)
{
    static const QStringList none;
    if (n < 0 || n >= kSettingCount)
        return none;
    if (!kRows[n].list)
        return bankRows(perBank);
    return lists()[n];
}

// For MAXIMUM BANK the count is computed, so checking a row does not build the list. A bad n falls
// through to the empty list and gives 0.
int settingRowCount(int n, int perBank)
{
    if (n >= 0 && n < kSettingCount && !kRows[n].list)
        return bankLastRow(perBank) + 1;
    return static_cast<int>(settingRows(n, perBank).size());
}

std::array<int, kSettingCount> displayRows(const Byte* g)
{
    std::array<int, kSettingCount> rows{};
    for (int n = 0; n < kSettingCount; ++n)
        rows[n] = shownRow(g, n);
    return rows;
}

// The tests come before any write, so a refused call leaves the record untouched. The row is
// tested against the presets per bank stored at that moment.
bool storeSetting(Byte* g, int n, int row)
{
    if (n < 0 || n >= kSettingCount || !inList(row, n, perBankOf(g)))
        return false;
    const auto byte = [](bits::Integer value) { return static_cast<Byte>(value); };
    const Setting& s = kRows[n];
    switch (s.coding) {
    case Coding::Plain:
        g[s.byte] = byte(row);
        break;
    case Coding::LowNibble:
        // Adding merges the two halves because the row is at most 15 and cannot carry into bit 4:
        // byte 0x53 with row 9 becomes 0x59.
        g[s.byte] = byte(row + bits::NibbleHCapture(g[s.byte]));
        break;
    case Coding::Flagged:
        // The flag byte first; its other bits stay.
        if (row > 127) {
            // Row 128 sets the flag and stores 128 - 128 = 0, the one value byte that flaggedRow
            // accepts for OFF.
            g[s.flagByte] = byte(bits::BitSet(g[s.flagByte], s.flagBit));
            g[s.byte] = byte(row - kOffRow);
        } else {
            // If the flag stayed set, a value stored after OFF would still read as OFF when it is
            // 0, and as no row otherwise.
            g[s.flagByte] = byte(bits::BitClear(g[s.flagByte], s.flagBit));
            g[s.byte] = byte(row);
        }
        break;
    case Coding::Offset:
        g[s.byte] = byte(row + s.offset);
        break;
    case Coding::TwoByte:
        values::storeTwoByte(g + s.byte, row);
        break;
    }
    // The bank stays inside the list the new presets per bank build.
    if (n == kPerBankSetting)
        clampBank(g);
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
    // The list starts at FROM itself, so a TO row is an offset and not a preset row: from = 9
    // gives 631 rows, beginning with PRESET 010.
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

// By place in the registry, 0, 2 and 3 are the preset boxes SOURCE, FROM and TO, 1 is AREA, 4 and
// 5 the song pair, 6 and 7 the set pair.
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
        return {0, layout::kPresetBytes - 1};
    case 1:
        return {layout::kPresetIaByte, layout::kPresetVolumeBByte};
    case 2:
        // The range ends on the low byte of the BPM, so both of its bytes are copied.
        return {layout::kPresetPedalByte, layout::kPresetBpmByte + layout::kLowByte};
    default:
        return {layout::kPresetTitleByte, layout::kPresetBytes - 1};
    }
}

// Nothing is checked against the size of the array, so callers must test the rows first. With
// first above last no record is written.
void copyRecords(Byte* base, int stride, int source, int first, int last, ByteRange range)
{
    const Byte* from = base + static_cast<std::ptrdiff_t>(source) * stride + range.first;
    // The range includes its last byte: 112 to 127 is 16 bytes.
    const size_t count = static_cast<size_t>(range.last - range.first + 1);
    for (int i = first; i <= last; ++i) {
        // memcpy is undefined for overlapping memory, which a record copied onto itself would be.
        if (i != source)
            std::memcpy(base + static_cast<std::ptrdiff_t>(i) * stride + range.first, from, count);
    }
}

bool presetCopyValid(int source, int area, int from, int to)
{
    const auto preset = [](int row) { return row >= 0 && row < kPresets; };
    // The sum is the last record written, since to counts from FROM: from 600 with to 39 ends at
    // 639 and passes, while to 40 is refused.
    return preset(source) && area >= 0 && area < static_cast<int>(areaRows().size()) && preset(from) && to >= 0 &&
           from + to < kPresets;
}

} // namespace global

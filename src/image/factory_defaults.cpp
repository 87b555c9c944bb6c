#include "image/factory_defaults.h"

#include <cstring>

namespace image {

namespace {

constexpr Byte kBlank = 32;
constexpr Byte kBpmGlobal = 39; // BPM low byte meaning "follow the global tempo"

// Bytes 0-47 of every preset, the global preset included: IA states (switches 1, 2 and 5
// of page 3 on), the default chain, volumes at 0 dB and the pedal settings.
constexpr Byte kPresetHead[48] = {
    0,  0,  0,  0,  19,  0,  0,  0,  0,  0, 0,  0,  //  0-11 IA states
    0,  0,  0,  0,                                  // 12-15
    0,  1,  2,  3,  10,  7,  4,  5,  27, 8, 15, 15, // 16-27 main row
    15, 15, 15, 15, 15,  15, 15, 15, 12, 9, 15, 15, // 28-39 upper row
    97, 97,                                         // 40-41 volume A, B
    0,  48, 0,  0,  127, 0,                         // 42-47 expression pedal
};

constexpr Byte kGlobalHead[34] = {
    1, 0, 0, 0, 0, 1, 16, 0, 127, 0, 10, 112, 0, 0, 0, 0,  0, // 0-16
    0, 2, 0, 0, 0, 0, 0,  2, 0,   0, 0,  1,   4, 3, 1, 31, 0, // 17-33
};

// 16-character title areas: 12 title characters right-aligned, then 4 blanks.
constexpr const char* kPresetTitle = "  Preset 000    ";
constexpr const char* kGlobalPresetTitle = "  Global PST    ";
constexpr const char* kSongTitle = "    Song 000    ";
constexpr const char* kSetTitle = "      Set 00    ";
constexpr const char* kPageTitle = "      Page.0    ";

// Copies a title pattern into a 16-byte title area and writes n, zero-padded, into the
// last `digits` characters of the 12-character title.
void writeTitle(Byte* area, const char* pattern, int n, int digits)
{
    std::memcpy(area, pattern, 16);
    for (int i = 11; i > 11 - digits; --i) {
        area[i] = static_cast<Byte>('0' + n % 10);
        n /= 10;
    }
}

// A described switch record: bytes 0-4 (type, type parameter, MIDI IN control, LED,
// audio function 1) and the eight title characters of bytes 52-59.
struct SwitchDescription {
    Byte head[5];
    char title[9];
};

constexpr SwitchDescription kPageSave = {{6, 0, 0, 3, 0}, "Pg+/Save"};

struct SwitchDefault {
    int record;
    SwitchDescription description;
};

constexpr SwitchDefault kSwitchDefaults[] = {
    {0, {{1, 0, 0, 1, 0}, " Preset1"}},
    {1, {{1, 1, 0, 1, 0}, " Preset2"}},
    {2, {{1, 2, 0, 1, 0}, " Preset3"}},
    {3, {{1, 3, 0, 1, 0}, " Preset4"}},
    {4, {{3, 0, 0, 3, 0}, "     Tap"}},
    {5, {{4, 0, 0, 3, 0}, "Pg+/Mute"}},
    {6, {{9, 0, 0, 3, 0}, "Bnk Down"}},
    {7, {{8, 0, 0, 3, 0}, "  Bnk Up"}},
    {10, {{2, 0, 0, 2, 1}, "  Loop.1"}},
    {11, {{2, 0, 0, 2, 2}, "  Loop.2"}},
    {12, {{2, 0, 0, 2, 3}, "  Loop.3"}},
    {13, {{2, 0, 0, 2, 4}, "  Loop.4"}},
    {14, {{2, 0, 0, 2, 5}, "  Loop.5"}},
    {15, kPageSave},
    {16, {{2, 0, 0, 2, 6}, "  Loop.6"}},
    {17, {{2, 0, 0, 2, 8}, "Vol.Loop"}},
    {20, {{2, 0, 0, 2, 9}, "   Out.L"}},
    {21, {{2, 0, 0, 2, 10}, "   Out.R"}},
    {22, {{2, 0, 0, 2, 15}, "  Func.1"}},
    {23, {{2, 0, 0, 2, 16}, "  Func.2"}},
    {24, {{2, 0, 0, 2, 11}, "  In.Buf"}},
    {25, kPageSave},
    {26, {{2, 0, 0, 2, 13}, "Volume.A"}},
    {27, {{2, 0, 0, 2, 14}, "Volume.B"}},
    {30, {{2, 0, 0, 2, 12}, " Mov.Buf"}},
    {31, {{11, 0, 0, 3, 0}, "VolumeA-"}},
    {32, {{10, 0, 0, 3, 0}, "VolumeA+"}},
    {33, {{13, 0, 0, 3, 0}, "VolumeB-"}},
    {34, {{12, 0, 0, 3, 0}, "VolumeB+"}},
    {35, kPageSave},
    {36, {{15, 0, 0, 3, 0}, "    Bpm-"}},
    {37, {{14, 0, 0, 3, 0}, "    Bpm+"}},
    {45, kPageSave},
    {55, kPageSave},
};

const SwitchDescription* findSwitchDescription(int record)
{
    for (const SwitchDefault& d : kSwitchDefaults)
        if (d.record == record)
            return &d.description;
    return nullptr;
}

void loadPresets(const RowsRef& area)
{
    for (int r = 0; r < kAreas[0].records; ++r) {
        Byte* p = area.row(r);
        std::memcpy(p, kPresetHead, sizeof kPresetHead);
        std::memset(p + 48, 0, 64);
        p[111] = kBpmGlobal;
        if (r == kAreas[0].lastRecord()) {
            std::memcpy(p + 112, kGlobalPresetTitle, 16);
            continue;
        }
        if (r < 128) {
            // MIDI message 1: program change r on channel 1, bank bytes off.
            p[48] = 1;
            p[49] = 48;
            p[50] = static_cast<Byte>(r);
        }
        writeTitle(p + 112, kPresetTitle, r + 1, 3);
    }
}

void loadSongs(const RowsRef& area)
{
    for (int r = 0; r < kAreas[1].records; ++r) {
        Byte* s = area.row(r);
        std::memset(s, 0, 48);
        for (int slot = 0; slot < 12; ++slot)
            s[4 * slot + 3] = kBpmGlobal;
        writeTitle(s + 48, kSongTitle, r + 1, 3);
    }
}

void loadSets(const RowsRef& area)
{
    for (int r = 0; r < kAreas[2].records; ++r) {
        Byte* s = area.row(r);
        for (int m = 0; m < 56; ++m) {
            s[2 * m] = 0;
            s[2 * m + 1] = static_cast<Byte>(m);
        }
        writeTitle(s + 112, kSetTitle, r + 1, 2);
    }
}

void loadSwitches(const RowsRef& area)
{
    for (int r = 0; r < kAreas[3].records; ++r) {
        Byte* s = area.row(r);
        std::memset(s, 0, 48);
        std::memset(s + 48, kBlank, 16);
        std::memcpy(s + 55, "Empty", 5);
        if (const SwitchDescription* d = findSwitchDescription(r)) {
            std::memcpy(s, d->head, sizeof d->head);
            std::memcpy(s + 52, d->title, 8);
        }
        if (r == 5) {
            s[4] = 64 + 9;  // OUT.L, reverse
            s[5] = 64 + 10; // OUT.R, reverse
        }
    }
}

void loadPageTitles(const RowsRef& area)
{
    for (int p = 0; p < 8; ++p)
        writeTitle(area.base + 16 * p, kPageTitle, p + 1, 1);
}

void loadGlobal(const RowsRef& area)
{
    std::memcpy(area.base, kGlobalHead, sizeof kGlobalHead);
    std::memset(area.base + sizeof kGlobalHead, 0, 128 - sizeof kGlobalHead);
}

} // namespace

void loadFactoryDefaults(const AreaSet& data)
{
    loadPresets(data[0]);
    loadSongs(data[1]);
    loadSets(data[2]);
    loadSwitches(data[3]);
    loadPageTitles(data[4]);
    loadGlobal(data[5]);
}

} // namespace image

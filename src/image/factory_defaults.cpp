#include "image/factory_defaults.h"

#include <cstring>

#include "core/record_layout.h"

namespace image {

namespace {

using namespace layout;

constexpr Byte kBlank = 32;

// Bytes 0-47 of every preset, the global preset included: IA states (switches 1, 2 and 5
// of page 3 on), the default chain, volumes at 0 dB and the pedal settings.
constexpr Byte kPresetHead[kPresetMessageByte] = {
    0,  0,  0,  0,  19,  0,  0,  0,  0,  0, 0,  0,  //  0-11 IA states
    0,  0,  0,  0,                                  // 12-15
    0,  1,  2,  3,  10,  7,  4,  5,  27, 8, 15, 15, // 16-27 main row
    15, 15, 15, 15, 15,  15, 15, 15, 12, 9, 15, 15, // 28-39 upper row
    97, 97,                                         // 40-41 volume A, B
    0,  48, 0,  0,  127, 0,                         // 42-47 expression pedal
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

constexpr SwitchDescription kPageSave = {{kSwitchPageUpSave, 0, 0, 3, 0}, "Pg+/Save"};

struct SwitchDefault {
    int record;
    SwitchDescription description;
};

constexpr SwitchDefault kSwitchDefaults[] = {
    {0, {{kSwitchPreset, 0, 0, 1, 0}, " Preset1"}},
    {1, {{kSwitchPreset, 1, 0, 1, 0}, " Preset2"}},
    {2, {{kSwitchPreset, 2, 0, 1, 0}, " Preset3"}},
    {3, {{kSwitchPreset, 3, 0, 1, 0}, " Preset4"}},
    {4, {{kSwitchTap, 0, 0, 3, 0}, "     Tap"}},
    {5, {{kSwitchPageUpMute, 0, 0, 3, 0}, "Pg+/Mute"}},
    {6, {{kSwitchBankDown, 0, 0, 3, 0}, "Bnk Down"}},
    {7, {{kSwitchBankUp, 0, 0, 3, 0}, "  Bnk Up"}},
    {10, {{kSwitchIa, 0, 0, 2, 1}, "  Loop.1"}},
    {11, {{kSwitchIa, 0, 0, 2, 2}, "  Loop.2"}},
    {12, {{kSwitchIa, 0, 0, 2, 3}, "  Loop.3"}},
    {13, {{kSwitchIa, 0, 0, 2, 4}, "  Loop.4"}},
    {14, {{kSwitchIa, 0, 0, 2, 5}, "  Loop.5"}},
    {15, kPageSave},
    {16, {{kSwitchIa, 0, 0, 2, 6}, "  Loop.6"}},
    {17, {{kSwitchIa, 0, 0, 2, 8}, "Vol.Loop"}},
    {20, {{kSwitchIa, 0, 0, 2, 9}, "   Out.L"}},
    {21, {{kSwitchIa, 0, 0, 2, 10}, "   Out.R"}},
    {22, {{kSwitchIa, 0, 0, 2, 15}, "  Func.1"}},
    {23, {{kSwitchIa, 0, 0, 2, 16}, "  Func.2"}},
    {24, {{kSwitchIa, 0, 0, 2, 11}, "  In.Buf"}},
    {25, kPageSave},
    {26, {{kSwitchIa, 0, 0, 2, 13}, "Volume.A"}},
    {27, {{kSwitchIa, 0, 0, 2, 14}, "Volume.B"}},
    {30, {{kSwitchIa, 0, 0, 2, 12}, " Mov.Buf"}},
    {31, {{kSwitchVolumeADown, 0, 0, 3, 0}, "VolumeA-"}},
    {32, {{kSwitchVolumeAUp, 0, 0, 3, 0}, "VolumeA+"}},
    {33, {{kSwitchVolumeBDown, 0, 0, 3, 0}, "VolumeB-"}},
    {34, {{kSwitchVolumeBUp, 0, 0, 3, 0}, "VolumeB+"}},
    {35, kPageSave},
    {36, {{kSwitchBpmDown, 0, 0, 3, 0}, "    Bpm-"}},
    {37, {{kSwitchBpmUp, 0, 0, 3, 0}, "    Bpm+"}},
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
    for (int r = 0; r < kAreas[kPresetArea].records; ++r) {
        Byte* p = area.row(r);
        std::memcpy(p, kPresetHead, sizeof kPresetHead);
        std::memset(p + kPresetMessageByte, 0, kPresetTitleByte - kPresetMessageByte);
        p[kPresetBpmByte + 1] = kBpmGlobal;
        if (r == kAreas[kPresetArea].lastRecord()) {
            std::memcpy(p + kPresetTitleByte, kGlobalPresetTitle, 16);
            continue;
        }
        if (r < 128) {
            // MIDI message 1: program change r on channel 1, bank bytes off.
            Byte* message = p + kPresetMessageByte;
            message[0] = 1;
            message[1] = 48;
            message[2] = static_cast<Byte>(r);
        }
        writeTitle(p + kPresetTitleByte, kPresetTitle, r + 1, 3);
    }
}

void loadSongs(const RowsRef& area)
{
    for (int r = 0; r < kAreas[kSongArea].records; ++r) {
        Byte* s = area.row(r);
        std::memset(s, 0, kSongTitleByte);
        for (int slot = 0; slot < 12; ++slot)
            s[4 * slot + 3] = kBpmGlobal;
        writeTitle(s + kSongTitleByte, kSongTitle, r + 1, 3);
    }
}

void loadSets(const RowsRef& area)
{
    for (int r = 0; r < kAreas[kSetArea].records; ++r) {
        Byte* s = area.row(r);
        for (int m = 0; m < 56; ++m) {
            s[2 * m] = 0;
            s[2 * m + 1] = static_cast<Byte>(m);
        }
        writeTitle(s + kSetTitleByte, kSetTitle, r + 1, 2);
    }
}

void loadSwitches(const RowsRef& area)
{
    for (int r = 0; r < kAreas[kSwitchArea].records; ++r) {
        Byte* s = area.row(r);
        Byte* title = s + kSwitchTitleByte;
        std::memset(s, 0, kSwitchTitleByte);
        std::memset(title, kBlank, 16);
        std::memcpy(title + 7, "Empty", 5);
        if (const SwitchDescription* d = findSwitchDescription(r)) {
            std::memcpy(s, d->head, sizeof d->head);
            std::memcpy(title + 4, d->title, 8);
        }
        if (r == 5) {
            s[kSwitchAudioByte] = 64 + 9;      // OUT.L, reverse
            s[kSwitchAudioByte + 1] = 64 + 10; // OUT.R, reverse
        }
    }
}

void loadPageTitles(const RowsRef& area)
{
    for (int p = 0; p < 8; ++p)
        writeTitle(area.base + kPageTitleStride * p, kPageTitle, p + 1, 1);
}

// Every global byte not named here is 0, the bytes no setting owns included.
void loadGlobal(const RowsRef& area)
{
    Byte* g = area.base;
    std::memset(g, 0, kAreas[kGlobalArea].recordBytes);
    g[kGlobalPcOffsetByte] = 1;                               // program changes shown 001-128
    g[kGlobalXpdlSourceByte] = 1;                             // SWITCH
    g[kGlobalXpdlChannelByte] = 1 << kGlobalXpdlNumberOffBit; // channel 01, XPDL NUMBER OFF
    g[kGlobalXpdlMaxByte] = 127;
    g[kGlobalXpdlRateByte] = 10; // 10 ms
    // Channel 01; the tempo CC's NUMBER, ON VALUE and OFF VALUE OFF.
    g[kGlobalTempoChannelByte] =
        (1 << kGlobalTempoNumberOffBit) | (1 << kGlobalTempoOnValueOffBit) | (1 << kGlobalTempoOffValueOffBit);
    g[kGlobalClicklessByte] = 2;   // L/R OUTPUTS
    g[kGlobalIsoSourceByte] = 2;   // OUTPUT.RIGHT
    g[kGlobalSecondPressByte] = 1; // GLOBAL PRESET
    g[kGlobalPerBankByte] = 4;     // 4 presets to a bank
    g[kGlobalMaxPageByte] = 3;     // 4 pages
    // Bank 160 (row 159), the last of 4 presets to a bank.
    g[kGlobalMaxBankHighByte] = 159 / 128;
    g[kGlobalMaxBankLowByte] = 159 % 128;
}

} // namespace

void loadFactoryDefaults(const AreaSet& data)
{
    loadPresets(data[kPresetArea]);
    loadSongs(data[kSongArea]);
    loadSets(data[kSetArea]);
    loadSwitches(data[kSwitchArea]);
    loadPageTitles(data[kPageTitleArea]);
    loadGlobal(data[kGlobalArea]);
}

} // namespace image

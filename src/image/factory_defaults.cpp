#include "image/factory_defaults.h"

#include <cstring>

#include "core/record_layout.h"

namespace image {

namespace {

using namespace layout;

constexpr Byte kBlank = 32;

// The fields before the messages of every preset, the global preset included; the bytes of
// no field among them are 0.
struct PresetHead {
    Byte ia[kPresetIaBytes];
    Byte routing[kPresetRoutingCells];
    Byte volumeA, volumeB;
    Byte pedal[kPedalBytes];
};

constexpr PresetHead kPresetHead = {
    {0, 0, 0, 0, 19, 0, 0, 0, 0, 0, 0, 0},           // switches 1, 2 and 5 of page 3 on
    {0,  1,  2,  3,  10, 7,  4,  5,  27, 8, 15, 15,  // the default chain: main row
     15, 15, 15, 15, 15, 15, 15, 15, 12, 9, 15, 15}, // upper row
    // Volumes A and B at 0 dB.
    97,
    97,
    // GLOBAL, channel 1 with CC# and BEG VALUE off, MAX VALUE 127.
    {0, 48, 0, 0, 127, 0},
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
    std::memcpy(area, pattern, kTitleAreaBytes);
    for (int i = kTitleChars - 1; i > kTitleChars - 1 - digits; --i) {
        area[i] = static_cast<Byte>('0' + n % 10);
        n /= 10;
    }
}

// The title of a switch without a description, and the length of a described one; both
// right-aligned in the 12 title characters.
constexpr char kEmptyTitle[] = "Empty";
constexpr int kEmptyChars = sizeof kEmptyTitle - 1;
constexpr int kDescribedTitleChars = 8;

// The fields of a switch record before its messages.
struct SwitchHead {
    Byte type;
    Byte parameter;
    Byte midiIn;
    Byte led;
    Byte audio[kSwitchAudioFunctions];
};

// A described switch record: its head and its title.
struct SwitchDescription {
    SwitchHead head;
    char title[kDescribedTitleChars + 1];
};

constexpr SwitchDescription kPageSave = {{kSwitchPageUpSave, 0, 0, kLedPurple, {0, 0, 0, 0}}, "Pg+/Save"};

struct SwitchDefault {
    int record;
    SwitchDescription description;
};

constexpr SwitchDefault kSwitchDefaults[] = {
    {0, {{kSwitchPreset, 0, 0, kLedBlue, {0, 0, 0, 0}}, " Preset1"}},
    {1, {{kSwitchPreset, 1, 0, kLedBlue, {0, 0, 0, 0}}, " Preset2"}},
    {2, {{kSwitchPreset, 2, 0, kLedBlue, {0, 0, 0, 0}}, " Preset3"}},
    {3, {{kSwitchPreset, 3, 0, kLedBlue, {0, 0, 0, 0}}, " Preset4"}},
    {4, {{kSwitchTap, 0, 0, kLedPurple, {0, 0, 0, 0}}, "     Tap"}},
    // OUT.L and OUT.R, both reversed.
    {5, {{kSwitchPageUpMute, 0, 0, kLedPurple, {kSwitchReverse | 9, kSwitchReverse | 10, 0, 0}}, "Pg+/Mute"}},
    {6, {{kSwitchBankDown, 0, 0, kLedPurple, {0, 0, 0, 0}}, "Bnk Down"}},
    {7, {{kSwitchBankUp, 0, 0, kLedPurple, {0, 0, 0, 0}}, "  Bnk Up"}},
    {10, {{kSwitchIa, 0, 0, kLedRed, {1, 0, 0, 0}}, "  Loop.1"}},
    {11, {{kSwitchIa, 0, 0, kLedRed, {2, 0, 0, 0}}, "  Loop.2"}},
    {12, {{kSwitchIa, 0, 0, kLedRed, {3, 0, 0, 0}}, "  Loop.3"}},
    {13, {{kSwitchIa, 0, 0, kLedRed, {4, 0, 0, 0}}, "  Loop.4"}},
    {14, {{kSwitchIa, 0, 0, kLedRed, {5, 0, 0, 0}}, "  Loop.5"}},
    {15, kPageSave},
    {16, {{kSwitchIa, 0, 0, kLedRed, {6, 0, 0, 0}}, "  Loop.6"}},
    {17, {{kSwitchIa, 0, 0, kLedRed, {8, 0, 0, 0}}, "Vol.Loop"}},
    {20, {{kSwitchIa, 0, 0, kLedRed, {9, 0, 0, 0}}, "   Out.L"}},
    {21, {{kSwitchIa, 0, 0, kLedRed, {10, 0, 0, 0}}, "   Out.R"}},
    {22, {{kSwitchIa, 0, 0, kLedRed, {15, 0, 0, 0}}, "  Func.1"}},
    {23, {{kSwitchIa, 0, 0, kLedRed, {16, 0, 0, 0}}, "  Func.2"}},
    {24, {{kSwitchIa, 0, 0, kLedRed, {11, 0, 0, 0}}, "  In.Buf"}},
    {25, kPageSave},
    {26, {{kSwitchIa, 0, 0, kLedRed, {13, 0, 0, 0}}, "Volume.A"}},
    {27, {{kSwitchIa, 0, 0, kLedRed, {14, 0, 0, 0}}, "Volume.B"}},
    {30, {{kSwitchIa, 0, 0, kLedRed, {12, 0, 0, 0}}, " Mov.Buf"}},
    {31, {{kSwitchVolumeADown, 0, 0, kLedPurple, {0, 0, 0, 0}}, "VolumeA-"}},
    {32, {{kSwitchVolumeAUp, 0, 0, kLedPurple, {0, 0, 0, 0}}, "VolumeA+"}},
    {33, {{kSwitchVolumeBDown, 0, 0, kLedPurple, {0, 0, 0, 0}}, "VolumeB-"}},
    {34, {{kSwitchVolumeBUp, 0, 0, kLedPurple, {0, 0, 0, 0}}, "VolumeB+"}},
    {35, kPageSave},
    {36, {{kSwitchBpmDown, 0, 0, kLedPurple, {0, 0, 0, 0}}, "    Bpm-"}},
    {37, {{kSwitchBpmUp, 0, 0, kLedPurple, {0, 0, 0, 0}}, "    Bpm+"}},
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
        std::memset(p, 0, kPresetTitleByte);
        std::memcpy(p + kPresetIaByte, kPresetHead.ia, sizeof kPresetHead.ia);
        std::memcpy(p + kPresetRoutingByte, kPresetHead.routing, sizeof kPresetHead.routing);
        p[kPresetVolumeAByte] = kPresetHead.volumeA;
        p[kPresetVolumeBByte] = kPresetHead.volumeB;
        std::memcpy(p + kPresetPedalByte, kPresetHead.pedal, sizeof kPresetHead.pedal);
        p[kPresetBpmByte + kLowByte] = kBpmGlobal;
        if (r == kAreas[kPresetArea].lastRecord()) {
            std::memcpy(p + kPresetTitleByte, kGlobalPresetTitle, kTitleAreaBytes);
            continue;
        }
        if (r < 128) {
            // MIDI message 1: program change r on channel 1, bank bytes off.
            Byte* message = p + presetMessageByte(0);
            message[kMessageType] = kMessagePc;
            message[kMessageChannel] = (1 << kPresetMsbOffBit) | (1 << kPresetLsbOffBit);
            message[kPresetMessageNumber] = static_cast<Byte>(r);
        }
        writeTitle(p + kPresetTitleByte, kPresetTitle, r + 1, 3);
    }
}

void loadSongs(const RowsRef& area)
{
    for (int r = 0; r < kAreas[kSongArea].records; ++r) {
        Byte* s = area.row(r);
        std::memset(s, 0, kSongTitleByte);
        for (int k = 0; k < kSongSlots; ++k)
            s[songSlotByte(k) + kSongSlotTempo + kLowByte] = kBpmGlobal;
        writeTitle(s + kSongTitleByte, kSongTitle, r + 1, 3);
    }
}

void loadSets(const RowsRef& area)
{
    for (int r = 0; r < kAreas[kSetArea].records; ++r) {
        Byte* s = area.row(r);
        // Slot m holds song m + 1.
        for (int m = 0; m < kSetSlots; ++m) {
            s[setSlotByte(m) + kHighByte] = 0;
            s[setSlotByte(m) + kLowByte] = static_cast<Byte>(m);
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
        std::memset(title, kBlank, kTitleAreaBytes);
        std::memcpy(title + kTitleChars - kEmptyChars, kEmptyTitle, kEmptyChars);
        if (const SwitchDescription* d = findSwitchDescription(r)) {
            const SwitchHead& head = d->head;
            s[kSwitchTypeByte] = head.type;
            s[kSwitchParameterByte] = head.parameter;
            s[kSwitchMidiInByte] = head.midiIn;
            s[kSwitchLedByte] = head.led;
            std::memcpy(s + kSwitchAudioByte, head.audio, sizeof head.audio);
            std::memcpy(title + kTitleChars - kDescribedTitleChars, d->title, kDescribedTitleChars);
        }
    }
}

void loadPageTitles(const RowsRef& area)
{
    for (int p = 0; p < kPageTitleAreas; ++p)
        writeTitle(area.base + pageTitleByte(p), kPageTitle, p + 1, 1);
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

#pragma once
// Value rules of the preset record as the preset page (and the song page's preset list) shows them.
#include <QString>
#include <cstdint>

#include "core/record_layout.h"

namespace preset {

using Byte = std::uint8_t;

constexpr int kRecords = 641; // presets 1-640, then the global preset
constexpr int kGlobalRecord = 640;
constexpr int kTitleByte = layout::kPresetTitleByte;
constexpr int kBpmByte = layout::kPresetBpmByte;
constexpr int kVolumeAByte = layout::kPresetVolumeAByte;
constexpr int kVolumeBByte = layout::kPresetVolumeBByte;

// "     PRESET 001  :  " (or "     GLOBAL PST  :  ") and the 12 title characters untrimmed.
QString presetRowText(const Byte* record, int recordNumber);

// Colours of the preset list as &hRRGGBB: every cell on the window's background; the selected
// row's text in that same colour (it stands on the selection highlight), every other row white.
constexpr unsigned kListCellColour = 0x171717;
constexpr unsigned listTextColour(bool selected) { return selected ? 0x171717u : 0xFFFFFFu; }

// IA panel: six switch pages of ten switches.
constexpr int kSwitchPages = layout::kPresetIaPages;
constexpr int kSwitchesPerPage = 10;
constexpr int kSwitchRecordBytes = 65; // a DataSwitch row as declared
constexpr Byte kIaType = layout::kSwitchIa;

// Only the type byte 2 is IA; every other stored value is not.
constexpr bool isIaType(int switchType) { return switchType == kIaType; }

// Where the IA state of switch s (0-9) of page p (0-5) lives in the preset record.
using IaBit = layout::BitPlace;
constexpr IaBit iaBitOf(int page, int sw) { return layout::presetIaBit(page, sw); }
bool iaState(const Byte* record, int page, int sw);
// Flips that one bit and nothing else in the record.
void toggleIaState(Byte* record, int page, int sw);

// Whether switch s of page p is IA, read from the switch records (DataSwitch rows).
bool isIaSwitch(const Byte (*switchRecords)[kSwitchRecordBytes], int page, int sw);
// The first page (0-5) holding an IA switch; 0 when none does.
int firstIaPage(const Byte (*switchRecords)[kSwitchRecordBytes]);

// LED oval of one switch as &hRRGGBB: IA and on red with a white border, IA and off dark with
// a white border, not IA dim whatever its bit holds.
struct LedColours {
    unsigned border;
    unsigned fill;
};
constexpr LedColours ledColours(bool ia, bool on)
{
    if (!ia)
        return {0x3F3F3F, 0x171717};
    return {0xFFFFFF, on ? 0xFF0000u : 0x171717u};
}

// "PAGE 1" to "PAGE 6".
QString pageNumberText(int page);

} // namespace preset

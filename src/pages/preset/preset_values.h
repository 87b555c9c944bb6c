#pragma once
// Value rules of the preset record as the preset page (and the song page's preset list) shows them.
#include <QString>
#include <cstdint>

namespace preset {

using Byte = std::uint8_t;

constexpr int kRecords = 641;      // presets 1-640, then the global preset
constexpr int kGlobalRecord = 640;
constexpr int kTitleByte = 112;
constexpr int kBpmByte = 110;

// "     PRESET 001  :  " (or "     GLOBAL PST  :  ") and the 12 title characters untrimmed.
QString presetRowText(const Byte* record, int recordNumber);

}  // namespace preset

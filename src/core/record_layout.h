#pragma once
// Where the named bytes of each record lie and what a switch record's type byte holds: plain
// constants without Qt, shared by the byte layer (factory defaults) and the pages' value rules.
#include <cstdint>

namespace layout {

using Byte = std::uint8_t;

// Bytes first to last of a record, both included.
struct ByteSpan {
    int first;
    int last;
};

// ---- Preset record (128 bytes) ----
// Bytes 0-47 audio, IA and pedal, the twelve MIDI messages from 48, the BPM in 110-111 (high 7
// bits first), the title from 112.
constexpr int kPresetMessageByte = 48;
constexpr int kPresetBpmByte = 110;
constexpr int kPresetTitleByte = 112;

// The BPM value that follows the global tempo.
constexpr int kBpmGlobal = 39;

// ---- Song record (64 bytes) ----
// Twelve slots of four bytes, then the title.
constexpr int kSongTitleByte = 48;

// ---- Set-list record (128 bytes) ----
// 56 slots of two bytes, then the title.
constexpr int kSetTitleByte = 112;

// ---- Switch record (64 bytes) ----
// The four audio functions from byte 4, the title from 48.
constexpr int kSwitchAudioByte = 4;
constexpr int kSwitchTitleByte = 48;

// Switch types (byte 0 of a switch record), in the order of the TYPE list.
constexpr Byte kSwitchOff = 0;
constexpr Byte kSwitchPreset = 1;
constexpr Byte kSwitchIa = 2;
constexpr Byte kSwitchTap = 3;
constexpr Byte kSwitchPageUpMute = 4;
constexpr Byte kSwitchPageDownMute = 5;
constexpr Byte kSwitchPageUpSave = 6;
constexpr Byte kSwitchPageDownSave = 7;
constexpr Byte kSwitchBankUp = 8;
constexpr Byte kSwitchBankDown = 9;
constexpr Byte kSwitchVolumeAUp = 10;
constexpr Byte kSwitchVolumeADown = 11;
constexpr Byte kSwitchVolumeBUp = 12;
constexpr Byte kSwitchVolumeBDown = 13;
constexpr Byte kSwitchBpmUp = 14;
constexpr Byte kSwitchBpmDown = 15;
constexpr int kSwitchTypes = 16;

// ---- Page-title record (128 bytes) ----
// A 16-byte title area per page.
constexpr int kPageTitleStride = 16;

// ---- Global record (128 bytes) ----
// The settings are bytes 0-33.
constexpr int kGlobalSettingBytes = 34;

} // namespace layout

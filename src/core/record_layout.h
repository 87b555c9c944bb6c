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
// The settings are bytes 0-33; bytes 17, 26 and 34-127 belong to none.
constexpr int kGlobalSettingBytes = 34;

// MIDI.
constexpr int kGlobalPcOffsetByte = 0;      // 0 or 1, the first program-change number shown
constexpr int kGlobalMidiInChannelByte = 1; // channel - 1, 16 OFF
constexpr int kGlobalMidiOutThruByte = 2;   // 0 OUT, 1 THRU
constexpr int kGlobalClockTxByte = 3;       // 0 OFF, 1 ON
constexpr int kGlobalClockRxByte = 4;       // 0 OFF, 1 ON
// Expression pedal. Byte 6: the channel - 1 in bits 0-3, bit 4 set while XPDL NUMBER is OFF;
// bits 5 and 6 belong to no setting, and every store keeps them.
constexpr int kGlobalXpdlSourceByte = 5; // 0 PEDAL, 1 SWITCH
constexpr int kGlobalXpdlChannelByte = 6;
constexpr int kGlobalXpdlNumberOffBit = 4; // of byte 6
constexpr Byte kGlobalXpdlKeptBits = 0x60; // bits 5 and 6 of byte 6
constexpr int kGlobalXpdlNumberByte = 7;   // 0 while OFF
constexpr int kGlobalXpdlMaxByte = 8;      // 0-127
constexpr int kGlobalXpdlMinByte = 9;      // 0-127
constexpr int kGlobalXpdlRateByte = 10;    // 0-20 ms
// Tempo CC. Byte 11: the channel - 1 in bits 0-3; bits 4, 5 and 6 set while the NUMBER, the ON
// VALUE and the OFF VALUE are OFF.
constexpr int kGlobalTempoChannelByte = 11;
constexpr int kGlobalTempoNumberOffBit = 4;   // of byte 11
constexpr int kGlobalTempoOnValueOffBit = 5;  // of byte 11
constexpr int kGlobalTempoOffValueOffBit = 6; // of byte 11
constexpr int kGlobalTempoNumberByte = 12;    // 0 while OFF, as the two after it
constexpr int kGlobalTempoOnValueByte = 13;
constexpr int kGlobalTempoOffValueByte = 14;
// Pause.
constexpr int kGlobalPauseChannelByte = 15; // 0 OFF, 1-16 the channel
constexpr int kGlobalPauseTimeByte = 16;    // 0-50 ms
// Audio.
constexpr int kGlobalClicklessByte = 18;   // 0 OFF, 1 VOLUME SEND, 2 L/R OUTPUTS
constexpr int kGlobalLoop5ReturnByte = 19; // 0 MONO, 1 STEREO, as the two after it
constexpr int kGlobalLoop6ReturnByte = 20;
constexpr int kGlobalLoop6SendByte = 21;
constexpr int kGlobalFuncSwitch1Byte = 22;     // 0 LATCHED, 1 MOMENTARY, 2 TEMPO SYNC
constexpr int kGlobalFuncSwitch2Byte = 23;     // as FUNC. SWITCH 1
constexpr int kGlobalIsoSourceByte = 24;       // 0 VOLUME SEND, 1 VOLUME RETURN, 2 OUTPUT.RIGHT
constexpr int kGlobalParallelControlByte = 25; // 0 SND & RTN, 1 SND
// Others.
constexpr int kGlobalOperateModeByte = 27; // 0 PRESET, 1 SONG, 2-61 SET 01-60
constexpr int kGlobalSecondPressByte = 28; // 0 NONE, 1 GLOBAL PRESET, 2 LAST PAGE
constexpr int kGlobalPerBankByte = 29;     // presets to a bank: the row + kGlobalPerBankFirst
constexpr int kGlobalPerBankFirst = 3;     // the presets to a bank of row 0
constexpr int kGlobalMaxPageByte = 30;     // the page count - 1
constexpr int kGlobalMaxBankHighByte = 31; // the bank row 0-639 as a two-byte number,
constexpr int kGlobalMaxBankLowByte = 32;  // high 7 bits first
constexpr int kGlobalExtSwitchByte = 33;   // 0 EACH PAGE, 1 PAGE.1

// The bytes no setting owns.
constexpr ByteSpan kGlobalFreeBytes[] = {{17, 17}, {26, 26}, {kGlobalSettingBytes, 127}};

} // namespace layout

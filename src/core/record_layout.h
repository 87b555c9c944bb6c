#pragma once
// Where every byte and bit field of each record lies, which bytes belong to no field, and what a
// switch record's type byte holds: plain constants without Qt, shared by the byte layer (factory
// defaults) and the pages' value rules.
#include <cstdint>

namespace layout {

using Byte = std::uint8_t;

// Bytes first to last of a record, both included.
struct ByteSpan {
    int first;
    int last;
};

// One bit of one byte of a record.
struct BitPlace {
    int byte;
    int bit;
};

// ---- Shared by several records ----

// Every record byte holds 0-127.
constexpr Byte kSevenBits = 0x7F;

// A two-byte number (BPM, preset or song number): value = high byte x 128 + low byte.
constexpr int kHighByte = 0;
constexpr int kLowByte = 1;

// A title area of 16 bytes: the 12 title characters right-aligned with leading blanks, then four
// bytes of no field (blanks after NEW).
constexpr int kTitleAreaBytes = 16;
constexpr int kTitleChars = 12;
// The bytes of no field behind the title of the area at titleByte.
constexpr ByteSpan titleTail(int titleByte) { return {titleByte + kTitleChars, titleByte + kTitleAreaBytes - 1}; }

// A MIDI message of a preset or a switch starts with its type and its channel byte.
constexpr int kMessageType = 0;
constexpr int kMessageChannel = 1;
// Message types, in the order of the message TYPE lists.
constexpr Byte kMessageNone = 0;
constexpr Byte kMessagePc = 1;
constexpr Byte kMessageCc = 2;
constexpr Byte kMessageNote = 3;
// The channel (0-15 for channels 1-16) in bits 0-3 of a channel byte; bits 4 and 5 carry the
// OFF flags where the message has them.
constexpr Byte kChannelMask = 0x0F;

// ---- Preset record (128 bytes) ----
// Presets 1-640 and the global preset.
constexpr int kPresetBytes = 128;

// Bytes 0-11, the IA states: two bytes per switch page. Switch s (0-9) of page p (0-5) is bit s
// of byte 2p for s 0-6 and bit s - 7 of byte 2p + 1 for s 7-9; a set bit is on.
constexpr int kPresetIaByte = 0;
constexpr int kPresetIaPages = 6;
constexpr int kPresetIaBytesPerPage = 2;
constexpr int kPresetIaBytes = kPresetIaPages * kPresetIaBytesPerPage;
constexpr int kPresetIaFirstByteSwitches = 7;
constexpr BitPlace presetIaBit(int page, int sw)
{
    const int first = kPresetIaByte + kPresetIaBytesPerPage * page;
    return sw < kPresetIaFirstByteSwitches ? BitPlace{first, sw} : BitPlace{first + 1, sw - kPresetIaFirstByteSwitches};
}
// The bits the switches own; bit 7 of a page's first byte and bits 3-7 of its second belong to none.
constexpr Byte kPresetIaFirstByteBits = 0x7F;
constexpr Byte kPresetIaSecondByteBits = 0x07;

// Bytes 12-15: no field.

// Bytes 16-39, the routing grid: two rows of twelve cells, row 0 the main row, row 1 the upper
// row; cell (r, c) is byte 16 + 12r + c. Column 11 is stored but never drawn.
constexpr int kPresetRoutingByte = 16;
constexpr int kPresetRoutingRows = 2;
constexpr int kPresetRoutingColumns = 12;
constexpr int kPresetRoutingCells = kPresetRoutingRows * kPresetRoutingColumns;
constexpr int presetRoutingByte(int row, int column)
{
    return kPresetRoutingByte + kPresetRoutingColumns * row + column;
}
// A routing cell: the element id in bits 0-3; the split mark (bit 4) and the mix mark (bit 5) on
// the main cell of a block's first column and the upper cell of its last; the carry-over mark
// (bit 6) on an element. Bit 7 is never set.
constexpr Byte kRoutingIdMask = 0x0F;
constexpr int kRoutingSplitBit = 4;
constexpr int kRoutingMixBit = 5;
constexpr int kRoutingCarryBit = 6;
constexpr Byte kRoutingSplitMark = 1 << kRoutingSplitBit;
constexpr Byte kRoutingMixMark = 1 << kRoutingMixBit;
constexpr Byte kRoutingCarryMark = 1 << kRoutingCarryBit;

// Bytes 40 and 41, volumes A and B: the row 0-127 of the volume list (97 is 0 dB).
constexpr int kPresetVolumeAByte = 40;
constexpr int kPresetVolumeBByte = 41;

// Bytes 42-47, the expression pedal (the XPDL tab), at these offsets from byte 42.
constexpr int kPresetPedalByte = 42;
constexpr int kPedalBytes = 6;
constexpr int kPedalSelect = 0;      // 0 GLOBAL, 1 PRESET
constexpr int kPedalChannel = 1;     // channel in bits 0-3, the two OFF flags below
constexpr int kPedalCc = 2;          // CC#, 0 while OFF
constexpr int kPedalBegin = 3;       // BEG VALUE, 0 while OFF
constexpr int kPedalMax = 4;         // MAX VALUE
constexpr int kPedalMin = 5;         // MIN VALUE
constexpr int kPedalCcOffBit = 4;    // of the channel byte
constexpr int kPedalBeginOffBit = 5; // of the channel byte
// Bit 6 of the channel byte belongs to no field: the channel, CC# and BEG VALUE picks keep it, a
// SELECT pick clears it.
constexpr Byte kPedalFreeBits = 0x40;

// Bytes 48-107, the twelve MIDI messages MIDI.01-MIDI.12 of five bytes; message n (0-11) from
// byte 48 + 5n. Behind the type and the channel byte:
constexpr int kPresetMessageByte = 48;
constexpr int kPresetMessages = 12;
constexpr int kPresetMessageBytes = 5;
constexpr int presetMessageByte(int n) { return kPresetMessageByte + kPresetMessageBytes * n; }
constexpr int kPresetMessageNumber = 2; // PC#, CC# or NT#
constexpr int kPresetMessageValue1 = 3; // MSB, VALUE or VELOCITY
constexpr int kPresetMessageValue2 = 4; // LSB; 0 in CC and NOTE messages
// A PC message's OFF flags in its channel byte: value 1 (MSB) and value 2 (LSB), each value 0
// while its flag is set. Other types keep no flags there.
constexpr int kPresetMsbOffBit = 4;
constexpr int kPresetLsbOffBit = 5;
// Bit 6 of the channel byte belongs to no field: a PC message's channel and OFF picks keep it; a
// type pick, and the channel pick of another type, clear it.
constexpr Byte kPresetMessageFreeBits = 0x40;

// Bytes 108-109: no field.

// Bytes 110-111, the BPM as a two-byte number: 39 follows the global tempo, 40-209 are BPM.
constexpr int kPresetBpmByte = 110;
constexpr int kBpmGlobal = 39;

// Bytes 112-127, the title area.
constexpr int kPresetTitleByte = 112;

// The bytes no field owns.
inline constexpr ByteSpan kPresetFreeBytes[] = {
    {kPresetIaByte + kPresetIaBytes, kPresetRoutingByte - 1},
    {presetMessageByte(kPresetMessages), kPresetBpmByte - 1},
    titleTail(kPresetTitleByte),
};

// ---- Song record (64 bytes) ----
constexpr int kSongBytes = 64;

// Bytes 0-47, twelve slots of four bytes; slot k from byte 4k holds a preset number (a preset
// row) and the tempo (BPM coding), both two-byte numbers. The SONG/SET page shows slots 0-4.
constexpr int kSongSlotByte = 0;
constexpr int kSongSlots = 12;
constexpr int kSongSlotBytes = 4;
constexpr int songSlotByte(int k) { return kSongSlotByte + kSongSlotBytes * k; }
constexpr int kSongSlotPreset = 0;
constexpr int kSongSlotTempo = 2;

// Bytes 48-63, the title area.
constexpr int kSongTitleByte = 48;

inline constexpr ByteSpan kSongFreeBytes[] = {titleTail(kSongTitleByte)};

// ---- Set-list record (128 bytes) ----
constexpr int kSetBytes = 128;

// Bytes 0-111, 56 slots of a two-byte song number; slot m from byte 2m. The SONG/SET page shows
// slots 0-47.
constexpr int kSetSlotByte = 0;
constexpr int kSetSlots = 56;
constexpr int kSetSlotBytes = 2;
constexpr int setSlotByte(int m) { return kSetSlotByte + kSetSlotBytes * m; }

// Bytes 112-127, the title area.
constexpr int kSetTitleByte = 112;

inline constexpr ByteSpan kSetFreeBytes[] = {titleTail(kSetTitleByte)};

// ---- Switch record (64 bytes) ----
// Record 10p + s is switch s (0-9) of switch page p (0-5).
constexpr int kSwitchBytes = 64;

// Byte 0, the switch type (below).
constexpr int kSwitchTypeByte = 0;

// Byte 1, the type parameter. PRESET: the preset slot 0-4, the whole byte. IA: the bits below.
// Other types: none.
constexpr int kSwitchParameterByte = 1;
constexpr int kSwitchMomentaryBit = 0; // SWITCH.FUNC: clear LATCHED, set MOMENTARY
constexpr int kSwitchClearBit = 1;     // CHANGE: CLR/PRESET; neither bit LINK/PRESET
constexpr int kSwitchNoChangeBit = 2;  // CHANGE: N.C/PRESET, read before bit 1
constexpr int kSwitchGroupLowBit = 5;  // GROUP: 2 x bit 6 + bit 5, 0 NO GROUP
constexpr int kSwitchGroupHighBit = 6;
// Bits 3, 4 and 7 belong to no field: an IA switch's SWITCH.FUNC, CHANGE and GROUP picks keep
// them; a TYPE pick clears the byte and a PRESET slot pick writes all of it.
constexpr Byte kSwitchParameterFreeBits = 0x98;

// Byte 2, MIDI IN of an IA switch: 0 none, 1 control change 40 + record.
constexpr int kSwitchMidiInByte = 2;
constexpr int kSwitchMidiInFirstCc = 40;

// Byte 3, the LED colour.
constexpr int kSwitchLedByte = 3;
constexpr Byte kLedNone = 0;
constexpr Byte kLedBlue = 1;
constexpr Byte kLedRed = 2;
constexpr Byte kLedPurple = 3;

// Bytes 4-7, audio functions 1-4: the target (the LOOP row) in bits 0-5, the polarity in bit 6
// (set REVERSE).
constexpr int kSwitchAudioByte = 4;
constexpr int kSwitchAudioFunctions = 4;
constexpr Byte kSwitchTargetMask = 0x3F;
constexpr int kSwitchPolarityBit = 6;
constexpr Byte kSwitchReverse = 1 << kSwitchPolarityBit;

// Bytes 8-39, the four MIDI messages MIDI.1-MIDI.4 of eight bytes; message k (0-3) from byte
// 8 + 8k. Behind the type and the channel byte, three values; bytes +5 to +7 belong to no field.
constexpr int kSwitchMessageByte = 8;
constexpr int kSwitchMessages = 4;
constexpr int kSwitchMessageBytes = 8;
constexpr int switchMessageByte(int k) { return kSwitchMessageByte + kSwitchMessageBytes * k; }
constexpr int kSwitchMessageValue1 = 2;
constexpr int kSwitchMessageValue2 = 3; // 0 while OFF
constexpr int kSwitchMessageValue3 = 4; // 0 while OFF
constexpr int kSwitchMessageUsedBytes = 5;
// The OFF flags of values 2 and 3 in the channel byte, of every message type.
constexpr int kSwitchValue2OffBit = 4;
constexpr int kSwitchValue3OffBit = 5;
// Bits 6 and 7 of the channel byte belong to no field: the channel and OFF picks keep them, a type
// pick clears them.
constexpr Byte kSwitchMessageFreeBits = 0xC0;
constexpr ByteSpan switchMessageTail(int k)
{
    return {switchMessageByte(k) + kSwitchMessageUsedBytes, switchMessageByte(k + 1) - 1};
}

// Bytes 40-47: no field.

// Bytes 48-63, the title area.
constexpr int kSwitchTitleByte = 48;

// The bytes no field owns; a type store clears all of them but the title's tail.
inline constexpr ByteSpan kSwitchFreeBytes[] = {
    switchMessageTail(0),
    switchMessageTail(1),
    switchMessageTail(2),
    switchMessageTail(3),
    {switchMessageByte(kSwitchMessages), kSwitchTitleByte - 1},
    titleTail(kSwitchTitleByte),
};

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
// Eight title areas, page p's from byte 16p. The switch pages show areas 0-5; areas 6 and 7
// (bytes 96-127) hold titles after NEW that no page shows.
constexpr int kPageTitleBytes = 128;
constexpr int kPageTitleAreas = 8;
constexpr int kPageTitlePages = 6;
constexpr int kPageTitleStride = kTitleAreaBytes;
constexpr int pageTitleByte(int page) { return kPageTitleStride * page; }

inline constexpr ByteSpan kPageTitleFreeBytes[] = {
    titleTail(pageTitleByte(0)), titleTail(pageTitleByte(1)), titleTail(pageTitleByte(2)), titleTail(pageTitleByte(3)),
    titleTail(pageTitleByte(4)), titleTail(pageTitleByte(5)), titleTail(pageTitleByte(6)), titleTail(pageTitleByte(7)),
};

// ---- Global record (128 bytes) ----
// The settings lie in the bytes before kGlobalSettingBytes; kGlobalFreeBytes below lists the
// bytes no setting owns.
constexpr int kGlobalBytes = 128;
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
inline constexpr ByteSpan kGlobalFreeBytes[] = {
    {kGlobalPauseTimeByte + 1, kGlobalClicklessByte - 1},
    {kGlobalParallelControlByte + 1, kGlobalOperateModeByte - 1},
    {kGlobalSettingBytes, kGlobalBytes - 1},
};

} // namespace layout

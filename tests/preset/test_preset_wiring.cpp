// Which control, found where the player sees it, reaches which bytes of the preset shown: one row
// per control that edits data or chooses the record or page edits go to.
#include <gtest/gtest.h>

#include <QPushButton>
#include <algorithm>
#include <iterator>
#include <string>
#include <vector>

#include "core/record_layout.h"
#include "preset_fixture.h"
#include "support/wiring.h"
#include "widgets/shapes.h"

namespace {

using Module1::Byte;
using wiring::clickAt;
using wiring::pickAt;
using wiring::pickTextAt;
using wiring::Place;
using wiring::Row;
using wiring::typeAt;

// Record indexes count from 0, so 6 is the preset labelled 007.
constexpr int kShown = 6;   // PRESET 007, where every row edits
// Must differ from kShown, or the list row could not tell an edit in the chosen preset from one in
// the preset already shown.
constexpr int kChosen = 11; // the row the preset list's row clicks

// Points inside the controls, in page coordinates.
const QPoint kList(165, 170);
const QPoint kTitle(646, 412);
const QPoint kBpm(790, 412);
const QPoint kVolA(920, 412);
const QPoint kVolB(1050, 412);
const QPoint kDec(581, 510);
const QPoint kInc(711, 510);
// Indexed by tab: 0 to 2 hold four messages each, 3 is the pedal tab.
const QPoint kMidiTab[4] = {{75, 400}, {195, 400}, {315, 400}, {435, 400}};
// Indexed by switch, not by position: switches 1 to 5 run along the lower line, 6 to 8 sit above,
// and 9 and 10 are the lower and upper ovals at the right end.
const QPoint kOval[10] = {{590, 638}, {690, 638}, {790, 638}, {890, 638},  {990, 638},
                          {790, 553}, {890, 553}, {990, 553}, {1100, 638}, {1100, 553}};
// The MIDI grid: x of each column, y of each row.
constexpr int kGridX[5] = {85, 193, 271, 349, 427};
// The message tabs use all four lines; the pedal block uses the first, and the second for MIN
// VALUE only.
constexpr int kGridY[4] = {456, 516, 576, 636};

// The shown preset's bytes before each row. The IA bytes set free bits too (bits 3-6 of a page's
// second byte); every channel byte sets the free bit 6, so a store that rewrites the byte must
// keep it.
constexpr Byte kIa[layout::kPresetIaBytes] = {0x15, 0x4A, 0x2A, 0x31, 0x33, 0x0D, 0x4C, 0x52, 0x19, 0x24, 0x66, 0x7B};
constexpr Byte kFree = layout::kPresetMessageFreeBits;
constexpr Byte kPedal[layout::kPedalBytes] = {1, layout::kPedalFreeBits | 9, 20, 21, 100, 7}; // PRESET, channel 10
// Gives neighbouring messages different channels: message 0 gets 3, message 11 gets 14. The modulo
// keeps the result in the four bits of a channel.
constexpr int channelOf(int message) { return (3 + message) % 16; }
constexpr int kVolumeA = 30, kVolumeB = 50;

// Writes a fixed starting value into the bytes the rows compare with, apart from the title, which
// the title row replaces whole.
void putKnownBytes(Byte* r)
{
    std::copy(std::begin(kIa), std::end(kIa), r + layout::kPresetIaByte);
    r[layout::kPresetVolumeAByte] = kVolumeA;
    r[layout::kPresetVolumeBByte] = kVolumeB;
    std::copy(std::begin(kPedal), std::end(kPedal), r + layout::kPresetPedalByte);
    // The number and both values differ from message to message and from each other, so a store
    // into the wrong message or field shows. Message 5 gets number 15, values 35 and 55, and
    // channel 8.
    for (int n = 0; n < layout::kPresetMessages; ++n) {
        Byte* m = r + layout::presetMessageByte(n);
        m[layout::kMessageType] = layout::kMessagePc;
        m[layout::kMessageChannel] = static_cast<Byte>(kFree | channelOf(n));
        m[layout::kPresetMessageNumber] = static_cast<Byte>(10 + n);
        m[layout::kPresetMessageValue1] = static_cast<Byte>(30 + n);
        m[layout::kPresetMessageValue2] = static_cast<Byte>(50 + n);
    }
    r[layout::kPresetBpmByte + layout::kHighByte] = 0; // 120 BPM
    r[layout::kPresetBpmByte + layout::kLowByte] = 120;
}

} // namespace

TEST_F(PresetPage, WiringTable)
{
    newAndPreset();
    // Only the first byte of each switch record is changed. It is done once, before the rows run,
    // because the setup step for the rows does not touch switches.
    for (int s = 0; s < layout::kPresetIaPages * 10; ++s)
        Module1::DataSwitch[s][0] = layout::kSwitchIa; // every oval toggles, on every page
    // Any value other than the 5 picked below will do; it makes the store in the chosen preset
    // visible.
    record(kChosen)[layout::kPresetVolumeAByte] = 60;

    QWidget* pg = &page();
    // Turns an offset inside a preset record into a place in the shown preset.
    auto at = [](int b) { return wiring::preset(kShown, b); };
    // Clicks another tab's button first, so the tab shown is the one this click chose.
    auto reach = [pg](int tab) {
        // The modulo wraps the last tab round: for tab 3 the first click goes to tab 0.
        clickAt<QPushButton>(pg, kMidiTab[(tab + 1) % 4]);
        clickAt<QPushButton>(pg, kMidiTab[tab]);
    };

    std::vector<Row> rows;
    // Two steps in one row: the list click changes which record is shown, and the volume pick then
    // has to land in record 11, not in record 6.
    rows.push_back({"preset list: an edit after the click lands in the chosen preset",
                    [pg] {
                        wiring::clickRowAt(pg, kList, kChosen);
                        pickAt(pg, kVolA, 5);
                    },
                    {{wiring::preset(kChosen, layout::kPresetVolumeAByte), 5}}});
    // Twelve characters fill the title exactly, so no padding enters the expected bytes.
    rows.push_back({"title", [pg] { wiring::retypeAt(pg, kTitle, "ABCDEFGHIJKL"); },
                    wiring::titleTo(at(layout::kPresetTitleByte), "ABCDEFGHIJKL")});
    rows.push_back({"BPM", [pg] { typeAt(pg, kBpm, "    200"); }, wiring::numberTo(at(layout::kPresetBpmByte), 200)});
    // In the volume lists the row index is the stored value, so picking row 100 expects byte 100.
    rows.push_back({"volume A", [pg] { pickAt(pg, kVolA, 100); }, {{at(layout::kPresetVolumeAByte), 100}}});
    rows.push_back({"volume B", [pg] { pickAt(pg, kVolB, 110); }, {{at(layout::kPresetVolumeBByte), 110}}});

    // The IA panel opens on page 1 (every page has IA switches); the ovals edit page 3.
    for (int s = 0; s < 10; ++s) {
        // Pages count from 0 here, so 2 is page 3, reached by two clicks on + from page 1.
        const layout::BitPlace bit = layout::presetIaBit(2, s);
        // The expected byte is the starting byte with one bit flipped. The XOR works whether the
        // switch was on or off, and it demands that the other bits, free ones included, stay as
        // they were.
        rows.push_back({"oval " + std::to_string(s + 1) + " of page 3",
                        [pg, s] {
                            clickAt<QPushButton>(pg, kInc);
                            clickAt<QPushButton>(pg, kInc);
                            clickAt<OvalShape>(pg, kOval[s]);
                        },
                        {{at(bit.byte), kIa[bit.byte] ^ (1 << bit.bit)}}});
    }
    {
        // Both places are on page 2 but belong to different switches, 1 and 9.
        const layout::BitPlace plus = layout::presetIaBit(1, 0), minus = layout::presetIaBit(1, 8);
        rows.push_back({"+ chooses page 2",
                        [pg] {
                            clickAt<QPushButton>(pg, kInc);
                            clickAt<OvalShape>(pg, kOval[0]);
                        },
                        {{at(plus.byte), kIa[plus.byte] ^ (1 << plus.bit)}}});
        // Two steps up and one down must end on page 2. If - did nothing, the oval would toggle a
        // page 3 bit instead.
        rows.push_back({"- chooses page 2 from page 3",
                        [pg] {
                            clickAt<QPushButton>(pg, kInc);
                            clickAt<QPushButton>(pg, kInc);
                            clickAt<QPushButton>(pg, kDec);
                            clickAt<OvalShape>(pg, kOval[8]);
                        },
                        {{at(minus.byte), kIa[minus.byte] ^ (1 << minus.bit)}}});
    }

    // Every box of the three message tabs, each tab reached by its button.
    for (int tab = 0; tab < 3; ++tab) {
        for (int r = 0; r < 4; ++r) {
            const int n = 4 * tab + r;
            const int m = layout::presetMessageByte(n);
            const Place type = at(m + layout::kMessageType), channel = at(m + layout::kMessageChannel),
                        number = at(m + layout::kPresetMessageNumber), value1 = at(m + layout::kPresetMessageValue1),
                        value2 = at(m + layout::kPresetMessageValue2);
            // The whole channel byte as it stands before the row, free bit included; the OFF rows
            // add one bit to it.
            const int ch = kFree | channelOf(n);
            const std::string name = "MIDI." + std::to_string(n + 1) + " ";
            auto box = [r](int column) { return QPoint(kGridX[column], kGridY[r]); };
            // Builds the action and does not run it. The rows run after these loops have ended, so
            // everything is captured by value; a reference to a loop variable would dangle.
            auto pick = [pg, reach, tab, box](int column, int row) {
                return [=] {
                    reach(tab);
                    pickAt(pg, box(column), row);
                };
            };
            // OFF is found by its text because it stands for a flag bit, not for a value that
            // could serve as row index.
            auto pickOff = [pg, reach, tab, box](int column) {
                return [=] {
                    reach(tab);
                    pickTextAt(pg, box(column), "OFF");
                };
            };
            // Changing the type resets the whole message. The channel byte is expected to be plain
            // 0, so here the free bit goes too, unlike in the CH row.
            rows.push_back({name + "TYPE",
                            pick(0, layout::kMessageCc),
                            {{type, layout::kMessageCc}, {channel, 0}, {number, 0}, {value1, 0}, {value2, 0}}});
            // Always differs from the starting channel and wraps inside 0 to 15: message 8 goes
            // from 11 to 0.
            const int newChannel = (channelOf(n) + 5) % 16;
            rows.push_back({name + "CH", pick(1, newChannel), {{channel, kFree | newChannel}}});
            rows.push_back({name + "PC#", pick(2, 100 + n), {{number, 100 + n}}});
            rows.push_back({name + "MSB", pick(3, 90 + n), {{value1, 90 + n}}});
            // OFF touches two bytes: the value becomes 0 and a flag is set in the channel byte,
            // whose channel and free bit must survive.
            rows.push_back(
                {name + "MSB OFF", pickOff(3), {{value1, 0}, {channel, ch | (1 << layout::kPresetMsbOffBit)}}});
            rows.push_back({name + "LSB", pick(4, 110 + n), {{value2, 110 + n}}});
            rows.push_back(
                {name + "LSB OFF", pickOff(4), {{value2, 0}, {channel, ch | (1 << layout::kPresetLsbOffBit)}}});
        }
    }

    // The pedal block on the XPDL tab: SELECT, CH, CC#, BEG VALUE, MAX VALUE, and MIN VALUE below.
    {
        // Capturing by reference is fine here, since the lambda is called only inside this block
        // and is not stored in a row.
        auto pedal = [&](int b) { return at(layout::kPresetPedalByte + b); };
        const Place select = pedal(layout::kPedalSelect), channel = pedal(layout::kPedalChannel),
                    cc = pedal(layout::kPedalCc), begin = pedal(layout::kPedalBegin), max = pedal(layout::kPedalMax),
                    min = pedal(layout::kPedalMin);
        const int ch = kPedal[layout::kPedalChannel];
        auto pick = [pg, reach](QPoint p, int row) {
            return [=] {
                reach(3);
                pickAt(pg, p, row);
            };
        };
        auto pickOff = [pg, reach](QPoint p) {
            return [=] {
                reach(3);
                pickTextAt(pg, p, "OFF");
            };
        };
        const QPoint selectBox(kGridX[0], kGridY[0]), channelBox(kGridX[1], kGridY[0]), ccBox(kGridX[2], kGridY[0]),
            beginBox(kGridX[3], kGridY[0]), maxBox(kGridX[4], kGridY[0]), minBox(kGridX[4], kGridY[1]);
        // The channel byte after a SELECT change: both OFF flags set, channel 0 and no free bits.
        const int cleared = (1 << layout::kPedalCcOffBit) | (1 << layout::kPedalBeginOffBit);
        // The pedal starts with select 1, so row 0 is a real change. It resets the other fields as
        // well, MAX VALUE to 127 rather than 0.
        rows.push_back({"XPDL SELECT",
                        pick(selectBox, 0),
                        {{select, 0}, {channel, cleared}, {cc, 0}, {begin, 0}, {max, 127}, {min, 0}}});
        rows.push_back({"XPDL CH", pick(channelBox, 14), {{channel, layout::kPedalFreeBits | 14}}});
        rows.push_back({"XPDL CC#", pick(ccBox, 70), {{cc, 70}}});
        rows.push_back({"XPDL CC# OFF", pickOff(ccBox), {{cc, 0}, {channel, ch | (1 << layout::kPedalCcOffBit)}}});
        rows.push_back({"XPDL BEG VALUE", pick(beginBox, 80), {{begin, 80}}});
        rows.push_back(
            {"XPDL BEG VALUE OFF", pickOff(beginBox), {{begin, 0}, {channel, ch | (1 << layout::kPedalBeginOffBit)}}});
        rows.push_back({"XPDL MAX VALUE", pick(maxBox, 90), {{max, 90}}});
        rows.push_back({"XPDL MIN VALUE", pick(minBox, 12), {{min, 12}}});
    }

    // The bytes must be written before the redisplay, so that the controls show the values the
    // expectations start from.
    wiring::run(rows, [this] {
        putKnownBytes(record(kShown));
        reshow(kShown);
    });
}

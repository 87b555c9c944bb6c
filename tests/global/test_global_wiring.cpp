// Which box of the GLOBAL page, found where the player sees it, reaches which bytes of the image.
#include <gtest/gtest.h>

#include <QPushButton>
#include <vector>

#include "app/main_window.h"
#include "core/module1.h"
#include "core/record_layout.h"
#include "pages/global/page_global.h"
#include "pages/option/page_connect.h"
#include "support/app_fixture.h"
#include "support/data_snapshot.h"
#include "support/user_actions.h"
#include "support/wiring.h"

namespace {

using namespace layout;

class GlobalWiring : public AppFixture {
protected:
    void SetUp() override
    {
        AppFixture::SetUp();
        window->show();
    }
    Page_Global& page() { return *window->Page_Global1; }

    // NEW, the GLOBAL tab by its button, then what makes every box apply: XPDL SOURCE on PEDAL
    // and a PAUSE MIDI CHANNEL, picked as a player would.
    void newWithEveryBoxEnabled()
    {
        window->Page_Connect1->Btn_New_Action();
        user::click(window->Btn_Global);
        ASSERT_TRUE(page().isVisible());
        wiring::pickAt(&page(), kXpdlSource, 0);
        wiring::pickAt(&page(), kPauseChannel, 3);
        ASSERT_EQ(Module1::DataGlobal[kGlobalXpdlSourceByte], 0);
        ASSERT_EQ(Module1::DataGlobal[kGlobalPauseChannelByte], 3);
    }

    static constexpr QPoint kXpdlSource{97, 281};
    static constexpr QPoint kPauseChannel{98, 621};
};

std::vector<wiring::Place> global(std::initializer_list<int> bytes)
{
    std::vector<wiring::Place> places;
    for (int b : bytes)
        places.push_back(wiring::global(b));
    return places;
}

// A setting box: a point inside it on the page, a row other than the one it shows after NEW
// (and the two picks above), and the bytes of the global record that pick changes, every one.
struct BoxRow {
    const char* name;
    QPoint at;
    int row;
    std::vector<wiring::Place> owned;
};

const std::vector<BoxRow> kBoxes = {
    {"PC OFFSET", {97, 81}, 0, global({kGlobalPcOffsetByte})},
    {"MIDI IN CHANNEL", {97, 141}, 5, global({kGlobalMidiInChannelByte})},
    {"MIDI OUT/THRU", {262, 141}, 1, global({kGlobalMidiOutThruByte})},
    {"TIME CLOCK TX", {97, 201}, 1, global({kGlobalClockTxByte})},
    {"TIME CLOCK RX", {262, 201}, 1, global({kGlobalClockRxByte})},
    {"XPDL SOURCE", {97, 281}, 1, global({kGlobalXpdlSourceByte})},
    {"XPDL CHANNEL", {262, 281}, 9, global({kGlobalXpdlChannelByte})},
    // A number clears its OFF flag.
    {"XPDL NUMBER", {97, 341}, 20, global({kGlobalXpdlNumberByte, kGlobalXpdlChannelByte})},
    {"XPDL MAX VALUE", {262, 341}, 100, global({kGlobalXpdlMaxByte})},
    {"XPDL MIN VALUE", {98, 401}, 30, global({kGlobalXpdlMinByte})},
    {"XPDL RATE", {262, 401}, 15, global({kGlobalXpdlRateByte})},
    {"TEMPO.CC CHANNEL", {97, 481}, 7, global({kGlobalTempoChannelByte})},
    {"TEMPO.CC NUMBER", {262, 481}, 21, global({kGlobalTempoNumberByte, kGlobalTempoChannelByte})},
    {"TEMPO.CC ON VALUE", {97, 541}, 22, global({kGlobalTempoOnValueByte, kGlobalTempoChannelByte})},
    {"TEMPO.CC OFF VALUE", {262, 541}, 23, global({kGlobalTempoOffValueByte, kGlobalTempoChannelByte})},
    {"CLICKLESS", {492, 81}, 1, global({kGlobalClicklessByte})},
    {"LOOP 5 RETURN", {492, 141}, 1, global({kGlobalLoop5ReturnByte})},
    {"LOOP 6 RETURN", {492, 201}, 1, global({kGlobalLoop6ReturnByte})},
    {"LOOP 6 SEND", {657, 201}, 1, global({kGlobalLoop6SendByte})},
    {"FUNC. SWITCH 1", {492, 261}, 2, global({kGlobalFuncSwitch1Byte})},
    {"FUNC. SWITCH 2", {657, 261}, 1, global({kGlobalFuncSwitch2Byte})},
    {"ISO-OUT SOURCE", {492, 321}, 0, global({kGlobalIsoSourceByte})},
    {"PARALLEL CONTROL", {492, 381}, 1, global({kGlobalParallelControlByte})},
    {"OPERATE MODE", {887, 81}, 5, global({kGlobalOperateModeByte})},
    {"PRESET 2ND PRESS", {887, 141}, 2, global({kGlobalSecondPressByte})},
    // 5 presets to a bank: bank 160 lies outside the new list and becomes its last, 128.
    {"PRESET / BANK.SONG", {887, 201}, 2, global({kGlobalPerBankByte, kGlobalMaxBankHighByte, kGlobalMaxBankLowByte})},
    {"MAXIMUM PAGE", {887, 261}, 5, global({kGlobalMaxPageByte})},
    {"MAXIMUM BANK", {1052, 261}, 40, global({kGlobalMaxBankHighByte, kGlobalMaxBankLowByte})},
    {"PAUSE MIDI CHANNEL", {98, 621}, 8, global({kGlobalPauseChannelByte})},
    {"PAUSE TIME", {262, 621}, 12, global({kGlobalPauseTimeByte})},
    {"EXT SWITCHES", {887, 321}, 1, global({kGlobalExtSwitchByte})},
};

// Gives the record bytes of `first`..`last` of one record of an area the value one above the
// target's, so a copy onto the target changes every byte of the range.
void makeSourceDiffer(Module1::Byte* source, const Module1::Byte* target, ByteSpan range)
{
    for (int b = range.first; b <= range.last; ++b)
        source[b] = static_cast<Module1::Byte>((target[b] + 1) % 128);
}

} // namespace

TEST_F(GlobalWiring, EveryBoxStoresIntoItsOwnBytes)
{
    for (const BoxRow& r : kBoxes) {
        SCOPED_TRACE(r.name);
        newWithEveryBoxEnabled();
        const auto before = dataSnapshot();
        wiring::pickAt(&page(), r.at, r.row);
        EXPECT_TRUE(wiring::changedExactly(before, dataSnapshot(), r.owned));
    }
}

// The copy panel: the boxes found at their places choose the records, the COPY button at its
// place copies, and only the chosen target records change, within the chosen area.
TEST_F(GlobalWiring, EveryCopyLandsInTheRecordsItsBoxesChose)
{
    using Module1::DataPreset, Module1::DataSet, Module1::DataSong;
    struct Pick {
        QPoint at;
        int row;
    };
    struct CopyRow {
        const char* name;
        std::vector<Pick> picks;
        QPoint button;
        Module1::Byte* source;
        const Module1::Byte* target; // the first target record
        ByteSpan range;
        std::vector<wiring::Place> owned;
    };
    std::vector<wiring::Place> presets = wiring::span(wiring::Area::Preset, 9, {42, 111});
    const auto secondTarget = wiring::span(wiring::Area::Preset, 10, {42, 111});
    presets.insert(presets.end(), secondTarget.begin(), secondTarget.end());
    const CopyRow rows[] = {
        // PRESET 005, MIDI, FROM PRESET 010 TO PRESET 011.
        {"PRESET COPY",
         {{{580, 531}, 4}, {{700, 531}, 2}, {{840, 531}, 9}, {{970, 531}, 1}},
         {1085, 531},
         DataPreset[4],
         DataPreset[9],
         {42, 111},
         presets},
        {"SONG COPY",
         {{{641, 586}, 6}, {{913, 586}, 12}},
         {1085, 586},
         DataSong[6],
         DataSong[12],
         {0, kSongBytes - 1},
         wiring::span(wiring::Area::Song, 12, {0, kSongBytes - 1})},
        {"SET COPY",
         {{{641, 641}, 3}, {{913, 641}, 7}},
         {1085, 641},
         DataSet[3],
         DataSet[7],
         {0, kSetBytes - 1},
         wiring::span(wiring::Area::Set, 7, {0, kSetBytes - 1})},
    };
    for (const CopyRow& r : rows) {
        SCOPED_TRACE(r.name);
        newWithEveryBoxEnabled();
        makeSourceDiffer(r.source, r.target, r.range);
        if (r.target == DataPreset[9])
            makeSourceDiffer(DataPreset[10], r.source, r.range); // the second target, from the source too
        for (const Pick& p : r.picks)
            wiring::pickAt(&page(), p.at, p.row);
        const auto before = dataSnapshot();
        wiring::clickAt<QPushButton>(&page(), r.button);
        EXPECT_TRUE(wiring::changedExactly(before, dataSnapshot(), r.owned));
        page().EndCopyDisplay();
    }
}

/*
 * Drives the global page inside the real main window and checks its widgets, the Module1 arrays
 * behind them and the status line. Picks and typed texts go through the user helpers, after which
 * the tests read DataGlobal or the preset, song and set arrays directly. The values in
 * global_values.h serve as the reference for lists and rows. Most tests begin with newData, since
 * the boxes are empty before NEW. Timer handlers are mostly called by hand, so just one test waits
 * for real time; a copy display takes 20 ticks to finish.
 */
#include <gtest/gtest.h>

#include <QListWidget>

#include <QComboBox>
#include <QCoreApplication>
#include <QElapsedTimer>
#include <QImage>
#include <QLabel>
#include <QProgressBar>
#include <QPushButton>
#include <array>
#include <cstring>
#include <initializer_list>
#include <utility>
#include <vector>

#include "pages/global/global_values.h"
#include "pages/global/page_global.h"
#include "pages/option/page_connect.h"
#include "pages/preset/page_preset.h"
#include "pages/songset/page_songset.h"
#include "support/app_fixture.h"
#include "support/focus_chain.h"
#include "support/user_actions.h"
#include "widgets/combo_snap.h"
#include "widgets/look.h"
#include "widgets/shapes.h"

namespace {

using Byte = Module1::Byte;
using Bytes = std::vector<Byte>;

// Caption colour of a setting that is disabled; an enabled one is white.
const QColor kGrey = look::rgb(0x2F2F2F);

// Reads the palette, so it follows colours the page sets there.
QColor captionColour(QLabel* label) { return label->palette().color(QPalette::WindowText); }

// Returns a copy, so the result can be kept and compared after the page has changed the live
// array.
Bytes globalBytes() { return Bytes(Module1::DataGlobal, Module1::DataGlobal + 128); }

class GlobalPage : public AppFixture {
protected:
    Page_Global& page() { return *window->Page_Global1; }
    Page_Connect& link() { return *window->Page_Connect1; }
    // Indexes the page's registry by setting number, the same numbering storeSetting and
    // displayRows use. A number beyond the registry throws instead of reading past it.
    QComboBox* setting(int n) { return Module1::SelectGlobal_CB.at(n); }

    // NEW with its status reset done: the status line reads "Not Connected ..." again.
    void newData()
    {
        // NEW starts a timed status reset. Calling the timer's handler at once completes it, so a
        // test neither waits nor finds "Initializing..." in the status line.
        link().Btn_New_Action();
        link().Tmr_Disp_Action();
    }

    void redisplay()
    {
        // Lists come first, since a box can select a row only once its list is filled. Byte 29
        // also sets the length of the bank list, so the refill is needed after that byte has
        // changed.
        page().FillGlobalControls();
        page().IniDisplayGlobalCB();
    }

    // Writes the live array behind the page's back: boxes and enabled states stay as they were
    // until redisplay runs.
    void setBytes(std::initializer_list<std::pair<int, int>> bytes)
    {
        for (auto [i, v] : bytes)
            Module1::DataGlobal[i] = static_cast<Byte>(v);
    }

    // Calls the handler directly. The real timer may be active too, but it cannot fire as long as
    // no event loop runs.
    void ticks(int count)
    {
        for (int i = 0; i < count; ++i)
            page().Timer1_Action();
    }

    QString status() { return window->Label_Connect->text(); }
};

// Every record of the three copied areas differs from every other.
void fillPattern()
{
    using namespace Module1;
    // Presets are records 0 to 639; record 640 is filled as well so that a copy running past the
    // last preset can be noticed. Each row is one byte wider than the part filled here, and that
    // extra byte is left alone.
    for (int r = 0; r < 641; ++r)
        for (int b = 0; b < 128; ++b)
            DataPreset[r][b] = static_cast<Byte>((r * 7 + b * 3 + r / 128) % 128);
    for (int r = 0; r < 480; ++r)
        for (int b = 0; b < 64; ++b)
            DataSong[r][b] = static_cast<Byte>((r * 5 + b + r / 128) % 128);
    for (int r = 0; r < 60; ++r)
        for (int b = 0; b < 128; ++b)
            DataSet[r][b] = static_cast<Byte>((r * 11 + b) % 128);
}

// Takes the array by reference, so sizeof gives the size of the whole array rather than of a
// pointer. The result is flat: byte b of record r is at r * width + b, where the width is 129 for
// presets and sets and 65 for songs.
template <typename Area> std::vector<Byte> snapshot(const Area& area)
{
    const Byte* first = &area[0][0];
    return std::vector<Byte>(first, first + sizeof area);
}

} // namespace

TEST_F(GlobalPage, ControlsRegistriesAndFocusOrder)
{
    Page_Global& p = page();
    // Restricts the counts to the page's own children and leaves out widgets that Qt creates
    // inside the boxes.
    const auto direct = Qt::FindDirectChildrenOnly;
    EXPECT_EQ(p.findChildren<RoundRect*>(QString(), direct).size(), 4);
    EXPECT_EQ(p.findChildren<QLabel*>(QString(), direct).size(), 47);
    EXPECT_EQ(p.findChildren<QComboBox*>(QString(), direct).size(), 39);
    EXPECT_EQ(p.findChildren<QPushButton*>(QString(), direct).size(), 3);
    EXPECT_EQ(p.geometry(), QRect(25, 100, 1150, 675));
    EXPECT_EQ(p.Timer1.interval(), 100);
    EXPECT_FALSE(p.Timer1.isActive());
    EXPECT_EQ(p.Counter, 0);

    // A sample of positions, relative to the page and not to the window.
    const std::pair<QWidget*, QRect> places[] = {
        {p.RoundRectangle1, {0, 25, 360, 650}},
        {p.RoundRectangle4, {395, 482, 755, 193}},
        {p.Lb4, {425, 457, 100, 20}},
        {p.CB_PcOffset, {30, 70, 135, 22}},
        {p.Label11, {13, 50, 160, 20}},
        {p.CB_XpdlMin, {31, 390, 135, 22}},
        {p.Label24, {8, 510, 160, 20}},
        {p.Label52, {177, 590, 160, 20}},
        {p.CB_PauseTime, {195, 610, 135, 22}},
        {p.Label38, {410, 350, 160, 20}},
        {p.Label29, {590, 170, 135, 20}},
        {p.Label31, {590, 230, 135, 20}},
        {p.Label37, {970, 230, 160, 20}},
        {p.CB_MaxBnk, {985, 250, 135, 22}},
        {p.CB_CopyPreset2, {650, 520, 100, 22}},
        {p.CB_CopySet2, {858, 630, 110, 22}},
        {p.Label45, {788, 500, 40, 20}},
        {p.Label47, {898, 522, 15, 20}},
        {p.Btn_CopySet, {1045, 630, 80, 22}},
    };
    for (const auto& [control, place] : places)
        EXPECT_EQ(control->geometry(), place) << control->metaObject()->className();
    EXPECT_EQ(p.Label35->text(), "PRESET / BANK.SONG");
    EXPECT_EQ(p.Label43->text(), "DESTINATION");
    EXPECT_EQ(p.Btn_CopyPreset->text(), "COPY");
    EXPECT_FALSE(p.Btn_CopyPreset->autoDefault() || p.Btn_CopyPreset->isDefault());
    EXPECT_EQ(p.RoundRectangle2->fillColor(), look::rgb(0x1F1F1F));
    EXPECT_EQ(p.RoundRectangle2->borderColor(), QColor(Qt::white));

    using namespace Module1;
    // The size has to hold before the entries are indexed. The order matters to the whole page,
    // because a box's position here is its setting number.
    ASSERT_EQ(SelectGlobal_CB.size(), 31u);
    EXPECT_EQ(SelectGlobal_CB[0], p.CB_PcOffset);
    EXPECT_EQ(SelectGlobal_CB[22], p.CB_ParallelControl);
    EXPECT_EQ(SelectGlobal_CB[28], p.CB_PauseCh);
    EXPECT_EQ(SelectGlobal_CB[30], p.CB_ExtSwitch);
    // Entry k is the caption of setting k + 6, and the tests below rely on that pairing when they
    // check boxes and captions together.
    EXPECT_EQ(SelectGlobal_LL, (std::vector<QLabel*>{p.Label17, p.Label18, p.Label19, p.Label20, p.Label21}));
    EXPECT_EQ(SelectGlobal_LLL, (std::vector<QLabel*>{p.Label51, p.Label52}));
    EXPECT_EQ(SelectCopy_CB,
              (std::vector<QComboBox*>{p.CB_CopyPreset1, p.CB_CopyPreset2, p.CB_CopyPreset3, p.CB_CopyPreset4,
                                       p.CB_CopySong1, p.CB_CopySong2, p.CB_CopySet1, p.CB_CopySet2}));
    // Building the page fills nothing; the lists arrive with the first full display.
    for (QComboBox* box : p.findChildren<QComboBox*>(QString(), direct)) {
        EXPECT_EQ(box->count(), 0);
        EXPECT_TRUE(box->currentText().isEmpty());
    }

    // MIDI IN CHANNEL after the tempo settings, PRESET 2ND PRESS after MAXIMUM BANK, TO before FROM.
    const std::vector<QWidget*> expected = {
        p.CB_PcOffset,        p.CB_MidiOutThru, p.CB_MidiMtcTx,   p.CB_MidiMtcRx,   p.CB_XpdlSource,  p.CB_XpdlCh,
        p.CB_XpdlNumber,      p.CB_XpdlMax,     p.CB_XpdlMin,     p.CB_XpdlRate,    p.CB_TempoCh,     p.CB_TempoNumber,
        p.CB_TempoOn,         p.CB_TempoOff,    p.CB_MidiInCh,    p.CB_PauseCh,     p.CB_PauseTime,   p.CB_Clickless,
        p.CB_Lp5Return,       p.CB_Lp6Return,   p.CB_Lp6Send,     p.CB_FuncSwitch1, p.CB_FuncSwitch2, p.CB_IsoSource,
        p.CB_ParallelControl, p.CB_OpMode,      p.CB_BnkSngPst,   p.CB_MaxPage,     p.CB_MaxBnk,      p.CB_Pst2nd,
        p.CB_ExtSwitch,       p.CB_CopyPreset1, p.CB_CopyPreset2, p.CB_CopyPreset4, p.CB_CopyPreset3, p.CB_CopySong1,
        p.CB_CopySong2,       p.CB_CopySet1,    p.CB_CopySet2,    p.Btn_CopyPreset, p.Btn_CopySong,   p.Btn_CopySet};
    // Every control of the page that takes Tab focus: one left out of the order shows up too.
    const std::vector<QWidget*> chain = focus::tabChain(&p, p.CB_PcOffset);
    EXPECT_EQ(chain, expected) << "chain: " << focus::describe(chain) << "\nexpected: " << focus::describe(expected);
}

TEST_F(GlobalPage, NewFillsEveryListAndShowsTheFactorySettings)
{
    newData();
    const Bytes factory = globalBytes();
    // Byte 29 is passed for all settings, although it matters to the bank list.
    for (int n = 0; n < global::kSettingCount; ++n)
        EXPECT_EQ(user::rows(setting(n)), global::settingRows(n, factory[29])) << n;
    for (int k = 0; k < global::kCopyBoxes; ++k) {
        EXPECT_EQ(user::rows(Module1::SelectCopy_CB[k]), global::copyRows(k)) << k;
        EXPECT_EQ(Module1::SelectCopy_CB[k]->currentIndex(), 0) << k;
    }
    const auto rows = global::displayRows(factory.data());
    for (int n = 0; n < global::kSettingCount; ++n) {
        EXPECT_EQ(setting(n)->currentIndex(), rows[n]) << n;
        // The boxes can be typed in, so the visible text is checked apart from the selected row.
        EXPECT_EQ(setting(n)->currentText(), setting(n)->itemText(rows[n])) << n;
    }
    // Factory XPDL SOURCE is SWITCH and PAUSE MIDI CHANNEL OFF.
    ASSERT_EQ(page().CB_XpdlSource->currentIndex(), 1);
    // The grey and disabled checks below hold only for these factory rows, so the test stops if
    // they differ.
    ASSERT_EQ(page().CB_PauseCh->currentIndex(), 0);
    for (int k = 0; k < 5; ++k) {
        EXPECT_FALSE(setting(k + 6)->isEnabled()) << k;
        EXPECT_EQ(captionColour(Module1::SelectGlobal_LL[k]), kGrey) << k;
    }
    EXPECT_FALSE(page().CB_PauseTime->isEnabled());
    EXPECT_EQ(captionColour(page().Label52), kGrey);
    EXPECT_EQ(captionColour(page().Label51), QColor(Qt::white));
    EXPECT_TRUE(page().CB_PauseCh->isEnabled());

    // A second full redisplay neither doubles a list nor changes a byte.
    window->DisplayFull();
    // Filling must replace the old rows. Appending would give 258 here instead of 129.
    EXPECT_EQ(page().CB_XpdlNumber->count(), 129);
    EXPECT_EQ(page().CB_CopyPreset4->count(), 640);
    EXPECT_EQ(globalBytes(), factory);
}

TEST_F(GlobalPage, DisplayOfStoredBytes)
{
    struct Case {
        const char* what;
        std::initializer_list<std::pair<int, int>> bytes;
        std::initializer_list<std::pair<int, int>> rows; // setting, row shown
        int bankRows;
        std::initializer_list<std::pair<int, int>> clamped; // bytes the display lowered
    };
    // Unlike displayRows, the page's display writes a bank beyond its list back into the record.
    // With 4 per bank, row 200 (1, 72) becomes 159 (1, 31); with 6 per bank, row 159 becomes 106
    // (0, 106). Other values that fit no row, such as PC OFFSET 5, show an empty box and keep
    // their byte.
    const Case cases[] = {
        {"XPDL OFF", {{6, 16 + 11}, {7, 0}}, {{6, 11}, {7, 128}}, 160, {}},
        {"XPDL value", {{6, 11}, {7, 90}}, {{6, 11}, {7, 90}}, 160, {}},
        {"TEMPO all OFF",
         {{11, 112 + 6}, {12, 0}, {13, 0}, {14, 0}},
         {{11, 6}, {12, 128}, {13, 128}, {14, 128}},
         160,
         {}},
        {"TEMPO ON OFF", {{11, 32 + 6}, {12, 3}, {13, 0}, {14, 9}}, {{11, 6}, {12, 3}, {13, 128}, {14, 9}}, 160, {}},
        {"4 per bank, bank 160", {{29, 4}, {31, 1}, {32, 31}}, {{25, 1}, {27, 159}}, 160, {}},
        {"4 per bank, bank 201", {{29, 4}, {31, 1}, {32, 72}}, {{25, 1}, {27, 159}}, 160, {{31, 1}, {32, 31}}},
        {"3 per bank, bank 215", {{29, 3}, {31, 1}, {32, 86}}, {{25, 0}, {27, 213}}, 214, {{31, 1}, {32, 85}}},
        {"3 per bank, bank 214", {{29, 3}, {31, 1}, {32, 85}}, {{25, 0}, {27, 213}}, 214, {}},
        {"per bank 0", {{29, 0}, {31, 1}, {32, 31}}, {{25, -1}, {27, 159}}, 214, {}},
        {"per bank 1", {{29, 1}, {31, 1}, {32, 31}}, {{25, -1}, {27, 159}}, 640, {}},
        {"per bank 2", {{29, 2}, {31, 1}, {32, 31}}, {{25, -1}, {27, 159}}, 320, {}},
        {"per bank 6", {{29, 6}, {31, 1}, {32, 31}}, {{25, -1}, {27, 106}}, 107, {{31, 0}, {32, 106}}},
        {"per bank 127", {{29, 127}, {31, 1}, {32, 31}}, {{25, -1}, {27, 5}}, 6, {{31, 0}, {32, 5}}},
        {"PC OFFSET 5", {{0, 5}}, {{0, -1}}, 160, {}},
        {"byte 6 = 99", {{6, 99}, {7, 4}}, {{6, 3}, {7, 4}}, 160, {}},
        {"flagged XPDL NUMBER 5", {{6, 16}, {7, 5}}, {{6, 0}, {7, -1}}, 160, {}},
    };
    newData();
    const Bytes factory = globalBytes(); // 4 presets per bank: 160 banks
    for (const Case& c : cases) {
        // Restores the factory bytes so that no case inherits values from the one before.
        std::memcpy(Module1::DataGlobal, factory.data(), 128);
        setBytes(c.bytes);
        // Taken after the case's bytes are set but before the display runs, so the clamped bytes
        // are the sole difference allowed.
        Bytes expected = globalBytes();
        for (auto [i, v] : c.clamped)
            expected[i] = static_cast<Byte>(v);
        redisplay();
        for (auto [n, row] : c.rows) {
            EXPECT_EQ(setting(n)->currentIndex(), row) << c.what << ": setting " << n;
            EXPECT_EQ(setting(n)->currentText(), row < 0 ? QString() : setting(n)->itemText(row)) << c.what;
        }
        EXPECT_EQ(page().CB_MaxBnk->count(), c.bankRows) << c.what;
        EXPECT_EQ(globalBytes(), expected) << c.what;
    }
}

TEST_F(GlobalPage, PickingAndTypingStoreAtOnce)
{
    newData();
    Page_Global& p = page();
    using Module1::DataGlobal;

    // A typed text must equal a row exactly, leading spaces included. A text that matches none
    // selects row 0 and stores it.
    user::type(p.CB_PcOffset, "       1");
    EXPECT_EQ(DataGlobal[0], 1);
    user::type(p.CB_PcOffset, "1"); // no row: snaps to row 0
    EXPECT_EQ(p.CB_PcOffset->currentIndex(), 0);
    EXPECT_EQ(p.CB_PcOffset->currentText(), "       0");
    EXPECT_EQ(DataGlobal[0], 0);
    user::type(p.CB_MidiInCh, "     OFF");
    EXPECT_EQ(DataGlobal[1], 16);
    user::type(p.CB_MidiInCh, "     off"); // letter case counts
    EXPECT_EQ(DataGlobal[1], 0);
    user::pick(p.CB_OpMode, 61);
    EXPECT_EQ(DataGlobal[27], 61);
    // Row 128 is OFF: byte 7 goes to 0 and the flag is bit 4 of byte 6, the byte that also holds
    // the channel.
    user::pick(p.CB_XpdlNumber, 128);
    EXPECT_EQ(DataGlobal[7], 0);
    EXPECT_EQ(Main::BitTest(DataGlobal[6], 4), 1);

    // XPDL SOURCE: the enable rule, bytes 6-10 untouched.
    const Bytes xpdl(DataGlobal + 6, DataGlobal + 11);
    user::pick(p.CB_XpdlSource, 0);
    EXPECT_EQ(DataGlobal[5], 0);
    // Setting k + 6 runs over the five XPDL boxes that depend on the source, each with its
    // caption.
    for (int k = 0; k < 5; ++k) {
        EXPECT_TRUE(setting(k + 6)->isEnabled()) << k;
        EXPECT_EQ(captionColour(Module1::SelectGlobal_LL[k]), QColor(Qt::white)) << k;
    }
    user::pick(p.CB_XpdlSource, 1);
    EXPECT_FALSE(p.CB_XpdlRate->isEnabled());
    EXPECT_EQ(captionColour(p.Label21), kGrey);
    EXPECT_EQ(Bytes(DataGlobal + 6, DataGlobal + 11), xpdl);

    // PAUSE MIDI CHANNEL: PAUSE TIME applies to a channel only; byte 16 untouched.
    DataGlobal[16] = 33;
    user::pick(p.CB_PauseCh, 3);
    EXPECT_EQ(DataGlobal[15], 3);
    EXPECT_TRUE(p.CB_PauseTime->isEnabled());
    EXPECT_EQ(captionColour(p.Label52), QColor(Qt::white));
    user::pick(p.CB_PauseCh, 0);
    EXPECT_EQ(DataGlobal[15], 0);
    EXPECT_FALSE(p.CB_PauseTime->isEnabled());
    EXPECT_EQ(captionColour(p.Label52), kGrey);
    EXPECT_EQ(DataGlobal[16], 33);

    // PRESET / BANK.SONG rebuilds the bank list and keeps the bank inside it.
    setBytes({{29, 3}, {31, 1}, {32, 72}});
    redisplay();
    // Row 2 means 5 presets per bank, so the list shrinks from 214 to 128 rows. Bank row 200 no
    // longer exists and becomes 127, in the box and in bytes 31 and 32.
    user::pick(p.CB_BnkSngPst, 2);
    EXPECT_EQ(DataGlobal[29], 5);
    EXPECT_EQ(p.CB_MaxBnk->count(), 128);
    EXPECT_EQ(p.CB_MaxBnk->currentIndex(), 127);
    EXPECT_EQ(p.CB_MaxBnk->currentText(), "     128");
    EXPECT_EQ(DataGlobal[31], 0);
    EXPECT_EQ(DataGlobal[32], 127);
    // Going back to the longer list does not bring row 200 back: the lowered bank is what is
    // stored.
    user::type(p.CB_BnkSngPst, "       3");
    EXPECT_EQ(p.CB_MaxBnk->count(), 214);
    EXPECT_EQ(p.CB_MaxBnk->currentIndex(), 127);
    // 200 = 1 * 128 + 72, hence the two bytes. The next pick shortens the list to 160 rows, and
    // 159 = 1 * 128 + 31 changes just the low byte.
    user::pick(p.CB_MaxBnk, 200);
    EXPECT_EQ(DataGlobal[31], 1);
    EXPECT_EQ(DataGlobal[32], 72);
    user::type(p.CB_BnkSngPst, "       4");
    EXPECT_EQ(p.CB_MaxBnk->currentIndex(), 159);
    EXPECT_EQ(DataGlobal[32], 31);
    // A bank inside the new list stays where it is.
    setBytes({{29, 3}, {31, 0}, {32, 100}});
    redisplay();
    user::pick(p.CB_BnkSngPst, 1);
    EXPECT_EQ(p.CB_MaxBnk->count(), 160);
    EXPECT_EQ(p.CB_MaxBnk->currentIndex(), 100);
    EXPECT_EQ(DataGlobal[31], 0);
    EXPECT_EQ(DataGlobal[32], 100);

    // Nothing is stored for a setting number beyond the page or a box on no row.
    const Bytes before = globalBytes();
    p.ChangedGlobalCB(31);
    p.ChangedGlobalCB(-1);
    // Puts the box on no row, so the call after it has a valid setting number but nothing to
    // store.
    combo::show(p.CB_PcOffset, -1);
    p.ChangedGlobalCB(0);
    EXPECT_EQ(globalBytes(), before);
}

TEST_F(GlobalPage, EnableRulesFollowTheRowShown)
{
    newData();
    setBytes({{5, 7}, {15, 40}}); // both on no row
    redisplay();
    // No row falls on a different side of the two rules. The XPDL boxes need the source to be on
    // row 0, so -1 disables them; PAUSE TIME is disabled only by OFF in row 0, so -1 leaves it
    // enabled.
    EXPECT_EQ(page().CB_XpdlSource->currentIndex(), -1);
    EXPECT_FALSE(page().CB_XpdlCh->isEnabled());
    EXPECT_EQ(captionColour(page().Label17), kGrey);
    EXPECT_TRUE(page().CB_PauseTime->isEnabled());
    EXPECT_EQ(captionColour(page().Label52), QColor(Qt::white));
}

TEST_F(GlobalPage, PresetCopyRanges)
{
    struct Case {
        const char* what;
        int area, source, from, toRow;
        global::ByteRange range;
    };
    // toRow counts from the FROM row, not from PRESET 001: from 3 with toRow 5 ends at record 8,
    // which is PRESET 009, and 637 + 2 reaches the last record, 639.
    const Case cases[] = {
        {"ALL", 0, 5, 3, 5, {0, 127}}, // presets 4-9, the source among them
        {"AUDIO", 1, 100, 10, 2, {0, 41}},
        {"MIDI", 2, 0, 637, 2, {42, 111}}, // up to PRESET 640
        {"TITLE", 3, 639, 0, 0, {112, 127}},
    };
    newData();
    for (const Case& c : cases) {
        // Filled anew for each case, since the previous copy has changed the array.
        fillPattern();
        const auto before = snapshot(Module1::DataPreset);
        Page_Global& p = page();
        user::pick(p.CB_CopyPreset1, c.source);
        user::pick(p.CB_CopyPreset2, c.area);
        // FROM has to be picked before TO, because picking it rebuilds the TO list and puts it
        // back on row 0.
        user::pick(p.CB_CopyPreset3, c.from);
        ASSERT_EQ(p.CB_CopyPreset4->count(), 640 - c.from) << c.what;
        ASSERT_EQ(p.CB_CopyPreset4->currentIndex(), 0) << c.what;
        user::pick(p.CB_CopyPreset4, c.toRow);
        p.Btn_CopyPreset->click();
        // Goes over all 641 records, so those outside the run, the source and the one past the
        // last preset are checked to be unchanged.
        for (int r = 0; r < 641; ++r) {
            for (int b = 0; b < 128; ++b) {
                const bool copied =
                    r >= c.from && r <= c.from + c.toRow && r != c.source && b >= c.range.first && b <= c.range.last;
                const Byte want = before[(copied ? c.source : r) * 129 + b];
                ASSERT_EQ(Module1::DataPreset[r][b], want) << c.what << " record " << r << " byte " << b;
            }
        }
        EXPECT_EQ(status(), "Copying...") << c.what;
        // Lets the copy display finish, so that the next case starts from an idle status line.
        ticks(20);
    }
    EXPECT_EQ(dialogs->questions.size(), 4);
}

// A copy shows its result on the preset and SONG/SET pages at once.
TEST_F(GlobalPage, CopyRedisplaysThePresetAndSongPages)
{
    newData();
    Page_Global& p = page();
    Page_Preset& presets = *window->Page_Preset1;
    Page_SongSet& songs = *window->Page_SongSet1;
    // Row 7 is selected so that the later return to row 0 shows the list was filled again.
    presets.LB_PresetList->setCurrentRow(7);
    user::pick(p.CB_CopyPreset1, 2);
    user::pick(p.CB_CopyPreset2, 3);
    user::pick(p.CB_CopyPreset3, 5);
    // Picking FROM has left TO on its first row, so the run is the single record 5. Area 3 covers
    // the title bytes, and the new name in row 5 therefore comes from record 2.
    p.Btn_CopyPreset->click();
    EXPECT_EQ(presets.LB_PresetList->item(5)->text(), "     PRESET 006  :    Preset 003");
    EXPECT_EQ(presets.LB_PresetList->currentRow(), 0);
    EXPECT_EQ(songs.LB_AvPreset->item(5)->text(), "     PRESET 006  :    Preset 003");

    user::pick(p.CB_CopySong1, 1);
    user::pick(p.CB_CopySong2, 0);
    // The preset copy's display is still running here; a second copy is accepted meanwhile.
    p.Btn_CopySong->click();
    EXPECT_EQ(songs.LB_Songlist->item(0)->text(), "      SONG 001  :      Song 002");
}

TEST_F(GlobalPage, FromResetsTo)
{
    newData();
    Page_Global& p = page();
    // From the last preset just one target remains, so the TO list shrinks to a single row.
    user::pick(p.CB_CopyPreset3, 639);
    EXPECT_EQ(user::rows(p.CB_CopyPreset4), QStringList{"PRESET 640"});
    user::pick(p.CB_CopyPreset3, 9);
    user::pick(p.CB_CopyPreset4, 3);
    // The text matches no row, so FROM snaps to row 0. The TO list must follow that snap too and
    // drop its earlier row 3.
    user::type(p.CB_CopyPreset3, "PRESET 5");
    EXPECT_EQ(p.CB_CopyPreset3->currentIndex(), 0);
    EXPECT_EQ(p.CB_CopyPreset3->currentText(), "PRESET 001");
    EXPECT_EQ(p.CB_CopyPreset4->count(), 640);
    EXPECT_EQ(p.CB_CopyPreset4->currentIndex(), 0);
    EXPECT_EQ(p.CB_CopyPreset4->currentText(), "PRESET 001");
}

TEST_F(GlobalPage, SongAndSetCopies)
{
    newData();
    fillPattern();
    Page_Global& p = page();
    const auto songs = snapshot(Module1::DataSong);
    const auto sets = snapshot(Module1::DataSet);

    user::pick(p.CB_CopySong1, 479);
    user::pick(p.CB_CopySong2, 7);
    p.Btn_CopySong->click();
    auto expectedSongs = songs;
    // Rows are 65 bytes wide but only 64 are copied; the last byte of the target row keeps its own
    // value. Sets follow the same pattern with 129 and 128.
    std::memcpy(&expectedSongs[7 * 65], &songs[479 * 65], 64);
    EXPECT_EQ(snapshot(Module1::DataSong), expectedSongs);

    user::pick(p.CB_CopySet1, 2);
    user::pick(p.CB_CopySet2, 59);
    p.Btn_CopySet->click();
    auto expectedSets = sets;
    std::memcpy(&expectedSets[59 * 129], &sets[2 * 129], 128);
    EXPECT_EQ(snapshot(Module1::DataSet), expectedSets);

    // Onto themselves: nothing changes, the display still runs.
    ticks(20);
    // The source box still stands on row 2, so source and target are now the same set.
    user::pick(p.CB_CopySet2, 2);
    p.Btn_CopySet->click();
    EXPECT_EQ(snapshot(Module1::DataSet), expectedSets);
    EXPECT_EQ(status(), "Copying...");
    user::pick(p.CB_CopySong2, 479);
    p.Btn_CopySong->click();
    EXPECT_EQ(snapshot(Module1::DataSong), expectedSongs);
    // Two real copies and two onto themselves: the question is asked in all four cases.
    EXPECT_EQ(dialogs->questions.size(), 4);
}

TEST_F(GlobalPage, CancelOrNoRowCopiesNothing)
{
    newData();
    fillPattern();
    Page_Global& p = page();
    const auto presets = snapshot(Module1::DataPreset);
    const auto songs = snapshot(Module1::DataSong);
    // The targets are moved off the sources, so that a copy made despite the refusal would change
    // the arrays.
    user::pick(p.CB_CopyPreset3, 1);
    user::pick(p.CB_CopySong2, 1);
    // One refusal for each of the two clicks below. Tests that leave the answers alone get their
    // copies carried out.
    dialogs->answers = {false, false};
    p.Btn_CopyPreset->click();
    p.Btn_CopySong->click();
    EXPECT_EQ(dialogs->questions, QStringList({kContinueQuestion, kContinueQuestion}));
    EXPECT_EQ(snapshot(Module1::DataPreset), presets);
    EXPECT_EQ(snapshot(Module1::DataSong), songs);
    EXPECT_EQ(status(), "Not Connected ...");
    EXPECT_FALSE(p.Timer1.isActive());

    // A box on no row: no question, no display.
    combo::show(p.CB_CopySet1, -1);
    combo::show(p.CB_CopyPreset4, -1);
    p.Btn_CopySet->click();
    p.Btn_CopyPreset->click();
    // Still the two questions from before: an empty box ends the action before the user is asked.
    EXPECT_EQ(dialogs->questions.size(), 2);
    EXPECT_FALSE(p.Timer1.isActive());
}

TEST_F(GlobalPage, CopyDisplayTicks)
{
    newData();
    Page_Global& p = page();
    Main& w = *window;
    p.Btn_CopySong->click();
    EXPECT_EQ(status(), "Copying...");
    EXPECT_EQ(w.Label_Percent->text(), "0 %");
    EXPECT_TRUE(p.Timer1.isActive());
    // The bar has two states and does not follow the copy itself: 0 % for ticks 1 to 10, 100 % for
    // 11 to 19. Tick 20 stops the timer, clears bar and percent text and restores the earlier
    // status text.
    for (int tick = 1; tick <= 20; ++tick) {
        p.Timer1_Action();
        if (tick < 20) {
            EXPECT_EQ(status(), "Copying...") << tick;
            EXPECT_EQ(w.ProgressBar1->value(), tick <= 10 ? 0 : 100) << tick;
            EXPECT_EQ(w.Label_Percent->text(), tick <= 10 ? "0 %" : "100 %") << tick;
        }
    }
    EXPECT_EQ(status(), "Not Connected ...");
    EXPECT_EQ(w.ProgressBar1->value(), 0);
    EXPECT_EQ(w.Label_Percent->text(), "");
    EXPECT_FALSE(p.Timer1.isActive());

    // A second copy at tick 5 runs 20 ticks more and keeps the text from before the first.
    w.Label_Connect->setText("S/N 1234  v2.10 is connected ...");
    p.Btn_CopySet->click();
    ticks(5);
    p.Btn_CopySong->click();
    // The count starts again with the second copy; had it gone on from 5, the display would have
    // ended at the 15th of these ticks.
    ticks(19);
    EXPECT_EQ(status(), "Copying...");
    ticks(1);
    // The text is saved by the first copy alone. Saving it again at the second would have kept
    // "Copying..." and restored that.
    EXPECT_EQ(status(), "S/N 1234  v2.10 is connected ...");
    EXPECT_FALSE(p.Timer1.isActive());
}

TEST_F(GlobalPage, CopyAndLinkShareTheStatusLine)
{
    Page_Global& p = page();
    // A copy within 2 s of NEW: the reset is completed first, "Initializing..." is not kept.
    link().Btn_New_Action();
    ASSERT_EQ(status(), "Initializing...");
    ASSERT_TRUE(link().Tmr_Disp.isActive());
    p.Btn_CopySong->click();
    // The click finishes the pending reset itself, so the text saved for later is "Not Connected
    // ..." and not the passing "Initializing...".
    EXPECT_FALSE(link().Tmr_Disp.isActive());
    EXPECT_EQ(status(), "Copying...");
    ticks(20);
    EXPECT_EQ(status(), "Not Connected ...");

    // NEW during a copy display: the display ends first, "Copying..." is not kept.
    p.Btn_CopySong->click();
    ticks(5);
    link().Btn_New_Action();
    EXPECT_FALSE(p.Timer1.isActive());
    EXPECT_EQ(status(), "Initializing...");
    // Connect_Status holds the text to be put back later, so it is checked in addition to the
    // visible label.
    EXPECT_EQ(Module1::Connect_Status, "Not Connected ...");
    link().Tmr_Disp_Action();
    EXPECT_EQ(status(), "Not Connected ...");

    // SEARCH during a copy display: the display ends, "Not Connected ..." is shown and kept.
    window->Label_Connect->setText("S/N 1234  v2.10 is connected ...");
    p.Btn_CopySong->click();
    ticks(5);
    link().Btn_Search_Action();
    EXPECT_FALSE(p.Timer1.isActive());
    // The connected text saved by the copy must not return here, because SEARCH sets a status of
    // its own.
    EXPECT_EQ(status(), "Not Connected ...");
    EXPECT_EQ(window->Label_Percent->text(), "");
    EXPECT_EQ(Module1::Connect_Status, "Not Connected ...");
}

TEST_F(GlobalPage, CopyDisplayThroughTheEventLoop)
{
    newData();
    Page_Global& p = page();
    p.Btn_CopySong->click();
    QElapsedTimer clock;
    clock.start();
    bool sawFull = false;
    // Twenty ticks of 100 ms take about 2 s; the 10 s limit keeps a timer that never stops from
    // hanging the test.
    while (p.Timer1.isActive() && clock.elapsed() < 10000) {
        QCoreApplication::processEvents(QEventLoop::AllEvents, 20);
        // Latched, because the bar is back at 0 by the time the loop ends.
        sawFull = sawFull || window->ProgressBar1->value() == 100;
    }
    EXPECT_FALSE(p.Timer1.isActive());
    EXPECT_TRUE(sawFull);
    // The counter keeps its final value after the display and is not set back to 0.
    EXPECT_EQ(p.Counter, 200);
    EXPECT_EQ(status(), "Not Connected ...");
    EXPECT_EQ(window->Label_Percent->text(), "");
}

// The page as a player sees it after NEW, written beside the test program for a look.
TEST_F(GlobalPage, GrabAfterNew)
{
    newData();
    window->show();
    window->Btn_Global_Action();
    const QImage shot = window->grab().toImage();
    const QString name = QCoreApplication::applicationDirPath() + "/global_page.png";
    EXPECT_TRUE(shot.save(name));
    // The page's top left corner in the window, so the points below can be given in page
    // coordinates. They match image pixels at a device pixel ratio of 1.
    const QPoint page(25, 100);
    // The points avoid all controls: x = 350 lies right of the boxes, which end at 330, and inside
    // the panel, which ends at 360. x = 377 is in the gap before the COPY panel at 395, where the
    // window background shows.
    EXPECT_EQ(QColor(shot.pixel(page + QPoint(350, 450))), look::rgb(0x1F1F1F));  // MIDI panel
    EXPECT_EQ(QColor(shot.pixel(page + QPoint(1100, 600))), look::rgb(0x1F1F1F)); // COPY panel
    EXPECT_EQ(QColor(shot.pixel(page + QPoint(377, 300))), look::rgb(0x171717));  // between panels
}

/*
 * Builds the page of global settings and the copy panel, and keeps its boxes in step with the
 * record bytes in Module1. Two tables pair each box with its place and commit handler; a setting's
 * number n is also its index in SelectGlobal_CB. FillGlobalControls loads the lists, then
 * IniDisplayGlobalCB selects the rows for the stored bytes, while ChangedGlobalCB carries an edit
 * the other way into DataGlobal. The COPY buttons copy records straight after a confirmation and
 * then start a timed status display, which does no copying itself.
 */
#include "pages/global/page_global.h"

#include <QComboBox>
#include <QLabel>
#include <QPushButton>

#include "core/host_window.h"
#include "core/module1.h"
#include "core/record_layout.h"
#include "core/status_line.h"
#include "pages/global/global_values.h"
#include "widgets/combo_snap.h"
#include "widgets/dialogs.h"
#include "widgets/look.h"
#include "widgets/registries.h"
#include "widgets/shapes.h"
#include "widgets/timer_switch.h"

namespace {

using Box = QComboBox* Page_Global::*;
using Caption = QLabel* Page_Global::*;
using Handler = void (Page_Global::*)();

// One setting: its caption above its box. Captions are 160 wide unless given.
struct SettingControls {
    // Pointers to members keep the table constant and free of any page object; buildControls and
    // wireHandlers apply them to the page at hand.
    Caption caption;
    Box box;
    const char* text;
    int boxLeft;
    // The top edge of the box; the caption is placed 20 higher.
    int top;
    int captionLeft;
    int captionWidth;
    Handler handler;
};

// The settings in the order of n, which is also the registry order.
const SettingControls kSettingControls[] = {
    {&Page_Global::Label11, &Page_Global::CB_PcOffset, "PC OFFSET", 30, 70, 13, 160,
     &Page_Global::CB_PcOffset_TextChanged},
    {&Page_Global::Label12, &Page_Global::CB_MidiInCh, "MIDI IN CHANNEL", 30, 130, 13, 160,
     &Page_Global::CB_MidiInCh_TextChanged},
    {&Page_Global::Label13, &Page_Global::CB_MidiOutThru, "MIDI OUT/THRU", 195, 130, 180, 160,
     &Page_Global::CB_MidiOutThru_TextChanged},
    {&Page_Global::Label14, &Page_Global::CB_MidiMtcTx, "TIME CLOCK TX", 30, 190, 13, 160,
     &Page_Global::CB_MidiMtcTx_TextChanged},
    {&Page_Global::Label15, &Page_Global::CB_MidiMtcRx, "TIME CLOCK RX", 195, 190, 180, 160,
     &Page_Global::CB_MidiMtcRx_TextChanged},
    {&Page_Global::Label16, &Page_Global::CB_XpdlSource, "XPDL SOURCE", 30, 270, 13, 160,
     &Page_Global::CB_XpdlSource_TextChanged},
    {&Page_Global::Label17, &Page_Global::CB_XpdlCh, "XPDL CHANNEL", 195, 270, 180, 160,
     &Page_Global::CB_XpdlCh_TextChanged},
    {&Page_Global::Label18, &Page_Global::CB_XpdlNumber, "XPDL NUMBER", 30, 330, 13, 160,
     &Page_Global::CB_XpdlNumber_TextChanged},
    {&Page_Global::Label19, &Page_Global::CB_XpdlMax, "XPDL MAX VALUE", 195, 330, 180, 160,
     &Page_Global::CB_XpdlMax_TextChanged},
    {&Page_Global::Label20, &Page_Global::CB_XpdlMin, "XPDL MIN VALUE", 31, 390, 13, 160,
     &Page_Global::CB_XpdlMin_TextChanged},
    {&Page_Global::Label21, &Page_Global::CB_XpdlRate, "XPDL RATE", 195, 390, 180, 160,
     &Page_Global::CB_XpdlRate_TextChanged},
    {&Page_Global::Label22, &Page_Global::CB_TempoCh, "TEMPO.CC CHANNEL", 30, 470, 13, 160,
     &Page_Global::CB_TempoCh_TextChanged},
    {&Page_Global::Label23, &Page_Global::CB_TempoNumber, "TEMPO.CC NUMBER", 195, 470, 180, 160,
     &Page_Global::CB_TempoNumber_TextChanged},
    {&Page_Global::Label24, &Page_Global::CB_TempoOn, "TEMPO.CC ON VALUE", 30, 530, 8, 160,
     &Page_Global::CB_TempoOn_TextChanged},
    {&Page_Global::Label25, &Page_Global::CB_TempoOff, "TEMPO.CC OFF VALUE", 195, 530, 180, 160,
     &Page_Global::CB_TempoOff_TextChanged},
    {&Page_Global::Label26, &Page_Global::CB_Clickless, "CLICKLESS", 425, 70, 408, 160,
     &Page_Global::CB_Clickless_TextChanged},
    {&Page_Global::Label27, &Page_Global::CB_Lp5Return, "LOOP 5 RETURN", 425, 130, 408, 160,
     &Page_Global::CB_Lp5Return_TextChanged},
    {&Page_Global::Label28, &Page_Global::CB_Lp6Return, "LOOP 6 RETURN", 425, 190, 408, 160,
     &Page_Global::CB_Lp6Return_TextChanged},
    {&Page_Global::Label29, &Page_Global::CB_Lp6Send, "LOOP 6 SEND", 590, 190, 590, 135,
     &Page_Global::CB_Lp6Send_TextChanged},
    {&Page_Global::Label30, &Page_Global::CB_FuncSwitch1, "FUNC. SWITCH 1", 425, 250, 408, 160,
     &Page_Global::CB_FuncSwitch1_TextChanged},
    {&Page_Global::Label31, &Page_Global::CB_FuncSwitch2, "FUNC. SWITCH 2", 590, 250, 590, 135,
     &Page_Global::CB_FuncSwitch2_TextChanged},
    {&Page_Global::Label32, &Page_Global::CB_IsoSource, "ISO-OUT SOURCE", 425, 310, 408, 160,
     &Page_Global::CB_IsoSource_TextChanged},
    {&Page_Global::Label38, &Page_Global::CB_ParallelControl, "PARALLEL CONTROL", 425, 370, 410, 160,
     &Page_Global::CB_ParallelControl_TextChanged},
    {&Page_Global::Label33, &Page_Global::CB_OpMode, "OPERATE MODE", 820, 70, 803, 160,
     &Page_Global::CB_OpMode_TextChanged},
    {&Page_Global::Label34, &Page_Global::CB_Pst2nd, "PRESET 2ND PRESS", 820, 130, 803, 160,
     &Page_Global::CB_Pst2nd_TextChanged},
    {&Page_Global::Label35, &Page_Global::CB_BnkSngPst, "PRESET / BANK.SONG", 820, 190, 803, 160,
     &Page_Global::CB_BnkSngPst_TextChanged},
    {&Page_Global::Label36, &Page_Global::CB_MaxPage, "MAXIMUM PAGE", 820, 250, 803, 160,
     &Page_Global::CB_MaxPage_TextChanged},
    {&Page_Global::Label37, &Page_Global::CB_MaxBnk, "MAXIMUM BANK", 985, 250, 970, 160,
     &Page_Global::CB_MaxBnk_TextChanged},
    {&Page_Global::Label51, &Page_Global::CB_PauseCh, "PAUSE MIDI CHANNEL", 31, 610, 13, 160,
     &Page_Global::CB_PauseCh_TextChanged},
    {&Page_Global::Label52, &Page_Global::CB_PauseTime, "PAUSE TIME", 195, 610, 177, 160,
     &Page_Global::CB_PauseTime_TextChanged},
    {&Page_Global::Label53, &Page_Global::CB_ExtSwitch, "EXT SWITCHES", 820, 310, 803, 160,
     &Page_Global::CB_ExtSwitch_TextChanged},
};
// Only the count is checked. The order has to be kept by hand in line with kRows, since n picks
// the box through one table and the bytes through the other.
static_assert(std::size(kSettingControls) == global::kSettingCount);

// Caption is the bold 14 Arial that the setting captions use, System the look::system(11) font of
// FROM and TO.
enum class CopyFont { Caption, System };

struct CopyLabel {
    Caption label;
    const char* text;
    QRect geometry;
    CopyFont font;
    // The horizontal part only; buildControls adds the vertical centring.
    Qt::Alignment align;
};

const CopyLabel kCopyLabels[] = {
    {&Page_Global::Label39, "PRESET COPY", {405, 522, 110, 20}, CopyFont::Caption, Qt::AlignRight},
    {&Page_Global::Label40, "SONG COPY", {405, 577, 110, 20}, CopyFont::Caption, Qt::AlignRight},
    {&Page_Global::Label41, "SET COPY", {405, 632, 110, 20}, CopyFont::Caption, Qt::AlignRight},
    {&Page_Global::Label42, "SOURCE", {520, 500, 110, 20}, CopyFont::Caption, Qt::AlignHCenter},
    {&Page_Global::Label44, "AREA", {640, 500, 110, 20}, CopyFont::Caption, Qt::AlignHCenter},
    {&Page_Global::Label43, "DESTINATION", {850, 500, 110, 20}, CopyFont::Caption, Qt::AlignHCenter},
    {&Page_Global::Label45, "FROM", {788, 500, 40, 20}, CopyFont::System, Qt::AlignHCenter},
    {&Page_Global::Label46, "TO", {990, 500, 40, 20}, CopyFont::System, Qt::AlignHCenter},
    {&Page_Global::Label48, ">>", {753, 522, 30, 20}, CopyFont::Caption, Qt::AlignHCenter},
    {&Page_Global::Label49, ">>", {753, 577, 30, 20}, CopyFont::Caption, Qt::AlignHCenter},
    {&Page_Global::Label50, ">>", {753, 632, 30, 20}, CopyFont::Caption, Qt::AlignHCenter},
    {&Page_Global::Label47, "~", {898, 522, 15, 20}, CopyFont::Caption, Qt::AlignHCenter},
};

// Copy boxes carry a full rectangle because their widths differ, whereas the setting boxes all get
// 135 x 22.
struct CopyBox {
    Box box;
    QRect geometry;
    Handler handler;
};

// Registry order of the copy boxes.
const CopyBox kCopyBoxes[] = {
    {&Page_Global::CB_CopyPreset1, {525, 520, 110, 22}, &Page_Global::CB_CopyPreset1_TextChanged},
    {&Page_Global::CB_CopyPreset2, {650, 520, 100, 22}, &Page_Global::CB_CopyPreset2_TextChanged},
    {&Page_Global::CB_CopyPreset3, {785, 520, 110, 22}, &Page_Global::CB_CopyPreset3_TextChanged},
    {&Page_Global::CB_CopyPreset4, {915, 520, 110, 22}, &Page_Global::CB_CopyPreset4_TextChanged},
    {&Page_Global::CB_CopySong1, {586, 575, 110, 22}, &Page_Global::CB_CopySong1_TextChanged},
    {&Page_Global::CB_CopySong2, {858, 575, 110, 22}, &Page_Global::CB_CopySong2_TextChanged},
    {&Page_Global::CB_CopySet1, {586, 630, 110, 22}, &Page_Global::CB_CopySet1_TextChanged},
    {&Page_Global::CB_CopySet2, {858, 630, 110, 22}, &Page_Global::CB_CopySet2_TextChanged},
};
// Box k is filled from global::copyRows(k), so a further box also needs a case there.
static_assert(std::size(kCopyBoxes) == global::kCopyBoxes);

const QColor kApplies = Qt::white;

// Works on a copy of the label's palette and replaces only the text colour, so its other colours
// stay.
void setCaptionColour(QLabel* caption, const QColor& colour)
{
    QPalette palette = caption->palette();
    palette.setColor(QPalette::WindowText, colour);
    caption->setPalette(palette);
}

// The fixed indexes used below rest on these sizes: the settings, the copy boxes, the five XPDL
// captions, and a list of two whose second entry is the PAUSE TIME caption. When one size is off,
// the callers return without touching anything.
bool registriesFilled()
{
    return Module1::SelectGlobal_CB.size() == global::kSettingCount &&
           Module1::SelectCopy_CB.size() == global::kCopyBoxes && Module1::SelectGlobal_LL.size() == 5 &&
           Module1::SelectGlobal_LLL.size() == 2;
}

// The enable rules read the rows the boxes show, never the bytes.
void applyXpdlRule()
{
    using namespace Module1;
    // k counts the five captions, while their boxes are settings 6 to 10, XPDL CHANNEL to XPDL
    // RATE; hence k + 6.
    for (int k = 0; k < 5; ++k) {
        // A source box with no row selected gives -1, which is not PEDAL, so the five settings are
        // disabled.
        const bool applies = global::xpdlApplies(SelectGlobal_CB[global::kXpdlSource]->currentIndex());
        SelectGlobal_CB[k + 6]->setEnabled(applies);
        setCaptionColour(SelectGlobal_LL[k], applies ? kApplies : look::kNotApplicable);
    }
}

void applyPauseRule()
{
    using namespace Module1;
    // With no row selected the index is -1, which is not the OFF row 0, so PAUSE TIME is enabled;
    // the XPDL rule goes the other way.
    const bool applies = global::pauseTimeApplies(SelectGlobal_CB[global::kPauseChannel]->currentIndex());
    SelectGlobal_CB[global::kPauseTime]->setEnabled(applies);
    setCaptionColour(SelectGlobal_LLL[1], applies ? kApplies : look::kNotApplicable);
}

// Song and set-list copy: bytes 0 to bytes - 1 of the SOURCE record onto the target's, once
// both boxes stand on rows of their lists and the player agreed. Returns whether it copied.
bool copyWholeRecord(const QComboBox* sourceBox, const QComboBox* targetBox, int records, Module1::Byte* base,
                     int stride, int bytes)
{
    const int source = sourceBox->currentIndex();
    const int target = targetBox->currentIndex();
    // A box without a selection has index -1 and fails this test.
    const auto onRow = [records](int row) { return row >= 0 && row < records; };
    // The row tests stand before the dialog, so the player is not asked about a copy that cannot
    // run.
    if (!onRow(source) || !onRow(target) || !Dialogs::confirmWhenData())
        return false;
    // First and last are both the target, so one record is written. With the source chosen as
    // target nothing is written, but the result is still true and the caller runs its display.
    global::copyRecords(base, stride, source, target, target, {0, bytes - 1});
    return true;
}

} // namespace

Page_Global::Page_Global(QWidget* parent) : QWidget(parent)
{
    setGeometry(25, 100, 1150, 675);
    // Has to come before wireHandlers, which uses the boxes and buttons created here. The boxes
    // get their rows later, from FillGlobalControls.
    buildControls();
    wireHandlers();
}

void Page_Global::buildControls()
{
    const auto panel = [this](QRect geometry) {
        return new RoundRect(this, geometry, look::kWindowAux, Qt::white, 0.5, 16, 16);
    };
    // The panels are made first because Qt puts later siblings on top; created after the boxes,
    // they would cover them.
    RoundRectangle1 = panel({0, 25, 360, 650});
    RoundRectangle2 = panel({395, 25, 360, 401});
    RoundRectangle3 = panel({790, 25, 360, 401});
    RoundRectangle4 = panel({395, 482, 755, 193});

    const auto section = [this](const char* text, int left, int top) {
        return makeWhiteLabel(this, QString::fromLatin1(text), {left, top, 100, 20}, look::arial(18, true),
                              Qt::AlignLeft | Qt::AlignVCenter);
    };
    Lb1 = section("MIDI", 30, 0);
    Lb2 = section("AUDIO", 425, 0);
    Lb3 = section("OTHERS", 820, 0);
    Lb4 = section("COPY", 425, 457);

    for (const SettingControls& s : kSettingControls) {
        // The new label goes into the member that the table entry names, so loops can go through
        // the table while other methods use the member directly.
        this->*s.caption =
            makeWhiteLabel(this, QString::fromLatin1(s.text), {s.captionLeft, s.top - 20, s.captionWidth, 20},
                           look::arial(14, true), Qt::AlignCenter);
        QComboBox* box = combo::newEditable(this, {s.boxLeft, s.top, 135, 22});
        box->setFont(look::mono(14));
        this->*s.box = box;
    }

    for (const CopyLabel& l : kCopyLabels) {
        const QFont font = l.font == CopyFont::Caption ? look::arial(14, true) : look::system(11);
        this->*l.label =
            makeWhiteLabel(this, QString::fromLatin1(l.text), l.geometry, font, l.align | Qt::AlignVCenter);
    }
    for (const CopyBox& c : kCopyBoxes) {
        QComboBox* box = combo::newEditable(this, c.geometry);
        box->setFont(look::mono(14));
        this->*c.box = box;
    }
    // The three buttons differ only in their top edge, which lines each one up with its row of
    // copy boxes.
    const auto copyButton = [this](int top) {
        auto* button = new QPushButton(QStringLiteral("COPY"), this);
        button->setGeometry(1045, top, 80, 22);
        button->setFont(look::arial(12, true, true));
        // In a QDialog, Enter can press an auto-default button. With this off, Enter typed in a
        // box does not start a copy that way.
        button->setAutoDefault(false);
        return button;
    };
    Btn_CopyPreset = copyButton(520);
    Btn_CopySong = copyButton(575);
    Btn_CopySet = copyButton(630);

    // Sets the pace only; TmrRun2 starts the timer. The copy display takes 20 ticks, so it lasts
    // about 2 seconds.
    Timer1.setInterval(100);

    // Keyboard focus: MIDI (MIDI IN CHANNEL after the tempo settings), AUDIO, OTHERS (PRESET 2ND
    // PRESS after MAXIMUM BANK), COPY (TO before FROM).
    QWidget* order[] = {
        CB_PcOffset,        CB_MidiOutThru, CB_MidiMtcTx,   CB_MidiMtcRx,   CB_XpdlSource,  CB_XpdlCh,
        CB_XpdlNumber,      CB_XpdlMax,     CB_XpdlMin,     CB_XpdlRate,    CB_TempoCh,     CB_TempoNumber,
        CB_TempoOn,         CB_TempoOff,    CB_MidiInCh,    CB_PauseCh,     CB_PauseTime,   CB_Clickless,
        CB_Lp5Return,       CB_Lp6Return,   CB_Lp6Send,     CB_FuncSwitch1, CB_FuncSwitch2, CB_IsoSource,
        CB_ParallelControl, CB_OpMode,      CB_BnkSngPst,   CB_MaxPage,     CB_MaxBnk,      CB_Pst2nd,
        CB_ExtSwitch,       CB_CopyPreset1, CB_CopyPreset2, CB_CopyPreset4, CB_CopyPreset3, CB_CopySong1,
        CB_CopySong2,       CB_CopySet1,    CB_CopySet2,    Btn_CopyPreset, Btn_CopySong,   Btn_CopySet};
    // setTabOrder links one pair at a time, so the pairs have to be set from front to back to form
    // a single chain. A new control must be entered in the array to get a chosen place in it.
    for (size_t i = 1; i < std::size(order); ++i)
        QWidget::setTabOrder(order[i - 1], order[i]);
}

void Page_Global::wireHandlers()
{
    for (const SettingControls& s : kSettingControls) {
        // A local copy lets the lambda hold the member pointer itself and not depend on the loop
        // variable when the callback runs later.
        const Handler handler = s.handler;
        combo::onCommit(this->*s.box, [this, handler] { (this->*handler)(); });
    }
    for (const CopyBox& c : kCopyBoxes) {
        const Handler handler = c.handler;
        combo::onCommit(this->*c.box, [this, handler] { (this->*handler)(); });
    }
    // With this as the context object, Qt drops the connection when the page is destroyed.
    connect(Btn_CopyPreset, &QPushButton::clicked, this, [this] { Btn_CopyPreset_Action(); });
    connect(Btn_CopySong, &QPushButton::clicked, this, [this] { Btn_CopySong_Action(); });
    connect(Btn_CopySet, &QPushButton::clicked, this, [this] { Btn_CopySet_Action(); });
    connect(&Timer1, &QTimer::timeout, this, [this] { Timer1_Action(); });
}

// The position in the result is the setting number n. SelectGlobal_CB needs this same order, or
// ChangedGlobalCB would store a box's row in another setting's byte.
std::vector<QComboBox*> Page_Global::settingBoxes() const
{
    std::vector<QComboBox*> boxes;
    for (const SettingControls& s : kSettingControls)
        boxes.push_back(this->*s.box);
    return boxes;
}

// The position k is the one global::copyRows expects, so the order decides which list a box
// receives.
std::vector<QComboBox*> Page_Global::copyBoxes() const
{
    std::vector<QComboBox*> boxes;
    for (const CopyBox& c : kCopyBoxes)
        boxes.push_back(this->*c.box);
    return boxes;
}

// Stores the row one box shows, then updates the controls that depend on it. A number outside the
// table, or registries not yet filled, ends it before anything is read or written.
void Page_Global::ChangedGlobalCB(Integer n)
{
    using namespace Module1;
    if (n < 0 || n >= global::kSettingCount || !registriesFilled())
        return;
    // A box with no row selected gives -1, which the store refuses; the bytes and the dependent
    // controls then stay as they were.
    if (!global::storeSetting(DataGlobal, static_cast<int>(n), SelectGlobal_CB[n]->currentIndex()))
        return;
    // Going from 3 to 4 presets per bank cuts the bank list from 214 rows to 160. A stored row of
    // 213 is 159 by now, and the box gets that row with its new list.
    if (n == global::kPerBankSetting) {
        // The bank list follows the presets per bank; the store has kept the bank inside it.
        combo::setRows(SelectGlobal_CB[global::kBankSetting],
                       global::settingRows(global::kBankSetting, DataGlobal[layout::kGlobalPerBankByte]),
                       global::bankRow(DataGlobal));
    }
    // The enable rules run only after a successful store, so the controls follow a source or
    // channel that is really in the record.
    if (n == global::kXpdlSource)
        applyXpdlRule();
    if (n == global::kPauseChannel)
        applyPauseRule();
}

void Page_Global::FillGlobalControls()
{
    using namespace Module1;
    if (!registriesFilled())
        return;
    // This can lower the bank in DataGlobal itself, not just on screen. It runs first so that,
    // unless byte 29 is 0, the stored bank lies on a row of the list loaded next.
    global::clampBank(DataGlobal);
    // The row passed is -1 because no stored value is looked up here; IniDisplayGlobalCB has to
    // follow for the boxes to show the record.
    for (int n = 0; n < global::kSettingCount; ++n)
        combo::setRows(SelectGlobal_CB[n], global::settingRows(n, DataGlobal[layout::kGlobalPerBankByte]), -1);
    for (int k = 0; k < global::kCopyBoxes; ++k)
        combo::setRows(SelectCopy_CB[k], global::copyRows(k), -1);
}

// Reads the record without changing it. The lists must already be loaded, since this selects rows
// and adds none.
void Page_Global::IniDisplayGlobalCB()
{
    using namespace Module1;
    if (!registriesFilled())
        return;
    // A stored value that fits no row arrives as -1 and goes to combo::show as it is; its byte is
    // not corrected here.
    const std::array<int, global::kSettingCount> rows = global::displayRows(DataGlobal);
    for (int n = 0; n < global::kSettingCount; ++n)
        combo::show(SelectGlobal_CB[n], rows[n]);
    // Both rules read the boxes, so they have to follow the loop; run earlier, they would judge
    // the rows shown before.
    applyXpdlRule();
    applyPauseRule();
    for (QComboBox* box : SelectCopy_CB)
        combo::show(box, 0);
}

void Page_Global::CB_CopyPreset3_TextChanged()
{
    const int from = CB_CopyPreset3->currentIndex();
    // With no row in FROM the TO list stays as it was. Otherwise TO goes back to its row 0, which
    // is FROM itself, so a new FROM reduces the span to one preset: FROM row 9 puts TO on PRESET
    // 010.
    if (from >= 0)
        combo::setRows(CB_CopyPreset4, global::toRows(from), 0);
}

void Page_Global::Btn_CopyPreset_Action()
{
    const int source = CB_CopyPreset1->currentIndex();
    const int area = CB_CopyPreset2->currentIndex();
    const int from = CB_CopyPreset3->currentIndex();
    // An offset from FROM, not a preset row, because the TO list begins at FROM.
    const int to = CB_CopyPreset4->currentIndex();
    // A box on no row or a refusal in the dialog ends here, with nothing written and no status
    // display.
    if (!global::presetCopyValid(source, area, from, to) || !Dialogs::confirmWhenData())
        return;
    // FROM row 9 and TO row 3 write records 9 to 12, PRESET 010 to PRESET 013. The stride is the
    // whole array row, while presetArea picks the bytes inside it, so a TITLE copy leaves the
    // audio and MIDI bytes alone. A source inside the span is passed over.
    global::copyRecords(&Module1::DataPreset[0][0], sizeof Module1::DataPreset[0], source, from, from + to,
                        global::presetArea(area));
    // The records are already changed at this point, so the redisplay calls below need not wait
    // for the timer.
    TmrRun2();
    host().redisplayPresets();
    host().redisplaySongsAndSets();
}

void Page_Global::Btn_CopySong_Action()
{
    // Stride and byte count are given separately: the size of the array row steps from record to
    // record, while kSongBytes limits what is copied within one.
    if (!copyWholeRecord(CB_CopySong1, CB_CopySong2, global::kSongs, &Module1::DataSong[0][0],
                         sizeof Module1::DataSong[0], layout::kSongBytes))
        return;
    TmrRun2();
    host().redisplaySongsAndSets();
}

void Page_Global::Btn_CopySet_Action()
{
    // A false result skips both the status display and the redisplay, as no set list has changed
    // then.
    if (!copyWholeRecord(CB_CopySet1, CB_CopySet2, global::kSets, &Module1::DataSet[0][0], sizeof Module1::DataSet[0],
                         layout::kSetBytes))
        return;
    TmrRun2();
    host().redisplaySongsAndSets();
}

void Page_Global::TmrRun2()
{
    // A copy during the copy display runs that display again and keeps the text it saved.
    status::begin(QStringLiteral("Copying..."), status::Pending::CopyDisplay);
    // Starting from zero gives a copy made during a running display its full 20 ticks.
    Counter = 0;
    // Set here because the first tick comes only after one timer interval; until then the bar
    // would keep its old state.
    host().setProgress(0, QStringLiteral("0 %"));
    setTimerOn(Timer1, true);
}

void Page_Global::Timer1_Action()
{
    // Ticks 1 to 10 bring Counter to 10 to 100 and show 0 %; ticks 11 to 20 bring it to 110 to 200
    // and show 100 %. The percentage follows the clock and does not measure the copy.
    Counter += 10;
    if (Counter <= 100)
        host().setProgress(0, QStringLiteral("0 %"));
    else
        host().setProgress(100, QStringLiteral("100 %"));
    // The exact match works because Counter starts at 0 and rises in tens. A different step must
    // still land on 200, or the display would not end.
    if (Counter == 200)
        EndCopyDisplay();
}

void Page_Global::EndCopyDisplay()
{
    // The timer stops first; a further tick would raise Counter past 200 and write 100 % over the
    // cleared progress display.
    setTimerOn(Timer1, false);
    // Brings back the status text that status::begin saved when the display started.
    status::restore();
    host().setProgress(0, QString());
}

/*
 * Builds the editor's fixed-size main window with its five tabbed pages, and acts as the host
 * through which those pages reach the status line, progress bar and tabs. The constructor creates
 * every control, connects the signals and ends in Event_Open, which publishes the pages' controls
 * in the Module1 registries, attaches the window as host and then runs IniOpen for the
 * disconnected start state. That order matters, because IniOpen already reads a registry. Later,
 * tab clicks go through switchTab, which leaves one page and one orange bar visible, while
 * DisplayFull refreshes the four editing pages from the shared data whichever tab is open.
 */
#include "app/main_window.h"

#include <QComboBox>
#include <QElapsedTimer>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPainter>
#include <QProgressBar>
#include <QPushButton>
#include <QSignalBlocker>
#include <QSlider>
#include <QThread>

#include "core/module1.h"
#include "core/status_line.h"
#include "pages/global/page_global.h"
#include "pages/option/page_connect.h"
#include "pages/option/window_data.h"
#include "pages/option/window_firmware.h"
#include "pages/preset/page_preset.h"
#include "pages/songset/page_songset.h"
#include "pages/switch/page_switch.h"
#include "resources/pictures.h"
#include "widgets/combo_snap.h"
#include "widgets/look.h"
#include "widgets/registries.h"
#include "widgets/shapes.h"

namespace {

// The controls a page's group lists, element i = member i.
template <typename Page, typename T, std::size_t N>
std::vector<T*> members(Page& page, const std::array<T * Page::*, N>& group)
{
    std::vector<T*> controls;
    controls.reserve(N);
    // Each group entry is a pointer to a data member, so page.*member reads the control pointer
    // this page holds now. The page must therefore have created its controls before this runs, or
    // null or unset pointers would be copied into the registry.
    for (T* Page::*member : group)
        controls.push_back(page.*member);
    return controls;
}

QLabel* statusLabel(QWidget* parent, const QString& text, QRect geometry, const QFont& font, Qt::Alignment align)
{
    return makeWhiteLabel(parent, text, geometry, font, align | Qt::AlignVCenter);
}

QPushButton* tabButton(QWidget* parent, const char* caption, QRect geometry)
{
    auto* button = new QPushButton(QString::fromUtf8(caption), parent);
    button->setGeometry(geometry);
    button->setFont(look::arial(14, true, true));
    return button;
}

RoundRect* tabBar(QWidget* parent, int left)
{
    // Geometry is x, y, width, height. A bar starts 5 pixels inside its tab: PRESET begins at x 20
    // and its bar at 25, and y 65 to 70 covers the last 5 pixels of a button that spans 40 to 70.
    auto* bar = new RoundRect(parent, {left, 65, 100, 5}, look::kOrange, Qt::black, 1, 5, 5);
    // The bar lies over the lower edge of its tab: a click there belongs to the tab.
    bar->setAttribute(Qt::WA_TransparentForMouseEvents);
    // Bars start hidden; IniOpen shows the OPTION one, and after that switchTab decides.
    bar->hide();
    return bar;
}

} // namespace

// Creation order is also stacking order, since Qt puts a later sibling above an earlier one. The
// tabs overlap by 10 pixels (PRESET ends at x 130, SONG/SET begins at 120), the bars must come
// after the tabs, and the progress bar after the rounded frame it sits in.
Main::Main()
    : QWidget(nullptr, Qt::Window | Qt::WindowTitleHint | Qt::WindowSystemMenuHint | Qt::WindowMinimizeButtonHint |
                           Qt::WindowCloseButtonHint)
{
    setWindowTitle(QStringLiteral("ZIVIRIVE Editor v1.30"));
    setFixedSize(1195, 800);

    // The identity line must fit its 213 pixels, which the wider application font does not do at 13 px.
    Label_Connect =
        statusLabel(this, QStringLiteral("Not Connected ..."), {550, 25, 213, 20}, look::arial(13), Qt::AlignLeft);
    Area_Logo = new Canvas(this, {851, 23, 324, 40});
    Label_Percent = statusLabel(this, QStringLiteral("0 %"), {784, 25, 43, 20}, look::arial(13), Qt::AlignRight);
    Btn_Preset = tabButton(this, "PRESET", {20, 40, 110, 30});
    Btn_SongSet = tabButton(this, "SONG/SET", {120, 35, 110, 40});
    Btn_Switch = tabButton(this, "SWITCH", {220, 40, 110, 30});
    Btn_Global = tabButton(this, "GLOBAL", {320, 40, 110, 30});
    Btn_Option = tabButton(this, "OPTION", {420, 40, 110, 30});
    Bar_Preset = tabBar(this, 25);
    Bar_SongSet = tabBar(this, 125);
    Bar_Switch = tabBar(this, 225);
    Bar_Global = tabBar(this, 325);
    Bar_Option = tabBar(this, 425);
    // The pages are children of the window, so Qt deletes them with it. All five must exist before
    // Event_Open, which dereferences each of them.
    Page_Connect1 = new Page_Connect(this);
    Page_Global1 = new Page_Global(this);
    Page_SongSet1 = new Page_SongSet(this);
    Page_Preset1 = new Page_Preset(this);
    Page_Switch1 = new Page_Switch(this);
    LabelS = statusLabel(this, QString(), {695, 70, 133, 15}, look::system(), Qt::AlignRight);
    RoundRectangle1 = new RoundRect(this, {543, 58, 292, 12}, look::kBackground, look::rgb(0x7F7F7F), 0.3, 16, 16);
    ProgressBar1 = new QProgressBar(this);
    ProgressBar1->setGeometry(549, 57, 280, 10);
    ProgressBar1->setRange(0, 100);
    ProgressBar1->setValue(0);
    ProgressBar1->setTextVisible(false);

    connect(Area_Logo, &Canvas::doubleClick, this, [this](int x, int y) { Area_Logo_DoubleClick(x, y); });
    connect(Btn_Preset, &QPushButton::clicked, this, [this] { Btn_Preset_Action(); });
    connect(Btn_SongSet, &QPushButton::clicked, this, [this] { Btn_SongSet_Action(); });
    connect(Btn_Switch, &QPushButton::clicked, this, [this] { Btn_Switch_Action(); });
    connect(Btn_Global, &QPushButton::clicked, this, [this] { Btn_Global_Action(); });
    connect(Btn_Option, &QPushButton::clicked, this, [this] { Btn_Option_Action(); });

    // The window's Open event: every control exists now.
    Event_Open();
}

// The body runs before QWidget's destructor deletes the child pages. The pending status actions
// hold raw pointers to two of those pages, so they have to be dropped here, while the pages are
// still alive.
Main::~Main()
{
    status::clearPending();
    detachHost(this);
}

void Main::paintEvent(QPaintEvent*)
{
    QPainter painter(this);
    painter.fillRect(rect(), look::kBackground);
}

// Takes the data viewer and the firmware window down along with the main window. current() gives
// null when there is no such window, so each is tested first.
void Main::closeEvent(QCloseEvent* event)
{
    if (Window_Data* viewer = Window_Data::current())
        viewer->close();
    if (Window_Firmware* procedure = Window_Firmware::current())
        procedure->close();
    QWidget::closeEvent(event);
}

// Fills the registries through which shared code addresses controls by index. The position in each
// list is therefore part of the contract: reordering a list silently redirects whatever code
// indexes it.
void Main::Event_Open()
{
    using namespace Module1;
    SelectPbar = ProgressBar1;

    Page_Preset& preset = *Page_Preset1;
    SelectPsMidi_PB = members(preset, Page_Preset::kMidiTabButtons);
    SelectPsMidi_BR = members(preset, Page_Preset::kMidiBars);
    SelectPsVol_CB = {preset.CB_VolA, preset.CB_VolB};
    SelectPsMidi_CB = members(preset, Page_Preset::kMidiCombos);
    SelectPsMidi1_LL = members(preset, Page_Preset::kMidiRowCaptions);
    SelectPsMidi2_LL = members(preset, Page_Preset::kMidiFieldCaptions);
    SelectOrderBtn = members(preset, Page_Preset::kOrderButtons);
    SelectPreset_OV = members(preset, Page_Preset::kOvals);
    // The page title and page number are appended behind the switch titles, so with N titles they
    // sit at indices N and N + 1, and the titles keep indices 0 to N - 1.
    std::vector<QLabel*> titles = members(preset, Page_Preset::kSwitchTitles);
    titles.insert(titles.end(), {preset.Lb_PageTitle, preset.Lb_PageNumber});
    SelectPsTitle_LL = std::move(titles);
    SelectIn_CV = {preset.CV_In};
    SelectLpLo_CV = members(preset, Page_Preset::kLoopLo);
    SelectLpHi_CV = members(preset, Page_Preset::kLoopHi);
    SelectSgLo_CV = members(preset, Page_Preset::kSignalLo);
    SelectSgHi_CV = members(preset, Page_Preset::kSignalHi);

    Pictures::fillRegistries();
    // GLOBAL page: XPDL and pause captions, the setting boxes, the copy boxes.
    Page_Global& global = *Page_Global1;
    SelectGlobal_LL = {global.Label17, global.Label18, global.Label19, global.Label20, global.Label21};
    SelectGlobal_LLL = {global.Label51, global.Label52};
    SelectGlobal_CB = global.settingBoxes();
    SelectCopy_CB = global.copyBoxes();

    // SWITCH page.
    const Page_Switch& s = *Page_Switch1;
    SelectSwitch_OV = {s.Sw1, s.Sw2, s.Sw3, s.Sw4, s.Sw5, s.Sw6, s.Sw7, s.Sw8, s.Sw9, s.Sw10};
    // Elements 0 to 9 are the ten switch titles, in step with the ovals in SelectSwitch_OV; the
    // page title follows as element 10.
    SelectSwTitle_TF = {s.TF_SwTitle1, s.TF_SwTitle2, s.TF_SwTitle3, s.TF_SwTitle4,  s.TF_SwTitle5, s.TF_SwTitle6,
                        s.TF_SwTitle7, s.TF_SwTitle8, s.TF_SwTitle9, s.TF_SwTitle10, s.TF_PgTitle};
    SelectSwType_CB = {s.ComboBox1, s.ComboBox2, s.ComboBox3, s.ComboBox4, s.ComboBox5, s.ComboBox6};
    SelectSwAudio1_CB = {s.ComboBox7, s.ComboBox8, s.ComboBox9, s.ComboBox10};
    SelectSwAudio2_CB = {s.ComboBox11, s.ComboBox12, s.ComboBox13, s.ComboBox14};
    // Element 5r + c is ComboBox(15 + r + 4c): the registry runs along the rows, the names down the columns.
    // One line per message, one column per box (TYPE, CH, value 1-3).
    // clang-format off
    SelectSwMidi_CB = {s.ComboBox15, s.ComboBox19, s.ComboBox23, s.ComboBox27, s.ComboBox31,
                       s.ComboBox16, s.ComboBox20, s.ComboBox24, s.ComboBox28, s.ComboBox32,
                       s.ComboBox17, s.ComboBox21, s.ComboBox25, s.ComboBox29, s.ComboBox33,
                       s.ComboBox18, s.ComboBox22, s.ComboBox26, s.ComboBox30, s.ComboBox34};
    // clang-format on
    SelectSwType_LL = {s.Label1, s.Label2, s.Label3, s.Label4, s.Label5, s.Label6, s.Lb_PageNumber};
    SelectSwAudio1_LL = {s.Label7, s.Label8, s.Label9, s.Label10};
    // The odd-numbered labels come first, then the even ones: element i is Label(11 + 2i) for i
    // below 4 and Label(12 + 2(i - 4)) from there on. Element 5, for instance, is Label14.
    SelectSwAudio2_LL = {s.Label11, s.Label13, s.Label15, s.Label17, s.Label12, s.Label14, s.Label16, s.Label18};
    SelectSwMidi1_LL = {s.Label19, s.Label20, s.Label21, s.Label22};
    // Unlike the boxes of SelectSwMidi_CB, these run in plain number order: element i is Label(23
    // + i), up to element 19, Label42.
    SelectSwMidi2_LL = {s.Label23, s.Label24, s.Label25, s.Label26, s.Label27, s.Label28, s.Label29,
                        s.Label30, s.Label31, s.Label32, s.Label33, s.Label34, s.Label35, s.Label36,
                        s.Label37, s.Label38, s.Label39, s.Label40, s.Label41, s.Label42};

    // Preset page first, then the SONG/SET page.
    const Page_SongSet& songs = *Page_SongSet1;
    SelectPssTitle_TF = {preset.TF_PresetTitle, songs.TF_SongTitle, songs.TF_SetTitle};
    // The preset page owns element 0 only; elements 1 to 6 belong to the SONG/SET page.
    SelectPssList_LB = {preset.LB_PresetList, songs.LB_Songlist,  songs.LB_PresetInSong, songs.LB_AvPreset,
                        songs.LB_Setlist,     songs.LB_SongInSet, songs.LB_AvSong};
    SelectBpm_CB = {preset.CB_BpmPreset, songs.CB_BpmSong};

    SelectArea_CB = {Page_Connect1->CB_Area1, Page_Connect1->CB_Area2, Page_Connect1->CB_Area3};

    // The seam: what the pages ask of the window, and the two displays the status line waits for.
    attachHost(this);
    // The lambdas below capture these page pointers by value, so they stay usable after this
    // method returns, up to the clearPending call in the destructor.
    Page_Connect* link = Page_Connect1;
    Page_Global* copies = Page_Global1;
    // Each registration pairs a test with an action: the display counts as pending while its timer
    // is active, and the action carries it out without waiting for that timer.
    status::setPending(
        status::Pending::Reset, [link] { return link->Tmr_Disp.isActive(); }, [link] { link->Tmr_Disp_Action(); });
    status::setPending(
        status::Pending::CopyDisplay, [copies] { return copies->Timer1.isActive(); },
        [copies] { copies->EndCopyDisplay(); });
    IniOpen();
}

// Puts the window into its start state: not connected, no data, OPTION page in front. It sets page
// and bar visibility directly instead of using switchTab, which would also repaint for about 10
// ms.
void Main::IniOpen()
{
    using namespace Module1;
    Page_Connect& page = *Page_Connect1;

    Area_Logo->setBackdrop(Pictures::Logo());
    // While ChkBitData is 0, a double click on the logo does nothing.
    ChkBitConnect = 0;
    ChkBitData = 0;
    LabelS->hide();

    Page_Connect1->show();
    Page_Preset1->hide();
    Page_SongSet1->hide();
    Page_Switch1->hide();
    Page_Global1->hide();

    Btn_Option->setEnabled(true);
    setEditingTabsEnabled(false);
    Bar_Option->show();
    for (RoundRect* bar : {Bar_Preset, Bar_SongSet, Bar_Switch, Bar_Global})
        bar->hide();

    for (QTimer* timer : {&page.Tmr_Tx, &page.Tmr_Rx, &page.Tmr_Err, &page.Tmr_Disp, &Page_Global1->Timer1})
        timer->stop();

    for (QPushButton* button :
         {page.Btn_Connect, page.Btn_Dump, page.Btn_Load, page.Btn_Save, page.Btn_Firmware, page.Btn_Update})
        button->setEnabled(false);

    // The empty text also removes the "0 %" the label was created with.
    setProgress(0, QString());

    FillPortLists(page.PMenu_MidiIn, page.PMenu_MidiOut);

    // The range is set before the value because QSlider clamps its value to the range; 20 is the
    // top end.
    page.Slider1->setMaximum(20);
    page.Slider1->setMinimum(0);
    page.Slider1->setValue(20);
    // Assigned after the slider is set, so the start value is 10 whatever the slider's change of
    // value triggered.
    MidiSpeed = 10;

    static const char* const kAreaRows[] = {" ALL DATA", "  PRESET", "   SONG", "   SET", "  SWITCH", "  GLOBAL"};
    // All three area boxes are emptied, then only the first gets the six area rows; the other two
    // stay empty.
    for (QComboBox* box : SelectArea_CB)
        combo::setRows(box, {}, -1);
    QStringList areaRows;
    for (const char* row : kAreaRows)
        areaRows << QString::fromUtf8(row);
    combo::setRows(SelectArea_CB[0], areaRows, 0);
    for (QComboBox* box : SelectArea_CB)
        box->setEnabled(false);
}

QString Main::statusText() const { return Label_Connect->text(); }
void Main::setStatusText(const QString& text) { Label_Connect->setText(text); }

// The text is independent of the value: the caller supplies both, and nothing here derives the
// percentage from the bar.
void Main::setProgress(int value, const QString& percent)
{
    ProgressBar1->setValue(value);
    Label_Percent->setText(percent);
}

void Main::setPercentText(const QString& percent) { Label_Percent->setText(percent); }

void Main::setCounterText(const QString& text) { LabelS->setText(text); }

// IniOpen hides this label, and setCounterText changes only its text, so a counter has to be
// started here to be seen.
void Main::showCounterLabel(const QString& text)
{
    LabelS->setVisible(true);
    LabelS->setText(text);
}

// Covers the four editing tabs only. OPTION has its own setter, so it can stay reachable while the
// others are locked.
void Main::setEditingTabsEnabled(bool enabled)
{
    for (QPushButton* tab : {Btn_Preset, Btn_SongSet, Btn_Switch, Btn_Global})
        tab->setEnabled(enabled);
}

void Main::setOptionTabEnabled(bool enabled) { Btn_Option->setEnabled(enabled); }

void Main::redisplayPresets() { Page_Preset1->IniDisplayPreset(); }
void Main::redisplaySongsAndSets() { Page_SongSet1->IniDisplaySongSet(); }

// Paints the window for 10 ms (at most 10000 repaints) with no page shown, before the next one shows.
void Main::DelayScreen()
{
    QElapsedTimer clock;
    clock.start();
    for (int i = 0; i < 10000; ++i) {
        QThread::yieldCurrentThread();
        // repaint() draws at once, whereas update() would wait for the event loop, which does not
        // run during this loop.
        repaint();
        // 10,000,000 ns is 10 ms. The test follows the repaint, so at least one repaint takes
        // place even if it alone exceeds the limit.
        if (clock.nsecsElapsed() >= 10'000'000)
            break;
    }
}

// Hides the other pages first, repaints the window so their image is gone, and only then shows the
// chosen page. Choosing the tab that is already open leaves its page visible throughout, but still
// spends the repaint time.
void Main::switchTab(Tab tab)
{
    struct TabParts {
        Tab tab;
        QWidget* page;
        RoundRect* bar;
    };
    // A new tab needs a row here; without one its page would not be hidden when another tab is
    // chosen.
    const TabParts parts[] = {{Tab::Option, Page_Connect1, Bar_Option},
                              {Tab::Preset, Page_Preset1, Bar_Preset},
                              {Tab::SongSet, Page_SongSet1, Bar_SongSet},
                              {Tab::Switch, Page_Switch1, Bar_Switch},
                              {Tab::Global, Page_Global1, Bar_Global}};
    QWidget* shown = nullptr;
    for (const TabParts& p : parts) {
        if (p.tab == tab)
            shown = p.page;
        else
            p.page->hide();
    }
    DelayScreen();
    if (shown)
        shown->show();
    for (const TabParts& p : parts)
        p.bar->setVisible(p.tab == tab);
}

// Besides switching, redraws the MIDI page, switch titles, LEDs and loop order from the current
// Module1 selections, as these may have changed while another tab was open.
void Main::Btn_Preset_Action()
{
    switchTab(Tab::Preset);
    Page_Preset1->PresetChange = 1;
    Page_Preset1->DisplayMidiPage(Module1::PresetMidiPage);
    Page_Preset1->DisplaySwitchTitle(Module1::PresetPgNr);
    Page_Preset1->DisplaySwitchLed(Module1::PresetPgNr);
    Page_Preset1->DisplayLoopOrder(Module1::PresetNumber);
}

void Main::Btn_SongSet_Action() { switchTab(Tab::SongSet); }

void Main::Btn_Switch_Action()
{
    switchTab(Tab::Switch);
    Page_Switch1->DisplaySwitchCB(Module1::SwitchSelectedSw);
}

void Main::Btn_Global_Action() { switchTab(Tab::Global); }
void Main::Btn_Option_Action() { switchTab(Tab::Option); }

// Works on hidden pages too and leaves the open tab alone. On the GLOBAL page the controls are
// filled before IniDisplayGlobalCB displays the settings in them.
void Main::DisplayFull()
{
    Page_Global1->FillGlobalControls();
    Page_Global1->IniDisplayGlobalCB();
    Page_Switch1->IniDisplaySwitch();
    Page_SongSet1->IniDisplaySongSet();
    Page_Preset1->IniDisplayPreset();
}

// The click position is ignored; only the data flag decides whether the viewer opens.
void Main::Area_Logo_DoubleClick(Integer, Integer)
{
    if (Module1::ChkBitData == 1)
        Window_Data::showWindow();
}

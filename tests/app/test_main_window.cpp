/*
 * Drives the whole main window and checks its widgets together with the Module1 globals they
 * share: the state right after start, then the effect of tabs, slider and logo, the listing of
 * MIDI ports, and where clicks land when widgets overlap. The fixtures build on AppFixture, which
 * supplies `window` and `ports`; a test that needs devices overrides setUpDevices and finds the
 * lists already filled. Tests that depend on a flag, such as ChkBitData, set it themselves before
 * acting.
 */
#include <gtest/gtest.h>

#include <QAbstractButton>
#include <QApplication>
#include <QComboBox>
#include <QDir>
#include <QLabel>
#include <QMessageBox>
#include <QProgressBar>
#include <QProxyStyle>
#include <QPushButton>
#include <QSignalSpy>
#include <QSlider>
#include <QStyleFactory>
#include <QTest>

#include "pages/global/page_global.h"
#include "pages/option/page_connect.h"
#include "pages/option/window_data.h"
#include "pages/preset/page_preset.h"
#include "pages/songset/page_songset.h"
#include "pages/switch/page_switch.h"
#include "resources/pictures.h"
#include "support/app_fixture.h"
#include "widgets/app_style.h"
#include "widgets/dialogs.h"
#include "widgets/shapes.h"

using StartUp = AppFixture;

TEST_F(StartUp, WindowAndStatusLine)
{
    Main& w = *window;
    EXPECT_EQ(w.windowTitle(), "ZIVIRIVE Editor v1.30");
    EXPECT_EQ(w.size(), QSize(1195, 800));
    // Equal minimum and maximum sizes keep the user from resizing the window, so the fixed
    // coordinates in these tests hold.
    EXPECT_EQ(w.minimumSize(), w.maximumSize());
    EXPECT_EQ(w.Label_Connect->text(), "Not Connected ...");
    EXPECT_EQ(w.Label_Percent->text(), "");
    EXPECT_EQ(w.ProgressBar1->value(), 0);
    EXPECT_TRUE(w.LabelS->isHidden());
    EXPECT_EQ(w.Area_Logo->backdrop(), Pictures::Logo());
    // Compares addresses: the shared pointer has to name this window's own bar, not merely one
    // that looks the same.
    EXPECT_EQ(Module1::SelectPbar, w.ProgressBar1);

    // Spot checks of the layout.
    EXPECT_EQ(w.Btn_SongSet->geometry(), QRect(120, 35, 110, 40));
    EXPECT_EQ(w.Bar_Global->geometry(), QRect(325, 65, 100, 5));
    EXPECT_EQ(w.Page_Switch1->geometry(), QRect(25, 100, 1150, 675));
    EXPECT_EQ(w.ProgressBar1->geometry(), QRect(549, 57, 280, 10));
    EXPECT_EQ(w.Page_Connect1->CB_Area3->geometry(), QRect(881, 380, 110, 22));
    EXPECT_EQ(w.Page_Connect1->Btn_Update->text(), "UPDATE");
}

TEST_F(StartUp, OnlyOptionUsable)
{
    Main& w = *window;
    EXPECT_TRUE(w.Btn_Option->isEnabled());
    for (QPushButton* tab : {w.Btn_Preset, w.Btn_SongSet, w.Btn_Switch, w.Btn_Global})
        EXPECT_FALSE(tab->isEnabled()) << tab->text().toStdString();
    // isHidden reads the widget's own flag. isVisible would also be false for every child of a
    // window that is not on screen, so it could not tell the pages apart here.
    EXPECT_FALSE(w.Page_Connect1->isHidden());
    for (QWidget* page :
         std::initializer_list<QWidget*>{w.Page_Preset1, w.Page_SongSet1, w.Page_Switch1, w.Page_Global1})
        EXPECT_TRUE(page->isHidden());
    EXPECT_FALSE(w.Bar_Option->isHidden());
    for (RoundRect* bar : {w.Bar_Preset, w.Bar_SongSet, w.Bar_Switch, w.Bar_Global})
        EXPECT_TRUE(bar->isHidden());
}

TEST_F(StartUp, ConnectionPage)
{
    Page_Connect& p = *window->Page_Connect1;
    EXPECT_EQ(Module1::ChkBitConnect, 0);
    EXPECT_EQ(Module1::ChkBitData, 0);
    for (QPushButton* b : {p.Btn_Connect, p.Btn_Load, p.Btn_Dump, p.Btn_Save, p.Btn_Firmware, p.Btn_Update})
        EXPECT_FALSE(b->isEnabled()) << b->text().toStdString();
    for (QPushButton* b : {p.Btn_Search, p.Btn_Open, p.Btn_New, p.Btn_Show})
        EXPECT_TRUE(b->isEnabled()) << b->text().toStdString();

    EXPECT_EQ(p.Slider1->minimum(), 0);
    EXPECT_EQ(p.Slider1->maximum(), 20);
    EXPECT_EQ(p.Slider1->value(), 20);
    EXPECT_EQ(Module1::MidiSpeed, 10);

    // A fatal check, because the three lines below index the vector and would read past its end if
    // it were shorter.
    ASSERT_EQ(Module1::SelectArea_CB.size(), 3u);
    QComboBox* area = Module1::SelectArea_CB[0];
    EXPECT_EQ(area, p.CB_Area1);
    EXPECT_EQ(Module1::SelectArea_CB[1], p.CB_Area2);
    EXPECT_EQ(Module1::SelectArea_CB[2], p.CB_Area3);
    // The leading blanks are part of the row texts and are compared with them.
    const QStringList rows = {" ALL DATA", "  PRESET", "   SONG", "   SET", "  SWITCH", "  GLOBAL"};
    ASSERT_EQ(area->count(), rows.size());
    for (int i = 0; i < rows.size(); ++i)
        EXPECT_EQ(area->itemText(i), rows[i]);
    EXPECT_EQ(area->currentIndex(), 0);
    EXPECT_EQ(area->currentText(), " ALL DATA");
    for (QComboBox* box : Module1::SelectArea_CB)
        EXPECT_FALSE(box->isEnabled());
    EXPECT_EQ(p.CB_Area2->count(), 0);
    EXPECT_EQ(p.CB_Area3->count(), 0);

    for (QTimer* t : {&p.Tmr_Tx, &p.Tmr_Rx, &p.Tmr_Err, &p.Tmr_Disp, &window->Page_Global1->Timer1})
        EXPECT_FALSE(t->isActive());
}

TEST_F(StartUp, SliderGivesMidiSpeed)
{
    Page_Connect& p = *window->Page_Connect1;
    // The pairs follow speed = 30 - value: 0 gives 30, 7 gives 23, 20 gives 10. The slider already
    // stands at 20 at start and reports only a changed value, so 20 comes last, where it is a real
    // move away from 7.
    for (auto [value, speed] : {std::pair{0, 30}, {7, 23}, {20, 10}}) {
        p.Slider1->setValue(value);
        EXPECT_EQ(Module1::MidiSpeed, speed) << value;
    }
}

// Exactly one page and its bar after every tab, pressed from any state.
TEST_F(StartUp, TabSwitchingShowsOnePageAndBar)
{
    Main& w = *window;
    struct Tab {
        QPushButton* button;
        QWidget* page;
        RoundRect* bar;
    };
    // Option is listed twice so that pressing the tab already open is covered too. The checks
    // below therefore compare page and bar pointers, not row numbers: both Option rows expect the
    // same page to be showing.
    const Tab tabs[] = {{w.Btn_Preset, w.Page_Preset1, w.Bar_Preset},  {w.Btn_SongSet, w.Page_SongSet1, w.Bar_SongSet},
                        {w.Btn_Switch, w.Page_Switch1, w.Bar_Switch},  {w.Btn_Global, w.Page_Global1, w.Bar_Global},
                        {w.Btn_Option, w.Page_Connect1, w.Bar_Option}, {w.Btn_Option, w.Page_Connect1, w.Bar_Option}};
    // Cleared first, so that the 1 expected at the end can only come from the clicks in between.
    w.Page_Preset1->PresetChange = 0;
    for (const Tab& tab : tabs) {
        // click() does nothing on a disabled button, and at start only Option is enabled.
        tab.button->setEnabled(true);
        tab.button->click();
        for (const Tab& other : tabs) {
            EXPECT_EQ(other.page->isHidden(), other.page != tab.page) << tab.button->text().toStdString();
            EXPECT_EQ(other.bar->isHidden(), other.bar != tab.bar) << tab.button->text().toStdString();
        }
    }
    EXPECT_EQ(w.Page_Preset1->PresetChange, 1);
}

// Five device numbers: 0 is output only, 1 is input only, 2 has no info, and 3 and 4 share one
// name.
class ListedPorts : public AppFixture {
protected:
    void setUpDevices() override
    {
        ports->setDevices({TestPortLayer::outputOnly("Out A"), TestPortLayer::inputOnly("In B"), std::nullopt,
                           TestPortLayer::both("Twin"), TestPortLayer::both("Twin")});
    }
};

// The texts of a box in row order, duplicates included, so that a whole list can be compared at
// once.
static QStringList rowsOf(QComboBox* box)
{
    QStringList rows;
    for (int i = 0; i < box->count(); ++i)
        rows << box->itemText(i);
    return rows;
}

// Output-only, input-only, a missing info between devices and two devices of one name.
TEST_F(ListedPorts, ListingRule)
{
    Page_Connect& p = *window->Page_Connect1;
    EXPECT_EQ(rowsOf(p.PMenu_MidiIn), QStringList({"In B", "Twin", "Twin"}));
    EXPECT_EQ(rowsOf(p.PMenu_MidiOut), QStringList({"Out A", "Twin", "Twin"}));
    // These maps turn a list row into a device number. Device 2 gives no row but still uses up its
    // number, so input row 1 is device 3, not 2. The two "Twin" rows can be told apart only by
    // their entries, 3 and 4.
    EXPECT_EQ(Module1::MidiInCnt[0], 1);
    EXPECT_EQ(Module1::MidiInCnt[1], 3);
    EXPECT_EQ(Module1::MidiInCnt[2], 4);
    EXPECT_EQ(Module1::MidiOutCnt[0], 0);
    EXPECT_EQ(Module1::MidiOutCnt[1], 3);
    EXPECT_EQ(Module1::MidiOutCnt[2], 4);
    // No row is chosen in advance, and Connect stays disabled although the input list can already
    // be used.
    EXPECT_EQ(p.PMenu_MidiIn->currentIndex(), -1);
    EXPECT_EQ(p.PMenu_MidiOut->currentIndex(), -1);
    EXPECT_TRUE(p.PMenu_MidiIn->isEnabled());
    EXPECT_FALSE(p.Btn_Connect->isEnabled());
}

TEST_F(StartUp, NoDevicesListsNothing)
{
    Page_Connect& p = *window->Page_Connect1;
    EXPECT_EQ(p.PMenu_MidiIn->count(), 0);
    EXPECT_EQ(p.PMenu_MidiOut->count(), 0);
}

// Offers 120 devices that work in both directions, 19 more than either list may hold.
class ManyPorts : public AppFixture {
protected:
    void setUpDevices() override
    {
        std::vector<std::optional<MidiDeviceInfo>> table;
        for (int i = 0; i < 120; ++i)
            table.push_back(TestPortLayer::both("Port"));
        ports->setDevices(table);
    }
};

// The maps have 101 entries: no row without its entry, nothing written past them.
TEST_F(ManyPorts, ListsAtMost101PerDirection)
{
    Page_Connect& p = *window->Page_Connect1;
    EXPECT_EQ(p.PMenu_MidiIn->count(), 101);
    EXPECT_EQ(p.PMenu_MidiOut->count(), 101);
    // The last row, 100, maps to device 100, since no device was skipped on the way.
    EXPECT_EQ(Module1::MidiInCnt[100], 100);
}

TEST_F(StartUp, LogoDoubleClickOpensOneViewerOnceDataExists)
{
    // With no data yet the double click opens nothing. Once ChkBitData is 1 it opens a viewer, and
    // a further double click has to keep that same object.
    window->Area_Logo_DoubleClick(0, 0);
    EXPECT_EQ(Window_Data::current(), nullptr);
    Module1::ChkBitData = 1;
    window->Area_Logo_DoubleClick(5, 5);
    Window_Data* viewer = Window_Data::current();
    ASSERT_NE(viewer, nullptr);
    window->Area_Logo_DoubleClick(0, 0);
    EXPECT_EQ(Window_Data::current(), viewer);
    viewer->close();
}

// A picture of the window for a person to look at; the test only checks it was written.
TEST_F(StartUp, WindowPictureForPersonToLookAt)
{
    window->show();
    // The picture goes to the directory the tests are run from, and a second run writes to the
    // same name.
    const QString path = QDir::current().absoluteFilePath("main_window.png");
    ASSERT_TRUE(window->grab().save(path));
    EXPECT_TRUE(QFile::exists(path));
}

// Neighbouring tab buttons overlap by 10 pixels; the right-hand one lies above.
TEST_F(StartUp, OverlapBelongsToTheRightHandTab)
{
    Main& w = *window;
    // The SongSet tab covers x 120 to 229, so 125 lies in the ten pixels it shares with its left
    // neighbour and wins, while 225 lies in those shared with Switch and loses.
    EXPECT_EQ(w.childAt(125, 50), w.Btn_SongSet);
    EXPECT_EQ(w.childAt(225, 50), w.Btn_Switch);
    EXPECT_EQ(w.childAt(425, 50), w.Btn_Option);
    EXPECT_EQ(w.childAt(100, 67), w.Btn_Preset);
}

// The visible bar lies over the lower edge of its tab but takes no click: the tab does.
TEST_F(StartUp, ClickOnTheBarReachesTheTab)
{
    Main& w = *window;
    w.show();
    // The click below is sent to the native window, which has to be on screen before it can be
    // relied on to receive one.
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&w));
    ASSERT_TRUE(w.Bar_Option->isVisible());
    EXPECT_EQ(w.childAt(470, 67), w.Btn_Option);
    QSignalSpy clicks(w.Btn_Option, &QPushButton::clicked);
    // Sent to the window and not to the button, so that Qt picks the receiver by position, as with
    // a real mouse. A click sent straight to the button would count even with the bar in the way.
    QTest::mouseClick(w.windowHandle(), Qt::LeftButton, {}, QPoint(470, 67));
    EXPECT_EQ(clicks.count(), 1);
}

namespace {

// A desktop theme that puts stock icons on dialog buttons, as many do.
class IconButtonsStyle : public QProxyStyle {
public:
    // Builds on Fusion by name, so the result does not depend on the desktop the tests run on. The
    // proxy takes ownership of the style it is given.
    IconButtonsStyle() : QProxyStyle(QStyleFactory::create(QStringLiteral("Fusion"))) {}
    int styleHint(StyleHint hint, const QStyleOption* option, const QWidget* widget,
                  QStyleHintReturn* returnData) const override
    {
        // Only this hint is changed; the rest goes to the base style. Under a style that adds no
        // icons anyway, the icon check below would prove nothing.
        if (hint == SH_DialogButtonBox_ButtonsHaveIcons)
            return 1;
        return QProxyStyle::styleHint(hint, option, widget, returnData);
    }
};

} // namespace

// The OK/Cancel question and the message box: no title shown, no stock icons on the buttons.
TEST_F(StartUp, DialogBoxesHaveNoTitleAndNoButtonIcons)
{
    // Set before the boxes are made, so that they are built under it. The application takes
    // ownership of the style.
    QApplication::setStyle(new IconButtonsStyle);
    for (bool question : {true, false}) {
        const auto box = Dialogs::makeBox(kContinueQuestion, question);
        EXPECT_FALSE(box->windowTitle().isEmpty()) << "an empty title shows the program's name";
        EXPECT_TRUE(box->windowTitle().trimmed().isEmpty());
        EXPECT_EQ(box->text(), kContinueQuestion);
        EXPECT_EQ(box->icon(), QMessageBox::NoIcon);
        // The question has OK and Cancel, the plain message a single button.
        EXPECT_EQ(box->buttons().size(), question ? 2 : 1);
        for (QAbstractButton* button : box->buttons())
            EXPECT_TRUE(button->icon().isNull()) << button->text().toStdString();
    }
    // The style belongs to the whole process, so the editor's own is put back for later tests. The
    // checks above are all non-fatal, so this line is reached even when one of them fails.
    applyEditorStyle(*qApp);
}

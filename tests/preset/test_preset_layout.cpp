/*
 * Pins what the preset page looks like right after it is built: which controls exist and in what
 * order, where a sample of them sits, which fonts, colours and texts they start with, and how Tab
 * walks through them. Small helpers spell out the expected object names, which are compared with
 * names read from the page's children, the Module1 registries and the focus chain. Controls are
 * reached both as members of the page and as elements of the Module1 vectors, so the two views are
 * checked against each other. The lists have no rows at this stage.
 */
#include <gtest/gtest.h>

#include <QCheckBox>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>

#include "preset_fixture.h"
#include "support/focus_chain.h"
#include "widgets/look.h"
#include "widgets/shapes.h"
#include "widgets/title_field.h"

namespace {

// Both ends are included, and digits is a minimum width filled up with zeros. ("LbSw", 1, 8, 2)
// gives LbSw01 to LbSw08, while the default of 0 pads nothing, so ("Oval", 1, 8) gives Oval1 to
// Oval8. If first is greater than last the list is empty.
QStringList numberedNames(const char* stem, int first, int last, int digits = 0)
{
    QStringList names;
    for (int n = first; n <= last; ++n)
        names << QString::fromLatin1(stem) + QStringLiteral("%1").arg(n, digits, 10, QChar('0'));
    return names;
}

// Adds up to the 153 names that the children are compared with, position by position. A control
// added to the page, removed from it or built at another moment needs the same change here.
QStringList creationOrder()
{
    QStringList n = {"LB_PresetList", "RoundRectangle1"};
    n << numberedNames("Oval", 1, 8) << numberedNames("LbSw", 1, 8, 2);
    n << QStringList{"RoundRectangle6", "Lb_PageTitle", "Lb_PageNumber", "Btn_Dec", "Btn_Inc",
                     "RoundRectangle2", "Oval9",        "Oval10",        "LbSw09",  "LbSw10",
                     "RoundRectangle3", "PsM_CB1",      "Btn_Midi1"};
    n << numberedNames("PsM_CB", 2, 20) << numberedNames("Btn_Midi", 2, 4) << numberedNames("LL_1Midi", 1, 4)
      << numberedNames("LL_2Midi", 1, 20) << numberedNames("Bar_", 1, 4);
    n << QStringList{"RoundRectangle4", "CV_In", "CV_Loop000", "CV_Signal000"};
    // Signal and loop canvases alternate from 001 to 010. Number 000 has its loop canvas first,
    // and from 101 to 110 the ten signals come before the ten loops, so the three stretches cannot
    // share one loop.
    for (int c = 1; c <= 10; ++c)
        n << QStringLiteral("CV_Signal%1").arg(c, 3, 10, QChar('0'))
          << QStringLiteral("CV_Loop%1").arg(c, 3, 10, QChar('0'));
    n << "CV_Signal100"
      << "CV_Loop100" << numberedNames("CV_Signal", 101, 110) << numberedNames("CV_Loop", 101, 110);
    n << QStringList{"Btn_Up",  "Btn_Down",  "Btn_Left",        "Btn_Right",      "Btn_Parallel", "Btn_Split",
                     "Btn_ABS", "Btn_Carry", "RoundRectangle5", "CB_BpmPreset",   "CB_VolA",      "CB_VolB",
                     "Label7",  "Label8",    "Label9",          "TF_PresetTitle", "Label6"};
    n << numberedNames("Label", 1, 5) << QStringList{"CH_Page", "Label11", "Label10", "CH_Midi"};
    return n;
}

QStringList names(const std::vector<QWidget*>& widgets)
{
    QStringList all;
    for (QWidget* w : widgets)
        all << w->objectName();
    return all;
}

// A vector of derived pointers does not convert to a vector of QWidget pointers, although each
// pointer does. The result is therefore built from the iterators; it holds copies of the pointers
// and refers to the same controls.
template <typename T> std::vector<QWidget*> widgets(const std::vector<T*>& registry)
{
    return {registry.begin(), registry.end()};
}

} // namespace

// QObject keeps children in the order they were added, and QWidget::raise() or lower() moves them
// within that list. The same order decides which sibling is painted on top, so a change here can
// also cover one control with another.
TEST_F(PresetPage, ControlsInCreationOrder)
{
    std::vector<QWidget*> children;
    for (QObject* child : page().children())
        if (auto* w = qobject_cast<QWidget*>(child))
            children.push_back(w);
    EXPECT_EQ(children.size(), 153u);
    EXPECT_EQ(names(children), creationOrder());
    // isHidden() reads the control's own state, so the result does not depend on whether a parent
    // is on screen.
    for (QWidget* w : children)
        EXPECT_FALSE(w->isHidden()) << w->objectName().toStdString();
}

TEST_F(PresetPage, GeometryFontsAndColoursSpotChecks)
{
    Page_Preset& p = page();
    EXPECT_EQ(p.geometry(), QRect(25, 100, 1150, 675));
    EXPECT_EQ(p.LB_PresetList->geometry(), QRect(0, 25, 330, 291));
    EXPECT_EQ(p.RoundRectangle4->geometry(), QRect(370, 25, 780, 291));
    EXPECT_EQ(p.RoundRectangle6->geometry(), QRect(558, 530, 175, 48));
    EXPECT_EQ(p.LbSw10->geometry(), QRect(1055, 507, 90, 20));
    EXPECT_EQ(p.Oval9->geometry(), QRect(1087, 625, 26, 26));
    EXPECT_EQ(p.Btn_Midi4->geometry(), QRect(385, 388, 90, 25));
    EXPECT_EQ(p.Bar_4->geometry(), QRect(390, 410, 80, 4));
    EXPECT_EQ(p.PsM_CB20->geometry(), QRect(417, 625, 60, 22));
    EXPECT_EQ(p.LL_2Midi7->geometry(), QRect(172, 483, 75, 20));
    EXPECT_EQ(p.LL_1Midi4->geometry(), QRect(3, 627, 63, 20));
    EXPECT_EQ(p.CV_Signal110->geometry(), QRect(1046, 50, 24, 70));
    EXPECT_EQ(p.CV_Loop010->geometry(), QRect(1070, 130, 36, 50));
    EXPECT_EQ(p.TF_PresetTitle->geometry(), QRect(574, 401, 145, 22));
    EXPECT_EQ(p.CH_Midi->geometry(), QRect(96, 338, 20, 20));
    EXPECT_EQ(p.Btn_ABS->text(), "VA/VB  <-> VS");
    EXPECT_EQ(p.Label4->text(), "TITLE / BPM / VOLUME");
    EXPECT_EQ(p.Label10->text(), "Hold MIDI menu tab");

    // The lower row tiles 410-1106 without a gap; loop canvases of both rows 70 px apart.
    int x = p.CV_In->geometry().right() + 1;
    for (int c = 0; c <= 10; ++c) {
        for (QWidget* w :
             {static_cast<QWidget*>(Module1::SelectSgLo_CV[c]), static_cast<QWidget*>(Module1::SelectLpLo_CV[c])}) {
            EXPECT_EQ(w->x(), x) << w->objectName().toStdString();
            x = w->geometry().right() + 1;
        }
        // With CV_Loop010 at y 130, this puts CV_Loop110 at y 60.
        EXPECT_EQ(Module1::SelectLpLo_CV[c]->y() - Module1::SelectLpHi_CV[c]->y(), 70);
        EXPECT_EQ(Module1::SelectLpLo_CV[c]->x(), Module1::SelectLpHi_CV[c]->x());
    }
    EXPECT_EQ(x, 1106);

    EXPECT_EQ(p.Label1->font().family(), "Liberation Sans");
    EXPECT_EQ(p.Label1->font().pixelSize(), 18);
    EXPECT_TRUE(p.Label1->font().bold());
    EXPECT_TRUE(p.Label1->autoFillBackground());
    EXPECT_EQ(p.Lb_PageNumber->font().family(), "DejaVu Sans Mono");
    EXPECT_TRUE(p.Lb_PageNumber->font().bold());
    EXPECT_EQ(p.LB_PresetList->font().family(), "DejaVu Sans Mono");
    EXPECT_EQ(p.CB_VolA->font().pixelSize(), 14);
    EXPECT_TRUE(p.Btn_Carry->font().italic());
    EXPECT_EQ(p.Btn_Carry->font().pixelSize(), 11);
    EXPECT_FALSE(p.Btn_Dec->isDefault());
    // alignment() also carries the vertical flags, so the mask keeps just the horizontal part for
    // the comparison.
    EXPECT_EQ(p.LL_1Midi1->alignment() & Qt::AlignHorizontal_Mask, Qt::AlignRight);

    EXPECT_EQ(p.Bar_2->fillColor(), look::rgb(0x0080FF));
    EXPECT_EQ(p.Bar_2->borderColor(), QColor(Qt::black));
    EXPECT_EQ(p.RoundRectangle3->borderColor(), QColor(Qt::white));
    EXPECT_EQ(p.RoundRectangle3->fillColor(), look::rgb(0x171717));
}

// Describes the page before its lists are filled, so rows found here would mean that building the
// page already loads something.
TEST_F(PresetPage, StateAtCreation)
{
    Page_Preset& p = page();
    EXPECT_EQ(p.LB_PresetList->count(), 0);
    for (QComboBox* box : Module1::SelectPsMidi_CB)
        EXPECT_EQ(box->count(), 0);
    for (QComboBox* box : {p.CB_BpmPreset, p.CB_VolA, p.CB_VolB}) {
        EXPECT_EQ(box->count(), 0);
        EXPECT_TRUE(box->isEditable());
        // Qt gives an editable combo box a completer of its own, which would finish a half-typed
        // text with a matching row. The null pointer shows that it was taken away.
        EXPECT_EQ(box->completer(), nullptr);
        // Without NoInsert, pressing Enter on an unknown text would add it to the list as a new
        // row and break the fixed row numbers.
        EXPECT_EQ(box->insertPolicy(), QComboBox::NoInsert);
    }
    EXPECT_EQ(p.TF_PresetTitle->text(), "");
    EXPECT_TRUE(qobject_cast<const TitleLimit*>(p.TF_PresetTitle->validator()));
    EXPECT_FALSE(p.CH_Page->isChecked());
    EXPECT_FALSE(p.CH_Midi->isChecked());
    EXPECT_EQ(p.CH_Page->text(), "");
    for (OvalShape* oval : Module1::SelectPreset_OV) {
        EXPECT_EQ(oval->fillColor(), look::rgb(0x1F1F1F));
        EXPECT_EQ(oval->borderColor(), QColor(Qt::white));
    }
    // Stops at 10, the page title, because element 11 of the same registry is the page number
    // label with a text of its own.
    for (int s = 0; s <= 10; ++s)
        EXPECT_EQ(Module1::SelectPsTitle_LL[s]->text(), "123456789012");
    EXPECT_EQ(p.Lb_PageNumber->text(), "PAGE 1");
    const char* captions[] = {"TYPE", "CH", "NULL", "NULL", "NULL"};
    // The twenty captions form four rows of five columns, so i % 5 is the column: element 5 starts
    // the second row and reads "TYPE" again.
    for (int i = 0; i < 20; ++i)
        EXPECT_EQ(Module1::SelectPsMidi2_LL[i]->text(), captions[i % 5]);
    EXPECT_EQ(p.LL_1Midi3->text(), "MIDI.03");
}

// Position is what matters in a registry, because controls are picked from it by index. Comparing
// name lists checks length, content and order in one go.
TEST_F(PresetPage, Registries)
{
    using namespace Module1;
    Page_Preset& p = page();
    // This order is not the creation order, where Btn_Up comes first and Btn_Parallel fifth.
    EXPECT_EQ(names(widgets(SelectOrderBtn)), QStringList({"Btn_Parallel", "Btn_Split", "Btn_ABS", "Btn_Carry",
                                                           "Btn_Left", "Btn_Right", "Btn_Up", "Btn_Down"}));
    // Stops the test on a wrong size, because the elements up to 11 are read next and indexing
    // past the end of a vector is undefined.
    ASSERT_EQ(SelectPsTitle_LL.size(), 12u);
    EXPECT_EQ(SelectPsTitle_LL[9], p.LbSw10);
    EXPECT_EQ(SelectPsTitle_LL[10], p.Lb_PageTitle);
    EXPECT_EQ(SelectPsTitle_LL[11], p.Lb_PageNumber);
    EXPECT_EQ(names(widgets(SelectPreset_OV)), numberedNames("Oval", 1, 10));
    EXPECT_EQ(names(widgets(SelectPsMidi_CB)), numberedNames("PsM_CB", 1, 20));
    EXPECT_EQ(names(widgets(SelectPsMidi2_LL)), numberedNames("LL_2Midi", 1, 20));
    EXPECT_EQ(names(widgets(SelectPsMidi1_LL)), numberedNames("LL_1Midi", 1, 4));
    EXPECT_EQ(names(widgets(SelectPsMidi_BR)), numberedNames("Bar_", 1, 4));
    EXPECT_EQ(names(widgets(SelectPsMidi_PB)), numberedNames("Btn_Midi", 1, 4));
    EXPECT_EQ(names(widgets(SelectPsVol_CB)), QStringList({"CB_VolA", "CB_VolB"}));
    EXPECT_EQ(names(widgets(SelectIn_CV)), QStringList({"CV_In"}));
    EXPECT_EQ(names(widgets(SelectLpLo_CV)), numberedNames("CV_Loop", 0, 10, 3));
    EXPECT_EQ(names(widgets(SelectLpHi_CV)), numberedNames("CV_Loop", 100, 110));
    EXPECT_EQ(names(widgets(SelectSgLo_CV)), numberedNames("CV_Signal", 0, 10, 3));
    EXPECT_EQ(names(widgets(SelectSgHi_CV)), numberedNames("CV_Signal", 100, 110));
    ASSERT_FALSE(SelectPssList_LB.empty());
    EXPECT_EQ(SelectPssList_LB[0], p.LB_PresetList);
    EXPECT_EQ(SelectPssTitle_TF[0], p.TF_PresetTitle);
    EXPECT_EQ(SelectBpm_CB[0], p.CB_BpmPreset);
    // A registry element is the control on screen.
    SelectPsMidi_CB[7]->hide();
    EXPECT_TRUE(p.PsM_CB8->isHidden());
}

// Qt's default Tab order is the order of construction. The expected chain follows it except at the
// end, where CH_Midi comes before CH_Page although it is created after it, so that pair depends on
// an explicit order.
TEST_F(PresetPage, FocusChain)
{
    Page_Preset& p = page();
    QStringList expected = {"LB_PresetList", "Btn_Dec", "Btn_Inc", "PsM_CB1", "Btn_Midi1"};
    expected << numberedNames("PsM_CB", 2, 20) << numberedNames("Btn_Midi", 2, 4);
    expected << QStringList{"Btn_Up",    "Btn_Down",       "Btn_Left",  "Btn_Right",    "Btn_Parallel",
                            "Btn_Split", "Btn_ABS",        "Btn_Carry", "CB_BpmPreset", "CB_VolA",
                            "CB_VolB",   "TF_PresetTitle", "CH_Midi",   "CH_Page"};
    const std::vector<QWidget*> chain = focus::tabChain(&p, p.LB_PresetList);
    EXPECT_EQ(names(chain), expected) << focus::describe(chain);
    EXPECT_EQ(p.focusPolicy(), Qt::NoFocus);
}

// The captions are separate labels and the check boxes have no text themselves, so a click beside
// a box must leave it alone.
TEST_F(PresetPage, CheckBoxTextsDoNotTick)
{
    Page_Preset& p = page();
    QTest::mouseClick(p.Label11, Qt::LeftButton);
    QTest::mouseClick(p.Label10, Qt::LeftButton);
    EXPECT_FALSE(p.CH_Page->isChecked());
    EXPECT_FALSE(p.CH_Midi->isChecked());
    // The counter-check: the same kind of click on the box itself does tick it, so the two misses
    // above are not due to clicks that go nowhere.
    QTest::mouseClick(p.CH_Page, Qt::LeftButton);
    EXPECT_TRUE(p.CH_Page->isChecked());
}

#include <gtest/gtest.h>

#include <QApplication>
#include <QPushButton>
#include <QRandomGenerator>
#include <QTest>

#include "app/main_window.h"
#include "switch_fixture.h"

namespace {

QWidget* focused()
{
    QWidget* w = QApplication::focusWidget();
    // An editable box's line edit stands for its box.
    if (w && qobject_cast<QComboBox*>(w->parentWidget()))
        return w->parentWidget();
    return w;
}

} // namespace

class ShownSwitchPage : public ActiveSwitchPage {
protected:
    // The order itself, whatever the shown type has disabled (a key release in a title field shows a switch).
    QWidget* tabFrom(QWidget* from)
    {
        for (QComboBox* box : page().findChildren<QComboBox*>())
            box->setEnabled(true);
        from->setFocus(Qt::TabFocusReason);
        QTest::keyClick(window->windowHandle(), Qt::Key_Tab);
        return focused();
    }
};

TEST_F(ShownSwitchPage, FocusOrder)
{
    Page_Switch& p = page();
    const std::pair<QWidget*, QWidget*> steps[] = {
        {p.TF_PgTitle, p.TF_SwTitle5},   {p.TF_SwTitle8, p.TF_SwTitle1}, {p.TF_SwTitle4, p.TF_SwTitle10},
        {p.TF_SwTitle10, p.TF_SwTitle9}, {p.TF_SwTitle9, p.ComboBox1},   {p.ComboBox3, p.ComboBox5},
        {p.ComboBox5, p.ComboBox4},      {p.ComboBox4, p.ComboBox6},     {p.ComboBox6, p.ComboBox7},
        {p.ComboBox10, p.ComboBox11},    {p.ComboBox14, p.ComboBox15},   {p.ComboBox18, p.ComboBox19},
        {p.ComboBox19, p.ComboBox23},    {p.ComboBox31, p.ComboBox20},   {p.ComboBox33, p.ComboBox22},
        {p.ComboBox34, p.Btn_Dec},       {p.Btn_Dec, p.Btn_Inc},
    };
    for (const auto& [from, to] : steps) {
        QWidget* reached = tabFrom(from);
        EXPECT_EQ(reached, to) << from->objectName().toStdString() << " -> " << to->objectName().toStdString()
                               << ", reached " << (reached ? reached->objectName().toStdString() : "none");
    }
}

TEST_F(SwitchPage, SelectionAndStepping)
{
    Page_Switch& p = page();
    auto highlighted = [] {
        int on = -1;
        for (int i = 0; i < 10; ++i) {
            const QColor fill = Module1::SelectSwitch_OV[i]->fillColor();
            if (fill == QColor(0x00, 0x80, 0xFF))
                on = on == -1 ? i : 99;
            else
                EXPECT_EQ(fill, QColor(0x17, 0x17, 0x17)) << i;
            EXPECT_EQ(Module1::SelectSwitch_OV[i]->borderColor(), QColor(Qt::white));
        }
        return on;
    };
    // A type per record marks which one the TYPE box shows.
    for (int r = 0; r < 60; ++r)
        record(r)[0] = static_cast<Module1::Byte>(r % 16);
    auto shownType = [] { return Module1::SelectSwType_CB[0]->currentIndex(); };

    EXPECT_EQ(highlighted(), 0);
    QTest::mouseClick(p.Sw6, Qt::LeftButton);
    EXPECT_EQ(Module1::SwitchSelectedSw, 5);
    EXPECT_EQ(highlighted(), 5);
    EXPECT_EQ(shownType(), 5);
    p.Btn_Dec->click();
    EXPECT_EQ(Module1::SwitchPgNr, 0);
    EXPECT_EQ(Module1::SwitchSelectedSw, 0);
    EXPECT_EQ(highlighted(), 0);
    EXPECT_EQ(shownType(), 0);

    p.Btn_Inc->click();
    QTest::mouseClick(p.Sw4, Qt::LeftButton);
    EXPECT_EQ(shownType(), 13 % 16);
    p.Btn_Inc->click();
    EXPECT_EQ(Module1::SwitchPgNr, 2);
    EXPECT_EQ(p.Lb_PageNumber->text(), "PAGE 3");
    EXPECT_EQ(highlighted(), 0);
    EXPECT_EQ(shownType(), 20 % 16);

    for (int i = 0; i < 5; ++i)
        p.Btn_Inc->click();
    EXPECT_EQ(Module1::SwitchPgNr, 5);
    EXPECT_EQ(p.Lb_PageNumber->text(), "PAGE 6");
    EXPECT_EQ(shownType(), 50 % 16);

    // A title field's click selects its switch; the page title's selects nothing.
    QTest::mouseClick(p.TF_SwTitle9, Qt::LeftButton);
    EXPECT_EQ(Module1::SwitchSelectedSw, 8);
    EXPECT_EQ(highlighted(), 8);
    EXPECT_EQ(shownType(), 58 % 16);
    QTest::mouseClick(p.TF_PgTitle, Qt::LeftButton);
    EXPECT_EQ(Module1::SwitchSelectedSw, 8);
    EXPECT_EQ(highlighted(), 8);

    // The tab shows the selected switch again and leaves page and highlight.
    window->Btn_Option_Action();
    record(58)[0] = 2;
    window->Btn_Switch_Action();
    EXPECT_EQ(shownType(), 2);
    EXPECT_EQ(highlighted(), 8);
    EXPECT_EQ(p.Lb_PageNumber->text(), "PAGE 6");

    // New data starts again at page 1, switch 1.
    window->DisplayFull();
    EXPECT_EQ(Module1::SwitchPgNr, 0);
    EXPECT_EQ(highlighted(), 0);
    EXPECT_EQ(p.Lb_PageNumber->text(), "PAGE 1");
}

TEST_F(SwitchPage, TitleEdits)
{
    Page_Switch& p = page();
    using Module1::DataPageTitle;
    // Page title of page index 1: bytes 16-27 only, the selection stays.
    p.Btn_Inc_Action();
    p.DisplaySwitchAction(3);
    for (int i = 28; i < 32; ++i)
        DataPageTitle[i] = 1;
    p.TF_PgTitle->clear();
    QTest::keyClicks(p.TF_PgTitle, "AB");
    for (int i = 16; i < 26; ++i)
        EXPECT_EQ(DataPageTitle[i], 32) << i;
    EXPECT_EQ(DataPageTitle[26], 'A');
    EXPECT_EQ(DataPageTitle[27], 'B');
    for (int i = 28; i < 32; ++i)
        EXPECT_EQ(DataPageTitle[i], 1) << i;
    EXPECT_EQ(Module1::SwitchSelectedSw, 3);

    // A letter in TF_SwTitle7 on page index 2 selects Sw7 and stores record 26's title.
    p.Btn_Inc_Action();
    record(26)[0] = 7;
    record(60 - 1)[0] = 0;
    p.TF_SwTitle7->clear();
    QTest::keyClicks(p.TF_SwTitle7, "Q");
    EXPECT_EQ(Module1::SwitchSelectedSw, 6);
    EXPECT_EQ(Module1::SelectSwitch_OV[6]->fillColor(), QColor(0x00, 0x80, 0xFF));
    EXPECT_EQ(Module1::SelectSwType_CB[0]->currentText(), "PAGE-/SAVE");
    EXPECT_EQ(QByteArray(reinterpret_cast<const char*>(&record(26)[48]), 12), QByteArray("           Q"));

    // Twelve characters at most; typing and undo store, the field keeps what was typed.
    QTest::keyClicks(p.TF_SwTitle7, " 234567890AB");
    EXPECT_EQ(p.TF_SwTitle7->text(), "Q 234567890A");
    EXPECT_EQ(QByteArray(reinterpret_cast<const char*>(&record(26)[48]), 12), QByteArray("Q 234567890A"));
    QTest::keyClick(p.TF_SwTitle7, Qt::Key_Z, Qt::ControlModifier);
    EXPECT_EQ(QByteArray(reinterpret_cast<const char*>(&record(26)[48]), 12),
              QByteArray(12 - p.TF_SwTitle7->text().size(), ' ') + p.TF_SwTitle7->text().toLatin1());
    EXPECT_NE(p.TF_SwTitle7->text(), "Q 234567890A");

    // Leading blanks stay in the field until the titles are shown again.
    p.TF_SwTitle2->clear();
    QTest::keyClicks(p.TF_SwTitle2, "  X Y");
    EXPECT_EQ(p.TF_SwTitle2->text(), "  X Y");
    p.Btn_Dec_Action();
    p.Btn_Inc_Action();
    EXPECT_EQ(p.TF_SwTitle2->text(), "X Y");
    EXPECT_EQ(Module1::SwitchSelectedSw, 0);
}

TEST_F(SwitchPage, KeysThatChangeNothingStoreNothing)
{
    Page_Switch& p = page();
    // A title with a trailing blank and odd bytes, as a file may bring it.
    const char stored[] = "\x7f"
                          "         AB ";
    std::memcpy(&record(3)[48], stored, 12);
    Module1::DataPageTitle[5] = 0;
    p.DisplaySwitchTitle(0);
    EXPECT_EQ(p.TF_SwTitle4->text(), "AB");
    const Snapshot before = snapshot();
    for (Qt::Key key : {Qt::Key_Left, Qt::Key_Right, Qt::Key_Shift, Qt::Key_End, Qt::Key_Home})
        QTest::keyClick(p.TF_SwTitle4, key);
    QTest::keyClick(p.TF_PgTitle, Qt::Key_Left);
    EXPECT_TRUE(snapshot() == before);
    // The release still selects the switch whose field it was.
    EXPECT_EQ(Module1::SwitchSelectedSw, 3);
    EXPECT_EQ(Module1::SelectSwitch_OV[3]->fillColor(), QColor(0x00, 0x80, 0xFF));

    // Bytes outside 32-125 show as blanks.
    const Module1::Byte odd[12] = {0, 'A', 127, 'B', 126, 32, 32, 32, 32, 32, 32, 31};
    std::memcpy(&record(0)[48], odd, 12);
    p.DisplaySwitchTitle(0);
    EXPECT_EQ(p.TF_SwTitle1->text(), "A B");
}

// Showing every switch of a random image, by every way there is, changes no byte.
TEST_F(SwitchPage, ShowingNeverStores)
{
    Page_Switch& p = page();
    window->show();
    QRandomGenerator random(1306);
    for (int r = 0; r < 61; ++r)
        for (int b = 0; b < 65; ++b)
            record(r)[b] = static_cast<Module1::Byte>(random.bounded(128));
    // Some of every type, and types without a row.
    for (int r = 0; r < 60; ++r)
        if (r % 3 == 0)
            record(r)[0] = static_cast<Module1::Byte>(r % 18);
    for (int i = 0; i < 129; ++i)
        Module1::DataPageTitle[i] = static_cast<Module1::Byte>(random.bounded(128));
    window->DisplayFull();
    const Snapshot before = snapshot();

    OvalShape* ovals[] = {p.Sw1, p.Sw2, p.Sw3, p.Sw4, p.Sw5, p.Sw6, p.Sw7, p.Sw8, p.Sw9, p.Sw10};
    for (int page = 0; page < 6; ++page) {
        for (int sw = 0; sw < 10; ++sw) {
            QTest::mouseClick(ovals[sw], Qt::LeftButton);
            QTest::mouseClick(Module1::SelectSwTitle_TF[sw], Qt::LeftButton);
            QTest::keyClick(Module1::SelectSwTitle_TF[sw], Qt::Key_Right);
            window->Btn_Switch_Action();
        }
        p.Btn_Inc->click();
    }
    p.Btn_Dec->click();
    EXPECT_TRUE(snapshot() == before);
}

// Typing left in a box belongs to the switch it was typed for.
TEST_F(ShownSwitchPage, UncommittedTypingIsDroppedWhenAnotherSwitchShows)
{
    Page_Switch& p = page();
    const Snapshot before = snapshot();
    p.ComboBox1->setFocus();
    p.ComboBox1->lineEdit()->selectAll();
    QTest::keyClicks(p.ComboBox1->lineEdit(), "    IA");
    QTest::mouseClick(p.Sw2, Qt::LeftButton);
    EXPECT_EQ(Module1::SwitchSelectedSw, 1);
    EXPECT_TRUE(p.ComboBox1->hasFocus());
    p.TF_PgTitle->setFocus();
    QApplication::processEvents();
    EXPECT_FALSE(p.ComboBox1->hasFocus());
    EXPECT_TRUE(snapshot() == before);
    EXPECT_EQ(p.ComboBox1->currentText(), "  PRESET");
}

/*
 * Saves two pictures of the switch page and checks the page as it is constructed: initial control
 * state, geometry, parents and the Module1 vectors through which other code reaches the controls
 * by index. The picture test runs on SwitchPage, whose SetUp has already run NEW and shown the
 * tab. The remaining tests use AppFixture alone, so they see controls that no display call has
 * filled or recoloured. They only read, and their expected values hold only while nothing is
 * displayed first.
 */
#include <gtest/gtest.h>

#include <QDir>
#include <QFile>
#include <QPushButton>

#include "switch_fixture.h"
#include "widgets/title_field.h"

// Pictures for a person to look at beside the layout; the test only checks they were written.
TEST_F(SwitchPage, GrabPictures)
{
    window->show();
    // Relative to the working directory of the test run, and overwritten each time. The result of
    // save() is what shows that this run wrote the picture, since a file left by an earlier run
    // would satisfy exists() too.
    const QString afterNew = QDir::current().absoluteFilePath("switch_page_new.png");
    ASSERT_TRUE(page().grab().save(afterNew));
    page().Btn_Inc_Action();
    // The argument counts from 0 within the page, so after one step forward this shows record 1 *
    // 10 + 2 = 12.
    page().DisplaySwitchAction(2);
    const QString ia = QDir::current().absoluteFilePath("switch_page_ia.png");
    ASSERT_TRUE(page().grab().save(ia));
    EXPECT_TRUE(QFile::exists(afterNew));
    EXPECT_TRUE(QFile::exists(ia));
}

using FreshPage = AppFixture;

TEST_F(FreshPage, ControlsBeforeAnyDisplay)
{
    Page_Switch& p = *window->Page_Switch1;
    EXPECT_EQ(p.geometry(), QRect(25, 100, 1150, 675));
    EXPECT_EQ(p.focusPolicy(), Qt::NoFocus);
    EXPECT_FALSE(p.autoFillBackground());
    for (QComboBox* box : p.findChildren<QComboBox*>()) {
        EXPECT_TRUE(box->isEditable());
        EXPECT_TRUE(box->isEnabled());
        // The lists stay empty until FillSwitchCB or a display call fills them.
        EXPECT_EQ(box->count(), 0);
        EXPECT_EQ(box->currentText(), "");
        // Qt gives an editable box a completer by default. It has to be removed, because rows are
        // matched on the whole text with blanks and case, and completion would alter what was
        // typed.
        EXPECT_EQ(box->completer(), nullptr);
        EXPECT_EQ(box->insertPolicy(), QComboBox::NoInsert);
    }
    EXPECT_EQ(p.findChildren<QComboBox*>().size(), 34);
    EXPECT_EQ(p.Label3->text(), "PRESET #");
    EXPECT_EQ(p.Lb_PageNumber->text(), "PAGE 1");
    // One group of five captions per MIDI message, repeated four times: index 6 gives 6 % 5 = 1,
    // the CH of the second message.
    const char* columns[] = {"TYPE", "CH", "NULL", "NULL", "NULL"};
    for (int i = 0; i < 20; ++i)
        EXPECT_EQ(Module1::SelectSwMidi2_LL[i]->text(), columns[i % 5]) << i;
    for (QLabel* label : p.findChildren<QLabel*>())
        EXPECT_EQ(label->palette().color(QPalette::WindowText), QColor(Qt::white)) << label->text().toStdString();
    for (OvalShape* oval : Module1::SelectSwitch_OV) {
        // This fill exists only before the first display; afterwards an oval is either 0x17 grey
        // or, when selected, blue.
        EXPECT_EQ(oval->fillColor(), QColor(0x1F, 0x1F, 0x1F));
        EXPECT_EQ(oval->borderColor(), QColor(Qt::white));
        EXPECT_EQ(oval->cursor().shape(), Qt::PointingHandCursor);
        EXPECT_EQ(oval->size(), QSize(40, 40));
    }
    for (QLineEdit* field : Module1::SelectSwTitle_TF) {
        EXPECT_EQ(field->text(), "");
        // The cast gives null for a missing validator as well as for one of another class, so both
        // fail here.
        EXPECT_TRUE(qobject_cast<const TitleLimit*>(field->validator()));
        EXPECT_TRUE(field->font().bold());
        EXPECT_EQ(field->palette().color(QPalette::Base), QColor(Qt::white));
        EXPECT_EQ(field->palette().color(QPalette::Text), QColor(Qt::black));
        EXPECT_EQ(field->alignment(), Qt::AlignCenter);
    }
    EXPECT_FALSE(p.TF_PgTitle->hasFrame());
    EXPECT_TRUE(p.TF_SwTitle1->hasFrame());
    // Frames, labels and ovals take no focus.
    for (QWidget* w : std::initializer_list<QWidget*>{p.RoundRectangle1, p.Rectangle1, p.RoundRectangle5, p.Sw3,
                                                      p.Label7, p.Lb3, p.Lb_PageNumber})
        EXPECT_EQ(w->focusPolicy(), Qt::NoFocus);
}

TEST_F(FreshPage, PlacesInPageCoordinates)
{
    Page_Switch& p = *window->Page_Switch1;
    struct Case {
        QWidget* control;
        // Position relative to the page, not to the parent. Sw9 at (1030, 220) inside
        // RoundRectangle2 at (950, 30) therefore sits at (80, 190) in its own parent.
        QRect page;
        QWidget* parent;
    };
    const Case cases[] = {
        {p.RoundRectangle1, {0, 30, 930, 260}, &p},
        {p.Rectangle1, {43, 65, 287, 65}, p.RoundRectangle1},
        {p.TF_PgTitle, {89, 83, 194, 38}, p.Rectangle1},
        {p.Sw1, {73, 220, 40, 40}, p.RoundRectangle1},
        {p.Sw5, {817, 220, 40, 40}, p.RoundRectangle1},
        {p.Sw8, {817, 100, 40, 40}, p.RoundRectangle1},
        {p.TF_SwTitle6, {410, 60, 110, 18}, p.RoundRectangle1},
        {p.RoundRectangle2, {950, 30, 200, 261}, &p},
        {p.Sw9, {1030, 220, 40, 40}, p.RoundRectangle2},
        {p.TF_SwTitle10, {995, 60, 110, 18}, p.RoundRectangle2},
        {p.Btn_Dec, {65, 3, 60, 22}, &p},
        {p.Lb_PageNumber, {137, 0, 95, 28}, &p},
        {p.Btn_Inc, {244, 3, 60, 22}, &p},
        {p.RoundRectangle3, {0, 345, 265, 330}, &p},
        {p.ComboBox6, {125, 625, 115, 22}, p.RoundRectangle3},
        {p.Label4, {13, 527, 100, 20}, p.RoundRectangle3},
        {p.RoundRectangle4, {300, 345, 303, 290}, &p},
        {p.Label10, {319, 572, 59, 20}, p.RoundRectangle4},
        {p.Label18, {494, 548, 80, 20}, p.RoundRectangle4},
        {p.ComboBox14, {494, 570, 85, 22}, p.RoundRectangle4},
        {p.RoundRectangle5, {637, 345, 513, 290}, &p},
        {p.ComboBox34, {1067, 570, 60, 22}, p.RoundRectangle5},
        {p.ComboBox15, {712, 390, 95, 22}, p.RoundRectangle5},
        {p.Label42, {1057, 548, 80, 20}, p.RoundRectangle5},
        {p.Label25, {909, 368, 50, 20}, p.RoundRectangle5},
        {p.Label22, {642, 572, 59, 20}, p.RoundRectangle5},
        {p.Lb1, {30, 320, 100, 20}, &p},
        {p.Lb3, {667, 320, 100, 20}, &p},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(QRect(c.control->mapTo(&p, QPoint(0, 0)), c.control->size()), c.page)
            << c.control->metaObject()->className();
        // Checked separately because a control hung on the wrong parent could still land on the
        // right spot, yet would no longer move, hide or be disabled with its frame.
        EXPECT_EQ(c.control->parentWidget(), c.parent);
    }
    EXPECT_EQ(p.Lb2->text(), "AUDIO");
    EXPECT_EQ(p.Label12->text(), "POLARITY");
    EXPECT_EQ(p.Btn_Dec->text(), "-");
    EXPECT_FALSE(p.Btn_Inc->isDefault());
}

TEST_F(FreshPage, SwitchRegistries)
{
    using namespace Module1;
    Page_Switch& p = *window->Page_Switch1;
    EXPECT_EQ(SelectSwitch_OV.size(), 10u);
    EXPECT_EQ(SelectSwitch_OV[9], p.Sw10);
    // ASSERT rather than EXPECT, since indexing a shorter vector below would be undefined
    // behaviour. Entries 0-9 run parallel to the ovals, and the page title comes last so that it
    // does not shift them.
    ASSERT_EQ(SelectSwTitle_TF.size(), 11u);
    EXPECT_EQ(SelectSwTitle_TF[8], p.TF_SwTitle9);
    EXPECT_EQ(SelectSwTitle_TF[10], p.TF_PgTitle);
    EXPECT_EQ(SelectSwType_CB,
              (std::vector<QComboBox*>{p.ComboBox1, p.ComboBox2, p.ComboBox3, p.ComboBox4, p.ComboBox5, p.ComboBox6}));
    // One more than the boxes: the extra last entry is the page number label, which has no box.
    EXPECT_EQ(SelectSwType_LL.size(), 7u);
    EXPECT_EQ(SelectSwType_LL[6], p.Lb_PageNumber);
    EXPECT_EQ(SelectSwAudio1_CB.size(), 4u);
    EXPECT_EQ(SelectSwAudio1_CB[2], p.ComboBox9);
    EXPECT_EQ(SelectSwAudio1_CB[3], p.ComboBox10);
    EXPECT_EQ(SelectSwAudio2_CB[0], p.ComboBox11);
    EXPECT_EQ(SelectSwAudio1_LL[3], p.Label10);
    EXPECT_EQ(SelectSwAudio2_LL.size(), 8u);
    EXPECT_EQ(SelectSwAudio2_LL[1], p.Label13);
    EXPECT_EQ(SelectSwAudio2_LL[4], p.Label12);
    EXPECT_EQ(SelectSwAudio2_LL[7], p.Label18);
    // The index is 5 * message + column, but the box names count down the columns: 15 + 4 * column
    // + message. Index 13 is message 2, column 3, hence 15 + 12 + 2 = ComboBox29.
    ASSERT_EQ(SelectSwMidi_CB.size(), 20u);
    EXPECT_EQ(SelectSwMidi_CB[0], p.ComboBox15);
    EXPECT_EQ(SelectSwMidi_CB[1], p.ComboBox19);
    EXPECT_EQ(SelectSwMidi_CB[5], p.ComboBox16);
    EXPECT_EQ(SelectSwMidi_CB[13], p.ComboBox29);
    EXPECT_EQ(SelectSwMidi_CB[16], p.ComboBox22);
    EXPECT_EQ(SelectSwMidi_CB[19], p.ComboBox34);
    EXPECT_EQ(SelectSwMidi1_LL, (std::vector<QLabel*>{p.Label19, p.Label20, p.Label21, p.Label22}));
    // Unlike the boxes, these captions are numbered along the rows, so the name is 23 + index: 13
    // gives Label36.
    ASSERT_EQ(SelectSwMidi2_LL.size(), 20u);
    EXPECT_EQ(SelectSwMidi2_LL[0], p.Label23);
    EXPECT_EQ(SelectSwMidi2_LL[13], p.Label36);
    EXPECT_EQ(SelectSwMidi2_LL[19], p.Label42);
    // Caption and box of one MIDI cell share the index.
    for (int i = 0; i < 20; ++i)
        EXPECT_EQ(SelectSwMidi2_LL[i]->parentWidget(), SelectSwMidi_CB[i]->parentWidget());
}

/*
 * Exercises the three linked DUMP AREA boxes on the option page through picks and typed texts. The
 * first box selects an area and fills the other two with its rows; the second sets the start of
 * the range and rebuilds the third, so the range cannot end before it begins. ControlArea(1) has
 * to run first, as it enables and resets the boxes. The last test covers the EnabledStore and
 * EnabledRecall pair, which locks the page and then brings its controls back.
 */
#include <gtest/gtest.h>

#include <QComboBox>
#include <QLineEdit>
#include <QPushButton>
#include <QTest>

#include "pages/option/page_connect.h"
#include "support/app_fixture.h"
#include "support/user_actions.h"

namespace {

// Gives the boxes short names: from and to are the first and last record of the range. Picks and
// typed texts go through the shared user helpers.
class DumpArea : public AppFixture {
protected:
    Page_Connect& page() { return *window->Page_Connect1; }
    QComboBox* area() { return page().CB_Area1; }
    QComboBox* from() { return page().CB_Area2; }
    QComboBox* to() { return page().CB_Area3; }

    static void pick(QComboBox* box, int row) { user::pick(box, row); }
    static void type(QComboBox* box, const QString& text) { user::type(box, text); }
};

} // namespace

TEST_F(DumpArea, RowsOfEachArea)
{
    page().ControlArea(1);
    struct Case {
        int row;
        int count;
        const char* first;
        const char* last;
    };
    // The preset list has 641 rows because GLOBAL PST follows the 640 numbered presets. The
    // leading blanks are part of the row texts.
    const Case cases[] = {{1, 641, "PRESET 001", "GLOBAL PST"},
                          {2, 480, " SONG 001", " SONG 480"},
                          {3, 60, "  SET 01", "  SET 60"},
                          {4, 6, "  PAGE 1", "  PAGE 6"}};
    for (const Case& c : cases) {
        pick(area(), c.row);
        for (QComboBox* box : {from(), to()}) {
            ASSERT_EQ(box->count(), c.count) << c.row;
            EXPECT_EQ(box->itemText(0), c.first);
            EXPECT_EQ(box->itemText(c.count - 1), c.last);
            EXPECT_EQ(box->currentIndex(), 0);
            EXPECT_TRUE(box->isEnabled());
        }
        // Row 639 is compared with a fixed text for presets alone; it is the last numbered preset,
        // just before GLOBAL PST.
        EXPECT_EQ(from()->itemText(639), c.row == 1 ? "PRESET 640" : from()->itemText(639));
    }
    // These two rows have no range to choose, so both lists are emptied and switched off.
    for (int row : {0, 5}) {
        pick(area(), row);
        EXPECT_EQ(from()->count(), 0);
        EXPECT_EQ(to()->count(), 0);
        EXPECT_FALSE(from()->isEnabled());
        EXPECT_FALSE(to()->isEnabled());
    }
}

TEST_F(DumpArea, FromRebuildsTo)
{
    page().ControlArea(1);
    pick(area(), 1);
    // The last row leaves only itself in the third box, 641 - 640 = 1; one row earlier leaves two.
    pick(from(), 640);
    ASSERT_EQ(to()->count(), 1);
    EXPECT_EQ(to()->itemText(0), "GLOBAL PST");
    pick(from(), 639);
    ASSERT_EQ(to()->count(), 2);
    EXPECT_EQ(to()->itemText(0), "PRESET 640");

    pick(area(), 3);
    // Only the last pick counts: 60 - 3 = 57 rows. A rebuild that shortened the previous list
    // would have been stuck at one row after 59.
    for (int row : {10, 59, 3})
        pick(from(), row);
    EXPECT_EQ(from()->count(), 60);
    EXPECT_EQ(to()->count(), 57);
    // A new start drops the chosen end, so the range shrinks back to the single record.
    pick(to(), 5);
    pick(from(), 20);
    EXPECT_EQ(to()->currentIndex(), 0);
    EXPECT_EQ(to()->currentText(), from()->currentText());

    pick(area(), 4);
    pick(from(), 5);
    ASSERT_EQ(to()->count(), 1);
    EXPECT_EQ(to()->itemText(0), "  PAGE 6");
}

// A typed text that is not a whole row text (blanks and case count) snaps to row 0.
TEST_F(DumpArea, SnapToList)
{
    page().ControlArea(1);
    pick(area(), 2);
    // The row text is "   SONG" with its blanks, so this does not match.
    type(area(), "SONG");
    EXPECT_EQ(area()->currentIndex(), 0);
    EXPECT_EQ(area()->currentText(), " ALL DATA");
    EXPECT_FALSE(from()->isEnabled());

    type(area(), "   SET");
    EXPECT_EQ(area()->currentIndex(), 3);
    EXPECT_EQ(from()->count(), 60);

    // The wrong case falls back to row 0, while the exact text finds row 6 and leaves 60 - 6 = 54
    // rows in the third box.
    type(from(), "  set 07");
    EXPECT_EQ(from()->currentIndex(), 0);
    type(from(), "  SET 07");
    EXPECT_EQ(from()->currentIndex(), 6);
    EXPECT_EQ(to()->count(), 54);
    // Row 0 of the third box is the chosen start, not the first set of the area.
    type(to(), "nonsense");
    EXPECT_EQ(to()->currentIndex(), 0);
    EXPECT_EQ(to()->currentText(), "  SET 07");
}

// Re-picking the area the box shows keeps the chosen range; typing it again is a commit.
TEST_F(DumpArea, RePickKeepsTheRange)
{
    page().ControlArea(1);
    pick(area(), 2);
    pick(from(), 4);
    // Rows of the third box count from the start: row 0 is SONG 005, so row 5 is SONG 010.
    pick(to(), 5);
    ASSERT_EQ(to()->currentText(), " SONG 010");
    pick(area(), 2);
    EXPECT_EQ(from()->currentText(), " SONG 005");
    EXPECT_EQ(to()->currentText(), " SONG 010");
    type(area(), "   SONG");
    EXPECT_EQ(from()->currentText(), " SONG 001");
    EXPECT_EQ(to()->currentText(), " SONG 001");
}

TEST_F(DumpArea, ControlAreaResets)
{
    page().ControlArea(1);
    pick(area(), 2);
    // A second call while already enabled must still discard the chosen area.
    page().ControlArea(1);
    EXPECT_EQ(area()->currentText(), " ALL DATA");
    EXPECT_TRUE(area()->isEnabled());
    EXPECT_EQ(from()->count(), 0);
    EXPECT_FALSE(from()->isEnabled());
    EXPECT_FALSE(to()->isEnabled());
    page().ControlArea(0);
    EXPECT_FALSE(area()->isEnabled());
}

TEST_F(DumpArea, LockAndRelease)
{
    Page_Connect& p = page();
    // Set before the lock, because the boxes come back only when DUMP was on.
    p.Btn_Dump->setEnabled(true);
    p.ControlArea(1);
    pick(area(), 1);
    pick(from(), 4);
    Module1::ChkBitData = 1;
    for (QPushButton* tab : {window->Btn_Preset, window->Btn_SongSet, window->Btn_Switch, window->Btn_Global})
        tab->setEnabled(true);

    p.EnabledStore();
    for (QPushButton* b : {p.Btn_Search, p.Btn_Connect, p.Btn_New, p.Btn_Open, p.Btn_Load, p.Btn_Show, p.Btn_Firmware,
                           p.Btn_Update, p.Btn_Save, p.Btn_Dump, window->Btn_Option, window->Btn_Preset})
        EXPECT_FALSE(b->isEnabled()) << b->text().toStdString();
    for (QComboBox* box : {area(), from(), to()})
        EXPECT_FALSE(box->isEnabled());
    // The lock leaves the slider usable.
    EXPECT_TRUE(p.Slider1->isEnabled());

    p.EnabledRecall();
    for (QPushButton* b : {p.Btn_Search, p.Btn_New, p.Btn_Open, p.Btn_Show, p.Btn_Dump, window->Btn_Option,
                           window->Btn_Preset, window->Btn_Global})
        EXPECT_TRUE(b->isEnabled()) << b->text().toStdString();
    // These stay off although ChkBitData is 1, so the recall does not simply switch everything on.
    for (QPushButton* b : {p.Btn_Connect, p.Btn_Load, p.Btn_Firmware, p.Btn_Update, p.Btn_Save})
        EXPECT_FALSE(b->isEnabled()) << b->text().toStdString();
    for (QComboBox* box : {area(), from(), to()})
        EXPECT_TRUE(box->isEnabled());
    // Locking must not refill the lists, or the chosen start would be lost.
    EXPECT_EQ(from()->currentIndex(), 4);

    // Without data the editing tabs stay off; without DUMP the boxes stay off.
    Module1::ChkBitData = 0;
    p.Btn_Dump->setEnabled(false);
    p.EnabledStore();
    p.EnabledRecall();
    EXPECT_FALSE(window->Btn_Preset->isEnabled());
    EXPECT_TRUE(window->Btn_Option->isEnabled());
    for (QComboBox* box : {area(), from(), to()})
        EXPECT_FALSE(box->isEnabled());

    // " ALL DATA" with DUMP on: only DUMP AREA comes back.
    p.Btn_Dump->setEnabled(true);
    pick(area(), 0);
    p.EnabledStore();
    p.EnabledRecall();
    EXPECT_TRUE(area()->isEnabled());
    EXPECT_FALSE(from()->isEnabled());
}

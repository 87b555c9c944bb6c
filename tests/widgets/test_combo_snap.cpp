/*
 * Checks when an editable or a plain combo box runs its store callback and which row it shows
 * afterwards. Typed text stays pending until Return, a focus-out or a pick; typed text is then
 * matched exactly against the rows, with row 0 as the fallback, and the store runs once. Rows
 * shown by the program store nothing and drop pending text, and disabling or hiding the box drops
 * it too. Each test builds a Box, acts on it as a user would and reads the store counter, the row
 * and the text.
 */
#include <gtest/gtest.h>

#include <QComboBox>
#include <QLineEdit>
#include <QTest>
#include <QWheelEvent>
#include <QWidget>

#include "support/user_actions.h"
#include "widgets/combo_snap.h"

namespace {

// One editable box with three rows (two equal to the text "B" but for case) and a store that counts.
struct Box {
    // Declared before box because the initialiser of box takes its address.
    QWidget page;
    QComboBox* box = combo::newEditable(&page, {10, 10, 120, 22});
    int stores = 0;
    QString storedText;

    // An editable box gets its store through onCommit, a plain one through onChoice, and both
    // start on row 1. The store captures this, so a Box must stay where it was built.
    explicit Box(bool editable = true)
    {
        if (!editable)
            box->setEditable(false);
        combo::setRows(box, {"A", "b", "B"}, 1);
        auto store = [this] {
            ++stores;
            storedText = box->currentText();
        };
        if (editable)
            combo::onCommit(box, store);
        else
            combo::onChoice(box, store);
        page.show();
        // Widgets only gain and lose keyboard focus in an active window, and the tests depend on
        // that, so the constructor waits for the activation.
        page.activateWindow();
        (void)QTest::qWaitForWindowActive(&page);
    }

    // Sends the event straight to the box, wherever the mouse is. A delta of -120 is one notch and
    // moves one row down, from 1 to 2.
    void wheel(int delta)
    {
        const QPointF at(5, 5);
        QWheelEvent event(at, box->mapToGlobal(at), QPoint(), QPoint(0, delta), Qt::NoButton, Qt::NoModifier,
                          Qt::NoScrollPhase, false);
        QCoreApplication::sendEvent(box, &event);
    }
};

} // namespace

// The rows b and B differ only in case, so B must give row 2 and not the b already shown. A
// leading blank is not trimmed, matches no row and ends on row 0. Typing leads to a store even if
// the same row results, while picking the shown row with nothing typed does not.
TEST(ComboSnap, CommitsRunTheStoreOnceAndSnap)
{
    struct Case {
        const char* what;
        std::function<void(Box&)> act;
        int stores;
        int row;
        const char* text;
    };
    const Case cases[] = {
        {"pick another row", [](Box& b) { user::pick(b.box, 2); }, 1, 2, "B"},
        {"re-pick the row shown", [](Box& b) { user::pick(b.box, 1); }, 0, 1, "b"},
        {"type the row shown and leave", [](Box& b) { user::type(b.box, "b"); }, 1, 1, "b"},
        {"type another row's text", [](Box& b) { user::type(b.box, "B"); }, 1, 2, "B"},
        {"type no row's text", [](Box& b) { user::type(b.box, "x"); }, 1, 0, "A"},
        {"type with a blank", [](Box& b) { user::type(b.box, " B"); }, 1, 0, "A"},
        {"type, then pick the row shown",
         [](Box& b) {
             // The pick throws the pending zz away and counts as one commit, although the row
             // number stays 1.
             QTest::keyClicks(b.box->lineEdit(), "zz");
             user::pick(b.box, 1);
         },
         1, 1, "b"},
        {"leave without typing", [](Box& b) { emit b.box->lineEdit()->editingFinished(); }, 0, 1, "b"},
        {"display drops the typing",
         [](Box& b) {
             // After show nothing is pending, so the editingFinished that follows has nothing to
             // commit.
             QTest::keyClicks(b.box->lineEdit(), "zz");
             combo::show(b.box, 0);
             emit b.box->lineEdit()->editingFinished();
         },
         0, 0, "A"},
        {"display outside the list", [](Box& b) { combo::show(b.box, 7); }, 0, -1, ""},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        Box b;
        c.act(b);
        EXPECT_EQ(b.stores, c.stores);
        EXPECT_EQ(b.box->currentIndex(), c.row);
        EXPECT_EQ(b.box->currentText(), c.text);
        // The text read inside the store must already be that of the final row, so the row has to
        // be selected before the store runs.
        if (c.stores) {
            EXPECT_EQ(b.storedText, c.text);
        }
    }
}

TEST(ComboSnap, ReturnCommitsTypedText)
{
    Box b;
    b.box->setFocus();
    b.box->lineEdit()->clear();
    QTest::keyClicks(b.box->lineEdit(), "b");
    // Return commits by itself; the counter is read without taking the focus from the box.
    QTest::keyClick(b.box->lineEdit(), Qt::Key_Return);
    EXPECT_EQ(b.stores, 1);
    EXPECT_EQ(b.box->currentIndex(), 1);
}

// A plain box compares a pick with the row it shows, whoever set that row. Of the four picks only
// the first one of row 0 is a change; show moves to row 2 without a store, so picking row 2
// afterwards is none.
TEST(ComboSnap, PopUpRunsOnlyOnAnotherRow)
{
    Box b(false);
    user::pick(b.box, 1);
    EXPECT_EQ(b.stores, 0);
    user::pick(b.box, 0);
    user::pick(b.box, 0);
    EXPECT_EQ(b.stores, 1);
    combo::show(b.box, 2);
    user::pick(b.box, 2);
    EXPECT_EQ(b.stores, 1);
}

TEST(ComboSnap, WheelOnlyWithFocus)
{
    for (bool editable : {true, false}) {
        SCOPED_TRACE(editable);
        Box b(editable);
        // Created after b and so destroyed before it, which keeps the page from deleting a local
        // object. A child added to a visible page stays hidden until show, and a hidden widget
        // cannot hold the focus.
        QWidget other(&b.page);
        other.setFocusPolicy(Qt::StrongFocus);
        other.show();
        other.setFocus();
        b.wheel(-120);
        EXPECT_EQ(b.box->currentIndex(), 1);
        EXPECT_EQ(b.stores, 0);
        // If the wheel gave the box the focus, a second notch would already change the row.
        EXPECT_FALSE(b.box->hasFocus());

        b.box->setFocus();
        b.wheel(-120);
        EXPECT_EQ(b.box->currentIndex(), 2);
        EXPECT_EQ(b.stores, 1);
    }
}

// Typing not yet committed goes when the program disables or hides its box, or when a display
// drops it: the focus-out that follows stores nothing, typed text matching a row included.
// Text dragged onto a box without focus has no focus-out to be caught at: the disable drops it.
TEST(ComboSnap, DisabledHiddenOrDroppedTypingStoresNothing)
{
    struct Case {
        const char* what;
        const char* typed;
        std::function<void(Box&)> act;
        bool dragged = false;
    };
    const Case cases[] = {
        {"disabled, text of no row", "x", [](Box& b) { b.box->setEnabled(false); }},
        {"disabled, text of a row", "B", [](Box& b) { b.box->setEnabled(false); }},
        {"parent disabled", "B", [](Box& b) { b.page.setEnabled(false); }},
        {"hidden", "B", [](Box& b) { b.box->hide(); }},
        {"dropped by a display", "B", [](Box& b) { combo::dropTyping(&b.page); }},
        {"dragged in without focus, parent disabled", "B", [](Box& b) { b.page.setEnabled(false); }, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        Box b;
        if (c.dragged) {
            b.box->clearFocus();
            user::drop(b.box, c.typed);
            ASSERT_FALSE(b.box->hasFocus());
            // Makes sure the drop really changed the text; otherwise the case would pass without
            // testing anything.
            ASSERT_NE(b.box->currentText(), "b");
        } else {
            b.box->setFocus();
            ASSERT_TRUE(b.box->hasFocus());
            // With the old text selected the typing replaces it; otherwise the letters would be
            // added to the b.
            b.box->lineEdit()->selectAll();
            QTest::keyClicks(b.box->lineEdit(), c.typed);
        }
        c.act(b);
        // This is where text still pending would be committed. The box must instead be back on row
        // 1 with the counter at 0.
        b.box->clearFocus();
        EXPECT_EQ(b.stores, 0);
        EXPECT_EQ(b.box->currentIndex(), 1);
        EXPECT_EQ(b.box->currentText(), "b");
        // Nothing is left pending for a later focus-out either.
        b.page.setEnabled(true);
        b.box->show();
        b.box->setFocus();
        b.box->clearFocus();
        EXPECT_EQ(b.stores, 0);
    }
}

// Minimising hides the boxes with spontaneous hide events, which are not the program hiding
// them: the typing stays, and the player commits it after the restore. Where the window also
// loses the focus, that focus-out commits it at once.
TEST(ComboSnap, MinimisedWindowKeepsTyping)
{
    // Counts hides that come from the window system; returning false lets the box handle the event
    // as usual.
    struct HideSpy : QObject {
        int spontaneousHides = 0;
        bool eventFilter(QObject*, QEvent* event) override
        {
            if (event->type() == QEvent::Hide && event->spontaneous())
                ++spontaneousHides;
            return false;
        }
    };
    for (bool focusLeaves : {false, true}) {
        SCOPED_TRACE(focusLeaves ? "another window takes the focus" : "minimised and restored");
        Box b;
        HideSpy spy;
        b.box->installEventFilter(&spy);
        b.box->setFocus();
        b.box->lineEdit()->selectAll();
        QTest::keyClicks(b.box->lineEdit(), "B");
        b.page.showMinimized();
        // The test only means something if minimising sends such a hide on this platform, so it
        // stops here if none came.
        ASSERT_GT(spy.spontaneousHides, 0);
        QWidget other;
        if (focusLeaves) {
            other.show();
            other.activateWindow();
            ASSERT_TRUE(QTest::qWaitForWindowActive(&other));
        }
        // With the focus gone the commit has already happened. Otherwise the text is still
        // pending, and Return after the restore commits it, so both ways end with one store.
        EXPECT_EQ(b.stores, focusLeaves ? 1 : 0);
        b.page.showNormal();
        EXPECT_EQ(b.box->currentText(), "B");
        if (!focusLeaves) {
            EXPECT_EQ(b.stores, 0);
            QTest::keyClick(b.box->lineEdit(), Qt::Key_Return);
        }
        EXPECT_EQ(b.stores, 1);
        EXPECT_EQ(b.storedText, "B");
        EXPECT_EQ(b.box->currentIndex(), 2);
    }
}

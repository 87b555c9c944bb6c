// A seeded walk of clicks over the 44 canvases and the eight buttons on the real page, from NEW;
// every press is checked against the model's edit on the grid shown.
#include <gtest/gtest.h>

#include <random>

#include "routing_page_fixture.h"

using namespace routingpage;

namespace {

struct WalkCase {
    unsigned seed;
    Module1::Byte stereo; // global bytes 19-21
    // 640 picks the global preset, so the walk covers that record too.
    int preset;
};

} // namespace

TEST_F(RoutingPage, SeededWalk)
{
    int accepted = 0, refused = 0, selections = 0;
    for (const WalkCase& w : {WalkCase{1, 0, 0}, WalkCase{2, 1, 640}, WalkCase{3, 1, 17}}) {
        SCOPED_TRACE("seed " + std::to_string(w.seed));
        window->Page_Connect1->Btn_New_Action();
        for (int b = 19; b <= 21; ++b)
            Module1::DataGlobal[b] = w.stereo;
        window->Btn_Preset_Action();
        pickPreset(w.preset);
        const int n = w.preset;
        std::mt19937 random(w.seed);
        for (int step = 0; step < 1500; ++step) {
            SCOPED_TRACE("step " + std::to_string(step) + " on " + notation::print(stored(n)));
            dialogs->messages.clear();
            const Grid before = stored(n);
            // Three of five steps click a canvas and two press a button, so a press often finds a
            // cell selected.
            if (random() % 5 < 3) {
                const Integer kind = random() % 4, column = random() % 11;
                const bool offered = p().MouseEnable[kind][column] == 1;
                click(kind, column);
                // A click on the cell already selected counts here too, since ClickBefore matches
                // it as well.
                if (offered && p().ClickBefore[0] == kind && p().ClickBefore[1] == column)
                    ++selections;
                ASSERT_EQ(stored(n), before);
                ASSERT_TRUE(dialogs->messages.isEmpty());
            } else {
                const int button = static_cast<int>(random() % 8);
                const bool enabled = Module1::SelectOrderBtn[button]->isEnabled();
                // Taken from the grid, the selection and byte 21 before the press, since the press
                // may change the first two. For a disabled button the result goes unused.
                const routing::EditResult want =
                    kEdits[button](before, p().ClickBefore[0], p().ClickBefore[1], Module1::DataGlobal[21]);
                press(button);
                if (!enabled) {
                    ASSERT_EQ(stored(n), before);
                    ASSERT_TRUE(dialogs->messages.isEmpty());
                } else if (want.accepted()) {
                    ++accepted;
                    ASSERT_EQ(stored(n), want.grid);
                    ASSERT_TRUE(dialogs->messages.isEmpty());
                    // Buttons from Left on are the moves, whose edit returns the moved element's
                    // id. SearchOrder finds it in the new grid and fills SearchRow, so it must run
                    // before the row is read.
                    if (button >= Left) {
                        routing::Searches s;
                        const Integer column = routing::SearchOrder(want.grid, want.moved, s);
                        ASSERT_EQ(p().ClickBefore[0], s.SearchRow);
                        ASSERT_EQ(p().ClickBefore[1], column);
                    }
                } else {
                    ++refused;
                    ASSERT_EQ(stored(n), before);
                    ASSERT_EQ(dialogs->messages, QStringList{QString::fromLatin1(want.refusal.data())});
                }
            }
            ASSERT_TRUE(workingCopyIsRecord());
            // PresetChange 0 means that a cell is selected, and then a highlight is expected on
            // the panel.
            ASSERT_TRUE(panelAsDrawn(p().PresetChange == 0));
            ASSERT_EQ(enabledButtons(), expectedButtons());
            // Checked after every step, so a bad edit is caught where it happens and not some
            // steps later.
            ASSERT_TRUE(routing::GridIsValid(stored(n)));
        }
    }
    // The walk reached both outcomes often enough to mean something.
    EXPECT_GT(accepted, 100);
    EXPECT_GT(refused, 100);
    EXPECT_GT(selections, 500);
}

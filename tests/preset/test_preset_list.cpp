/*
 * Exercises the preset list and what follows from choosing a row: the current preset, the page of
 * switches, the MIDI tab with its blue bar, and the title. The cases start with newAndPreset() and
 * then act through picks, button handlers or simulated clicks, and read the outcome from the
 * Module1 globals and the widgets. Rows 0 to 639 are the numbered presets and row 640 is the
 * global one, which also serves when nothing is selected. The last case compares snapshots of the
 * data to show that displaying changes no byte.
 */
#include <gtest/gtest.h>

#include <QCheckBox>
#include <QComboBox>
#include <QImage>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPixmap>
#include <QPushButton>
#include <QSignalBlocker>
#include <cstring>
#include <random>
#include <vector>

#include "preset_fixture.h"
#include "support/data_snapshot.h"
#include "widgets/shapes.h"

namespace {

// Gives the index of the one bar shown, -1 if there is none and 99 if there are several. With bars
// 0 and 2 shown, the value goes from -1 to 0 and then to 99, so a bar left over from the previous
// tab cannot pass as a valid index.
int visibleBar()
{
    int shown = -1;
    for (int i = 0; i < 4; ++i)
        if (!Module1::SelectPsMidi_BR[i]->isHidden())
            shown = shown == -1 ? i : 99;
    return shown;
}

} // namespace

TEST_F(PresetPage, StartUpTwiceGivesOneListAndPresetOne)
{
    newAndPreset();
    // Moves preset, tab, hold boxes and page away from their start values, so that the second
    // start-up has something to undo.
    pickPreset(12);
    page().Btn_Midi3_Action();
    page().CH_Midi->setChecked(true);
    page().CH_Page->setChecked(true);
    page().Btn_Inc_Action();
    page().IniDisplayPreset();

    QListWidget* list = page().LB_PresetList;
    // 640 presets and the global row. A start-up that appended without clearing would leave 1282.
    EXPECT_EQ(list->count(), 641);
    EXPECT_EQ(list->currentRow(), 0);
    EXPECT_TRUE(list->item(0)->isSelected());
    EXPECT_EQ(list->item(0)->text(), "     PRESET 001  :    Preset 001");
    EXPECT_EQ(list->item(640)->text(), "     GLOBAL PST  :    Global PST");
    EXPECT_EQ(Module1::PresetNumber, 0);
    EXPECT_EQ(Module1::PresetMidiPage, 0);
    EXPECT_EQ(visibleBar(), 0);
    EXPECT_EQ(Module1::PresetPgNr, 1); // the first page with an IA switch, whatever "Hold page" says
    EXPECT_EQ(page().PresetChange, 1);
    EXPECT_EQ(page().ClickBefore[0], 5);
    EXPECT_EQ(page().ClickBefore[1], 12);
    // One row for each BPM from 39 to 209: 209 - 39 + 1 = 171.
    EXPECT_EQ(page().CB_BpmPreset->count(), 171);
    EXPECT_EQ(page().CB_VolA->count(), 128);
    EXPECT_EQ(page().CB_VolB->count(), 128);
    EXPECT_EQ(page().TF_PresetTitle->text(), "Preset 001");
}

TEST_F(PresetPage, ClearingTheSelectionShowsTheGlobalPreset)
{
    newAndPreset();
    pickPreset(3);
    page().LB_PresetList->clearSelection();
    EXPECT_EQ(Module1::PresetNumber, 640);
    EXPECT_TRUE(page().LB_PresetList->item(640)->isSelected());
    EXPECT_EQ(page().TF_PresetTitle->text(), "Global PST");

    // Ctrl+click on the selected row, as a player clears it.
    pickPreset(2);
    QListWidget* list = page().LB_PresetList;
    // visualItemRect() answers in viewport coordinates, so the row must be scrolled into view or
    // the click would miss it.
    list->scrollToItem(list->item(2));
    QTest::mouseClick(list->viewport(), Qt::LeftButton, Qt::ControlModifier,
                      list->visualItemRect(list->item(2)).center());
    EXPECT_EQ(Module1::PresetNumber, 640);
    EXPECT_EQ(list->selectedItems().size(), 1);
    EXPECT_EQ(list->selectedItems().first(), list->item(640));

    // A list that does not hold its 641 rows changes nothing.
    pickPreset(8);
    {
        // Removing a row can make the list report a changed selection. The blocker keeps that from
        // the page, and its scope ends before clearSelection(), whose signal has to get through.
        const QSignalBlocker block(list);
        // takeItem() hands the item over to the caller, who must delete it.
        delete list->takeItem(100);
    }
    page().LB_PresetList_Change();
    list->clearSelection();
    EXPECT_EQ(list->count(), 640);
    EXPECT_EQ(Module1::PresetNumber, 8);
    EXPECT_EQ(page().TF_PresetTitle->text(), "Preset 009");
}

TEST_F(PresetPage, HoldBoxes)
{
    newAndPreset();
    page().Btn_Midi4_Action();
    page().Btn_Inc_Action();
    page().Btn_Inc_Action();
    // The page index starts at 1 after newAndPreset() and two steps bring it to 3. Without this
    // the held value could equal the default and prove nothing.
    ASSERT_EQ(Module1::PresetPgNr, 3);

    page().CH_Midi->setChecked(true);
    page().CH_Page->setChecked(true);
    pickPreset(9);
    EXPECT_EQ(Module1::PresetMidiPage, 3);
    EXPECT_EQ(visibleBar(), 3);
    EXPECT_EQ(Module1::PresetPgNr, 3);
    // The label counts from 1, so page index 3 reads "PAGE 4".
    EXPECT_EQ(page().Lb_PageNumber->text(), "PAGE 4");

    page().CH_Midi->setChecked(false);
    page().CH_Page->setChecked(false);
    // With both boxes cleared, the next pick falls back to the first tab and to page index 1.
    pickPreset(10);
    EXPECT_EQ(Module1::PresetMidiPage, 0);
    EXPECT_EQ(visibleBar(), 0);
    EXPECT_EQ(Module1::PresetPgNr, 1);
    EXPECT_EQ(page().Lb_PageNumber->text(), "PAGE 2");
}

TEST_F(PresetPage, MidiTabButtonsMoveTheBar)
{
    newAndPreset();
    // click() goes through the button's signal, so the connection to the handler is tested along
    // with the handler.
    page().Btn_Midi3->click();
    EXPECT_EQ(Module1::PresetMidiPage, 2);
    EXPECT_EQ(visibleBar(), 2);
    // The PRESET tab shows the tab last chosen.
    window->Btn_Preset_Action();
    EXPECT_EQ(visibleBar(), 2);
    page().Btn_Midi1->click();
    EXPECT_EQ(visibleBar(), 0);
}

TEST_F(PresetPage, ListCellsAndTextColours)
{
    newAndPreset();
    QListWidget* list = page().LB_PresetList;
    // Grabbing the viewport gives the image the same origin as the item rectangles, so their
    // coordinates can be used to look up pixels.
    const QImage shot = list->viewport()->grab().toImage();
    const QRect selected = list->visualItemRect(list->item(0));
    const QRect other = list->visualItemRect(list->item(1));
    auto whitePixels = [&shot](const QRect& r) {
        int n = 0;
        for (int y = r.top(); y <= r.bottom(); ++y)
            for (int x = r.left(); x <= r.right(); ++x)
                n += shot.pixelColor(x, y) == QColor(Qt::white);
        return n;
    };
    // Two pixels in from the right edge lies beyond the end of the text, so this reads the cell's
    // background.
    EXPECT_EQ(shot.pixelColor(other.right() - 2, other.center().y()), QColor(23, 23, 23));
    EXPECT_GT(whitePixels(other), 50);
    EXPECT_EQ(whitePixels(selected), 0);
    // The selected row's text is dark on the highlight.
    bool dark = false;
    // Looks along the middle line of the row for one pixel of exactly the dark text colour.
    // Smoothed glyph edges are blends and do not match, but a single full stroke is enough.
    for (int x = selected.left(); x <= selected.right() && !dark; ++x)
        dark = shot.pixelColor(x, selected.center().y()) == QColor(23, 23, 23);
    EXPECT_TRUE(dark);
}

// Showing never stores: the start-up, the PRESET tab and a pick of every preset of a random
// image, BPM bytes outside 39-209 among them, leave every data area as it was.
TEST_F(PresetPage, ShowingNeverStores)
{
    newAndPreset();
    // The fixed seed gives the same image on each run, so a failure can be repeated.
    std::mt19937 random(20261226);
    std::uniform_int_distribution<int> byte(0, 127);
    auto fill = [&](void* area, std::size_t size) {
        auto* bytes = static_cast<Module1::Byte*>(area);
        for (std::size_t i = 0; i < size; ++i)
            bytes[i] = static_cast<Module1::Byte>(byte(random));
    };
    fill(Module1::DataPreset, sizeof Module1::DataPreset);
    fill(Module1::DataSong, sizeof Module1::DataSong);
    fill(Module1::DataSet, sizeof Module1::DataSet);
    fill(Module1::DataSwitch, sizeof Module1::DataSwitch);
    fill(Module1::DataPageTitle, sizeof Module1::DataPageTitle);
    fill(Module1::DataGlobal, sizeof Module1::DataGlobal);
    // Random bytes might miss the case, so presets 1 and 2 get their out-of-range values by hand;
    // 38 is just below the lowest BPM of 39.
    record(0)[110] = 0;
    record(0)[111] = 38;
    record(1)[110] = 127;
    record(1)[111] = 127;
    // The GLOBAL page's display clamps a bank beyond MAXIMUM BANK's list; with byte 29 = 0 there is none.
    Module1::DataGlobal[29] = 0;
    // Taken after the last direct write, so a difference at the end can only come from the display
    // calls in between.
    const std::vector<Module1::Byte> before = dataSnapshot();

    window->DisplayFull();
    window->Btn_Preset_Action();
    for (int n = 0; n < 641; ++n)
        pickPreset(n);
    // Going down in steps of 7, from 640 to 3, shows these presets after a different predecessor
    // than the first pass did, with other values left in the boxes.
    for (int n = 640; n >= 0; n -= 7)
        pickPreset(n);
    page().Btn_Inc_Action();
    page().Btn_Dec_Action();
    page().Btn_Midi4_Action();
    EXPECT_TRUE(dataSnapshot() == before);
}

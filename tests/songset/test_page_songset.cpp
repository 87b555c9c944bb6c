// The SONG/SET page through its widgets, on the embedded page after NEW.
#include <gtest/gtest.h>

#include <QApplication>
#include <QClipboard>
#include <QComboBox>
#include <QDir>
#include <QFile>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QScrollBar>
#include <QSignalBlocker>
#include <QTemporaryDir>
#include <QTest>
#include <cstring>
#include <functional>
#include <vector>

#include "core/module1.h"
#include "core/record_values.h"
#include "image/data_image.h"
#include "pages/option/page_connect.h"
#include "pages/songset/page_songset.h"
#include "songset_fixture.h"
#include "support/app_fixture.h"
#include "support/focus_chain.h"
#include "support/user_actions.h"
#include "widgets/registries.h"
#include "widgets/shapes.h"
#include "widgets/title_field.h"

namespace {

using Byte = Module1::Byte;

using user::clickRow;

// Returns -1 when nothing is selected. It asks for the selection and not the current row, because
// a list can keep a current row that is not selected.
int selectedRow(const QListWidget* list)
{
    const auto items = list->selectedItems();
    return items.isEmpty() ? -1 : list->row(items.first());
}

// Ctrl-click on the selected row clears the list's selection.
void clearSelection(QListWidget* list) { clickRow(list, selectedRow(list), Qt::ControlModifier); }

// Edits through key events, as a user does, so the field reports an edit for each key. Calling
// setText would not emit textEdited.
void retype(QLineEdit* field, const QString& text)
{
    field->selectAll();
    // Typing an empty string sends no key at all and would leave the old text in place, so the
    // selected text is deleted with Backspace.
    if (text.isEmpty())
        QTest::keyClick(field, Qt::Key_Backspace);
    else
        QTest::keyClicks(field, text);
}

// Return commits the typed text; the tempo checks look at the box and the record after that.
void typeAndReturn(QComboBox* box, const QString& text)
{
    box->lineEdit()->clear();
    QTest::keyClicks(box->lineEdit(), text);
    QTest::keyClick(box->lineEdit(), Qt::Key_Return);
}

// The row must exist: item() returns null outside the list, and the result is used unchecked.
QString rowText(const QListWidget* list, int row) { return list->item(row)->text(); }

// Copies 64 bytes of each of 480 songs, then 128 bytes of each of 60 set lists, 38400 bytes in
// all. Comparing two copies shows whether any song or set list byte changed, wherever it lies.
std::vector<Byte> songAndSetBytes()
{
    std::vector<Byte> bytes;
    for (int s = 0; s < 480; ++s)
        bytes.insert(bytes.end(), Module1::DataSong[s], Module1::DataSong[s] + 64);
    for (int t = 0; t < 60; ++t)
        bytes.insert(bytes.end(), Module1::DataSet[t], Module1::DataSet[t] + 128);
    return bytes;
}

} // namespace

TEST_F(SongSetPage, RegistryElements)
{
    Page_SongSet& p = page();
    // Entry 0 of each registry is left out of the comparisons; the page's controls start at index
    // 1, and their order counts because they are looked up by index.
    ASSERT_EQ(Module1::SelectPssList_LB.size(), 7u);
    const std::vector<QListWidget*> lists(Module1::SelectPssList_LB.begin() + 1, Module1::SelectPssList_LB.end());
    EXPECT_EQ(lists, std::vector<QListWidget*>(
                         {p.LB_Songlist, p.LB_PresetInSong, p.LB_AvPreset, p.LB_Setlist, p.LB_SongInSet, p.LB_AvSong}));
    ASSERT_EQ(Module1::SelectPssTitle_TF.size(), 3u);
    EXPECT_EQ(Module1::SelectPssTitle_TF[1], p.TF_SongTitle);
    EXPECT_EQ(Module1::SelectPssTitle_TF[2], p.TF_SetTitle);
    ASSERT_EQ(Module1::SelectBpm_CB.size(), 2u);
    EXPECT_EQ(Module1::SelectBpm_CB[1], p.CB_BpmSong);
}

TEST_F(SongSetPage, LayoutCreationAndFocusOrder)
{
    Page_SongSet& p = page();
    // Child order is the order in which the widgets were added to the page, so this list pins the
    // creation sequence.
    const QStringList created = {"RoundRectangle1",
                                 "LB_Songlist",
                                 "LB_PresetInSong",
                                 "CB_BpmSong",
                                 "TF_SongTitle",
                                 "Lb3",
                                 "Lb4",
                                 "Lb5",
                                 "LB_AvPreset",
                                 "Lb9",
                                 "Lb10",
                                 "RoundRectangle2",
                                 "LB_Setlist",
                                 "LB_SongInSet",
                                 "LB_AvSong",
                                 "TF_SetTitle",
                                 "Lb6",
                                 "Lb7",
                                 "Lb8",
                                 "Lb11",
                                 "Lb1",
                                 "Lb2"};
    QStringList children;
    // Children that are not widgets are skipped, as the expected list names only controls and
    // labels.
    for (QObject* child : p.children())
        if (child->isWidgetType())
            children << child->objectName();
    EXPECT_EQ(children, created);

    EXPECT_EQ(p.Lb5->text(), "AVAILABLE  PRESETS (Double-Click)");
    EXPECT_EQ(p.Lb8->text(), "AVAILABLE  SONGS (Double-Click)");
    EXPECT_EQ(p.LB_SongInSet->geometry(), QRect(410, 415, 330, 189));
    EXPECT_EQ(p.CB_BpmSong->geometry(), QRect(620, 233, 120, 22));
    EXPECT_TRUE(qobject_cast<const TitleLimit*>(p.TF_SetTitle->validator()));

    // The Tab key's order from the song list on: every control of the page that takes Tab focus.
    const std::vector<QWidget*> expected = {p.LB_Songlist,  p.LB_PresetInSong, p.LB_AvPreset,
                                            p.CB_BpmSong,   p.TF_SongTitle,    p.LB_Setlist,
                                            p.LB_SongInSet, p.LB_AvSong,       p.TF_SetTitle};
    // The Tab order is not the creation order: the available presets come before the tempo box and
    // the song title, although they are created after them.
    const std::vector<QWidget*> chain = focus::tabChain(&p, p.LB_Songlist);
    EXPECT_EQ(chain, expected) << "chain: " << focus::describe(chain) << "\nexpected: " << focus::describe(expected);
}

TEST_F(SongSetPage, RowTextsAfterNew)
{
    Page_SongSet& p = page();
    struct Case {
        QListWidget* list;
        int row;
        const char* text;
    };
    // Covers first and last rows, where numbering or padding would go wrong. Labels show the index
    // plus 1, so row 479 reads 480. In the NEW data the checked song slots hold preset 1, while
    // set list slots 1 and 48 hold songs 1 and 48.
    const Case cases[] = {
        {p.LB_Songlist, 0, "      SONG 001  :      Song 001"},
        {p.LB_AvSong, 479, "      SONG 480  :      Song 480"},
        {p.LB_AvPreset, 0, "     PRESET 001  :    Preset 001"},
        {p.LB_AvPreset, 639, "     PRESET 640  :    Preset 640"},
        {p.LB_Setlist, 0, "       SET 01  :        Set 01"},
        {p.LB_PresetInSong, 0, "   PRESET 1  =  (P001)   Preset 001"},
        {p.LB_PresetInSong, 4, "   PRESET 5  =  (P001)   Preset 001"},
        {p.LB_SongInSet, 0, "   SONG 01  =  (S001)     Song 001"},
        {p.LB_SongInSet, 47, "   SONG 48  =  (S048)     Song 048"},
    };
    for (const Case& c : cases)
        EXPECT_EQ(rowText(c.list, c.row), QString::fromUtf8(c.text)) << c.list->objectName().toStdString();

    // The fields show the title without its padding, while the rows keep all 12 characters.
    EXPECT_EQ(p.TF_SongTitle->text(), "Song 001");
    EXPECT_EQ(p.TF_SetTitle->text(), "Set 01");
    for (QListWidget* list :
         {p.LB_Songlist, p.LB_PresetInSong, p.LB_Setlist, p.LB_SongInSet, p.LB_AvPreset, p.LB_AvSong})
        EXPECT_EQ(selectedRow(list), 0) << list->objectName().toStdString();
    EXPECT_EQ(p.CB_BpmSong->currentText(), "    GLB");
}

TEST_F(SongSetPage, RowTextsFromHandMadeRecords)
{
    Page_SongSet& p = page();
    // A slot takes four bytes, preset number then tempo, so slot 5 starts at byte 16. Numbers are
    // stored as two 7-bit halves, high first: 5 * 128 + 0 = 640, shown as P641.
    Module1::DataSong[0][16] = 5; // slot 5 names the global preset
    Module1::DataSong[0][17] = 0;
    // Title bytes outside the shown range, here 0, 31, 126 and 127, must each appear as one blank.
    // The row therefore has four blanks, Ab and six blanks, and the field shows just Ab.
    const Byte title[12] = {0, 31, 126, 127, 'A', 'b', 32, 32, 32, 32, 32, 32};
    std::memcpy(Module1::DataSong[1] + 48, title, 12);
    std::memset(Module1::DataSet[0] + 112, 0, 12);
    // The edges of the tempo list: 39 stands for GLB, 40 is the lowest number and 209 the highest.
    const int tempi[] = {39, 40, 209};
    for (int k = 0; k < 3; ++k)
        values::storeTwoByte(Module1::DataSong[0] + 4 * k + 2, tempi[k]);
    // The records were changed behind the page's back, so the lists still hold the old texts until
    // they are filled again.
    redisplay();

    EXPECT_EQ(rowText(p.LB_PresetInSong, 4), "   PRESET 5  =  (P641)   Global PST");
    EXPECT_EQ(rowText(p.LB_SongInSet, 47).left(11), "   SONG 48 ");
    EXPECT_EQ(rowText(p.LB_Songlist, 1), "      SONG 002  :      Ab      ");
    EXPECT_EQ(rowText(p.LB_Setlist, 0), "       SET 01  :              ");
    EXPECT_EQ(p.TF_SetTitle->text(), "");
    clickRow(p.LB_Songlist, 1);
    EXPECT_EQ(p.TF_SongTitle->text(), "Ab");

    // The hand-made tempos are in song 1, and the click above left song 2 selected.
    clickRow(p.LB_Songlist, 0);
    const char* rows[] = {"    GLB", "    040", "    209"};
    for (int k = 0; k < 3; ++k) {
        clickRow(p.LB_PresetInSong, k);
        EXPECT_EQ(p.CB_BpmSong->currentText(), rows[k]) << k;
        // The row index is the stored value minus 39, so 209 is row 170.
        EXPECT_EQ(p.CB_BpmSong->currentIndex(), tempi[k] - 39);
    }
}

TEST_F(SongSetPage, RowCountsAfterTwoDisplays)
{
    Page_SongSet& p = page();
    // Two more displays on top of the one at start-up: a refill that appended to the lists would
    // show larger counts.
    redisplay();
    redisplay();
    EXPECT_EQ(p.LB_Songlist->count(), 480);
    EXPECT_EQ(p.LB_PresetInSong->count(), 5);
    EXPECT_EQ(p.LB_AvPreset->count(), 640);
    EXPECT_EQ(p.LB_Setlist->count(), 60);
    EXPECT_EQ(p.LB_SongInSet->count(), 48);
    EXPECT_EQ(p.LB_AvSong->count(), 480);
    // One row for each value from 39 to 209.
    EXPECT_EQ(p.CB_BpmSong->count(), 171);
    EXPECT_EQ(rowText(p.LB_Songlist, 479), "      SONG 480  :      Song 480");
}

TEST_F(SongSetPage, TempoStores)
{
    Page_SongSet& p = page();
    // Song 10, slot 3: the slot starts at byte 8, so its tempo is in bytes 10 and 11.
    clickRow(p.LB_Songlist, 9);
    clickRow(p.LB_PresetInSong, 2);
    struct Case {
        int row;
        Byte high, low;
    };
    // Row plus 39 gives the value, which is then split in 7-bit halves. Row 81 is 120, stored as 0
    // and 120; row 170 is 209, stored as 1 and 81; row 0 is 39.
    for (const Case& c : {Case{81, 0, 120}, {170, 1, 81}, {0, 0, 39}}) {
        user::pick(p.CB_BpmSong, c.row);
        EXPECT_EQ(Module1::DataSong[9][10], c.high) << c.row;
        EXPECT_EQ(Module1::DataSong[9][11], c.low) << c.row;
    }

    // Typed text snaps on commit; blanks and case count.
    struct Typed {
        const char* text;
        int value;
        const char* shown;
    };
    // The list texts begin with four blanks, so 120 without them matches no row and falls to GLB,
    // while glb in small letters still finds its row. Each GLB case follows a number, so the
    // change to 39 can be seen.
    for (const Typed& t : {Typed{"    120", 120, "    120"},
                           {"120", 39, "    GLB"},
                           {"    209", 209, "    209"},
                           {"    glb", 39, "    GLB"}}) {
        typeAndReturn(p.CB_BpmSong, QString::fromUtf8(t.text));
        EXPECT_EQ(values::twoByteValue(Module1::DataSong[9] + 10), t.value) << t.text;
        EXPECT_EQ(p.CB_BpmSong->currentText(), t.shown) << t.text;
    }
    // Only slot 3 of song 10 moved.
    EXPECT_EQ(values::twoByteValue(Module1::DataSong[9] + 6), 39);
    EXPECT_EQ(values::twoByteValue(Module1::DataSong[9] + 14), 39);
}

TEST_F(SongSetPage, DoubleClickAssignsAPreset)
{
    Page_SongSet& p = page();
    // Gives the slot a tempo of 1 * 128 + 5 = 133, to show that assigning a preset leaves the
    // tempo of the same slot alone.
    Module1::DataSong[3][2] = 1;
    Module1::DataSong[3][3] = 5;
    redisplay();
    clickRow(p.LB_Songlist, 3);
    clickRow(p.LB_PresetInSong, 0);
    // Row 199 is stored as 1 * 128 + 71 and shown as P200.
    doubleClickRow(p.LB_AvPreset, 199);
    EXPECT_EQ(Module1::DataSong[3][0], 1);
    EXPECT_EQ(Module1::DataSong[3][1], 71);
    EXPECT_EQ(Module1::DataSong[3][2], 1);
    EXPECT_EQ(Module1::DataSong[3][3], 5);
    EXPECT_EQ(rowText(p.LB_PresetInSong, 0), "   PRESET 1  =  (P200)   Preset 200");
    EXPECT_EQ(selectedRow(p.LB_PresetInSong), 0);

    // With no row selected the last preset is taken and selected.
    clickRow(p.LB_PresetInSong, 3);
    p.LB_AvPreset->clearSelection();
    // Called directly, because a real double-click would first select the row under the mouse. The
    // last row, 639, is stored as 4 * 128 + 127 in slot 4, bytes 12 and 13.
    p.LB_AvPreset_DoubleClick();
    EXPECT_EQ(Module1::DataSong[3][12], 4);
    EXPECT_EQ(Module1::DataSong[3][13], 127);
    EXPECT_EQ(selectedRow(p.LB_AvPreset), 639);
    EXPECT_EQ(selectedRow(p.LB_PresetInSong), 3);
    EXPECT_EQ(rowText(p.LB_PresetInSong, 3), "   PRESET 4  =  (P640)   Preset 640");

    // A double-click in a list that does not assign changes no record.
    const auto before = songAndSetBytes();
    doubleClickRow(p.LB_Songlist, 5);
    doubleClickRow(p.LB_PresetInSong, 1);
    doubleClickRow(p.LB_Setlist, 2);
    doubleClickRow(p.LB_SongInSet, 3);
    // In the two available lists a single click only moves the selection; assigning takes the
    // double-click.
    clickRow(p.LB_AvPreset, 10);
    clickRow(p.LB_AvSong, 10);
    EXPECT_EQ(songAndSetBytes(), before);
}

TEST_F(SongSetPage, DoubleClickAssignsASong)
{
    Page_SongSet& p = page();
    // Set list slots take two bytes each, so slot 48 of set list 2 is at bytes 94 and 95. Row 129
    // is stored as 1 * 128 + 1.
    clickRow(p.LB_Setlist, 1);
    clickRow(p.LB_SongInSet, 47);
    doubleClickRow(p.LB_AvSong, 129);
    EXPECT_EQ(Module1::DataSet[1][94], 1);
    EXPECT_EQ(Module1::DataSet[1][95], 1);
    EXPECT_EQ(rowText(p.LB_SongInSet, 47), "   SONG 48  =  (S130)     Song 130");
    EXPECT_EQ(selectedRow(p.LB_SongInSet), 47);

    // Slot 7 lies at bytes 12 and 13. With no song selected the handler takes row 479, which is 3
    // * 128 + 95.
    clickRow(p.LB_SongInSet, 6);
    p.LB_AvSong->clearSelection();
    p.LB_AvSong_DoubleClick();
    EXPECT_EQ(Module1::DataSet[1][12], 3);
    EXPECT_EQ(Module1::DataSet[1][13], 95);
    EXPECT_EQ(selectedRow(p.LB_AvSong), 479);
    EXPECT_EQ(rowText(p.LB_SongInSet, 6), "   SONG 07  =  (S480)     Song 480");
}

TEST_F(SongSetPage, TitleStores)
{
    Page_SongSet& p = page();
    // Titles are stored right-aligned in 12 bytes: Intro has five letters, so seven blanks come
    // first.
    const Byte intro[12] = {32, 32, 32, 32, 32, 32, 32, 73, 110, 116, 114, 111};
    retype(p.TF_SongTitle, "Intro");
    EXPECT_EQ(std::memcmp(Module1::DataSong[0] + 48, intro, 12), 0);
    // One edit has to reach three lists: the song list, the available songs, and the slot of the
    // shown set list that holds song 1.
    EXPECT_EQ(rowText(p.LB_Songlist, 0), "      SONG 001  :         Intro");
    EXPECT_EQ(rowText(p.LB_AvSong, 0), "      SONG 001  :         Intro");
    EXPECT_EQ(rowText(p.LB_SongInSet, 0), "   SONG 01  =  (S001)        Intro");

    // An empty title is stored as 12 blanks, not as zero bytes.
    retype(p.TF_SongTitle, "");
    for (int i = 48; i < 60; ++i)
        EXPECT_EQ(Module1::DataSong[0][i], 32) << i;
    EXPECT_EQ(rowText(p.LB_Songlist, 0), "      SONG 001  :              ");

    // A tilde is stored as a blank, and the rows show what is stored.
    retype(p.TF_SongTitle, "A~B");
    // A~B ends at byte 59, so the tilde falls on byte 58.
    EXPECT_EQ(Module1::DataSong[0][58], 32);
    EXPECT_EQ(rowText(p.LB_Songlist, 0), "      SONG 001  :           A B");

    // A 13th character is not taken.
    retype(p.TF_SongTitle, "ABCDEFGHIJKLM");
    EXPECT_EQ(p.TF_SongTitle->text(), "ABCDEFGHIJKL");
    EXPECT_EQ(values::titleRowText(Module1::DataSong[0] + 48), "ABCDEFGHIJKL");
    EXPECT_EQ(Module1::DataSong[0][60], 32); // the rest of the title area keeps its factory blanks

    clickRow(p.LB_Setlist, 2);
    retype(p.TF_SetTitle, "Gig A");
    const Byte gig[12] = {32, 32, 32, 32, 32, 32, 32, 71, 105, 103, 32, 65};
    EXPECT_EQ(std::memcmp(Module1::DataSet[2] + 112, gig, 12), 0);
    // The title takes bytes 112 to 123; the byte after it must not be touched.
    EXPECT_EQ(Module1::DataSet[2][124], 32);
    EXPECT_EQ(rowText(p.LB_Setlist, 2), "       SET 03  :         Gig A");

    // A paste is an edit too.
    p.TF_SetTitle->selectAll();
    // The text is still selected, so the paste replaces Gig A instead of adding to it. No
    // character keys are involved, so a store hooked to key presses alone would miss it.
    QApplication::clipboard()->setText("Encore");
    p.TF_SetTitle->paste();
    EXPECT_EQ(values::titleText(Module1::DataSet[2] + 112), "Encore");
    EXPECT_EQ(rowText(p.LB_Setlist, 2), "       SET 03  :        Encore");
}

// A song title edit rewrites exactly the selected set list's slot rows that hold the song.
TEST_F(SongSetPage, SongTitleRewritesTheSlotRowsHoldingIt)
{
    Page_SongSet& p = page();
    // Slots are two bytes wide: slot 4 starts at byte 6 and slot 11 at byte 20. Value 200 is song
    // 201, which the NEW data does not put in either slot.
    values::storeTwoByte(Module1::DataSet[0] + 6, 200);  // slot 4
    values::storeTwoByte(Module1::DataSet[0] + 20, 200); // slot 11
    redisplay();
    // Reads all 48 slot rows, so the comparison also catches a row that was rewritten without
    // need.
    auto slotRows = [&] {
        QStringList rows;
        for (int m = 0; m < 48; ++m)
            rows << rowText(p.LB_SongInSet, m);
        return rows;
    };

    const QStringList before = slotRows();
    clickRow(p.LB_Songlist, 200);
    retype(p.TF_SongTitle, "Finale");
    // Starts from the rows as they were and replaces only the two that hold song 201, at indexes 3
    // and 10.
    QStringList expected = before;
    expected[3] = "   SONG 04  =  (S201)       Finale";
    expected[10] = "   SONG 11  =  (S201)       Finale";
    EXPECT_EQ(slotRows(), expected);

    // Song 301 is in no slot of this set list, so its new title shows among the available songs
    // while the slot rows stay the same.
    clickRow(p.LB_Songlist, 300);
    retype(p.TF_SongTitle, "Lost");
    EXPECT_EQ(slotRows(), expected);
    EXPECT_EQ(rowText(p.LB_AvSong, 300), "      SONG 301  :          Lost");
}

TEST_F(SongSetPage, ClearedSelectionsTakeTheLastRow)
{
    Page_SongSet& p = page();
    // The last slot, song and set list get values unlike those of the first ones, so the checks
    // below can tell which row the page fell back to.
    values::storeTwoByte(Module1::DataSong[0] + 16, 7);   // slot 5: preset 8
    values::storeTwoByte(Module1::DataSong[0] + 18, 100); // at 100 BPM
    values::storeTwoByte(Module1::DataSong[479] + 0, 12);
    values::storeTwoByte(Module1::DataSet[59] + 0, 33);
    redisplay();
    // Taken after the hand-made changes; from here on clearing a selection must only change what
    // is shown.
    const auto before = songAndSetBytes();

    // Falling back to slot 5 must also bring up its contents: available preset row 7 and 100 BPM.
    clearSelection(p.LB_PresetInSong);
    EXPECT_EQ(selectedRow(p.LB_PresetInSong), 4);
    EXPECT_EQ(selectedRow(p.LB_AvPreset), 7);
    EXPECT_EQ(p.CB_BpmSong->currentText(), "    100");

    // The song falls back to the last one, but its slot list starts again at slot 1, which in song
    // 480 holds preset 13.
    clearSelection(p.LB_Songlist);
    EXPECT_EQ(selectedRow(p.LB_Songlist), 479);
    EXPECT_EQ(p.TF_SongTitle->text(), "Song 480");
    EXPECT_EQ(selectedRow(p.LB_PresetInSong), 0);
    EXPECT_EQ(selectedRow(p.LB_AvPreset), 12);
    EXPECT_EQ(rowText(p.LB_PresetInSong, 0), "   PRESET 1  =  (P013)   Preset 013");

    // Slot 48 of set list 1 holds song 48, row 47 of the available songs.
    clearSelection(p.LB_SongInSet);
    EXPECT_EQ(selectedRow(p.LB_SongInSet), 47);
    EXPECT_EQ(selectedRow(p.LB_AvSong), 47);

    // Set list 60 is filled in afresh: slot 1 is selected, and its value 33 selects the row of
    // song 34.
    clearSelection(p.LB_Setlist);
    EXPECT_EQ(selectedRow(p.LB_Setlist), 59);
    EXPECT_EQ(p.TF_SetTitle->text(), "Set 60");
    EXPECT_EQ(selectedRow(p.LB_SongInSet), 0);
    EXPECT_EQ(selectedRow(p.LB_AvSong), 33);
    EXPECT_EQ(rowText(p.LB_SongInSet, 0), "   SONG 01  =  (S034)     Song 034");

    EXPECT_EQ(songAndSetBytes(), before);
}

// A handler that finds a row it needs unselected (as while a display refills the lists) writes
// nothing; the song title store then still rewrites the song rows but no set-list slot rows.
TEST_F(SongSetPage, HandlersWithoutTheirRowWriteNothing)
{
    Page_SongSet& p = page();
    // Signals are blocked because the page answers a cleared selection by selecting the last row,
    // which would undo the state this test needs. The block ends with the lambda, so the edit that
    // follows runs with signals on.
    const auto unselect = [](QListWidget* list) {
        const QSignalBlocker block(list);
        list->clearSelection();
        list->setCurrentItem(nullptr);
    };
    struct Case {
        const char* what;
        QListWidget* unselected;
        std::function<void()> edit;
    };
    // Each edit would change a byte if its row were selected, so equal snapshots mean the store
    // was really skipped. The lambdas refer to the local p and are called only within this test.
    const Case cases[] = {
        {"tempo, no song", p.LB_Songlist, [&] { user::pick(p.CB_BpmSong, 50); }},
        {"tempo, no slot", p.LB_PresetInSong, [&] { user::pick(p.CB_BpmSong, 60); }},
        {"preset, no song", p.LB_Songlist, [&] { doubleClickRow(p.LB_AvPreset, 9); }},
        {"preset, no slot", p.LB_PresetInSong, [&] { doubleClickRow(p.LB_AvPreset, 8); }},
        {"song title, no song", p.LB_Songlist, [&] { retype(p.TF_SongTitle, "Nope"); }},
        {"song, no set list", p.LB_Setlist, [&] { doubleClickRow(p.LB_AvSong, 9); }},
        {"song, no slot", p.LB_SongInSet, [&] { doubleClickRow(p.LB_AvSong, 8); }},
        {"set title, no set list", p.LB_Setlist, [&] { retype(p.TF_SetTitle, "Nope"); }},
    };
    for (const Case& c : cases) {
        // Puts the selections back after the previous case, so that just one list lacks its row.
        // It must come before the unselect, or it would select the row again.
        redisplay();
        const auto before = songAndSetBytes();
        unselect(c.unselected);
        c.edit();
        EXPECT_EQ(songAndSetBytes(), before) << c.what;
    }

    // Slot 1 of the set list holds song 1, so its row would change if a set list were selected.
    // Here the title is stored and the song rows follow, but the slot row keeps its old text.
    redisplay();
    unselect(p.LB_Setlist);
    const QString slotRow = rowText(p.LB_SongInSet, 0);
    retype(p.TF_SongTitle, "Opener");
    EXPECT_EQ(values::titleText(Module1::DataSong[0] + 48), "Opener");
    EXPECT_EQ(rowText(p.LB_AvSong, 0), "      SONG 001  :        Opener");
    EXPECT_EQ(rowText(p.LB_SongInSet, 0), slotRow);
}

// Numbers outside their lists: no row shown, never written back, not even by a walk over
// every song, set list and slot or by keys in the title fields.
class SongSetOutOfList : public SongSetPage {
protected:
    void SetUp() override
    {
        SongSetPage::SetUp();
        Byte* song = Module1::DataSong[0];
        // 640 is the global preset, which has a title but no row among the 640 available; 700 is
        // past every preset, and 16383 is the largest number two 7-bit bytes can hold. The last
        // two slots have valid presets.
        const int presets[] = {640, 700, 16383, 5, 6};
        // 38 and 210 lie just outside the tempo list. Slot 4 pairs a bad tempo with a valid
        // preset, and slot 5 is valid in both, so the two lookups are tested apart.
        const int tempi[] = {0, 38, 210, 16383, 209};
        for (int k = 0; k < 5; ++k) {
            values::storeTwoByte(song + 4 * k, presets[k]);
            values::storeTwoByte(song + 4 * k + 2, tempi[k]);
        }
        // 480 is the first number past the last song.
        values::storeTwoByte(Module1::DataSet[0] + 0, 480);
        values::storeTwoByte(Module1::DataSet[0] + 2, 16383);
        std::memcpy(song + 48, "Intro       ", 12); // left-aligned, as an import may have them
        std::memcpy(Module1::DataSet[0] + 112, "Gig         ", 12);

        // Through a file, as a player would open it.
        QByteArray image(image::kImageBytes, '\0');
        image::encodeImage(Module1::dataAreas(), Module1::frameArrays(), reinterpret_cast<Byte*>(image.data()));
        const QString name = dir.filePath("out_of_list.syx");
        QFile file(name);
        ASSERT_TRUE(file.open(QIODevice::WriteOnly));
        file.write(image);
        file.close();
        // Taken before the songs are cleared: these are the bytes that opening the file has to
        // bring back.
        opened = songAndSetBytes();
        // Without this the check after opening could pass on song data that had never left memory.
        std::memset(Module1::DataSong, 0, sizeof Module1::DataSong);
        // Queues the name that the open dialog will return; it has to be there before the action
        // asks for it.
        dialogs->openNames.push_back(name);
        window->Page_Connect1->Btn_Open_Action();
        ASSERT_EQ(songAndSetBytes(), opened);
    }
    // Removes the directory and the file in it when the fixture is destroyed, so the file lasts
    // for the whole test.
    QTemporaryDir dir;
    // The reference that the tests of this fixture compare with after walking through the page.
    std::vector<Byte> opened;
};

TEST_F(SongSetOutOfList, ShowsNoRow)
{
    Page_SongSet& p = page();
    // The global preset's title is read from its own record, so the test does not depend on its
    // wording.
    const QString global = values::titleRowText(Module1::DataPreset[640] + 112);
    const QString blanks(12, ' ');
    EXPECT_EQ(rowText(p.LB_PresetInSong, 0), "   PRESET 1  =  (P641) " + global);
    // A number with no record shows 12 blanks for a title. The label is still the number plus 1,
    // even when that takes five digits, as in P16384.
    EXPECT_EQ(rowText(p.LB_PresetInSong, 1), "   PRESET 2  =  (P701) " + blanks);
    EXPECT_EQ(rowText(p.LB_PresetInSong, 2), "   PRESET 3  =  (P16384) " + blanks);
    EXPECT_EQ(rowText(p.LB_SongInSet, 0), "   SONG 01  =  (S481) " + blanks);
    EXPECT_EQ(rowText(p.LB_SongInSet, 1), "   SONG 02  =  (S16384) " + blanks);
    EXPECT_EQ(p.TF_SongTitle->text(), "Intro");

    struct Case {
        int slot, avRow, bpmRow;
    };
    // In each case -1 means no row. Slot 1 comes again after slot 5, where both rows exist, to
    // show that a selection and a tempo already on display are cleared and not left standing.
    for (const Case& c : {Case{0, -1, -1}, {1, -1, -1}, {2, -1, -1}, {3, 5, -1}, {4, 6, 170}, {0, -1, -1}}) {
        clickRow(p.LB_PresetInSong, c.slot);
        EXPECT_EQ(selectedRow(p.LB_AvPreset), c.avRow) << c.slot;
        EXPECT_EQ(p.CB_BpmSong->currentIndex(), c.bpmRow) << c.slot;
        if (c.bpmRow < 0) {
            EXPECT_EQ(p.CB_BpmSong->currentText(), "") << c.slot;
        }
    }
    for (int m : {0, 1}) {
        clickRow(p.LB_SongInSet, m);
        EXPECT_EQ(selectedRow(p.LB_AvSong), -1) << m;
    }
    // Slot 3 still holds song 3 from the NEW data, so the selection must come back after two slots
    // without one.
    clickRow(p.LB_SongInSet, 2);
    EXPECT_EQ(selectedRow(p.LB_AvSong), 2);
}

TEST_F(SongSetOutOfList, SelectingEverythingWritesNothing)
{
    Page_SongSet& p = page();
    // Moving the current row also moves the selection and runs the page's handlers. Each move puts
    // a slot's values in the controls, and a control that stored what it was given would overwrite
    // an out-of-list number.
    for (int s = 0; s < 480; ++s) {
        p.LB_Songlist->setCurrentRow(s);
        for (int k = 0; k < 5; ++k)
            p.LB_PresetInSong->setCurrentRow(k);
    }
    for (int t = 0; t < 60; ++t) {
        p.LB_Setlist->setCurrentRow(t);
        for (int m = 0; m < 48; ++m)
            p.LB_SongInSet->setCurrentRow(m);
    }
    // Compared with the bytes as opened, not with a snapshot taken here, so a write made while the
    // page was first filled would show too.
    EXPECT_EQ(songAndSetBytes(), opened);

    // Keys that edit nothing leave a left-aligned title as it is.
    p.LB_Songlist->setCurrentRow(0);
    // Back to the two records with left-aligned titles. A needless store would right-align them,
    // turning Intro into seven blanks and Intro, and the comparison would fail.
    p.LB_Setlist->setCurrentRow(0);
    for (QLineEdit* field : {p.TF_SongTitle, p.TF_SetTitle}) {
        field->setFocus();
        for (Qt::Key key : {Qt::Key_Left, Qt::Key_Right, Qt::Key_Home, Qt::Key_End, Qt::Key_Up, Qt::Key_Down,
                            Qt::Key_Shift, Qt::Key_Tab})
            QTest::keyClick(field, key);
        // Extending the selection with Shift changes no text, so it must not count as an edit
        // either.
        QTest::keyClick(field, Qt::Key_Left, Qt::ShiftModifier);
    }
    EXPECT_EQ(songAndSetBytes(), opened);
}

// A picture of the page after NEW for a person to look at beside the layout.
TEST_F(SongSetPage, GrabPagePicture)
{
    Page_SongSet& p = page();
    // The scroll bar checks below mean something only on a page that is shown, since isVisible()
    // is false for any child of a hidden window.
    ASSERT_TRUE(p.isVisible());
    EXPECT_FALSE(p.LB_PresetInSong->verticalScrollBar()->isVisible());
    // All five slots must fit without scrolling: the last pixel line of row 5 may be at most the
    // last line of the viewport, which is its height minus 1.
    EXPECT_LE(p.LB_PresetInSong->visualItemRect(p.LB_PresetInSong->item(4)).bottom(),
              p.LB_PresetInSong->viewport()->height() - 1);
    EXPECT_TRUE(p.LB_Songlist->verticalScrollBar()->isVisible());
    EXPECT_FALSE(p.LB_Songlist->horizontalScrollBar()->isVisible());
    // Written to the directory the test is run from, replacing the picture of an earlier run.
    const QString path = QDir::current().absoluteFilePath("songset_page.png");
    ASSERT_TRUE(p.grab().save(path));
}

namespace {

// Lightest and darkest pixel of a row as the list paints it, and the colour at its left edge.
struct RowPaint {
    // The two limits start at the wrong ends, 0 and 255, so that the first pixel read replaces
    // both.
    int lightest = 0;
    int darkest = 255;
    QColor edge;
};

RowPaint paintOf(QListWidget* list, int row)
{
    // Grabs the viewport and not the whole list, because visualItemRect gives viewport
    // coordinates; the frame would shift every pixel. The row must be scrolled into view, or the
    // rectangle lies outside the image.
    const QImage image = list->viewport()->grab().toImage();
    const QRect rect = list->visualItemRect(list->item(row));
    RowPaint paint;
    // Two pixels in from the left, at half height, where the row's background is expected and not
    // its text.
    paint.edge = image.pixelColor(rect.left() + 2, rect.center().y());
    for (int y = rect.top() + 1; y < rect.bottom(); ++y)
        for (int x = rect.left() + 2; x < rect.right() - 2; ++x) {
            // Reduces the colour to one grey value from 0 to 255, so text and background can be
            // compared with simple limits.
            const int v = qGray(image.pixel(x, y));
            paint.lightest = std::max(paint.lightest, v);
            paint.darkest = std::min(paint.darkest, v);
        }
    return paint;
}

} // namespace

// Unselected rows white on the panel colour, the selected row in the panel colour on the highlight,
// also after the selection moves by keyboard.
TEST_F(SongSetPage, RowColours)
{
    Page_SongSet& p = page();
    const QColor panel(0x17, 0x17, 0x17);
    const QColor highlight = p.LB_Setlist->palette().color(QPalette::Highlight);
    // If both colours were the same, the edge checks could not tell a selected row from an
    // unselected one.
    ASSERT_NE(highlight, panel);
    // The key press moves the selection from row 0 to row 1, so row 0 has to lose the highlight
    // and row 1 has to gain it.
    p.LB_Setlist->setFocus();
    QTest::keyClick(p.LB_Setlist, Qt::Key_Down);
    ASSERT_EQ(selectedRow(p.LB_Setlist), 1);
    EXPECT_EQ(p.TF_SetTitle->text(), "Set 02");

    const RowPaint left = paintOf(p.LB_Setlist, 0);
    EXPECT_EQ(left.edge, panel);
    // The panel's grey is 23, so a pixel above 200 can only come from light text.
    EXPECT_GT(left.lightest, 200);
    const RowPaint selected = paintOf(p.LB_Setlist, 1);
    EXPECT_EQ(selected.edge, highlight);
    // The selected row's text is dark: its darkest pixel must come near the panel's 23. The limit
    // of 60 leaves room for smoothed letter edges.
    EXPECT_LT(selected.darkest, 60);

    // A list with no selected row, and a row with no text.
    p.LB_AvPreset->clearSelection();
    const RowPaint unselected = paintOf(p.LB_AvPreset, 0);
    EXPECT_EQ(unselected.edge, panel);
    EXPECT_GT(unselected.lightest, 200);
    // With no text the row must be plain panel colour: the lightest pixel equals the panel's own
    // grey, so nothing lighter is drawn.
    p.LB_AvPreset->item(1)->setText(QString());
    const RowPaint blank = paintOf(p.LB_AvPreset, 1);
    EXPECT_EQ(blank.edge, panel);
    EXPECT_EQ(blank.lightest, qGray(panel.rgb()));
}

/*
 * Checks that the title, BPM and volume fields show the bytes of the picked preset record and
 * store edits back into it. The tests put bytes into a record, pick the preset so that the page
 * reads them, edit through key events or combo box picks, and compare the record, often with its
 * neighbouring bytes. Title edits must also reach the preset list and the SONG/SET page. Bytes
 * written directly need a fresh pick before the fields show them.
 */
#include <gtest/gtest.h>

#include <QComboBox>
#include <QLineEdit>
#include <QListWidget>
#include <memory>
#include <vector>

#include "core/record_values.h"
#include "pages/songset/page_songset.h"
#include "preset_fixture.h"
#include "support/user_actions.h"

namespace {

// The title is the 12 bytes 112 to 123; the end pointer 124 is the first byte behind it.
std::vector<int> titleBytes(int n) { return {record(n) + 112, record(n) + 124}; }

// Uses key events instead of setText so that the validator and the signals for user edits take
// part. The Delete key is what empties the field when the text is empty, as keyClicks then sends
// nothing.
void typeTitle(QLineEdit* field, const QString& text)
{
    field->setFocus();
    field->selectAll();
    QTest::keyClick(field, Qt::Key_Delete);
    QTest::keyClicks(field, text);
}

} // namespace

TEST_F(PresetPage, TitleTypedStoredAndShown)
{
    newAndPreset();
    struct Case {
        QString typed;
        std::vector<int> bytes;
        QString shown;
    };
    // Titles are stored right-aligned in 12 bytes padded with blanks (32). Typed blanks count as
    // characters: " xy " gets eight padding blanks and keeps its last one, so y lands in byte 10
    // of the title. The tilde is stored as a blank.
    const std::vector<Case> cases = {
        {"ABC", {32, 32, 32, 32, 32, 32, 32, 32, 32, 65, 66, 67}, "ABC"},
        {"", std::vector<int>(12, 32), ""},
        {" xy ", {32, 32, 32, 32, 32, 32, 32, 32, 32, 120, 121, 32}, "xy"},
        {"A~b", {32, 32, 32, 32, 32, 32, 32, 32, 32, 65, 32, 98}, "A b"},
    };
    QLineEdit* field = page().TF_PresetTitle;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.typed.toStdString());
        pickPreset(4);
        // Byte 111 lies directly before the title and belongs to the BPM, so a store that starts
        // one byte early would show here.
        const Module1::Byte before111 = record(4)[111];
        typeTitle(field, c.typed);
        EXPECT_EQ(titleBytes(4), c.bytes);
        EXPECT_EQ(record(4)[111], before111);
        EXPECT_EQ(field->text(), c.typed); // kept as typed
        // The list row comes from the stored bytes at once.
        EXPECT_EQ(page().LB_PresetList->item(4)->text(),
                  "     PRESET 005  :  " + values::titleRowText(record(4) + 112));
        // Picking again fills the field from the record, so the text changes from what was typed
        // to the stored form without outer blanks.
        reshow(4);
        EXPECT_EQ(field->text(), c.shown);
    }
}

TEST_F(PresetPage, TitleFieldRefusesAThirteenthCharacterAndTheStoreKeepsTwelve)
{
    newAndPreset();
    QLineEdit* field = page().TF_PresetTitle;
    typeTitle(field, "ABCDEFGHIJKLM");
    EXPECT_EQ(field->text(), "ABCDEFGHIJKL");

    // Should a longer text ever reach the store, it keeps the first 12 and writes nothing else.
    record(0)[111] = 77;
    // Bytes 111 and 124 border the title on both sides and get marker values, so a write outside
    // the 12 bytes is noticed.
    record(0)[124] = 88;
    // Without the validator the thirteenth character gets through the field and the cut to 12 is
    // left to the store.
    field->setValidator(nullptr);
    typeTitle(field, "abcdefghijklm");
    EXPECT_EQ(titleBytes(0), std::vector<int>({97, 98, 99, 100, 101, 102, 103, 104, 105, 106, 107, 108}));
    EXPECT_EQ(record(0)[111], 77);
    EXPECT_EQ(record(0)[124], 88);
}

TEST_F(PresetPage, TitleRewritesOnlyItsOwnRows)
{
    newAndPreset();
    QListWidget* list = page().LB_PresetList;
    auto allRows = [list] {
        QStringList rows;
        for (int i = 0; i < list->count(); ++i)
            rows << list->item(i)->text();
        return rows;
    };
    // Taken before the edit and changed in one row at a time, so the comparison also catches a
    // rewrite of some other row.
    QStringList expected = allRows();
    typeTitle(page().TF_PresetTitle, "A");
    expected[0] = "     PRESET 001  :             A";
    EXPECT_EQ(allRows(), expected);

    // Row 640 is the global preset, behind the 640 numbered ones, and its row has a label of its
    // own.
    pickPreset(640);
    typeTitle(page().TF_PresetTitle, "A");
    expected[640] = "     GLOBAL PST  :             A";
    EXPECT_EQ(allRows(), expected);
}

// The SONG/SET page's rows that show the preset follow its title at once.
TEST_F(PresetPage, TitleRewritesTheSongPageRowsThatShowThePreset)
{
    window->Page_Connect1->Btn_New_Action();
    Module1::Byte* song = Module1::DataSong[3];
    // Each slot takes four bytes and starts with a zero-based preset number in two bytes: slot 2
    // at offset 4 holds 4, which the page shows as P005.
    values::storeTwoByte(song + 0, 640);
    values::storeTwoByte(song + 4, 4);
    values::storeTwoByte(song + 8, 5);
    values::storeTwoByte(song + 12, 0);
    values::storeTwoByte(song + 16, 4);
    values::storeTwoByte(song + 20, 4); // slot 6 is not shown
    Page_SongSet& songs = *window->Page_SongSet1;
    songs.IniDisplaySongSet();
    window->Btn_SongSet_Action();
    songs.LB_Songlist->setCurrentRow(3);
    window->Btn_Preset_Action();
    auto slotRow = [&](int k) { return songs.LB_PresetInSong->item(k)->text(); };
    const QStringList before = {slotRow(0), slotRow(1), slotRow(2), slotRow(3), slotRow(4)};
    ASSERT_EQ(before[1], "   PRESET 2  =  (P005)   Preset 005");

    pickPreset(4);
    typeTitle(page().TF_PresetTitle, "Solo");
    QStringList expected = before;
    // Slots 2 and 5 both name preset 5, so one title edit has to change both rows and leave the
    // three others alone.
    expected[1] = "   PRESET 2  =  (P005)         Solo";
    expected[4] = "   PRESET 5  =  (P005)         Solo";
    for (int k = 0; k < 5; ++k)
        EXPECT_EQ(slotRow(k), expected[k]) << k;
    EXPECT_EQ(songs.LB_AvPreset->item(4)->text(), "     PRESET 005  :          Solo");
    EXPECT_EQ(songs.LB_AvPreset->item(3)->text(), "     PRESET 004  :    Preset 004");

    // The global preset has no row of its own on the songs page, but a slot may name it.
    pickPreset(640);
    typeTitle(page().TF_PresetTitle, "G");
    expected[0] = "   PRESET 1  =  (P641)            G";
    for (int k = 0; k < 5; ++k)
        EXPECT_EQ(slotRow(k), expected[k]) << k;
    EXPECT_EQ(songs.LB_AvPreset->item(639)->text(), "     PRESET 640  :    Preset 640");

    // A cleared song selection shows song 480, whose slots do not name preset 5: only the preset
    // lists change.
    songs.LB_Songlist->clearSelection();
    ASSERT_EQ(songs.LB_Songlist->currentRow(), 479);
    const QStringList shown = {slotRow(0), slotRow(1), slotRow(2), slotRow(3), slotRow(4)};
    pickPreset(4);
    typeTitle(page().TF_PresetTitle, "X");
    for (int k = 0; k < 5; ++k)
        EXPECT_EQ(slotRow(k), shown[k]) << k;
    EXPECT_EQ(songs.LB_AvPreset->item(4)->text(), "     PRESET 005  :             X");
}

TEST_F(PresetPage, BpmShownPickedAndTyped)
{
    newAndPreset();
    QComboBox* bpm = page().CB_BpmPreset;
    // Row 0 is GLB, stored as 39; the 170 rows behind it are 40 to 209.
    ASSERT_EQ(bpm->count(), 171);

    struct Shown {
        int high, low, row;
    };
    // The two bytes form high * 128 + low, and the row is that value less 39: 1, 81 gives 209 and
    // row 170. Values below 39 or above 209 have no row, so the box goes blank, and showing them
    // must leave the bytes as they are.
    const Shown shown[] = {
        {0, 39, 0},   {0, 40, 1},  {0, 127, 88}, {1, 0, 89},     {1, 1, 90},
        {1, 81, 170}, {0, 38, -1}, {1, 82, -1},  {127, 127, -1},
    };
    for (const Shown& c : shown) {
        SCOPED_TRACE(testing::Message() << c.high << ", " << c.low);
        record(7)[110] = static_cast<Module1::Byte>(c.high);
        record(7)[111] = static_cast<Module1::Byte>(c.low);
        reshow(7);
        EXPECT_EQ(bpm->currentIndex(), c.row);
        EXPECT_EQ(bpm->currentText(), c.row < 0 ? QString() : values::bpmRows()[c.row]);
        EXPECT_EQ(record(7)[110], c.high);
        EXPECT_EQ(record(7)[111], c.low);
    }
    pickPreset(7);
    EXPECT_EQ(bpm->currentText(), "");
    // No row shown: a store with nothing selected writes nothing.
    page().CB_BpmPreset_TextChanged();
    // The last case left 127, 127 in the record, so a store with row -1 would have changed this
    // byte.
    EXPECT_EQ(record(7)[110], 127);

    record(7)[110] = 1;
    record(7)[111] = 1;
    reshow(7);
    EXPECT_EQ(bpm->currentText(), "    129");

    struct Edit {
        bool typed;
        int row;
        QString text;
        int high, low;
    };
    // Typed text must match a row exactly, padding included: "    120" stores 120, while "120"
    // without blanks matches none and falls back to row 0, value 39.
    const Edit edits[] = {
        {false, 0, {}, 0, 39},   {false, 81, {}, 0, 120},      {false, 170, {}, 1, 81},
        {true, 0, "120", 0, 39}, {true, 0, "    120", 0, 120}, {true, 0, "    GLB", 0, 39},
    };
    for (const Edit& e : edits) {
        SCOPED_TRACE(e.typed ? e.text.toStdString() : std::to_string(e.row));
        // Each edit starts from 129, a value no case expects, so an edit that stores nothing
        // fails.
        record(7)[110] = 1;
        record(7)[111] = 1;
        reshow(7);
        if (e.typed)
            user::type(bpm, e.text);
        else
            user::pick(bpm, e.row);
        EXPECT_EQ(record(7)[110], e.high);
        EXPECT_EQ(record(7)[111], e.low);
    }
}

TEST_F(PresetPage, VolumesShownPickedAndTyped)
{
    newAndPreset();
    // Row r stands for -48.5 + r / 2 dB, so row 97 is 0 dB and row 127 is +15.0 dB.
    const std::pair<int, const char*> texts[] = {
        {0, "  -48.5 dB"},   {1, "  -48.0 dB"},   {76, "  -10.5 dB"},  {77, "  -10.0 dB"},  {78, "   -9.5 dB"},
        {95, "   -1.0 dB"},  {96, "   -0.5 dB"},  {97, "      0 dB"},  {98, "   +0.5 dB"},  {99, "   +1.0 dB"},
        {116, "   +9.5 dB"}, {117, "  +10.0 dB"}, {126, "  +14.5 dB"}, {127, "  +15.0 dB"},
    };
    for (QComboBox* box : Module1::SelectPsVol_CB) {
        ASSERT_EQ(box->count(), 128);
        for (auto [row, text] : texts)
            EXPECT_EQ(box->itemText(row), text) << row;
    }

    // Byte 40 holds volume A and byte 41 volume B, each as the row number: 10 gives -48.5 + 5 =
    // -43.5 dB.
    record(3)[40] = 10;
    record(3)[41] = 127;
    pickPreset(3);
    EXPECT_EQ(page().CB_VolA->currentText(), "  -43.5 dB");
    EXPECT_EQ(page().CB_VolB->currentText(), "  +15.0 dB");

    // Row 97 writes byte 40 and no other byte of the record.
    std::vector<int> expected(record(3), record(3) + 129);
    expected[40] = 97;
    user::pick(page().CB_VolA, 97);
    EXPECT_EQ(std::vector<int>(record(3), record(3) + 129), expected);

    // The text lacks the padding of row 97, so it matches no row and row 0 is stored and shown,
    // not 0 dB.
    user::type(page().CB_VolB, "0 dB");
    EXPECT_EQ(record(3)[41], 0);
    EXPECT_EQ(page().CB_VolB->currentText(), "  -48.5 dB");
    user::type(page().CB_VolB, "  +14.5 dB");
    EXPECT_EQ(record(3)[41], 126);
    EXPECT_EQ(record(3)[40], 97);
}

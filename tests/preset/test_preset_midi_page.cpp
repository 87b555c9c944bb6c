/*
 * Covers the MIDI panel of the preset page: a grid of four rows by five columns of combo boxes
 * that shows twelve messages on tabs 0 to 2 and the pedal settings on tab 3. The cases write bytes
 * into DataPreset, call a tab's handler and compare texts, lists, captions and enabled states, or
 * they act on a box as a user and compare the bytes stored. Bytes 42-47 of a preset hold the pedal
 * and 48-107 the messages. Since the tabs share one set of boxes, much of the checking concerns
 * what one tab leaves behind for the next.
 */
#include <gtest/gtest.h>

#include <QComboBox>
#include <QCoreApplication>
#include <QDir>
#include <QEvent>
#include <QImage>
#include <QLabel>
#include <QPixmap>
#include <QPushButton>
#include <cstring>
#include <functional>
#include <random>
#include <string>
#include <vector>

#include "preset_fixture.h"
#include "support/data_snapshot.h"
#include "support/user_actions.h"
#include "widgets/shapes.h"

namespace {

using Module1::Byte;

// Elements run from 0 to 19, with element / 5 as the row and element % 5 as the column. Element 7
// is PsM_CB8, the number box of the second row.
QComboBox* box(int element) { return Module1::SelectPsMidi_CB[element]; }
QLabel* caption(int element) { return Module1::SelectPsMidi2_LL[element]; }
QString rowCaption(int r) { return Module1::SelectPsMidi1_LL[r]->text(); }
// A caption is white where its column applies to the message and dark grey where it does not.
// Testing each colour by itself means that a third colour fails both.
bool white(int element) { return caption(element)->palette().color(QPalette::WindowText) == QColor(255, 255, 255); }
bool grey(int element) { return caption(element)->palette().color(QPalette::WindowText) == QColor(0x2F, 0x2F, 0x2F); }

// Writes straight into the data and leaves the widgets alone, so a tab has to be shown again
// before the boxes follow. Nothing checks the range; first plus the number of bytes must stay
// within the preset.
void setBytes(int preset, int first, std::vector<int> bytes)
{
    for (std::size_t i = 0; i < bytes.size(); ++i)
        Module1::DataPreset[preset][first + i] = static_cast<Byte>(bytes[i]);
}
// Returns ints, so that a failed comparison prints numbers and the expected values can be plain
// lists.
std::vector<int> bytesOf(int preset, int first, int count)
{
    return {Module1::DataPreset[preset] + first, Module1::DataPreset[preset] + first + count};
}

QStringList texts(std::initializer_list<int> elements)
{
    QStringList all;
    for (int e : elements)
        all << box(e)->currentText();
    return all;
}

// Counts the tab's redraws: every draw hides the bars and shows the tab's one again.
class RedrawCounter : public QObject {
public:
    explicit RedrawCounter(const std::vector<RoundRect*>& bars)
    {
        for (RoundRect* bar : bars)
            bar->installEventFilter(this);
    }
    int count = 0;

protected:
    bool eventFilter(QObject*, QEvent* event) override
    {
        if (event->type() == QEvent::Show)
            ++count;
        // False passes the event on, so the bar is still shown as usual.
        return false;
    }
};

// Every list and row of the twenty boxes, to tell one display from another.
struct GridState {
    std::vector<QStringList> lists;
    std::vector<int> rows;
    std::vector<QString> shown;
    bool operator==(const GridState&) const = default;
};
// Takes lists, rows and texts together, because a box can show the right text while its list has
// gained or lost rows.
GridState gridState()
{
    GridState s;
    for (int e = 0; e < 20; ++e) {
        s.lists.push_back(user::rows(box(e)));
        s.rows.push_back(box(e)->currentIndex());
        s.shown.push_back(box(e)->currentText());
    }
    return s;
}

class PresetMidi : public PresetPage {
protected:
    void SetUp() override
    {
        // The override replaces the base class's SetUp, so it has to be called here, and before
        // the page is used.
        PresetPage::SetUp();
        newAndPreset();
    }
    // Calls the handlers directly without a click, so focus does not move to a button. Tabs 0 to 2
    // hold messages and 3 is the pedal.
    void showTab(int tab)
    {
        switch (tab) {
        case 0:
            page().Btn_Midi1_Action();
            break;
        case 1:
            page().Btn_Midi2_Action();
            break;
        case 2:
            page().Btn_Midi3_Action();
            break;
        default:
            page().Btn_Midi4_Action();
            break;
        }
    }
    // Message at tab t, row r of preset 1.
    void setMessage(int tab, int row, std::vector<int> bytes) { setBytes(0, 48 + 20 * tab + 5 * row, bytes); }
    std::vector<int> message(int tab, int row) { return bytesOf(0, 48 + 20 * tab + 5 * row, 5); }
    void setPedal(std::vector<int> bytes) { setBytes(0, 42, bytes); }
    std::vector<int> pedal() { return bytesOf(0, 42, 6); }
    // Picks the row with this text from the list, as a player would.
    void pickText(int element, const QString& text)
    {
        const int row = box(element)->findText(text, Qt::MatchExactly);
        ASSERT_GE(row, 0) << text.toStdString();
        user::pick(box(element), row);
    }
};

} // namespace

TEST_F(PresetMidi, FillCBTwiceGivesTheListsOfOnce)
{
    page().FillCB();
    page().FillCB();
    // Rows per column: 4 types, 16 channels, 128 numbers, then two value columns of 128 values and
    // a last row "OFF". Filling without clearing first would double these counts.
    const int rows[5] = {4, 16, 128, 129, 129};
    const char* const first[5] = {"  NONE", " 01", "000", "000", "000"};
    for (int e = 0; e < 20; ++e) {
        SCOPED_TRACE(e);
        ASSERT_EQ(box(e)->count(), rows[e % 5]);
        EXPECT_EQ(box(e)->itemText(0), first[e % 5]);
        if (e % 5 >= 3) {
            EXPECT_EQ(box(e)->itemText(128), "OFF");
        }
    }
    EXPECT_EQ(box(0)->itemText(3), "  NOTE");
    EXPECT_EQ(box(1)->itemText(15), " 16");
    EXPECT_EQ(box(2)->itemText(127), "127");
    EXPECT_EQ(page().CB_BpmPreset->count(), 171);
    EXPECT_EQ(page().CB_VolA->count(), 128);
    EXPECT_EQ(page().CB_VolB->count(), 128);
}

// The message bytes are type, channel with flags, number, value 1 and value 2. In a PC message the
// low four bits are the channel counted from 0, 16 turns MSB off and 32 turns LSB off. 34 = 32 + 2
// therefore shows channel 03, MSB 000 and LSB OFF, and 114 = 64 + 32 + 16 + 2 shows channel 03
// with both off. CC ignores the flags: 19 = 16 + 3 shows channel 04 and keeps its value 007.
TEST_F(PresetMidi, MessageTabShowsEachType)
{
    struct Case {
        const char* name;
        int tab, pcOffset;
        std::vector<int> bytes;
        bool afterPedal;
        QStringList shown; // columns 0-4
        QStringList captions;
        std::vector<bool> applies; // columns 1-4
    };
    const QStringList pc = {"TYPE", "CH", "PC#", "MSB", "LSB"}, none = {"TYPE", "CH", "NULL", "NULL", "NULL"},
                      cc = {"TYPE", "CH", "CC#", "VALUE", "NULL"}, note = {"TYPE", "CH", "NT#", "VELOCITY", "NULL"};
    const std::vector<bool> all = {true, true, true, true}, nothing = {false, false, false, false},
                            three = {true, true, true, false};
    const Case cases[] = {
        {"PC", 1, 0, {1, 34, 9, 0, 0}, false, {"   PC", " 03", "009", "000", "OFF"}, pc, all},
        {"PC numbered from 1", 1, 1, {1, 34, 9, 0, 0}, false, {"   PC", " 03", "010", "000", "OFF"}, pc, all},
        {"NONE", 1, 1, {0, 0, 0, 0, 0}, false, {"  NONE", " 01", "000", "000", "000"}, none, nothing},
        {"CC after XPDL", 0, 1, {2, 3, 64, 100, 0}, true, {"   CC", " 04", "064", "100", "000"}, cc, three},
        {"NOTE", 2, 0, {3, 0, 60, 90, 0}, false, {"  NOTE", " 01", "060", "090", "000"}, note, three},
        {"type 9", 0, 0, {9, 2, 5, 6, 0}, false, {"", " 03", "005", "006", "000"}, note, three},
        {"PC with bit 6", 1, 0, {1, 114, 9, 0, 0}, false, {"   PC", " 03", "009", "OFF", "OFF"}, pc, all},
        {"CC with a flag", 1, 0, {2, 19, 9, 7, 0}, false, {"   CC", " 04", "009", "007", "000"}, cc, three},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // The offset moves the numbers of PC rows only: byte 9 reads "010" with offset 1, while
        // the CC number 64 still reads "064".
        Module1::DataGlobal[0] = static_cast<Byte>(c.pcOffset);
        setMessage(c.tab, 0, c.bytes);
        // The pedal tab gives the first box two rows and changes other lists, so the message tab
        // must restore them before it can show its values.
        if (c.afterPedal)
            showTab(3);
        const std::vector<int> before = bytesOf(0, 42, 66);
        showTab(c.tab);
        EXPECT_EQ(texts({0, 1, 2, 3, 4}), c.shown);
        EXPECT_EQ(rowCaption(0), QStringLiteral("MIDI.%1").arg(4 * c.tab + 1, 2, 10, QChar('0')));
        for (int col = 0; col < 5; ++col) {
            SCOPED_TRACE(col);
            EXPECT_EQ(caption(col)->text(), c.captions[col]);
            // The type box stays usable for any type, or a NONE message could not be changed back.
            const bool applies = col == 0 || c.applies[col - 1];
            EXPECT_EQ(box(col)->isEnabled(), applies);
            EXPECT_TRUE(applies ? white(col) : grey(col));
        }
        // Four types again, also after the pedal tab and after type 9, which matches no row and
        // leaves the text empty.
        EXPECT_EQ(box(0)->count(), 4);
        EXPECT_EQ(bytesOf(0, 42, 66), before);
    }
}

TEST_F(PresetMidi, MessageTabShapesTheListsOfItsRows)
{
    // PC numbered from 1 in row 0, NONE messages below.
    Module1::DataGlobal[0] = 1;
    // Shows that the numbering belongs to a row: the PC row runs from 001 to 128 while the NONE
    // rows beneath it stay at 000.
    setMessage(1, 0, {1, 34, 9, 0, 0});
    showTab(1);
    EXPECT_EQ(box(2)->count(), 128);
    EXPECT_EQ(box(2)->itemText(0), "001");
    EXPECT_EQ(box(2)->itemText(127), "128");
    for (int r = 1; r < 4; ++r) {
        EXPECT_EQ(box(5 * r + 2)->itemText(0), "000");
        EXPECT_EQ(box(5 * r + 2)->count(), 128);
    }

    // A CC message right after the pedal tab: number and value 1 lists lose "OFF", value 2 kept.
    setMessage(0, 0, {2, 3, 64, 100, 0});
    setMessage(0, 1, {1, 48, 0, 0, 0});
    // The pedal tab leaves "OFF" in the CC# list, 129 rows, and takes it from the MAX VALUE list,
    // 128 rows. Both have to be seen before going back, or the checks after it would prove little.
    showTab(3);
    EXPECT_EQ(box(2)->count(), 129);
    EXPECT_EQ(box(4)->count(), 128);
    showTab(0);
    EXPECT_EQ(user::rows(box(2)).first(), "000");
    EXPECT_EQ(box(2)->count(), 128);
    EXPECT_EQ(box(3)->count(), 128);
    EXPECT_EQ(box(4)->count(), 128); // kept as the pedal tab left it
    EXPECT_EQ(box(9)->count(), 129); // a PC row gets its "OFF" back
    EXPECT_EQ(box(9)->currentText(), "OFF");

    // Back from XPDL: every box and caption shows again, PsM_CB1 lists the four types.
    for (int e = 5; e < 20; ++e) {
        // isVisible() also needs the parents to be on screen, so this checks the boxes as they are
        // really shown.
        EXPECT_TRUE(box(e)->isVisible()) << e;
        EXPECT_TRUE(caption(e)->isVisible()) << e;
    }
    EXPECT_EQ(user::rows(box(0)), QStringList({"  NONE", "   PC", "   CC", "  NOTE"}));
}

// The pedal bytes are select, channel with flags, CC number, begin, maximum and minimum value.
// Here 16 turns the CC number off and 32 the begin value, so 48 shows "OFF" twice on channel 01.
// Five boxes lie in the first row and the minimum is PsM_CB10, the last box of the second.
TEST_F(PresetMidi, PedalTab)
{
    struct Case {
        std::vector<int> bytes;
        QStringList shown; // PsM_CB1-5, PsM_CB10
        bool applies;
    };
    const Case cases[] = {
        {{0, 48, 0, 0, 127, 0}, {" GLOBAL", " 01", "OFF", "OFF", "127", "000"}, false},
        {{5, 3, 7, 0, 100, 1}, {"", " 04", "007", "000", "100", "001"}, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.shown.join(',').toStdString());
        Module1::DataGlobal[0] = 1;
        setPedal(c.bytes);
        // With offset 1 the PC message turns the number list into 001-128. The pedal tab must
        // bring it back to 000 and add "OFF", whatever came before.
        setMessage(0, 0, {1, 48, 0, 0, 0}); // leaves PsM_CB3 numbered from 1 before the tab
        showTab(0);
        showTab(3);
        EXPECT_EQ(texts({0, 1, 2, 3, 4, 9}), c.shown);
        EXPECT_EQ(user::rows(box(0)), QStringList({" GLOBAL", " PRESET"}));
        EXPECT_EQ(box(2)->itemText(0), "000");
        EXPECT_EQ(box(2)->count(), 129);
        EXPECT_EQ(box(3)->count(), 129);
        EXPECT_EQ(box(4)->count(), 128);
        EXPECT_EQ(box(9)->count(), 128);
        EXPECT_EQ(QStringList({rowCaption(0), rowCaption(1), rowCaption(2), rowCaption(3)}),
                  QStringList({"XPDL", "", "", ""}));
        const QStringList captions = {"SELECT", "CH", "CC#", "BEG VALUE", "MAX VALUE", "MIN VALUE"};
        const int elements[6] = {0, 1, 2, 3, 4, 9};
        for (int i = 0; i < 6; ++i) {
            SCOPED_TRACE(i);
            EXPECT_EQ(caption(elements[i])->text(), captions[i]);
            EXPECT_TRUE(box(elements[i])->isVisible());
            const bool applies = i == 0 || c.applies;
            EXPECT_EQ(box(elements[i])->isEnabled(), applies);
            EXPECT_TRUE(applies ? white(elements[i]) : grey(elements[i]));
        }
        // The boxes with no pedal meaning are hidden rather than disabled, together with their
        // captions.
        for (int e : {5, 6, 7, 8, 10, 11, 12, 13, 14, 15, 16, 17, 18, 19}) {
            EXPECT_FALSE(box(e)->isVisible()) << e;
            EXPECT_FALSE(caption(e)->isVisible()) << e;
        }
        EXPECT_FALSE(page().Bar_1->isVisible());
        EXPECT_FALSE(page().Bar_2->isVisible());
        EXPECT_FALSE(page().Bar_3->isVisible());
        EXPECT_TRUE(page().Bar_4->isVisible());
        EXPECT_EQ(pedal(), c.bytes);
    }
}

TEST_F(PresetMidi, ThirdTabButton)
{
    page().Btn_Midi3->click();
    EXPECT_EQ(Module1::PresetMidiPage, 2);
    // Messages are numbered through the tabs, so tab 2 starts at 4 * 2 + 1 = 9.
    EXPECT_EQ(QStringList({rowCaption(0), rowCaption(1), rowCaption(2), rowCaption(3)}),
              QStringList({"MIDI.09", "MIDI.10", "MIDI.11", "MIDI.12"}));
    EXPECT_FALSE(page().Bar_1->isVisible());
    EXPECT_FALSE(page().Bar_2->isVisible());
    EXPECT_TRUE(page().Bar_3->isVisible());
    EXPECT_FALSE(page().Bar_4->isVisible());
}

// Every tab of every preset of a random image: no byte changes, and a second display of a tab
// gives the lists and rows of the first.
TEST_F(PresetMidi, ShowingNeverStores)
{
    std::mt19937 random(2024);
    // Bytes 42 to 107 are the pedal and message blocks, the part these tabs display.
    for (int p = 0; p < 641; ++p)
        for (int b = 42; b < 108; ++b)
            Module1::DataPreset[p][b] = static_cast<Byte>(random() % 128);
    Module1::DataGlobal[0] = static_cast<Byte>(random() % 128);
    std::vector<Byte> before(&Module1::DataPreset[0][0], &Module1::DataPreset[0][0] + sizeof Module1::DataPreset);
    // The list is built before the loop writes to DataGlobal[0], so the first round keeps the
    // random offset and the second uses 1, which renumbers the PC lists.
    for (int offset : {static_cast<int>(Module1::DataGlobal[0]), 1}) {
        Module1::DataGlobal[0] = static_cast<Byte>(offset);
        for (int p = 0; p < 641; ++p) {
            // Sets the number directly and not through the list, so the tab handlers alone do the
            // drawing.
            Module1::PresetNumber = p;
            // The pedal tab stands between message tabs, so the lists are reshaped in both
            // directions for each preset.
            for (int tab : {0, 3, 1, 2}) {
                showTab(tab);
                // Comparing whole grids is done for presets 0, 64 and so on up to 640, while the
                // others are still displayed.
                if (p % 64 == 0) {
                    const GridState once = gridState();
                    showTab(tab);
                    ASSERT_EQ(gridState(), once) << p << " tab " << tab;
                }
            }
        }
    }
    EXPECT_TRUE(std::memcmp(before.data(), Module1::DataPreset, before.size()) == 0);
}

// Picks work on tab 1, row 1, which is boxes 5 to 9 and message bytes 73 to 77. Choosing "OFF"
// sets the flag and clears the value: {1, 32, 0, 5, 0} becomes {1, 48, 0, 0, 0}. Choosing "005"
// removes 16 from 48 again. A channel pick keeps the flags of a PC message, 48 + 15 = 63, but a CC
// message stores the bare 15. A new type resets the rest, to 48 for PC and to 0 for CC.
TEST_F(PresetMidi, MessagePicksStoreAndRedraw)
{
    struct Step {
        int column;
        QString pick; // a row's text, picked from the list
        std::vector<int> after;
        QString shown;
    };
    struct Case {
        const char* name;
        std::vector<int> before;
        int pcOffset;
        std::vector<Step> steps;
    };
    const Case cases[] = {
        {"MSB", {1, 32, 0, 5, 0}, 0, {{3, "OFF", {1, 48, 0, 0, 0}, "OFF"}, {3, "005", {1, 32, 0, 5, 0}, "005"}}},
        {"LSB", {1, 48, 0, 0, 0}, 0, {{4, "OFF", {1, 48, 0, 0, 0}, "OFF"}, {4, "064", {1, 16, 0, 0, 64}, "064"}}},
        {"PC channel 1", {1, 63, 0, 0, 0}, 0, {{1, " 01", {1, 48, 0, 0, 0}, " 01"}}},
        {"PC channel 16", {1, 48, 0, 0, 0}, 0, {{1, " 16", {1, 63, 0, 0, 0}, " 16"}}},
        {"CC channel 16", {2, 48, 0, 0, 0}, 0, {{1, " 16", {2, 15, 0, 0, 0}, " 16"}}},
        {"types",
         {1, 57, 9, 5, 0},
         0,
         {{0, "   CC", {2, 0, 0, 0, 0}, "   CC"}, {0, "   PC", {1, 48, 0, 0, 0}, "   PC"}}},
        {"numbers from 1",
         {1, 48, 9, 0, 0},
         1,
         {{2, "001", {1, 48, 0, 0, 0}, "001"}, {2, "128", {1, 48, 127, 0, 0}, "128"}}},
        {"numbers from 0",
         {1, 48, 9, 0, 0},
         0,
         {{2, "000", {1, 48, 0, 0, 0}, "000"}, {2, "127", {1, 48, 127, 0, 0}, "127"}}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Module1::DataGlobal[0] = static_cast<Byte>(c.pcOffset);
        setMessage(1, 1, c.before);
        showTab(1);
        for (const Step& s : c.steps) {
            SCOPED_TRACE(s.pick.toStdString());
            // Picking the row already shown changes no text, so nothing runs.
            const int stores = box(5 + s.column)->currentText() == s.pick ? 0 : 1;
            // Created after showTab(), so the display that prepares the case is not counted.
            RedrawCounter redraws({page().Bar_1, page().Bar_2, page().Bar_3, page().Bar_4});
            pickText(5 + s.column, s.pick);
            EXPECT_EQ(message(1, 1), s.after);
            EXPECT_EQ(box(5 + s.column)->currentText(), s.shown);
            EXPECT_EQ(redraws.count, stores); // one store, ending with one redraw
        }
    }
}

// NONE renumbers the number list from 000 but leaves the value lists as they are. After PC they
// still end in "OFF", after CC they end in 127, so the order of the steps is part of the test and
// NONE comes up twice with different results.
TEST_F(PresetMidi, TypePicksReshapeTheRowsLists)
{
    Module1::DataGlobal[0] = 1;
    showTab(2);
    auto shape = [](int element) {
        return box(element)->itemText(0) + "-" + box(element)->itemText(box(element)->count() - 1);
    };
    struct Step {
        QString type;
        QStringList shapes; // number, value 1, value 2
        QStringList shown;
    };
    const Step steps[] = {
        {"   PC", {"001-128", "000-OFF", "000-OFF"}, {"001", "OFF", "OFF"}},
        {"  NONE", {"000-127", "000-OFF", "000-OFF"}, {"000", "000", "000"}},
        {"   PC", {"001-128", "000-OFF", "000-OFF"}, {"001", "OFF", "OFF"}},
        {"   CC", {"000-127", "000-127", "000-127"}, {"000", "000", "000"}},
        {"  NONE", {"000-127", "000-127", "000-127"}, {"000", "000", "000"}},
        {"  NOTE", {"000-127", "000-127", "000-127"}, {"000", "000", "000"}},
    };
    for (const Step& s : steps) {
        SCOPED_TRACE(s.type.toStdString());
        pickText(15, s.type);
        EXPECT_EQ(QStringList({shape(17), shape(18), shape(19)}), s.shapes);
        EXPECT_EQ(texts({17, 18, 19}), s.shown);
        // Row 2 of the same tab must keep its lists, since a pick reshapes its own row alone.
        EXPECT_EQ(shape(12), "000-127"); // the other rows keep theirs
        EXPECT_EQ(box(13)->count(), 129);
    }
    EXPECT_EQ(message(2, 3), std::vector<int>({3, 0, 0, 0, 0}));
}

TEST_F(PresetMidi, TypedTextsSnapThenStore)
{
    Module1::DataGlobal[0] = 0;
    setMessage(0, 0, {1, 57, 9, 5, 0});
    showTab(0);
    // No row reads "5", so the text snaps to row 0 and stores 0 over the old 9. The full text
    // "005" is a row and stores 5.
    user::type(box(2), "5");
    EXPECT_EQ(message(0, 0), std::vector<int>({1, 57, 0, 5, 0}));
    EXPECT_EQ(box(2)->currentText(), "000");
    user::type(box(2), "005");
    EXPECT_EQ(message(0, 0), std::vector<int>({1, 57, 5, 5, 0}));

    // Re-picking the type shown changes no text and runs nothing; typing it resets the message.
    pickText(0, "   PC");
    EXPECT_EQ(message(0, 0), std::vector<int>({1, 57, 5, 5, 0}));
    user::type(box(0), "   PC");
    EXPECT_EQ(message(0, 0), std::vector<int>({1, 48, 0, 0, 0}));
    // A typo in a type box is row 0, NONE.
    user::type(box(0), "PC");
    // The row reads "   PC" with its leading spaces, so a bare "PC" finds nothing and the message
    // is cleared to NONE.
    EXPECT_EQ(message(0, 0), std::vector<int>({0, 0, 0, 0, 0}));
    EXPECT_EQ(box(0)->currentText(), "  NONE");
}

// Each key press is a change by itself, with one store and one redraw. The redraw must leave the
// box on the row just chosen, as the next key moves on from there: 7, 8, 9 and back to 8.
TEST_F(PresetMidi, ArrowKeysStoreRowByRow)
{
    setMessage(0, 2, {2, 0, 7, 0, 0});
    showTab(0);
    QComboBox* number = box(12);
    number->setFocus();
    // Watching Bar_1 is enough, as tab 0 shows no other bar.
    RedrawCounter redraws({page().Bar_1});
    QTest::keyClick(number, Qt::Key_Down);
    EXPECT_EQ(message(0, 2), std::vector<int>({2, 0, 8, 0, 0}));
    QTest::keyClick(number, Qt::Key_Down);
    EXPECT_EQ(message(0, 2), std::vector<int>({2, 0, 9, 0, 0}));
    QTest::keyClick(number, Qt::Key_Up);
    EXPECT_EQ(message(0, 2), std::vector<int>({2, 0, 8, 0, 0}));
    EXPECT_EQ(redraws.count, 3);
    EXPECT_EQ(number->currentText(), "008");
}

TEST_F(PresetMidi, PedalPicks)
{
    // A new preset has select 0, both flags set on channel 1 (48), maximum 127 and minimum 0.
    showTab(3);
    EXPECT_EQ(pedal(), std::vector<int>({0, 48, 0, 0, 127, 0}));
    pickText(0, " PRESET");
    EXPECT_EQ(pedal(), std::vector<int>({1, 48, 0, 0, 127, 0}));
    EXPECT_TRUE(box(2)->isEnabled());
    // Choosing a CC number takes 16 off 48 and leaves 32, as the begin value is still off. "OFF"
    // puts the 16 back and clears the number.
    pickText(2, "007");
    EXPECT_EQ(pedal(), std::vector<int>({1, 32, 7, 0, 127, 0}));
    pickText(2, "OFF");
    EXPECT_EQ(pedal(), std::vector<int>({1, 48, 0, 0, 127, 0}));
    EXPECT_EQ(box(2)->currentText(), "OFF");
    pickText(4, "090");
    EXPECT_EQ(pedal(), std::vector<int>({1, 48, 0, 0, 90, 0}));
    pickText(9, "010");
    EXPECT_EQ(pedal(), std::vector<int>({1, 48, 0, 0, 90, 10}));
    // Channel 5 is stored as 4 beneath the flags: 48 + 4 = 52.
    pickText(1, " 05");
    EXPECT_EQ(pedal(), std::vector<int>({1, 52, 0, 0, 90, 10}));
    // Going to GLOBAL and back discards the channel, maximum and minimum chosen before and
    // restores the defaults.
    pickText(0, " GLOBAL");
    pickText(0, " PRESET");
    EXPECT_EQ(pedal(), std::vector<int>({1, 48, 0, 0, 127, 0}));
    // The pedal uses the same five boxes as message 1, so a store aimed at the wrong block would
    // show up in bytes 48 to 52.
    EXPECT_EQ(bytesOf(0, 48, 5), std::vector<int>({1, 48, 0, 0, 0})); // message 1 untouched
}

// The MIDI panel as a player sees it, written beside the test program.
TEST_F(PresetMidi, Pictures)
{
    // The panel's corner in page coordinates. A grabbed image counts from that corner, so 335 is
    // taken off the page's y in the pixel checks.
    const QRect panel(0, 335, 500, 340);
    const QString folder = QCoreApplication::applicationDirPath();

    setMessage(1, 0, {1, 34, 9, 0, 0});
    setMessage(1, 1, {2, 3, 64, 100, 0});
    setMessage(1, 2, {3, 0, 60, 90, 0});
    setMessage(1, 3, {0, 0, 0, 0, 0});
    showTab(1);
    const QImage messages = page().grab(panel).toImage();
    ASSERT_TRUE(messages.save(QDir(folder).filePath("preset_midi_tab1.png")));
    // Bar_2 shows blue, Bar_1 is gone.
    EXPECT_EQ(messages.pixelColor(210, 411 - 335), QColor(0, 128, 255));
    EXPECT_NE(messages.pixelColor(90, 411 - 335), QColor(0, 128, 255));

    setPedal({1, 35, 7, 0, 100, 1});
    showTab(3);
    const QImage pedalTab = page().grab(panel).toImage();
    ASSERT_TRUE(pedalTab.save(QDir(folder).filePath("preset_midi_xpdl.png")));
    // x 430 is the middle of Bar_4, which runs from 390 for 80 pixels.
    EXPECT_EQ(pedalTab.pixelColor(430, 411 - 335), QColor(0, 128, 255));
}

// Text typed into a box and not committed goes with the box when the pedal tab hides it; it
// must not land in the pedal block.
TEST_F(PresetMidi, HiddenBoxCommitsNothing)
{
    setMessage(0, 1, {2, 0, 7, 0, 0});
    showTab(0);
    QComboBox* number = box(7);
    window->activateWindow();
    // Keyboard focus needs an active window. Without it the box would not lose focus later, and
    // the test would pass without testing anything.
    ASSERT_TRUE(QTest::qWaitForWindowActive(window.get()));
    number->setFocus();
    ASSERT_TRUE(number->hasFocus());
    // Typed without Enter, so the text is still pending. A line edit reports the end of editing
    // when it loses focus, which is the moment a wrong store could happen.
    QTest::keyClicks(number->lineEdit(), "012");
    const std::vector<int> before = bytesOf(0, 42, 66);
    showTab(3); // the tab is the pedal's already while the box loses its focus
    EXPECT_EQ(bytesOf(0, 42, 66), before);
    showTab(0);
    // The box is filled from the message again, so the pending text is gone and the stored 7 is
    // back.
    EXPECT_EQ(number->currentText(), "007");
}

// Text typed into a box and not committed stays with the message it was typed for when a
// display disables the box: another tab, the pedal tab, another preset.
TEST_F(PresetMidi, DisabledBoxCommitsNothing)
{
    window->activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(window.get()));
    struct Case {
        const char* what;
        std::function<void()> display;
    };
    const Case cases[] = {
        {"a tab whose message has no channel", [this] { showTab(1); }},
        {"the pedal tab while the pedal is off", [this] { showTab(3); }},
        {"a preset whose message has no channel", [this] { pickPreset(200); }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // The previous round may have left another preset on display, so each round returns to
        // preset 1 and writes the message anew.
        pickPreset(0);
        setMessage(0, 0, {2, 0, 7, 0, 0}); // a CC message: its CH box takes typing
        showTab(0);
        QComboBox* channel = box(1);
        ASSERT_TRUE(channel->isEnabled());
        channel->setFocus();
        ASSERT_TRUE(channel->hasFocus());
        channel->lineEdit()->selectAll();
        // " 05" is a valid row on purpose: if it were committed by mistake it would store channel
        // 5 and be noticed, where the row already shown would change nothing.
        QTest::keyClicks(channel->lineEdit(), " 05");
        const auto before = dataSnapshot();
        c.display();
        EXPECT_FALSE(channel->isEnabled());
        // Runs what is still waiting in the event queue, so that a store made with delay is caught
        // by the comparison as well.
        QCoreApplication::processEvents();
        EXPECT_TRUE(dataSnapshot() == before);
    }
}

// Text dragged onto the BPM or a volume box (which takes no focus) and not committed goes when a
// MIDI tab shows, though the tab sets none of these boxes: leaving the box later stores nothing.
TEST_F(PresetMidi, TabDropsTextLeftInTheBoxesItDoesNotSet)
{
    window->activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(window.get()));
    for (QComboBox* b : {page().CB_BpmPreset, page().CB_VolA, page().CB_VolB}) {
        SCOPED_TRACE(b->objectName().toStdString());
        // With row 5 stored, a dropped text that snapped to row 0 would change the data.
        user::pick(b, 5); // row 0 is where a text of no row would snap to
        // Takes the focus elsewhere first, so the text arrives in a box that has none and the tab
        // button causes no focus loss to tidy it up.
        page().LB_PresetList->setFocus();
        const QString shown = b->currentText();
        // Taken after the pick, which stores by design, and before the drop, which must not.
        const auto before = dataSnapshot();
        user::drop(b, "x");
        ASSERT_NE(b->currentText(), shown);
        // A real click is used where a direct call to the handler would not move the focus the way
        // a user does.
        QTest::mouseClick(page().Btn_Midi2, Qt::LeftButton);
        EXPECT_EQ(b->currentText(), shown);
        // Enters the box and leaves it again by way of the other tab button. Had the dropped text
        // survived out of sight, this focus loss would commit it.
        QTest::mouseClick(b->lineEdit(), Qt::LeftButton);
        QTest::mouseClick(page().Btn_Midi1, Qt::LeftButton);
        EXPECT_FALSE(b->hasFocus());
        EXPECT_TRUE(dataSnapshot() == before);
    }
}

/*
 * Checks how the switch page sets up its controls for the type of the shown switch: one caption
 * text, four row lists, and which captions and boxes are switched on. The controls are first
 * marked with red captions and disabled boxes, then FillSwitchTypeChange runs and checkPage
 * compares the result with expectedFor. The later tests turn on SwitchSelectedSwOld, the type last
 * configured: a switch of the same type skips the work, but the first display of new data must
 * not. Controls are reached by index through shared Module1 lists, so their order there matters.
 */
#include <gtest/gtest.h>

#include "switch_fixture.h"

namespace {

// Differs from the white and dark grey that the page sets, so a caption left alone can be told
// from one that was coloured.
const QColor kRed(255, 0, 0);

// Keep means not touched, On a white caption and an enabled box, Off a dark grey caption and a
// disabled box.
enum State { Keep, On, Off };

// The expected page for one type, written out from the three tables.
struct Expected {
    const char* third;
    State main[5]; // LED COLOR, third row, CHANGE, GROUP, MIDI IN
    // The rows of MAIN boxes 2 to 5: third row, CHANGE, GROUP and MIDI IN. The LED COLOR list does
    // not depend on the type, so checkPage only counts its rows.
    QStringList lists[4];
    State audioRows, audioLoop, audioPolarity;
    State midiRows, midiType, midiOthers;
};

// Types without a case of their own, such as 3, 6 to 15 and those above 15, share the default: in
// MAIN only LED COLOR is on, and audio is off. The CC #040 in the type 2 lists is right for record
// 0 alone, so checkPage must be used with that record shown.
Expected expectedFor(int type)
{
    const QStringList none{"   NONE"};
    const QStringList presets{" PRESET 1", " PRESET 2", " PRESET 3", " PRESET 4", " PRESET 5"};
    switch (type) {
    case 0:
        return {"SWITCH.FUNC", {Off, Off, Off, Off, Off}, {none, none, none, none}, Off, Off, Off, Off, Off, Off};
    case 1:
        return {"PRESET #", {On, On, Off, Off, Off}, {presets, none, none, none}, Off, Off, Off, On, On, Keep};
    case 2:
        return {"SWITCH.FUNC",
                {On, On, On, On, On},
                {{"  LATCHED", " MOMENTARY"},
                 {"LINK/PRESET", "CLR/PRESET", "N.C/PRESET"},
                 {" NO GROUP", " GROUP 1", " GROUP 2", " GROUP 3"},
                 {"   NONE", "  CC #040"}},
                On,
                On,
                Keep,
                On,
                On,
                Keep};
    // Types 4 and 5 switch LOOP on but leave POLARITY untouched, as type 2 does.
    case 4:
    case 5:
        return {"SWITCH.FUNC", {On, Off, Off, Off, Off}, {none, none, none, none}, On, On, Keep, On, On, Keep};
    default:
        return {"SWITCH.FUNC", {On, Off, Off, Off, Off}, {none, none, none, none}, Off, Off, Off, On, On, Keep};
    }
}

// Every caption red and every box disabled with a marker row, so each change shows.
void markAll()
{
    using namespace Module1;
    // The loop runs over addresses, so the lists themselves are not copied.
    for (const auto* labels :
         {&SelectSwType_LL, &SelectSwAudio1_LL, &SelectSwAudio2_LL, &SelectSwMidi1_LL, &SelectSwMidi2_LL}) {
        for (QLabel* label : *labels) {
            QPalette palette = label->palette();
            palette.setColor(QPalette::WindowText, kRed);
            label->setPalette(palette);
        }
    }
    for (const auto* boxes : {&SelectSwType_CB, &SelectSwAudio1_CB, &SelectSwAudio2_CB, &SelectSwMidi_CB})
        for (QComboBox* box : *boxes)
            box->setEnabled(false);
}

QColor colourOf(QLabel* label) { return label->palette().color(QPalette::WindowText); }

// Either control may be null and is then skipped. A box marked as disabled looks the same for Keep
// and Off, so only the caption can tell those two apart.
void check(State state, QLabel* caption, QComboBox* box, const std::string& what)
{
    const QColor colour = state == Keep ? kRed : state == On ? QColor(Qt::white) : QColor(0x2F, 0x2F, 0x2F);
    if (caption) {
        EXPECT_EQ(colourOf(caption), colour) << what;
    }
    if (box) {
        EXPECT_EQ(box->isEnabled(), state == On) << what;
    }
}

// In MAIN a caption and its box share an index: 0 is TYPE, 1 to 5 follow the order of
// Expected::main, and caption 6, which has no box, is the page number.
void checkPage(int type)
{
    using namespace Module1;
    const Expected e = expectedFor(type);
    const std::string t = "type " + std::to_string(type) + ": ";
    EXPECT_EQ(SelectSwType_LL[2]->text(), e.third) << t;
    for (int i = 0; i < 5; ++i)
        check(e.main[i], SelectSwType_LL[1 + i], SelectSwType_CB[1 + i], t + "MAIN row " + std::to_string(i + 1));
    for (int i = 0; i < 4; ++i)
        EXPECT_EQ(user::rows(SelectSwType_CB[2 + i]), e.lists[i]) << t << "list " << i;
    for (int n = 0; n < 4; ++n) {
        check(e.audioRows, SelectSwAudio1_LL[n], nullptr, t + "AUDIO row caption");
        check(e.audioLoop, SelectSwAudio2_LL[n], SelectSwAudio1_CB[n], t + "LOOP");
        // One list holds the four LOOP captions followed by the four POLARITY captions, while the
        // boxes are split over two lists.
        check(e.audioPolarity, SelectSwAudio2_LL[n + 4], SelectSwAudio2_CB[n], t + "POLARITY");
    }
    for (int r = 0; r < 4; ++r) {
        check(e.midiRows, SelectSwMidi1_LL[r], nullptr, t + "MIDI row caption");
        // The grid is stored row by row with five columns, so row 2 has its TYPE at index 10 and
        // its other columns at 11 to 14.
        check(e.midiType, SelectSwMidi2_LL[5 * r], SelectSwMidi_CB[5 * r], t + "MIDI TYPE");
        for (int c = 1; c < 5; ++c)
            check(e.midiOthers, SelectSwMidi2_LL[5 * r + c], SelectSwMidi_CB[5 * r + c], t + "MIDI column");
    }
    // Never touched: the TYPE row and the page number.
    EXPECT_EQ(colourOf(SelectSwType_LL[0]), kRed) << t;
    EXPECT_FALSE(SelectSwType_CB[0]->isEnabled()) << t;
    EXPECT_EQ(colourOf(SelectSwType_LL[6]), kRed) << t;
    EXPECT_EQ(user::rows(SelectSwType_CB[0]).size(), 16) << t;
    EXPECT_EQ(user::rows(SelectSwType_CB[1]).size(), 4) << t;
}

} // namespace

TEST_F(SwitchPage, ConfigurationByType)
{
    std::vector<int> types;
    for (int t = 0; t <= 16; ++t)
        types.push_back(t);
    // 100 is also the value given to SwitchSelectedSwOld below, so this type must be configured
    // even though the two are equal.
    types.push_back(100);
    // After new data, and from every other type shown before. The configuration alone: the audio
    // and MIDI displays that follow it in a switch display set some of these controls again.
    for (int type : types) {
        record(0)[0] = static_cast<Module1::Byte>(type);
        page().IniDisplaySwitch();
        markAll();
        Module1::SwitchSelectedSwOld = 100;
        page().FillSwitchTypeChange(0);
        checkPage(type);
        EXPECT_EQ(Module1::SwitchSelectedSwOld, type);
    }
    for (int before : {0, 1, 2, 3, 4}) {
        for (int type : types) {
            // An unchanged type is not configured again and has its own test below, which leaves
            // 17 types to try after each earlier one.
            if (type == before)
                continue;
            record(0)[0] = static_cast<Module1::Byte>(before);
            page().DisplaySwitchCB(0);
            // Marked after the earlier type is displayed, so that what checkPage finds comes from
            // the last call alone.
            markAll();
            record(0)[0] = static_cast<Module1::Byte>(type);
            page().FillSwitchTypeChange(0);
            checkPage(type);
        }
    }
}

TEST_F(SwitchPage, SameTypeReconfiguresNothing)
{
    // Records 10 and 11 (page 2) are both IA after NEW.
    page().Btn_Inc_Action();
    ASSERT_EQ(record(10)[0], 2);
    ASSERT_EQ(record(11)[0], 2);
    markAll();
    // This list has three rows for IA, so the marker becomes row 3; refilling the list would
    // remove it.
    page().ComboBox4->addItem("marker");
    // Switch 1 on this page is record 11, hence CC number 40 + 11 = 51 below.
    page().DisplaySwitchAction(1);
    EXPECT_EQ(page().ComboBox4->itemText(3), "marker");
    EXPECT_EQ(colourOf(page().Label4), kRed);
    EXPECT_FALSE(page().ComboBox4->isEnabled());
    // The MIDI IN list still follows the shown switch.
    EXPECT_EQ(user::rows(page().ComboBox6), (QStringList{"   NONE", "  CC #051"}));
}

TEST_F(SwitchPage, CcEntryOfTheShownSwitch)
{
    struct Case {
        int page, sw;
        const char* entry;
    };
    const Case cases[] = {{0, 0, "  CC #040"}, {2, 4, "  CC #064"}, {5, 9, "  CC #099"}};
    for (const Case& c : cases) {
        // Ten records make a page: page 2, switch 4 is record 24, and 40 + 24 gives CC #064.
        const int r = c.page * 10 + c.sw;
        record(r)[0] = 2;
        record(r)[2] = 1;
        page().IniDisplaySwitch();
        for (int i = 0; i < c.page; ++i)
            page().Btn_Inc_Action();
        page().DisplaySwitchAction(c.sw);
        EXPECT_EQ(user::rows(page().ComboBox6), (QStringList{"   NONE", c.entry}));
        EXPECT_EQ(page().ComboBox6->currentText(), c.entry);
        // Filling the list and selecting its row is a display, so it must not write a different
        // value back to the record.
        EXPECT_EQ(record(r)[2], 1);
    }
}

// Two data sets in a row whose first switch is IA both: the second is configured again.
TEST_F(SwitchPage, FirstDisplayAfterNewDataConfigures)
{
    // This page opens on an IA switch, so the remembered type is already 2 when record 0 becomes
    // IA. The type alone then gives no reason to configure; the new data does.
    page().Btn_Inc_Action();
    ASSERT_EQ(Module1::SwitchSelectedSwOld, 2);
    record(0)[0] = 2;
    window->DisplayFull();
    EXPECT_EQ(user::rows(page().ComboBox3), (QStringList{"  LATCHED", " MOMENTARY"}));
    EXPECT_EQ(page().ComboBox3->currentText(), "  LATCHED");
    // A type byte of 100 is no "none configured".
    record(0)[0] = 100;
    window->DisplayFull();
    EXPECT_EQ(user::rows(page().ComboBox3), (QStringList{"   NONE"}));
    // Now the type shown before and the new one are both 100, the same number that stands for
    // nothing configured.
    window->DisplayFull();
    EXPECT_EQ(user::rows(page().ComboBox3), (QStringList{"   NONE"}));
    EXPECT_EQ(page().Label3->text(), "SWITCH.FUNC");
}

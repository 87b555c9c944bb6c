/*
 * Drives the LOOP and POLARITY boxes of one switch the way a user does and checks the stored byte
 * together with what the page shows afterwards. AudioPanel::showSwitch writes a record directly
 * and has the page display it; the tests then pick, type or redisplay and compare bytes 4-7 with
 * the widgets. Audio function n lives in byte 4 + n: the target in the low bits, plus 64 for
 * REVERSE. Record and boxes are shared state reached through Module1, so a test starts with
 * showSwitch to get known contents.
 */
#include <gtest/gtest.h>

#include <array>
#include <cstring>

#include "switch_fixture.h"

namespace {

class AudioPanel : public SwitchPage {
protected:
    // Switch 1 of page 1 as a PAGE+/MUTE switch (AUDIO panel in use) with the given bytes 4-7.
    void showSwitch(int type, std::array<int, 4> audio = {0, 0, 0, 0})
    {
        // Bytes 1-47 are zeroed so that nothing from an earlier display or test leaks in; byte 0,
        // the type, is written next.
        std::memset(record(0) + 1, 0, 47);
        record(0)[0] = static_cast<Module1::Byte>(type);
        for (int n = 0; n < 4; ++n)
            record(0)[4 + n] = static_cast<Module1::Byte>(audio[n]);
        // The display comes last because it fills the boxes from the bytes just written.
        page().DisplaySwitchAction(0);
    }
    static QComboBox* loop(int n) { return Module1::SelectSwAudio1_CB[n]; }
    static QComboBox* polarity(int n) { return Module1::SelectSwAudio2_CB[n]; }
    static QLabel* polarityCaption(int n) { return Module1::SelectSwAudio2_LL[n + 4]; }
};

} // namespace

TEST_F(AudioPanel, StoresAndWhatTheRedisplayShows)
{
    struct Step {
        const char* what;
        int n;
        bool polarityBox;
        const char* text; // picked from the list
        int byte;
        const char* loopShown;
        const char* polarityShown;
        bool polarityOn;
    };
    // The steps build on each other. LOOP3 stores 3, REVERSE makes it 3 + 64 = 67, and the next
    // target replaces the whole byte, so OUT.L gives 9 and not 73, with POLARITY back on NORMAL.
    const Step steps[] = {
        {"LOOP3", 0, false, " LOOP3", 3, " LOOP3", "NORMAL", true},
        {"then REVERSE", 0, true, "REVERSE", 67, " LOOP3", "REVERSE", true},
        {"OUT.L after 67", 0, false, " OUT.L", 9, " OUT.L", "NORMAL", true},
        {"NONE", 0, false, " NONE", 0, " NONE", "NORMAL", false},
        {"FN.SW2", 2, false, " FN.SW2", 16, " FN.SW2", "NORMAL", true},
        {"REVERSE", 2, true, "REVERSE", 80, " FN.SW2", "REVERSE", true},
        {"NORMAL", 2, true, "NORMAL", 16, " FN.SW2", "NORMAL", true},
        {"LOOP-VL on AUDIO.4", 3, false, "LOOP-VL", 8, "LOOP-VL", "NORMAL", true},
        {"NULL is refused", 3, false, " NULL", 0, " NONE", "NORMAL", false},
    };
    showSwitch(4);
    for (const Step& s : steps) {
        QComboBox* box = s.polarityBox ? polarity(s.n) : loop(s.n);
        // The row is found by its exact text, so the leading blanks in the table are part of the
        // match.
        user::pick(box, box->findText(s.text));
        EXPECT_EQ(record(0)[4 + s.n], s.byte) << s.what;
        EXPECT_EQ(loop(s.n)->currentText(), s.loopShown) << s.what;
        EXPECT_EQ(polarity(s.n)->currentText(), s.polarityShown) << s.what;
        EXPECT_EQ(polarity(s.n)->isEnabled(), s.polarityOn) << s.what;
        // The caption follows the box: white while POLARITY is enabled, grey while the target is
        // NONE.
        EXPECT_EQ(s.polarityOn ? white(polarityCaption(s.n)) : grey(polarityCaption(s.n)), true) << s.what;
    }
}

TEST_F(AudioPanel, TypedTexts)
{
    struct Case {
        const char* what;
        int n;
        bool polarityBox;
        int before;
        const char* typed;
        int byte;
        const char* shown;
    };
    // Typed text must equal a row exactly, blanks and case included. "LOOP3" without its blank
    // falls back to row 0 and stores 0; "reverse" falls back to NORMAL, which clears bit 6 and
    // keeps the target: 67 - 64 = 3.
    const Case cases[] = {
        {"a row's text", 1, false, 0, " VOL.B", 14, " VOL.B"},
        {"NULL typed is refused too", 1, false, 67, " NULL", 0, " NONE"},
        {"no match puts LOOP on NONE", 2, false, 67, "LOOP3", 0, " NONE"},
        {"no match puts POLARITY on NORMAL", 3, true, 67, "reverse", 3, "NORMAL"},
        {"REVERSE typed", 0, true, 9, "REVERSE", 73, "REVERSE"},
    };
    for (const Case& c : cases) {
        // The other three functions hold 5, so a store that hits the wrong byte is noticed below.
        std::array<int, 4> audio{5, 5, 5, 5};
        audio[c.n] = c.before;
        showSwitch(2, audio);
        QComboBox* box = c.polarityBox ? polarity(c.n) : loop(c.n);
        user::type(box, c.typed);
        EXPECT_EQ(record(0)[4 + c.n], c.byte) << c.what;
        EXPECT_EQ(box->currentText(), c.shown) << c.what;
        for (int n = 0; n < 4; ++n) {
            if (n != c.n) {
                EXPECT_EQ(record(0)[4 + n], 5) << c.what;
            }
        }
    }
}

TEST_F(AudioPanel, StoredBytesShown)
{
    struct Case {
        int type, byte;
        int loopRow;
        const char* loopText;
        const char* polarityText;
        bool polarityOn;
    };
    // The LOOP row is the byte without bit 6: 71 - 64 = 7 shows NULL with REVERSE. For 40 there is
    // no such row, so the index is -1 and the text empty, yet POLARITY stays enabled because the
    // target is not 0.
    const Case cases[] = {
        {4, 64, 0, " NONE", "REVERSE", false}, {4, 7, 7, " NULL", "NORMAL", true},
        {4, 71, 7, " NULL", "REVERSE", true},  {4, 40, -1, "", "NORMAL", true}, // a target without a row
        {4, 104, -1, "", "REVERSE", true},                                      // the same with bit 6
        {1, 3, 3, " LOOP3", "NORMAL", true}, // the AUDIO panel unused, POLARITY on all the same
        {0, 67, 3, " LOOP3", "REVERSE", true},
    };
    for (const Case& c : cases) {
        showSwitch(c.type, {c.byte, c.byte, c.byte, c.byte});
        page().DisplaySwitchCB(0); // twice: nothing changes
        for (int n = 0; n < 4; ++n) {
            const std::string what = std::to_string(c.type) + "/" + std::to_string(c.byte);
            EXPECT_EQ(record(0)[4 + n], c.byte) << what;
            EXPECT_EQ(loop(n)->currentIndex(), c.loopRow) << what;
            EXPECT_EQ(loop(n)->currentText(), c.loopText) << what;
            EXPECT_EQ(polarity(n)->currentText(), c.polarityText) << what;
            EXPECT_EQ(polarity(n)->isEnabled(), c.polarityOn) << what;
            EXPECT_TRUE(c.polarityOn ? white(polarityCaption(n)) : grey(polarityCaption(n))) << what;
            // LOOP stays as the type configuration left it.
            EXPECT_EQ(loop(n)->isEnabled(), c.type == 4) << what;
        }
    }
}

TEST_F(AudioPanel, StoredNullStaysUntilEdited)
{
    showSwitch(4, {7, 7, 7, 7});
    user::pick(polarity(0), 1);
    // A POLARITY store keeps the target bits, 7 + 64 = 71, so it does not turn a stored NULL into
    // NONE.
    EXPECT_EQ(record(0)[4], 71);
    user::pick(loop(1), 2);
    EXPECT_EQ(record(0)[5], 2);
    EXPECT_EQ(record(0)[6], 7);
    EXPECT_EQ(record(0)[7], 7);
    EXPECT_EQ(loop(2)->currentText(), " NULL");
    // Picking the row already shown is no edit.
    user::pick(loop(3), 7);
    // Had this pick counted as an edit, NULL would have been refused and the byte would now be 0.
    EXPECT_EQ(record(0)[7], 7);
}

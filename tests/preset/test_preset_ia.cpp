#include <gtest/gtest.h>

#include <QCheckBox>
#include <QEvent>
#include <QLabel>
#include <QMouseEvent>
#include <QPushButton>
#include <cstring>

#include "preset_fixture.h"
#include "support/user_actions.h"
#include "support/wiring.h"
#include "widgets/look.h"
#include "widgets/shapes.h"

namespace {

OvalShape* oval(int s) { return Module1::SelectPreset_OV[s]; }

void press(int s) { QTest::mouseClick(oval(s), Qt::LeftButton); }

// What the window system delivers for a double-click: press, release, double-click, release.
void doubleClick(int s)
{
    const QPointF at(13, 13);
    const QPointF global = oval(s)->mapToGlobal(at);
    for (QEvent::Type type : {QEvent::MouseButtonPress, QEvent::MouseButtonRelease, QEvent::MouseButtonDblClick,
                              QEvent::MouseButtonRelease}) {
        // On a release the left button is the cause of the event but no longer held, so the held
        // set is empty.
        const Qt::MouseButtons held = type == QEvent::MouseButtonRelease ? Qt::NoButton : Qt::LeftButton;
        QMouseEvent event(type, at, global, Qt::LeftButton, held, Qt::NoModifier);
        QCoreApplication::sendEvent(oval(s), &event);
    }
}

// Sends the Enter event first, so the shape read is the one in force once the pointer is over the
// oval.
Qt::CursorShape cursorOnEnter(int s)
{
    QEvent enter(QEvent::Enter);
    QCoreApplication::sendEvent(oval(s), &enter);
    return oval(s)->cursor().shape();
}

// The 60 records are six pages of ten: switch s of page p, both counted from 1, is record 10 * (p
// - 1) + s - 1. The page is not repainted here.
void noIaSwitchAnywhere()
{
    for (int r = 0; r < 60; ++r)
        Module1::DataSwitch[r][0] = 0;
}

} // namespace

TEST_F(PresetPage, FactoryDataOpensOnPageTwo)
{
    newAndPreset();
    EXPECT_EQ(page().Lb_PageNumber->text(), "PAGE 2");
    EXPECT_EQ(page().Lb_PageTitle->text(), "Page.2");
    EXPECT_EQ(page().LbSw01->text(), "Loop.1");
    EXPECT_EQ(oval(0)->borderColor(), QColor(Qt::white));
    EXPECT_EQ(oval(5)->borderColor(), look::rgb(0x3F3F3F));
    EXPECT_EQ(cursorOnEnter(0), Qt::PointingHandCursor);
    EXPECT_EQ(cursorOnEnter(5), Qt::ArrowCursor);

    std::array<Module1::Byte, 129> before;
    std::memcpy(before.data(), record(0), 129);
    press(0);
    // Each page has two record bytes, with switches 1 to 7 in the first and 8 to 10 in the second.
    // Page 2 begins at byte 2, so its switch 1 is bit 0 there.
    EXPECT_EQ(record(0)[2], before[2] ^ 1);
    EXPECT_EQ(oval(0)->fillColor(), look::rgb(0xFF0000));
    press(5); // not IA
    // The copy gets the one expected flip, so comparing the whole record also proves that the
    // press on oval 5 wrote nothing.
    before[2] ^= 1;
    EXPECT_EQ(std::memcmp(before.data(), record(0), 129), 0);
}

TEST_F(PresetPage, SwitchNineOfPageThree)
{
    newAndPreset();
    // Record 28 is switch 9 of page 3: 10 * 2 + 8.
    Module1::DataSwitch[28][0] = 2;
    record(6)[4] = 0x55;
    record(6)[5] = 0x79;
    pickPreset(6);
    page().Btn_Inc_Action();
    ASSERT_EQ(page().Lb_PageNumber->text(), "PAGE 3");
    press(8);
    // Switch 9 is bit 1 of the page's second byte, byte 5: 0x79 has that bit clear, and setting it
    // gives 0x7B.
    EXPECT_EQ(record(6)[5], 0x7B);
    EXPECT_EQ(record(6)[4], 0x55);
    EXPECT_EQ(oval(8)->fillColor(), look::rgb(0xFF0000));
    doubleClick(8); // two presses
    // Both presses of the double-click toggle, so the bit goes off and on again and the byte ends
    // where it was.
    EXPECT_EQ(record(6)[5], 0x7B);
    press(8);
    EXPECT_EQ(record(6)[5], 0x79);
    EXPECT_EQ(oval(8)->fillColor(), look::rgb(0x171717));
}

TEST_F(PresetPage, NoIaSwitchAnywhere)
{
    newAndPreset();
    noIaSwitchAnywhere();
    reshow(2);
    EXPECT_EQ(page().Lb_PageNumber->text(), "PAGE 1");
    const auto before = std::vector<Module1::Byte>(record(2), record(2) + 129);
    for (int s = 0; s < 10; ++s) {
        EXPECT_EQ(oval(s)->borderColor(), look::rgb(0x3F3F3F)) << s;
        EXPECT_EQ(oval(s)->fillColor(), look::rgb(0x171717)) << s;
        EXPECT_EQ(cursorOnEnter(s), Qt::ArrowCursor) << s;
        press(s);
    }
    EXPECT_EQ(std::vector<Module1::Byte>(record(2), record(2) + 129), before);
}

TEST_F(PresetPage, OnlySwitchTenOfPageFour)
{
    newAndPreset();
    noIaSwitchAnywhere();
    Module1::DataSwitch[39][0] = 2;
    for (int n : {0, 17, 640, 3}) {
        // Steps away from the page first, so that page 4 has to be found again for each preset and
        // is not simply left over from the last round.
        page().Btn_Dec_Action();
        reshow(n);
        EXPECT_EQ(page().Lb_PageNumber->text(), "PAGE 4") << n;
        EXPECT_EQ(oval(9)->borderColor(), QColor(Qt::white));
        for (int s = 0; s < 9; ++s)
            EXPECT_EQ(oval(s)->borderColor(), look::rgb(0x3F3F3F));
    }
    // The global preset toggles like any other.
    pickPreset(640);
    press(9);
    // Page 4 uses bytes 6 and 7; switch 10 is bit 2 of the second, hence the mask 4.
    EXPECT_EQ(record(640)[7] & 4, 4);
}

TEST_F(PresetPage, BitOnANonIaSwitchIsKept)
{
    newAndPreset();
    record(0)[2] = 1 << 5; // switch 6 of page 2 is not IA
    reshow(0);
    EXPECT_EQ(oval(5)->borderColor(), look::rgb(0x3F3F3F));
    EXPECT_EQ(oval(5)->fillColor(), look::rgb(0x171717));
    press(0);
    press(1);
    press(0);
    // The two presses on switch 1 cancel out and switch 2 sets bit 1, while bit 5 of the dark
    // switch 6 survives all three writes.
    EXPECT_EQ(record(0)[2], (1 << 5) | 2);
}

TEST_F(PresetPage, StepsStopAtTheEndsAndRepaint)
{
    newAndPreset();
    // Bounded, so a "-" that does nothing fails instead of hanging the run.
    for (int i = 0; i < 6 && Module1::PresetPgNr > 0; ++i)
        page().Btn_Dec->click();
    EXPECT_EQ(page().Lb_PageNumber->text(), "PAGE 1");
    std::memcpy(Module1::DataPageTitle, "     Start  ", 12);
    std::memcpy(Module1::DataSwitch[0] + 48, "Q           ", 12);
    Module1::DataSwitch[0][0] = 2;
    Module1::DataPreset[0][0] = 1;
    page().Btn_Dec->click();
    EXPECT_EQ(Module1::PresetPgNr, 0);
    EXPECT_EQ(page().Lb_PageTitle->text(), "Start");
    EXPECT_EQ(page().LbSw01->text(), "Q");
    EXPECT_EQ(oval(0)->fillColor(), look::rgb(0xFF0000));

    // A title of all 12 bytes, with a byte after it that is no blank: exactly those 12 show.
    std::memcpy(Module1::DataPageTitle + 16 * 5, "Page.6 TitleX", 13);
    for (int i = 0; i < 7; ++i)
        page().Btn_Inc->click();
    EXPECT_EQ(Module1::PresetPgNr, 5);
    EXPECT_EQ(page().Lb_PageNumber->text(), "PAGE 6");
    EXPECT_EQ(page().Lb_PageTitle->text(), "Page.6 Title");
    Module1::DataSwitch[59][0] = 2;
    page().Btn_Inc->click();
    EXPECT_EQ(Module1::PresetPgNr, 5);
    EXPECT_EQ(oval(9)->borderColor(), QColor(Qt::white));
}

TEST_F(PresetPage, PresetTabRepaintsTheLeds)
{
    newAndPreset();
    // The switch page changed a type meanwhile: the LEDs follow it as the clicks do.
    Module1::DataSwitch[15][0] = 2;
    window->Btn_Preset_Action();
    // Page 2 is showing, so record 15 is oval 5. No preset was picked since the change, which
    // leaves the repaint to the tab.
    EXPECT_EQ(oval(5)->borderColor(), QColor(Qt::white));
}

// Each hold box holds its own choice: ticked alone, it keeps the MIDI tab or the IA page, and the
// other is chosen afresh by the next preset.
TEST_F(PresetPage, HoldBoxesOneAtATime)
{
    newAndPreset();
    QCheckBox* holdMidi = wiring::at<QCheckBox>(&page(), {106, 348});
    QCheckBox* holdPage = wiring::at<QCheckBox>(&page(), {770, 473});
    ASSERT_TRUE(holdMidi && holdPage);
    struct Case {
        QCheckBox* ticked;
        int preset, midiTab, pageNumber;
        const char* rowCaption;
        const char* pageText;
    };
    const Case cases[] = {
        {holdMidi, 9, 2, 1, "MIDI.09", "PAGE 2"},
        {holdPage, 10, 0, 3, "MIDI.01", "PAGE 4"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.ticked->objectName().toStdString());
        page().Btn_Midi3->click();
        page().Btn_Inc->click();
        page().Btn_Inc->click();
        ASSERT_EQ(Module1::PresetPgNr, 3);
        user::click(c.ticked);
        ASSERT_TRUE(c.ticked->isChecked());
        ASSERT_FALSE((c.ticked == holdMidi ? holdPage : holdMidi)->isChecked());
        pickPreset(c.preset);
        EXPECT_EQ(Module1::PresetMidiPage, c.midiTab);
        EXPECT_EQ(page().LL_1Midi1->text(), c.rowCaption);
        EXPECT_EQ(Module1::PresetPgNr, c.pageNumber);
        EXPECT_EQ(page().Lb_PageNumber->text(), c.pageText);
        user::click(c.ticked);
        ASSERT_FALSE(c.ticked->isChecked());
    }
}

// Typing left uncommitted in a box belongs to the switch it was typed for: a click on another
// switch's oval (which takes no focus) drops it, whatever the new switch disables.
#include <gtest/gtest.h>

#include <QApplication>
#include <QFile>
#include <QPushButton>
#include <QTemporaryDir>
#include <QTest>
#include <functional>

#include "support/data_snapshot.h"
#include "switch_fixture.h"

namespace {

class PendingTyping : public ActiveSwitchPage {
protected:
    // Focus by a click into the box, then keys; no Return, so nothing is committed yet.
    static void typeWithoutReturn(QComboBox* box, const QString& text)
    {
        QTest::mouseClick(box->lineEdit(), Qt::LeftButton);
        box->lineEdit()->selectAll();
        QTest::keyClicks(box->lineEdit(), text);
    }
    // SAVE, as a player does it, and the file it wrote.
    QByteArray saved()
    {
        const QString name = dir.filePath(QStringLiteral("%1.syx").arg(saves++));
        dialogs->saveNames.push_back(name);
        window->Page_Connect1->Btn_Save_Action();
        QFile file(name);
        return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
    }
    QTemporaryDir dir;
    int saves = 0;
};

} // namespace

TEST_F(PendingTyping, TypingLeftInABoxNeverLandsOnTheNextSwitch)
{
    Page_Switch& p = page();
    OvalShape* ovals[] = {p.Sw1, p.Sw2, p.Sw3, p.Sw4, p.Sw5, p.Sw6, p.Sw7, p.Sw8, p.Sw9, p.Sw10};
    const QByteArray afterNew = saved();
    ASSERT_EQ(afterNew.size(), 175140);

    // Switch 1's MIDI.1 as a CC message, so that its CH box takes typing; and back to NONE.
    const auto ccOnSwitch1 = [&] {
        QTest::mouseClick(p.Sw1, Qt::LeftButton);
        user::pick(p.ComboBox15, 2);
    };
    const auto noneOnSwitch1 = [&] {
        QTest::mouseClick(p.Sw1, Qt::LeftButton);
        user::pick(p.ComboBox15, 0);
    };
    const auto page2 = [&] { QTest::mouseClick(p.Btn_Inc, Qt::LeftButton); };
    const auto page1 = [&] { QTest::mouseClick(p.Btn_Dec, Qt::LeftButton); };
    const std::function<void()> none = [] {};

    struct Case {
        const char* what;
        std::function<void()> before, after;
        int from; // switch shown while typing
        QComboBox* box;
        const char* text;
        int to; // switch whose oval is clicked next
    };
    const Case cases[] = {
        {"LED COLOR onto an OFF switch", none, none, 0, p.ComboBox2, "   RED", 8},
        {"MIDI.1 TYPE onto an OFF switch", none, none, 0, p.ComboBox15, "   PC", 9},
        {"MIDI.1 CH of a CC message onto an OFF switch", ccOnSwitch1, noneOnSwitch1, 0, p.ComboBox19, " 05", 8},
        {"AUDIO.2 LOOP from PAGE+/MUTE onto PRESET", none, none, 5, p.ComboBox8, " LOOP3", 0},
        {"MIDI IN from an IA switch onto a PAGE+/SAVE switch", page2, page1, 0, p.ComboBox6, "  CC #050", 5},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        c.before();
        QTest::mouseClick(ovals[c.from], Qt::LeftButton);
        ASSERT_TRUE(c.box->isEnabled());
        const auto before = dataSnapshot();
        typeWithoutReturn(c.box, c.text);
        ASSERT_TRUE(c.box->hasFocus());
        QTest::mouseClick(ovals[c.to], Qt::LeftButton);
        EXPECT_EQ(Module1::SwitchSelectedSw, c.to);
        // Wherever the focus went, and when it moves on, nothing is stored.
        QTest::mouseClick(p.TF_PgTitle, Qt::LeftButton);
        QApplication::processEvents();
        EXPECT_TRUE(dataSnapshot() == before);
        c.after();
    }
    EXPECT_TRUE(saved() == afterNew);
}

// The same box still stores what is committed into the switch it shows.
TEST_F(PendingTyping, CommitsStillStoreIntoTheSwitchShown)
{
    Page_Switch& p = page();
    QTest::mouseClick(p.Sw1, Qt::LeftButton);
    typeWithoutReturn(p.ComboBox2, "   RED");
    QTest::keyClick(p.ComboBox2->lineEdit(), Qt::Key_Return);
    EXPECT_EQ(record(0)[3], 2);

    typeWithoutReturn(p.ComboBox2, "  PURPLE");
    QTest::mouseClick(p.TF_PgTitle, Qt::LeftButton); // the player moves the focus on
    EXPECT_EQ(record(0)[3], 3);
    QTest::mouseClick(p.Sw9, Qt::LeftButton);
    EXPECT_EQ(record(8)[3], 0);
}

#include <gtest/gtest.h>

#include <QApplication>
#include <QTest>

#include "switch_fixture.h"

namespace {

QByteArray bytes(const Module1::Byte* from, int n) { return QByteArray(reinterpret_cast<const char*>(from), n); }

} // namespace

class MainPanel : public SwitchPage {
protected:
    // Record 0 with the given bytes 0-3, shown as after new data.
    void showRecord0(int type, int byte1 = 0, int byte2 = 0, int byte3 = 0)
    {
        Module1::Byte* r = record(0);
        r[0] = static_cast<Module1::Byte>(type);
        r[1] = static_cast<Module1::Byte>(byte1);
        r[2] = static_cast<Module1::Byte>(byte2);
        r[3] = static_cast<Module1::Byte>(byte3);
        page().IniDisplaySwitch();
    }
};

TEST_F(MainPanel, IaRowsAndStores)
{
    showRecord0(2, 103, 1, 2);
    EXPECT_EQ(mainBox(2)->currentText(), " MOMENTARY");
    EXPECT_EQ(mainBox(3)->currentText(), "N.C/PRESET");
    EXPECT_EQ(mainBox(4)->currentText(), " GROUP 3");
    EXPECT_EQ(mainBox(5)->currentText(), "  CC #040");
    EXPECT_EQ(mainBox(1)->currentText(), "   RED");

    struct Case {
        int box, row, before, after;
    };
    const Case cases[] = {
        {3, 1, 29, 27}, {3, 2, 2, 4}, {4, 2, 33, 65}, {4, 3, 0, 96}, {2, 0, 99, 98},
    };
    for (const Case& c : cases) {
        showRecord0(2, c.before, 1, 2);
        const QByteArray rest = bytes(record(0) + 2, 62);
        user::pick(mainBox(c.box), c.row);
        EXPECT_EQ(record(0)[1], c.after) << c.box << " " << c.row;
        EXPECT_EQ(record(0)[0], 2);
        EXPECT_EQ(bytes(record(0) + 2, 62), rest);
    }

    // MIDI IN stores 0 or 1 into byte 2 only.
    showRecord0(2, 5, 0, 3);
    user::pick(mainBox(5), 1);
    EXPECT_EQ(bytes(record(0), 4), QByteArray("\x02\x05\x01\x03", 4));
    user::type(mainBox(5), "   NONE");
    EXPECT_EQ(bytes(record(0), 4), QByteArray("\x02\x05\x00\x03", 4));
}

TEST_F(MainPanel, PresetSwitchStores)
{
    showRecord0(1, 0, 0, 1);
    EXPECT_EQ(mainBox(2)->currentText(), " PRESET 1");
    user::pick(mainBox(2), 3);
    EXPECT_EQ(record(0)[1], 3);
    user::type(mainBox(2), " PRESET 5");
    EXPECT_EQ(record(0)[1], 4);
    // CHANGE and GROUP of a type-1 switch list only "   NONE" and store nothing.
    mainBox(3)->setEnabled(true);
    user::type(mainBox(3), "   NONE");
    user::type(mainBox(4), "x");
    EXPECT_EQ(record(0)[1], 4);
}

TEST_F(MainPanel, TypeStore)
{
    showRecord0(2, 5, 1, 2);
    for (int i = 4; i < 64; ++i)
        record(0)[i] = static_cast<Module1::Byte>(i);
    const QByteArray kept = bytes(record(0) + 48, 16);
    user::type(mainBox(0), "  PRESET");
    EXPECT_EQ(record(0)[0], 1);
    EXPECT_EQ(bytes(record(0) + 1, 47), QByteArray(47, '\0'));
    EXPECT_EQ(bytes(record(0) + 48, 16), kept);
    EXPECT_EQ(Module1::SwitchSelectedSwOld, 1);
    EXPECT_EQ(mainBox(2)->currentText(), " PRESET 1");
    EXPECT_EQ(mainBox(1)->currentText(), "   NONE");
    EXPECT_EQ(mainCaption(2)->text(), "PRESET #");

    // The present type typed again still clears.
    record(0)[3] = 2;
    record(0)[30] = 9;
    user::type(mainBox(0), "  PRESET");
    EXPECT_EQ(record(0)[3], 0);
    EXPECT_EQ(record(0)[30], 0);
    // Picked again from the list: the text does not change, nothing runs.
    record(0)[3] = 2;
    user::pick(mainBox(0), 1);
    EXPECT_EQ(record(0)[3], 2);
    // A text that is no row: row 0 and its text, stored with bytes 1-47 cleared.
    user::type(mainBox(0), "IA");
    EXPECT_EQ(record(0)[0], 0);
    EXPECT_EQ(record(0)[3], 0);
    EXPECT_EQ(mainBox(0)->currentText(), "   OFF");
}

TEST_F(MainPanel, LedColourSnapsOnWholeText)
{
    showRecord0(3);
    user::type(mainBox(1), "   RED");
    EXPECT_EQ(record(0)[3], 2);
    user::type(mainBox(1), "RED");
    EXPECT_EQ(record(0)[3], 0);
    EXPECT_EQ(mainBox(1)->currentText(), "   NONE");
    user::type(mainBox(1), "   red");
    EXPECT_EQ(record(0)[3], 0);
    // A type-0 switch shows its colour in the disabled box.
    showRecord0(0, 0, 0, 3);
    EXPECT_FALSE(mainBox(1)->isEnabled());
    EXPECT_EQ(mainBox(1)->currentText(), "  PURPLE");
}

// Bytes with no row in their list show as no row and stay as they are.
TEST_F(MainPanel, ValuesWithoutARow)
{
    window->show();
    window->activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(window.get()));
    struct Case {
        int type, byte1, byte2, byte3;
        int box;
    };
    const Case cases[] = {
        {16, 0, 0, 0, 0}, {100, 0, 0, 0, 0}, {127, 0, 0, 0, 0}, {1, 0, 0, 4, 1},   {1, 0, 0, 127, 1},
        {1, 5, 0, 0, 2},  {1, 127, 0, 0, 2}, {2, 0, 2, 0, 5},   {2, 0, 127, 0, 5},
    };
    for (const Case& c : cases) {
        showRecord0(c.type, c.byte1, c.byte2, c.byte3);
        QComboBox* box = mainBox(c.box);
        EXPECT_EQ(box->currentIndex(), -1) << c.type << " box " << c.box;
        EXPECT_EQ(box->currentText(), "");
        const Snapshot before = snapshot();
        box->setFocus();
        QApplication::processEvents();
        page().TF_PgTitle->setFocus();
        QApplication::processEvents();
        EXPECT_TRUE(snapshot() == before) << c.type << " box " << c.box;
    }
    // A type above 15: the four type rows show row 0 and the page is set as for type 3.
    showRecord0(16, 127, 127, 1);
    EXPECT_EQ(mainCaption(2)->text(), "SWITCH.FUNC");
    for (int n = 2; n < 6; ++n) {
        EXPECT_EQ(mainBox(n)->currentText(), "   NONE") << n;
        EXPECT_FALSE(mainBox(n)->isEnabled());
    }
    EXPECT_EQ(mainBox(1)->currentText(), "   BLUE");
    EXPECT_EQ(bytes(record(0), 4), QByteArray("\x10\x7f\x7f\x01", 4));
}

TEST_F(MainPanel, FillSwitchCB)
{
    page().FillSwitchCB();
    QStringList first;
    for (QComboBox* box : page().findChildren<QComboBox*>()) {
        EXPECT_EQ(box->currentIndex(), -1) << box->objectName().toStdString();
        EXPECT_EQ(box->currentText(), "");
        first << user::rows(box).join('|');
    }
    EXPECT_EQ(user::rows(page().ComboBox3).size(), 5);
    EXPECT_EQ(user::rows(page().ComboBox6), (QStringList{"   NONE", "  CC#000"}));
    EXPECT_EQ(page().ComboBox23->count(), 128);
    EXPECT_EQ(page().ComboBox27->count(), 129);
    EXPECT_EQ(page().ComboBox34->itemText(128), "OFF");
    EXPECT_EQ(page().ComboBox15->itemText(0), "  NONE");
    EXPECT_EQ(page().ComboBox22->itemText(15), " 16");
    EXPECT_EQ(page().ComboBox7->itemText(16), " FN.SW2");
    EXPECT_EQ(page().ComboBox14->itemText(1), "REVERSE");
    // Again, after a type replaced the MAIN lists: the same generic lists.
    showRecord0(2);
    page().FillSwitchCB();
    QStringList second;
    for (QComboBox* box : page().findChildren<QComboBox*>())
        second << user::rows(box).join('|');
    EXPECT_EQ(first, second);
}

/*
 * Checks how choosing the MIDI ports and pressing SEARCH change the page and the port numbers in
 * Module1. The three devices are an output, an input and one with both directions, so a row in a
 * list differs from the device number behind it. The tests pick rows as a user would and compare
 * the numbers.
 */
#include <gtest/gtest.h>

#include <QComboBox>
#include <QLabel>
#include <QPushButton>

#include "pages/option/page_connect.h"
#include "support/app_fixture.h"
#include "support/user_actions.h"

namespace {

class MidiBox : public AppFixture {
protected:
    void setUpDevices() override
    {
        ports->setDevices(
            {TestPortLayer::outputOnly("Out"), TestPortLayer::inputOnly("In"), TestPortLayer::both("Both")});
    }
    Page_Connect& page() { return *window->Page_Connect1; }
    static void choose(QComboBox* box, int row) { user::pick(box, row); }
};

} // namespace

TEST_F(MidiBox, ChoosingBothPortsEnablesConnectAndFirmware)
{
    Page_Connect& p = page();
    choose(p.PMenu_MidiIn, 1);
    // The input list holds only "In" and "Both", so row 1 is device 2.
    EXPECT_EQ(Module1::IdMidiIn, 2);
    EXPECT_FALSE(p.PMenu_MidiIn->isEnabled());
    EXPECT_FALSE(p.Btn_Connect->isEnabled());
    EXPECT_FALSE(p.Btn_Firmware->isEnabled());
    choose(p.PMenu_MidiOut, 0);
    EXPECT_EQ(Module1::IdMidiOut, 0);
    EXPECT_TRUE(p.Btn_Connect->isEnabled());
    EXPECT_TRUE(p.Btn_Firmware->isEnabled());
}

TEST_F(MidiBox, SearchListsAgainAndDisconnects)
{
    Page_Connect& p = page();
    choose(p.PMenu_MidiIn, 0);
    choose(p.PMenu_MidiOut, 1);
    Module1::ChkBitConnect = 1;
    p.Btn_Load->setEnabled(true);
    p.Btn_Dump->setEnabled(true);
    p.ControlArea(1);
    window->Label_Connect->setText("S/N A120834  v2.05 is connected ...");
    ports->devices.push_back(TestPortLayer::inputOnly("Late"));

    p.Btn_Search->click();
    EXPECT_EQ(ports->reinitialized, 1);
    EXPECT_EQ(p.PMenu_MidiIn->count(), 3);
    EXPECT_EQ(p.PMenu_MidiIn->itemText(2), "Late");
    // MidiInCnt turns a row into a device number: "Late" is row 2 but device 3.
    EXPECT_EQ(Module1::MidiInCnt[2], 3);
    EXPECT_EQ(p.PMenu_MidiIn->currentIndex(), -1);
    EXPECT_TRUE(p.PMenu_MidiIn->isEnabled());
    EXPECT_TRUE(p.PMenu_MidiOut->isEnabled());
    EXPECT_EQ(Module1::ChkBitConnect, 0);
    for (QPushButton* b : {p.Btn_Connect, p.Btn_Load, p.Btn_Dump, p.Btn_Firmware, p.Btn_Update})
        EXPECT_FALSE(b->isEnabled()) << b->text().toStdString();
    EXPECT_FALSE(p.CB_Area1->isEnabled());
    EXPECT_EQ(window->Label_Connect->text(), "Not Connected ...");
    // SEARCH empties the visible choice but keeps the numbers chosen before: input row 0 is device
    // 1, output row 1 is device 2.
    EXPECT_EQ(Module1::IdMidiIn, 1);
    EXPECT_EQ(Module1::IdMidiOut, 2);
}

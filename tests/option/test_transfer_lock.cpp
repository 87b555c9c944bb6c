// The interface lock around every kind of transfer, and what it leaves alone.
#include <QSlider>

#include "option/transfer_fixture.h"

namespace {

using TransferLock = TransferTest;

} // namespace

TEST_F(TransferLock, LockedWhileRunningAndGivenBackAfter)
{
    Page_Connect& p = page();
    readyToDump();
    p.Btn_Save->setEnabled(true);
    // The smallest message there is, F0 and F7, with the index of its last byte in FirmwareRow, is
    // enough to start an update.
    p.FirmwareBuffer[0][0] = 0xF0;
    p.FirmwareBuffer[0][1] = 0xF7;
    p.FirmwareRow[0] = 1;
    p.FirmwareLine = 0;
    p.Btn_Update->setEnabled(true);

    struct Case {
        const char* name;
        int areaRow;
        std::function<void()> start;
        bool silent = false;
        bool bootloader = false;
    };
    const Case cases[] = {
        {"CONNECT", 0, [&] { p.Btn_Connect_Action(); }},
        {"LOAD", 0, [&] { p.Btn_Load_Action(); }},
        {"DUMP all", 0, [&] { p.Btn_Dump_Action(); }},
        {"DUMP of songs", 2, [&] { p.Btn_Dump_Action(); }},
        {"DUMP of the global record", 5, [&] { p.Btn_Dump_Action(); }},
        {"UPDATE", 0, [&] { p.Btn_Update_Action(); }, false, true},
        {"LOAD without reply", 0, [&] { p.Btn_Load_Action(); }, true},
        {"DUMP without reply", 2, [&] { p.Btn_Dump_Action(); }, true},
    };
    // The cases share one set-up and run in this order, so each one must leave the page fit for
    // the next.
    for (const Case& c : cases) {
        pick(p.CB_Area1, c.areaRow);
        sim->silent = c.silent;
        sim->bootloader = c.bootloader;
        // Read after the area is picked, because the choice itself changes the controls: the
        // global row disables CB_Area2.
        const std::vector<bool> before = lockStates();
        const bool popups[2] = {p.PMenu_MidiIn->isEnabled(), p.PMenu_MidiOut->isEnabled()};
        c.start();
        // Checked before any timer tick, so the start itself has to set the lock.
        for (bool enabled : lockStates())
            EXPECT_FALSE(enabled) << c.name;
        EXPECT_TRUE(p.Slider1->isEnabled()) << c.name;
        EXPECT_EQ(p.PMenu_MidiIn->isEnabled(), popups[0]) << c.name;
        EXPECT_EQ(p.PMenu_MidiOut->isEnabled(), popups[1]) << c.name;
        run();
        // Holds for the silent cases too: a transfer given up for want of a reply has to undo the
        // lock like a finished one.
        EXPECT_EQ(lockStates(), before) << c.name;
        EXPECT_EQ(p.CB_Area1->currentIndex(), c.areaRow) << c.name;
        // Ends the display of the result by hand, so it doesn't reach into the next case.
        p.Tmr_Disp_Action();
    }
}

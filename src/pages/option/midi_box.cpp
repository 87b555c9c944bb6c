// The "MIDI" box: port search, port choice and CONNECT.
#include <QComboBox>
#include <QPushButton>

#include "core/module1.h"
#include "core/status_line.h"
#include "link/midi_ports.h"
#include "link/port_listing.h"
#include "pages/option/page_connect.h"
#include "widgets/combo_snap.h"

void FillPortLists(QComboBox* midiIn, QComboBox* midiOut)
{
    const PortRows rows = ListPorts(midiPorts());
    // Through the snap rule's display side, so no row stays remembered from the old list.
    combo::setRows(midiIn, rows.in, -1);
    combo::setRows(midiOut, rows.out, -1);
}

void Page_Connect::Btn_Search_Action()
{
    PMenu_MidiIn->setEnabled(true);
    PMenu_MidiOut->setEnabled(true);
    // Device numbers may change on re-initialising, so open streams go first.
    Module1::MIDIInput.reset();
    Module1::MIDIOutput.reset();
    midiPorts().ReInitialize();
    FillPortLists(PMenu_MidiIn, PMenu_MidiOut);
    Module1::ChkBitConnect = 0;
    Btn_Connect->setEnabled(false);
    Btn_Dump->setEnabled(false);
    ControlArea(0);
    Btn_Load->setEnabled(false);
    // The chosen ids may no longer name the same devices.
    Btn_Firmware->setEnabled(false);
    Btn_Update->setEnabled(false);
    // A status reset or copy display still pending would bring back an old text: finish it now,
    // and make "Not Connected ..." the text that later activities restore.
    EndPendingStatus();
    Module1::Connect_Status = QStringLiteral("Not Connected ...");
    status::restore();
}

static void takePort(QComboBox* chosen, QComboBox* other, const Module1::Integer* map, Module1::Integer& id,
                     Page_Connect& page)
{
    const int row = chosen->currentIndex();
    if (row < 0 || row >= Module1::kPortMapSize)
        return;
    id = map[row];
    chosen->setEnabled(false);
    if (other->currentIndex() >= 0) {
        page.Btn_Connect->setEnabled(true);
        page.Btn_Firmware->setEnabled(true);
        if (page.FirmwareRead)
            page.Btn_Update->setEnabled(true);
    }
}

void Page_Connect::PMenu_MidiIn_Change()
{
    takePort(PMenu_MidiIn, PMenu_MidiOut, Module1::MidiInCnt, Module1::IdMidiIn, *this);
}

void Page_Connect::PMenu_MidiOut_Change()
{
    takePort(PMenu_MidiOut, PMenu_MidiIn, Module1::MidiOutCnt, Module1::IdMidiOut, *this);
}

void Page_Connect::Btn_Connect_Action()
{
    BeginActivity(QStringLiteral("Connecting..."));
    Module1::TmrType = Module1::kConnect;
    TmrRun1();
}

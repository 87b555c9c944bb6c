#include "link/port_listing.h"

#include <QComboBox>
#include <QSignalBlocker>

#include "core/combo_snap.h"
#include "core/module1.h"
#include "link/midi_ports.h"

void FillPortLists(QComboBox* midiIn, QComboBox* midiOut)
{
    const QSignalBlocker blockIn(midiIn);
    const QSignalBlocker blockOut(midiOut);
    midiIn->clear();
    midiOut->clear();
    MidiPortLayer& ports = midiPorts();
    const std::int64_t count = ports.CountDevices();
    int inRows = 0;
    int outRows = 0;
    for (std::int64_t id = 0; id < count; ++id) {
        const auto info = ports.DeviceInfo(id);
        if (!info)
            continue;
        const QString name = QString::fromStdString(info->Name);
        if (info->HasInput && inRows < Module1::kPortMapSize) {
            midiIn->addItem(name);
            Module1::MidiInCnt[inRows++] = id;
        }
        if (info->HasOutput && outRows < Module1::kPortMapSize) {
            midiOut->addItem(name);
            Module1::MidiOutCnt[outRows++] = id;
        }
    }
    combo::show(midiIn, -1);
    combo::show(midiOut, -1);
}

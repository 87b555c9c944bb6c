#include "link/port_listing.h"

#include <QComboBox>
#include <QStringList>

#include "core/combo_snap.h"
#include "core/module1.h"
#include "link/midi_ports.h"

void FillPortLists(QComboBox* midiIn, QComboBox* midiOut)
{
    MidiPortLayer& ports = midiPorts();
    const std::int64_t count = ports.CountDevices();
    QStringList inRows;
    QStringList outRows;
    for (std::int64_t id = 0; id < count; ++id) {
        const auto info = ports.DeviceInfo(id);
        if (!info)
            continue;
        const QString name = QString::fromStdString(info->Name);
        if (info->HasInput && inRows.size() < Module1::kPortMapSize) {
            Module1::MidiInCnt[inRows.size()] = id;
            inRows << name;
        }
        if (info->HasOutput && outRows.size() < Module1::kPortMapSize) {
            Module1::MidiOutCnt[outRows.size()] = id;
            outRows << name;
        }
    }
    // Through the snap rule's display side, so no row stays remembered from the old list.
    combo::setRows(midiIn, inRows, -1);
    combo::setRows(midiOut, outRows, -1);
}

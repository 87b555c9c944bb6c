/*
 * Walks the devices once, filling the row lists and the shared id maps in step.
 */
#include "link/port_listing.h"

#include "core/module1.h"
#include "link/midi_ports.h"

PortRows ListPorts(MidiPortLayer& ports)
{
    const std::int64_t count = ports.CountDevices();
    PortRows rows;
    for (std::int64_t id = 0; id < count; ++id) {
        const auto info = ports.DeviceInfo(id);
        // Skipped ids take no row, so rows and ids can differ: if only device 1 has input,
        // MidiInCnt[0] is 1.
        if (!info)
            continue;
        const QString name = QString::fromStdString(info->Name);
        if (info->HasInput && rows.in.size() < Module1::kPortMapSize) {
            // The size before the append is the new row's index, so the map entry is written
            // first.
            Module1::MidiInCnt[rows.in.size()] = id;
            rows.in << name;
        }
        if (info->HasOutput && rows.out.size() < Module1::kPortMapSize) {
            Module1::MidiOutCnt[rows.out.size()] = id;
            rows.out << name;
        }
    }
    return rows;
}

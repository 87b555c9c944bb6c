#pragma once
// The MIDI devices as the two port pop-ups list them.
#include <QStringList>

struct PortRows {
    QStringList in;
    QStringList out;
};

class MidiPortLayer;

// One row per input-capable and per output-capable device of ports in id order, with each row's
// device id in MidiInCnt / MidiOutCnt. At most 101 rows per direction, so every row has its map
// entry.
PortRows ListPorts(MidiPortLayer& ports);

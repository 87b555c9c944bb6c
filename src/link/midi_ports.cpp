// The layer in use, PortMidi by default: built with the PortMidi adapter, not with the model.
#include "link/midi_ports.h"

namespace {
std::unique_ptr<MidiPortLayer>& installed()
{
    static std::unique_ptr<MidiPortLayer> layer;
    return layer;
}
} // namespace

MidiPortLayer& midiPorts()
{
    auto& layer = installed();
    if (!layer)
        layer = makePortMidiLayer();
    return *layer;
}

void installMidiPorts(std::unique_ptr<MidiPortLayer> layer) { installed() = std::move(layer); }

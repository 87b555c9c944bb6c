#include "link/midi_ports.h"

#include "core/module1.h"

namespace {
std::unique_ptr<MidiPortLayer>& installed()
{
    static std::unique_ptr<MidiPortLayer> layer;
    return layer;
}
}  // namespace

MidiPortLayer& midiPorts()
{
    auto& layer = installed();
    if (!layer)
        layer = makePortMidiLayer();
    return *layer;
}

void installMidiPorts(std::unique_ptr<MidiPortLayer> layer) { installed() = std::move(layer); }

void MidiStreamRelease::operator()(MidiStream* stream) const { delete stream; }

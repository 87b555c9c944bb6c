/*
 * Deletes a stream where MidiStream is a complete type, so its virtual destructor runs.
 */
#include "core/module1.h"
#include "link/midi_ports.h"

void MidiStreamRelease::operator()(MidiStream* stream) const { delete stream; }

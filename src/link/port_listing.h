#pragma once
class QComboBox;

// Lists the MIDI devices into the two pop-ups: one row per input-capable and per output-capable
// device in id order, with each row's device id in MidiInCnt / MidiOutCnt. At most 101 rows
// per direction, so every row has its map entry.
void FillPortLists(QComboBox* midiIn, QComboBox* midiOut);

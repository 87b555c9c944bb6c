#pragma once
// Module1: every piece of state the pages and the device link share, one instance for the run.
// The registries of controls are Module1's too; they live with the widgets (widgets/registries.h).
#include <QString>
#include <cstdint>
#include <memory>
#include <vector>

#include "core/areas.h"

class MidiPortLayer;
class MidiStream;

// Releasing a stream closes it; the stream types live with the port layer.
struct MidiStreamRelease {
    MidiStreamRelease() = default;
    MidiStreamRelease(std::default_delete<MidiStream>) {}
    void operator()(MidiStream* stream) const;
};
using MidiStreamPtr = std::unique_ptr<MidiStream, MidiStreamRelease>;

namespace Module1 {

using Integer = std::int64_t;
using Byte = std::uint8_t;

// Device data areas, one larger in each dimension than used.
extern Byte DataPreset[642][129];
extern Byte DataSong[481][65];
extern Byte DataSet[61][129];
extern Byte DataSwitch[61][65];
extern Byte DataPageTitle[129];
extern Byte DataGlobal[129];

// The same areas as ready data frames.
extern Byte SyxPreset[642][181];
extern Byte SyxSong[481][91];
extern Byte SyxSet[61][181];
extern Byte SyxSwitch[61][91];
extern Byte SyxPageTitle[181];
extern Byte SyxGlobal[181];

// Image and record buffers (indexes 0-200000 and 0-200).
constexpr Integer kBufferSize = 200001;
constexpr Integer kBufferSSize = 201;
extern Byte BufferIn[kBufferSize];
extern Byte BufferInS[kBufferSSize];
extern Byte BufferOut[kBufferSize];

// MIDI handles and port maps.
extern MidiPortLayer* MIDIPort;
extern MidiStreamPtr MIDIInput;
extern MidiStreamPtr MIDIOutput;
extern Integer IdMidiIn;
extern Integer IdMidiOut;
constexpr int kPortMapSize = 101;
extern Integer MidiInCnt[kPortMapSize];
extern Integer MidiOutCnt[kPortMapSize];

// Transfer state.
extern Integer TmrType;
// What TmrType holds: the transfer that runs.
constexpr Integer kNoTransfer = 0;
constexpr Integer kConnect = 1;
constexpr Integer kDumpAll = 2;
constexpr Integer kDumpArea = 3;
constexpr Integer kLoad = 4;
constexpr Integer kFirmwareUpdate = 5;
extern Integer MidiTxType;
extern Integer MidiTxAddress;
extern Integer MidiTxAddressEnd;
extern Integer MidiTxAddressLine;
extern Integer ReadingSysEx;
extern Integer SysExCnt0;
extern Integer SysExCnt1;
extern Integer SysExCnt2;
extern Integer SysExCnt3;
extern Integer SysExCnt4;
extern Integer ErrorCnt;
extern Integer MidiSpeed;

// State flags and the saved status text.
extern Integer ChkBitConnect;
extern Integer ChkBitData;
extern Integer ChkBitError;
extern QString Connect_Status;

// Selection state of the pages.
extern Integer PresetNumber;
extern Integer PresetPgNr;
extern Integer PresetMidiPage;
extern Integer PresetOrderBf[3][13];
extern Integer SwitchPgNr;
extern Integer SwitchSelectedSw;
extern Integer SwitchSelectedSwOld;

// The data areas and frame arrays as the byte layer sees them.
image::AreaSet dataAreas();
image::AreaSet frameArrays();

// Puts every global back to its start value (tests call it between cases), the registries of
// controls included: the layer that holds state of its own adds a step, run after the model's.
void reset();
void addResetStep(void (*step)());

} // namespace Module1

/*
 * Holds the shared state as global arrays and scalars. dataAreas and frameArrays hand out views
 * into those arrays, so writes through a row change the globals themselves. reset restores the
 * start values and then runs the steps registered through addResetStep.
 */
#include "core/module1.h"

#include <cstring>
#include <vector>

namespace Module1 {

Byte DataPreset[642][129];
Byte DataSong[481][65];
Byte DataSet[61][129];
Byte DataSwitch[61][65];
Byte DataPageTitle[129];
Byte DataGlobal[129];

// A frame is 45 bytes, so a row takes 4 * 45 + 1 = 181 bytes for a four-frame record and 2 * 45 +
// 1 = 91 for a two-frame one.
Byte SyxPreset[642][181];
Byte SyxSong[481][91];
Byte SyxSet[61][181];
Byte SyxSwitch[61][91];
Byte SyxPageTitle[181];
Byte SyxGlobal[181];

Byte BufferIn[kBufferSize];
Byte BufferInS[kBufferSSize];
Byte BufferOut[kBufferSize];

MidiPortLayer* MIDIPort = nullptr;
MidiStreamPtr MIDIInput;
MidiStreamPtr MIDIOutput;
Integer IdMidiIn = 0;
Integer IdMidiOut = 0;
Integer MidiInCnt[kPortMapSize];
Integer MidiOutCnt[kPortMapSize];

Integer TmrType = kNoTransfer;
Integer MidiTxType = 0;
Integer MidiTxAddress = 0;
Integer MidiTxAddressEnd = 0;
Integer MidiTxAddressLine = 0;
Integer ReadingSysEx = 0;
Integer SysExCnt0 = 0;
Integer SysExCnt1 = 0;
Integer SysExCnt2 = 0;
Integer SysExCnt3 = 0;
Integer SysExCnt4 = 0;
Integer ErrorCnt = 0;
Integer MidiSpeed = 0;

Integer ChkBitConnect = 0;
Integer ChkBitData = 0;
Integer ChkBitError = 0;
QString Connect_Status;

Integer PresetNumber = 0;
Integer PresetPgNr = 0;
Integer PresetMidiPage = 0;
Integer PresetOrderBf[3][13];
Integer SwitchPgNr = 0;
Integer SwitchSelectedSw = 0;
Integer SwitchSelectedSwOld = 100;

image::AreaSet dataAreas()
{
    // The entries follow the area type numbers, and each stride must equal the declared row width:
    // song row 2 starts at byte 2 * 65 = 130.
    return {{{&DataPreset[0][0], 129},
             {&DataSong[0][0], 65},
             {&DataSet[0][0], 129},
             {&DataSwitch[0][0], 65},
             {&DataPageTitle[0], 129},
             {&DataGlobal[0], 129}}};
}

image::AreaSet frameArrays()
{
    return {{{&SyxPreset[0][0], 181},
             {&SyxSong[0][0], 91},
             {&SyxSet[0][0], 181},
             {&SyxSwitch[0][0], 91},
             {&SyxPageTitle[0], 181},
             {&SyxGlobal[0], 181}}};
}

namespace {
std::vector<void (*)()>& resetSteps()
{
    // Built on the first call, so a static initializer in another source file can already register
    // a step.
    static std::vector<void (*)()> steps;
    return steps;
}
} // namespace

void addResetStep(void (*step)()) { resetSteps().push_back(step); }

// The reference keeps the array type, so sizeof covers the whole array: 642 * 129 = 82818 bytes
// for DataPreset.
template <typename T> static void zero(T& array) { std::memset(&array, 0, sizeof array); }

void reset()
{
    zero(DataPreset);
    zero(DataSong);
    zero(DataSet);
    zero(DataSwitch);
    zero(DataPageTitle);
    zero(DataGlobal);
    zero(SyxPreset);
    zero(SyxSong);
    zero(SyxSet);
    zero(SyxSwitch);
    zero(SyxPageTitle);
    zero(SyxGlobal);
    zero(BufferIn);
    zero(BufferInS);
    zero(BufferOut);

    // The streams are released while MIDIPort is still set; the port layer itself is only let go,
    // not deleted.
    MIDIInput.reset();
    MIDIOutput.reset();
    MIDIPort = nullptr;
    IdMidiIn = IdMidiOut = 0;
    zero(MidiInCnt);
    zero(MidiOutCnt);

    TmrType = MidiTxType = MidiTxAddress = MidiTxAddressEnd = MidiTxAddressLine = 0;
    ReadingSysEx = 0;
    SysExCnt0 = SysExCnt1 = SysExCnt2 = SysExCnt3 = SysExCnt4 = 0;
    ErrorCnt = 0;
    MidiSpeed = 0;

    ChkBitConnect = ChkBitData = ChkBitError = 0;
    Connect_Status.clear();

    PresetNumber = PresetPgNr = PresetMidiPage = 0;
    zero(PresetOrderBf);
    SwitchPgNr = SwitchSelectedSw = 0;
    SwitchSelectedSwOld = 100;

    // The steps run last, in the order they were added, and find the model already cleared.
    for (void (*step)() : resetSteps())
        step();
}

} // namespace Module1

/*
 * Checks that one call of Module1::reset puts the shared program state back to its start values.
 * The test lists globals in three tables, for plain arrays, single numbers and lists of controls
 * or pictures, moves each entry away from its start value, calls reset and walks the tables again.
 * The pointers, the streams and the status text are set and checked one by one. The tables are
 * kept by hand, so a new global is covered only once it is added here.
 */
#include <gtest/gtest.h>

#include <QString>
#include <algorithm>
#include <cstring>
#include <functional>
#include <string>
#include <vector>

#include "core/module1.h"
#include "link/midi_ports.h"
#include "widgets/registries.h"

namespace {

using namespace Module1;

// A stream that only has to exist, so reset has something to release.
class IdleStream : public MidiStream {
public:
    // These bodies are needed so that the class can be instantiated; the test itself opens, polls
    // and writes nothing.
    int OpenOutput(std::int64_t, int, int) override { return 0; }
    int OpenInput(std::int64_t, int) override { return 0; }
    void SetFilter(std::uint32_t) override {}
    int Poll() override { return 0; }
    int Read(MidiEvent&) override { return 0; }
    int WriteSysEx(std::int64_t, const std::uint8_t*) override { return 0; }
};

// A global array seen as raw memory, so that arrays of different element types fit into one table.
// It owns nothing and only points at the global.
struct Block {
    const char* name;
    void* start;
    std::size_t bytes;
};

// Takes the array by reference so that sizeof gives its full size; a C array passed by value would
// decay to a pointer, and only a few bytes would be filled and checked. The memory is overwritten
// with memset, so this must not be used for a container such as std::vector.
template <typename T> Block block(const char* name, T& array) { return {name, &array, sizeof array}; }

// Looks at single bytes, so one leftover element anywhere in the array is enough to fail, whatever
// its type.
bool allZero(const Block& b)
{
    const auto* p = static_cast<const unsigned char*>(b.start);
    return std::all_of(p, p + b.bytes, [](unsigned char v) { return v == 0; });
}

// start is the value expected after reset, and the changed value set beforehand is derived from it
// as well.
struct Value {
    const char* name;
    Integer* global;
    Integer start;
};

} // namespace

// Every global away from its start value, then one reset: each must be back at its start value.
TEST(Module1Reset, PutsEveryGlobalBackToItsStartValue)
{
    const Block arrays[] = {
        block("DataPreset", DataPreset),
        block("DataSong", DataSong),
        block("DataSet", DataSet),
        block("DataSwitch", DataSwitch),
        block("DataPageTitle", DataPageTitle),
        block("DataGlobal", DataGlobal),
        block("SyxPreset", SyxPreset),
        block("SyxSong", SyxSong),
        block("SyxSet", SyxSet),
        block("SyxSwitch", SyxSwitch),
        block("SyxPageTitle", SyxPageTitle),
        block("SyxGlobal", SyxGlobal),
        block("BufferIn", BufferIn),
        block("BufferInS", BufferInS),
        block("BufferOut", BufferOut),
        block("MidiInCnt", MidiInCnt),
        block("MidiOutCnt", MidiOutCnt),
        block("PresetOrderBf", PresetOrderBf),
    };
    // SwitchSelectedSwOld is the one entry here that does not start at 0. It holds the switch type
    // last configured, and 0 is itself a type, so it starts at 100.
    const Value values[] = {
        {"IdMidiIn", &IdMidiIn, 0},
        {"IdMidiOut", &IdMidiOut, 0},
        {"TmrType", &TmrType, 0},
        {"MidiTxType", &MidiTxType, 0},
        {"MidiTxAddress", &MidiTxAddress, 0},
        {"MidiTxAddressEnd", &MidiTxAddressEnd, 0},
        {"MidiTxAddressLine", &MidiTxAddressLine, 0},
        {"ReadingSysEx", &ReadingSysEx, 0},
        {"SysExCnt0", &SysExCnt0, 0},
        {"SysExCnt1", &SysExCnt1, 0},
        {"SysExCnt2", &SysExCnt2, 0},
        {"SysExCnt3", &SysExCnt3, 0},
        {"SysExCnt4", &SysExCnt4, 0},
        {"ErrorCnt", &ErrorCnt, 0},
        {"MidiSpeed", &MidiSpeed, 0},
        {"ChkBitConnect", &ChkBitConnect, 0},
        {"ChkBitData", &ChkBitData, 0},
        {"ChkBitError", &ChkBitError, 0},
        {"PresetNumber", &PresetNumber, 0},
        {"PresetPgNr", &PresetPgNr, 0},
        {"PresetMidiPage", &PresetMidiPage, 0},
        {"SwitchPgNr", &SwitchPgNr, 0},
        {"SwitchSelectedSw", &SwitchSelectedSw, 0},
        {"SwitchSelectedSwOld", &SwitchSelectedSwOld, 100},
    };
    // The registries hold pointers to controls and pictures; a stand-in element is enough here.
    struct Registry {
        const char* name;
        // The two functions hide the element type, since the lists hold pointers to different
        // classes and could not share a table otherwise.
        std::function<void()> fill;
        std::function<bool()> empty;
    };
    std::vector<Registry> registries;
    // The inner lambdas capture registry by reference and are called long after add has returned.
    // That works because the parameter refers to a global list; a parameter taken by value would
    // be gone by then. The three elements from resize are null, so reset can drop them but must
    // not use them.
    auto add = [&](const char* name, auto& registry) {
        registries.push_back({name, [&registry] { registry.resize(3); }, [&registry] { return registry.empty(); }});
    };
    add("SelectGlobal_CB", SelectGlobal_CB);
    add("SelectGlobal_LL", SelectGlobal_LL);
    add("SelectGlobal_LLL", SelectGlobal_LLL);
    add("SelectCopy_CB", SelectCopy_CB);
    add("SelectSwitch_OV", SelectSwitch_OV);
    add("SelectSwTitle_TF", SelectSwTitle_TF);
    add("SelectSwType_CB", SelectSwType_CB);
    add("SelectSwType_LL", SelectSwType_LL);
    add("SelectSwAudio1_CB", SelectSwAudio1_CB);
    add("SelectSwAudio2_CB", SelectSwAudio2_CB);
    add("SelectSwAudio1_LL", SelectSwAudio1_LL);
    add("SelectSwAudio2_LL", SelectSwAudio2_LL);
    add("SelectSwMidi_CB", SelectSwMidi_CB);
    add("SelectSwMidi1_LL", SelectSwMidi1_LL);
    add("SelectSwMidi2_LL", SelectSwMidi2_LL);
    add("SelectPreset_OV", SelectPreset_OV);
    add("SelectPsTitle_LL", SelectPsTitle_LL);
    add("SelectPsMidi_PB", SelectPsMidi_PB);
    add("SelectPsMidi_BR", SelectPsMidi_BR);
    add("SelectPsMidi1_LL", SelectPsMidi1_LL);
    add("SelectPsMidi2_LL", SelectPsMidi2_LL);
    add("SelectPsMidi_CB", SelectPsMidi_CB);
    add("SelectPsVol_CB", SelectPsVol_CB);
    add("SelectOrderBtn", SelectOrderBtn);
    add("SelectLpLo_CV", SelectLpLo_CV);
    add("SelectLpHi_CV", SelectLpHi_CV);
    add("SelectSgLo_CV", SelectSgLo_CV);
    add("SelectSgHi_CV", SelectSgHi_CV);
    add("SelectIn_CV", SelectIn_CV);
    add("SelectPssTitle_TF", SelectPssTitle_TF);
    add("SelectPssList_LB", SelectPssList_LB);
    add("SelectBpm_CB", SelectBpm_CB);
    add("SelectArea_CB", SelectArea_CB);
    add("SelectLpN_IMG", SelectLpN_IMG);
    add("SelectLpP_IMG", SelectLpP_IMG);
    add("SelectLpC_IMG", SelectLpC_IMG);
    add("SelectLpCP_IMG", SelectLpCP_IMG);
    add("SelectSg_IMG", SelectSg_IMG);
    add("SelectSgP_IMG", SelectSgP_IMG);
    add("SelectIN_IMG", SelectIN_IMG);

    // The fill byte is not zero, so an array that reset leaves out fails allZero.
    for (const Block& b : arrays)
        std::memset(b.start, 0x5A, b.bytes);
    // Adding 7 gives 7 for the numbers that start at 0 and 107 for SwitchSelectedSwOld, so none is
    // at its start value when reset is called.
    for (const Value& v : values)
        *v.global = v.start + 7;
    for (const Registry& r : registries)
        r.fill();
    // Its address gives MIDIPort and SelectPbar a value other than null. No object of those types
    // lives there, so reset may only clear the two pointers, not delete them or call through them.
    int stand_in = 0;
    MIDIPort = reinterpret_cast<MidiPortLayer*>(&stand_in);
    // Unlike the two borrowed pointers, these streams are real objects owned by the globals, and
    // reset has to release them.
    MIDIInput.reset(new IdleStream);
    MIDIOutput.reset(new IdleStream);
    SelectPbar = reinterpret_cast<QProgressBar*>(&stand_in);
    // The wording does not matter, only that the text is not empty before the reset.
    Connect_Status = QStringLiteral("S/N A120834  v2.05 is connected ...");

    // Found through the using directive for Module1.
    reset();

    // The name goes into the failure message because the failing line is the same for each array.
    for (const Block& b : arrays)
        EXPECT_TRUE(allZero(b)) << b.name;
    for (const Value& v : values)
        EXPECT_EQ(*v.global, v.start) << v.name;
    // The lists must lose their elements; three null entries left in place would still fail here.
    for (const Registry& r : registries)
        EXPECT_TRUE(r.empty()) << r.name;
    EXPECT_EQ(MIDIPort, nullptr);
    EXPECT_EQ(MIDIInput, nullptr);
    EXPECT_EQ(MIDIOutput, nullptr);
    EXPECT_EQ(SelectPbar, nullptr);
    EXPECT_TRUE(Connect_Status.isEmpty());
}

#pragma once
// The MIDI calls the editor makes, behind one small interface: PortMidi in the program,
// an in-process device table in the tests.
#include <cstddef>
#include <cstdint>
#include <memory>
#include <optional>
#include <string>

struct MidiDeviceInfo {
    std::string Name;
    bool HasInput = false;
    bool HasOutput = false;
};

// One input event: four consecutive bytes of the incoming stream, RawData0 first.
struct MidiEvent {
    std::uint8_t RawData[4] = {0, 0, 0, 0};
};

constexpr std::size_t kSysExBlockSize = 200;
constexpr std::uint32_t kFilterAllButSysEx = 0x7FFFFFFEu;

// A stream; releasing the object closes it.
class MidiStream {
public:
    virtual ~MidiStream() = default;
    // 0 when open.
    virtual int OpenOutput(std::int64_t deviceId, int bufferSize, int latency) = 0;
    virtual int OpenInput(std::int64_t deviceId, int bufferSize) = 0;
    virtual void SetFilter(std::uint32_t mask) = 0;
    // 1 while input is waiting, 0 when none, negative on error.
    virtual int Poll() = 0;
    // 1 when one event was read.
    virtual int Read(MidiEvent& event) = 0;
    // Sends block bytes from 0 through the first F7 of the 200-byte block; 0 when sent.
    // A block without F7 is refused and nothing is sent.
    virtual int WriteSysEx(std::int64_t timestamp, const std::uint8_t* block) = 0;
};

class MidiPortLayer {
public:
    virtual ~MidiPortLayer() = default;
    virtual void ReInitialize() = 0;
    virtual std::int64_t CountDevices() = 0;
    virtual std::optional<MidiDeviceInfo> DeviceInfo(std::int64_t deviceId) = 0;
    virtual std::unique_ptr<MidiStream> NewStream() = 0;
};

// The layer in use: PortMidi unless a test installed its own before the main window exists.
MidiPortLayer& midiPorts();
void installMidiPorts(std::unique_ptr<MidiPortLayer> layer);
std::unique_ptr<MidiPortLayer> makePortMidiLayer();

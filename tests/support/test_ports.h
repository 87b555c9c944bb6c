#pragma once
// The test port layer: a device table set by the test, and one input queue fed by whatever
// sits on the other side (a simulated device, or the test itself).
#include <cstdint>
#include <deque>
#include <functional>
#include <optional>
#include <vector>

#include "link/midi_ports.h"

class TestPortLayer : public MidiPortLayer {
public:
    using Bytes = std::vector<std::uint8_t>;

    std::vector<std::optional<MidiDeviceInfo>> devices;
    int reinitialized = 0;
    // Non-zero forces the next opens of that direction to fail with this result.
    int failOutput = 0;
    int failInput = 0;
    // Non-zero: Poll on the input stream reports this error.
    int pollError = 0;
    // At or above zero: once this many messages have been written, every write fails and sends nothing.
    long failWritesAfter = -1;

    // Every message written to an open output, up to and including its F7.
    std::vector<Bytes> written;
    // Called for every message written (the simulated device listens here).
    std::function<void(const Bytes&)> onWrite;

    // Pending input of the open input stream, as PortMidi events of four bytes.
    std::deque<MidiEvent> input;
    // Called at every Poll of an open input stream, before it looks at the input (late replies arrive here).
    std::function<void()> onPoll;
    // Polls that found no input: one ends every read loop, so this counts the receive ticks.
    long emptyPolls = 0;
    // Splits a SysEx message into events the way PortMidi delivers them (bytes after F7 zero).
    void queueMessage(const Bytes& message);
    void queueEvent(std::uint8_t b0, std::uint8_t b1, std::uint8_t b2, std::uint8_t b3);

    // Device table helpers.
    void setDevices(std::vector<std::optional<MidiDeviceInfo>> table) { devices = std::move(table); }
    static MidiDeviceInfo both(const char* name) { return {name, true, true}; }
    static MidiDeviceInfo inputOnly(const char* name) { return {name, true, false}; }
    static MidiDeviceInfo outputOnly(const char* name) { return {name, false, true}; }

    int openStreams() const { return openStreams_; }

    void ReInitialize() override { ++reinitialized; }
    std::int64_t CountDevices() override { return static_cast<std::int64_t>(devices.size()); }
    std::optional<MidiDeviceInfo> DeviceInfo(std::int64_t id) override;
    std::unique_ptr<MidiStream> NewStream() override;

private:
    friend class TestStream;
    int openStreams_ = 0;
};

// Installs a fresh test layer for the program and returns it (owned by the program).
TestPortLayer& installTestPorts();

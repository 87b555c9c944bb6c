#pragma once
// A stand-in for the PortMidi library under the editor's PortMidi layer: the same C functions,
// with a device table and a call log behind them that the test scripts and reads.
#include <portmidi.h>

#include <cstdint>
#include <deque>
#include <functional>
#include <memory>
#include <string>
#include <vector>

namespace standin {

using Bytes = std::vector<std::uint8_t>;

struct Device {
    std::string name;
    bool input = false;
    bool output = false;
};

struct Stream {
    int device = -1;
    bool input = false;
    bool open = true;
    std::int32_t filter = 0;
    int bufferSize = 0;
    std::int32_t latency = 0;
    std::deque<PmMessage> incoming;
    std::vector<Bytes> written;
};

struct Library {
    std::vector<Device> devices;
    bool timerStarted = false;
    bool initialized = false;
    // Every call that changes something, as "Pm_OpenInput 2", "Pm_SetFilter 2 7FFFFFFE", "Pm_Close 2".
    std::vector<std::string> calls;
    // Misuse the real library would not forgive: a call on a closed stream, an open of a device
    // that is open already or cannot go that way, a terminate with a stream open, a message
    // without its F7.
    std::vector<std::string> misuse;
    // Every stream ever opened, in order.
    std::vector<std::unique_ptr<Stream>> streams;
    // Called with every message written (a scripted device answers here).
    std::function<void(Stream&, const Bytes&)> onWrite;

    Stream* openStream(int device, bool input) const;
    void queue(int device, const Bytes& message);
    int callCount(const std::string& call) const;
};

// The library's state; reset() gives a fresh one with the timer stopped.
Library& library();
void reset();

} // namespace standin

/*
 * Implements the PortMidi and PortTime C functions on a Library object in memory, with no real
 * MIDI device involved. The stream functions pass the caller's pointer through live(), which finds
 * the open stream behind it or records a misuse. Input flows from Library::queue() into a stream's
 * incoming events, which Pm_Read drains; output is kept in the stream and handed to onWrite, which
 * may queue a reply at once. Misuse is noted, not fatal, so a test has to look at the list
 * afterwards.
 */
#include "pm_standin.h"

#include <porttime.h>

#include <algorithm>
#include <cstdio>

namespace standin {

namespace {
// Pm_WriteSysEx reads no further than this, so a buffer it is given must hold an F7 or be at least
// this long.
constexpr size_t kBlockBytes = 200;

// Hands out the owning pointer by reference so that reset() can replace the object. Being local,
// the static is built on first use, whatever the initialization order of other files.
std::unique_ptr<Library>& current()
{
    static std::unique_ptr<Library> lib = std::make_unique<Library>();
    return lib;
}

// Device info handed out by Pm_GetDeviceInfo, rebuilt from the table on every call.
std::vector<PmDeviceInfo> infos;

// The cast makes a negative value print as its 32-bit pattern: -1 gives "FFFFFFFF".
std::string hex(std::int32_t value)
{
    char text[16];
    std::snprintf(text, sizeof text, "%08X", static_cast<unsigned>(value));
    return text;
}

// The pointer is only compared until it matches, never dereferenced. Closed streams stay in the
// list, which is how a late call on one is told apart from a call on an unknown pointer.
Stream* live(PortMidiStream* stream, const char* call)
{
    Library& lib = library();
    for (auto& s : lib.streams)
        if (s.get() == stream) {
            if (!s->open)
                lib.misuse.push_back(std::string(call) + " on a closed stream");
            return s->open ? s.get() : nullptr;
        }
    lib.misuse.push_back(std::string(call) + " on an unknown stream");
    return nullptr;
}

PmError open(PortMidiStream** stream, PmDeviceID id, bool input, int bufferSize, std::int32_t latency)
{
    Library& lib = library();
    // Logged before the checks, so refused opens appear in the calls too.
    lib.calls.push_back(std::string(input ? "Pm_OpenInput " : "Pm_OpenOutput ") + std::to_string(id));
    // Recorded only; the open carries on.
    if (!lib.initialized)
        lib.misuse.push_back("open before Pm_Initialize");
    if (id < 0 || id >= static_cast<int>(lib.devices.size())) {
        lib.misuse.push_back("open of device " + std::to_string(id) + ", which does not exist");
        return pmInvalidDeviceId;
    }
    const Device& device = lib.devices[static_cast<size_t>(id)];
    if (!(input ? device.input : device.output)) {
        lib.misuse.push_back("open of device " + std::to_string(id) + " in a direction it lacks");
        return pmInvalidDeviceId;
    }
    // The match includes the direction, so one device may be open for input and for output at the
    // same time.
    if (lib.openStream(id, input)) {
        lib.misuse.push_back("open of device " + std::to_string(id) + ", which is open already");
        return pmInvalidDeviceId;
    }
    auto s = std::make_unique<Stream>();
    s->device = id;
    s->input = input;
    s->bufferSize = bufferSize;
    s->latency = latency;
    *stream = s.get();
    // The list owns the stream. Growing the vector moves the unique_ptrs but not the streams, so
    // the pointer given to the caller stays valid until reset().
    lib.streams.push_back(std::move(s));
    return pmNoError;
}
} // namespace

Library& library() { return *current(); }

// Destroys the old streams, log and onWrite with the old object, so references from library() and
// stream pointers taken earlier must not be used again.
void reset() { current() = std::make_unique<Library>(); }

Stream* Library::openStream(int device, bool input) const
{
    for (const auto& s : streams)
        if (s->open && s->device == device && s->input == input)
            return s.get();
    return nullptr;
}

// Drops the message when the device is not open for input. For example, F0 01 02 03 F7 becomes the
// two events 030201F0 and 000000F7.
void Library::queue(int device, const Bytes& message)
{
    Stream* s = openStream(device, true);
    if (!s)
        return;
    // Four bytes to an event, the first in the lowest byte, the bytes after the F7 zero.
    for (size_t i = 0; i < message.size(); i += 4) {
        std::uint32_t word = 0;
        for (size_t k = 0; k < 4 && i + k < message.size(); ++k)
            word |= static_cast<std::uint32_t>(message[i + k]) << (8 * k);
        s->incoming.push_back(static_cast<PmMessage>(word));
    }
}

// Compares the whole entry: "Pm_Close 2" is counted, "Pm_Close" alone matches nothing.
int Library::callCount(const std::string& call) const
{
    return static_cast<int>(std::count(calls.begin(), calls.end(), call));
}

} // namespace standin

using standin::library;

extern "C" {

// The callback is ignored, so no timer ticks ever come from here.
PtError Pt_Start(int, PtCallback*, void*)
{
    library().calls.push_back("Pt_Start");
    library().timerStarted = true;
    return ptNoError;
}

int Pt_Started() { return library().timerStarted ? 1 : 0; }

PmError Pm_Initialize(void)
{
    library().calls.push_back("Pm_Initialize");
    library().initialized = true;
    return pmNoError;
}

PmError Pm_Terminate(void)
{
    standin::Library& lib = library();
    lib.calls.push_back("Pm_Terminate");
    // Open streams are reported but stay open.
    for (const auto& s : lib.streams)
        if (s->open)
            lib.misuse.push_back("Pm_Terminate with device " + std::to_string(s->device) + " open");
    lib.initialized = false;
    return pmNoError;
}

int Pm_CountDevices(void) { return static_cast<int>(library().devices.size()); }

const PmDeviceInfo* Pm_GetDeviceInfo(PmDeviceID id)
{
    const standin::Library& lib = library();
    // Rebuilding invalidates the pointer returned by the previous call. The names point into the
    // device table, so changing the table does the same.
    standin::infos.clear();
    for (const standin::Device& d : lib.devices)
        standin::infos.push_back(PmDeviceInfo{1, "stand-in", d.name.c_str(), d.input ? 1 : 0, d.output ? 1 : 0, 0});
    if (id < 0 || id >= static_cast<int>(standin::infos.size()))
        return nullptr;
    return &standin::infos[static_cast<size_t>(id)];
}

PmError Pm_OpenInput(PortMidiStream** stream, PmDeviceID inputDevice, void*, int32_t bufferSize, PmTimeProcPtr, void*)
{
    return standin::open(stream, inputDevice, true, bufferSize, 0);
}

PmError Pm_OpenOutput(PortMidiStream** stream, PmDeviceID outputDevice, void*, int32_t bufferSize, PmTimeProcPtr, void*,
                      int32_t latency)
{
    return standin::open(stream, outputDevice, false, bufferSize, latency);
}

PmError Pm_SetFilter(PortMidiStream* stream, int32_t filters)
{
    standin::Stream* s = standin::live(stream, "Pm_SetFilter");
    if (!s)
        return pmBadPtr;
    library().calls.push_back("Pm_SetFilter " + std::to_string(s->device) + " " + standin::hex(filters));
    // Stored for tests to read; it does not filter what Pm_Read delivers.
    s->filter = filters;
    return pmNoError;
}

PmError Pm_Poll(PortMidiStream* stream)
{
    standin::Stream* s = standin::live(stream, "Pm_Poll");
    if (!s || !s->input)
        return pmBadPtr;
    return s->incoming.empty() ? pmNoData : pmGotData;
}

int Pm_Read(PortMidiStream* stream, PmEvent* buffer, int32_t length)
{
    standin::Stream* s = standin::live(stream, "Pm_Read");
    if (!s || !s->input)
        return pmBadPtr;
    int n = 0;
    // Events beyond length stay queued: with 12 waiting and a length of 5, successive calls return
    // 5, 5, 2 and then 0.
    for (; n < length && !s->incoming.empty(); ++n) {
        buffer[n].message = s->incoming.front();
        buffer[n].timestamp = 0;
        s->incoming.pop_front();
    }
    return n;
}

PmError Pm_WriteSysEx(PortMidiStream* stream, PmTimestamp, unsigned char* msg)
{
    standin::Stream* s = standin::live(stream, "Pm_WriteSysEx");
    if (!s || s->input)
        return pmBadPtr;
    standin::Library& lib = library();
    lib.calls.push_back("Pm_WriteSysEx " + std::to_string(s->device));
    // The library reads up to the F7, however far it is; the layer hands over a block of 200 bytes,
    // so the stand-in looks no further.
    standin::Bytes message;
    for (size_t i = 0; i < standin::kBlockBytes; ++i) {
        message.push_back(msg[i]);
        if (msg[i] == 0xF7)
            break;
    }
    // The loop has run at least once, so back() has a byte to look at.
    if (message.back() != 0xF7) {
        lib.misuse.push_back("Pm_WriteSysEx of a message without F7");
        return pmBadData;
    }
    // Stored before onWrite runs, so the callback already finds the message in written.
    s->written.push_back(message);
    if (lib.onWrite)
        lib.onWrite(*s, message);
    return pmNoError;
}

PmError Pm_Close(PortMidiStream* stream)
{
    standin::Stream* s = standin::live(stream, "Pm_Close");
    if (!s)
        return pmBadPtr;
    library().calls.push_back("Pm_Close " + std::to_string(s->device));
    // Only marked closed, so its written messages remain readable and a second close is recorded
    // as misuse.
    s->open = false;
    return pmNoError;
}

} // extern "C"

// The port layer over PortMidi.
#include <portmidi.h>
#include <porttime.h>

#include <algorithm>
#include <cstring>
#include <set>

#include "link/midi_ports.h"

namespace {

class StreamImpl;

// Owns the PortMidi session and keeps a register of the open streams, so that it can close them
// before the session ends. It does not own the stream objects; NewStream hands those to the
// caller.
class PortMidiLayer : public MidiPortLayer {
public:
    PortMidiLayer() { start(); }
    ~PortMidiLayer() override;

    void ReInitialize() override;
    std::int64_t CountDevices() override { return Pm_CountDevices(); }
    std::optional<MidiDeviceInfo> DeviceInfo(std::int64_t id) override;
    std::unique_ptr<MidiStream> NewStream() override;

    // A device id is opened only when it exists now and can go that way.
    bool canOpen(std::int64_t id, bool input)
    {
        // The range is tested against the current count, before the id is narrowed to PmDeviceID.
        if (id < 0 || id >= Pm_CountDevices())
            return false;
        const PmDeviceInfo* info = Pm_GetDeviceInfo(static_cast<PmDeviceID>(id));
        return info && (input ? info->input : info->output);
    }
    void opened(StreamImpl* s) { streams_.insert(s); }
    void closed(StreamImpl* s) { streams_.erase(s); }

private:
    void start()
    {
        // The timer is started only if none is running. PortMidi takes its time from PortTime
        // here, since the streams are opened without a time function of their own.
        if (!Pt_Started())
            Pt_Start(1, nullptr, nullptr);
        Pm_Initialize();
    }
    // Holds open streams only: finishOpen adds one after a successful open, close() takes it out.
    std::set<StreamImpl*> streams_;
};

// One input or output stream. A null stream_ means closed, and the calls then return an error or
// do nothing, which is also the state after the layer has closed the stream from its side.
class StreamImpl : public MidiStream {
public:
    explicit StreamImpl(PortMidiLayer& layer) : layer_(layer) {}
    ~StreamImpl() override { close(); }

    int OpenOutput(std::int64_t id, int bufferSize, int latency) override
    {
        // Reopening first releases the earlier stream, so stream_ is not overwritten while still
        // open. The old stream stays closed even if the new id is refused.
        close();
        if (!layer_.canOpen(id, false))
            return pmInvalidDeviceId;
        const PmError err =
            Pm_OpenOutput(&stream_, static_cast<PmDeviceID>(id), nullptr, bufferSize, nullptr, nullptr, latency);
        return finishOpen(err);
    }

    int OpenInput(std::int64_t id, int bufferSize) override
    {
        close();
        if (!layer_.canOpen(id, true))
            return pmInvalidDeviceId;
        const PmError err = Pm_OpenInput(&stream_, static_cast<PmDeviceID>(id), nullptr, bufferSize, nullptr, nullptr);
        return finishOpen(err);
    }

    void SetFilter(std::uint32_t mask) override
    {
        if (stream_)
            Pm_SetFilter(stream_, static_cast<std::int32_t>(mask));
    }

    int Poll() override { return stream_ ? Pm_Poll(stream_) : pmBadPtr; }

    int Read(MidiEvent& event) override
    {
        if (!stream_)
            return pmBadPtr;
        PmEvent raw{};
        const int n = Pm_Read(stream_, &raw, 1);
        if (n == 1) {
            // Unpacked from the low byte up, through an unsigned value: 0x5E2B00F0 becomes F0 00
            // 2B 5E. The event is left unchanged unless one was read.
            const auto message = static_cast<std::uint32_t>(raw.message);
            for (int i = 0; i < 4; ++i)
                event.RawData[i] = static_cast<std::uint8_t>((message >> (8 * i)) & 0xFF);
        }
        return n;
    }

    int WriteSysEx(std::int64_t timestamp, const std::uint8_t* block) override
    {
        if (!stream_)
            return pmBadPtr;
        const std::uint8_t* end = block + kSysExBlockSize;
        // Without an F7 in the block, PortMidi would read on past its end.
        if (std::find(block, end, std::uint8_t{0xF7}) == end)
            return pmBadData;
        // PortMidi reads the message up to its F7 and takes a non-const pointer.
        std::uint8_t copy[kSysExBlockSize];
        std::memcpy(copy, block, kSysExBlockSize);
        return Pm_WriteSysEx(stream_, static_cast<PmTimestamp>(timestamp), copy);
    }

    // Closed by the layer before it re-initialises PortMidi.
    void close()
    {
        // Makes a second close harmless. A stream deleted after its layer also ends here, without
        // touching layer_, because the layer's destructor has already closed it.
        if (stream_) {
            Pm_Close(stream_);
            stream_ = nullptr;
            layer_.closed(this);
        }
    }

private:
    int finishOpen(PmError err)
    {
        if (err != pmNoError) {
            // Reset on failure so that later calls see a closed stream and close() does not pass a
            // bad pointer on.
            stream_ = nullptr;
            return err;
        }
        layer_.opened(this);
        return 0;
    }

    PortMidiLayer& layer_;
    PortMidiStream* stream_ = nullptr;
};

PortMidiLayer::~PortMidiLayer()
{
    // Loops over a copy, because close() erases the stream from streams_ and would invalidate the
    // loop's iterator.
    const auto open = streams_;
    for (StreamImpl* s : open)
        s->close();
    Pm_Terminate();
}

// Streams closed here are not reopened. Their objects stay valid, but the holder must open them
// again, with ids taken from a new device listing.
void PortMidiLayer::ReInitialize()
{
    const auto open = streams_;
    for (StreamImpl* s : open)
        s->close();
    Pm_Terminate();
    Pm_Initialize();
}

std::optional<MidiDeviceInfo> PortMidiLayer::DeviceInfo(std::int64_t id)
{
    if (id < 0 || id >= Pm_CountDevices())
        return std::nullopt;
    const PmDeviceInfo* info = Pm_GetDeviceInfo(static_cast<PmDeviceID>(id));
    if (!info)
        return std::nullopt;
    // The name is copied into a string, so the result does not depend on PortMidi's own table, and
    // a null name becomes an empty one.
    return MidiDeviceInfo{info->name ? info->name : "", info->input != 0, info->output != 0};
}

std::unique_ptr<MidiStream> PortMidiLayer::NewStream() { return std::make_unique<StreamImpl>(*this); }

} // namespace

std::unique_ptr<MidiPortLayer> makePortMidiLayer() { return std::make_unique<PortMidiLayer>(); }

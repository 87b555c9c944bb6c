/*
 * Stands in for the MIDI ports with plain memory: a stream reads events from the layer's input
 * queue and logs what is written to it. The streams share one TestPortLayer, which also holds the
 * hooks, the forced errors and the counters. A reader calls Poll and then Read, and the poll hook
 * gets its chance to supply input just before the queue is looked at.
 */
#include "support/test_ports.h"

#include <algorithm>

// One stream works in one direction at a time and refuses calls for the other. It keeps a
// reference to the layer, which must outlive it.
class TestStream : public MidiStream {
public:
    explicit TestStream(TestPortLayer& layer) : layer_(layer) {}
    ~TestStream() override { close(); }

    int OpenOutput(std::int64_t id, int, int) override { return open(id, false); }
    int OpenInput(std::int64_t id, int) override { return open(id, true); }
    void SetFilter(std::uint32_t mask) override { filter_ = mask; }

    int Poll() override
    {
        if (!open_ || !input_)
            return -1;
        // Runs before the queue is tested, so events added by the hook are seen by this same poll.
        if (layer_.onPoll)
            layer_.onPoll();
        if (layer_.pollError)
            return layer_.pollError;
        if (layer_.input.empty()) {
            // Serves as the receive clock: a poll that finds input or returns an error does not
            // advance it.
            ++layer_.emptyPolls;
            return 0;
        }
        return 1;
    }

    int Read(MidiEvent& event) override
    {
        if (!open_ || !input_ || layer_.input.empty())
            return 0;
        event = layer_.input.front();
        layer_.input.pop_front();
        return 1;
    }

    int WriteSysEx(std::int64_t, const std::uint8_t* block) override
    {
        if (!open_ || input_)
            return -1;
        // The whole block is searched, so it must span kSysExBlockSize bytes. The message ends at
        // the first F7, and a block without one is refused.
        const std::uint8_t* end = block + kSysExBlockSize;
        const std::uint8_t* f7 = std::find(block, end, std::uint8_t{0xF7});
        if (f7 == end)
            return -1;
        // A limit of 3 lets three writes through and fails the fourth; a negative one is off.
        // Failed writes are not logged.
        if (layer_.failWritesAfter >= 0 && static_cast<long>(layer_.written.size()) >= layer_.failWritesAfter)
            return -1;
        TestPortLayer::Bytes message(block, f7 + 1);
        // Logged before the hook runs, so the hook already finds the message in written.
        layer_.written.push_back(message);
        if (layer_.onWrite)
            layer_.onWrite(message);
        return 0;
    }

private:
    int open(std::int64_t id, bool input)
    {
        // Closing first keeps the open count right on a reopen; a failed open leaves the stream
        // closed.
        close();
        const int forced = input ? layer_.failInput : layer_.failOutput;
        if (forced)
            return forced;
        if (id < 0 || id >= layer_.CountDevices())
            return -1;
        const auto& info = layer_.devices[static_cast<size_t>(id)];
        // An empty device slot fails like a missing direction.
        if (!info || !(input ? info->HasInput : info->HasOutput))
            return -1;
        open_ = true;
        input_ = input;
        ++layer_.openStreams_;
        return 0;
    }

    void close()
    {
        // The check makes a second close harmless to the count, as when the destructor follows
        // one.
        if (open_) {
            open_ = false;
            --layer_.openStreams_;
        }
    }

    TestPortLayer& layer_;
    bool open_ = false;
    bool input_ = false;
    std::uint32_t filter_ = 0;
};

std::optional<MidiDeviceInfo> TestPortLayer::DeviceInfo(std::int64_t id)
{
    // Tested before the cast, which would turn a negative id into a huge index.
    if (id < 0 || id >= CountDevices())
        return std::nullopt;
    return devices[static_cast<size_t>(id)];
}

std::unique_ptr<MidiStream> TestPortLayer::NewStream() { return std::make_unique<TestStream>(*this); }

void TestPortLayer::queueEvent(std::uint8_t b0, std::uint8_t b1, std::uint8_t b2, std::uint8_t b3)
{
    MidiEvent event;
    event.RawData[0] = b0;
    event.RawData[1] = b1;
    event.RawData[2] = b2;
    event.RawData[3] = b3;
    input.push_back(event);
}

void TestPortLayer::queueMessage(const Bytes& message)
{
    // The last event is padded with zeros: six bytes give two events, the second ending in two
    // zeros.
    for (size_t i = 0; i < message.size(); i += 4) {
        std::uint8_t b[4] = {0, 0, 0, 0};
        for (size_t k = 0; k < 4 && i + k < message.size(); ++k)
            b[k] = message[i + k];
        queueEvent(b[0], b[1], b[2], b[3]);
    }
}

TestPortLayer& installTestPorts()
{
    auto layer = std::make_unique<TestPortLayer>();
    // Taken before the move, which passes on ownership but leaves the object in place.
    TestPortLayer& ref = *layer;
    installMidiPorts(std::move(layer));
    return ref;
}

/*
 * Plays the MIDI device from inside the test ports' two hooks. A message the editor writes is
 * decoded in onWrite, which reads or changes the image and hands the reply to answer; there it is
 * counted, altered by a planned fault and queued by schedule as a chunk. Each poll of the input
 * then moves the chunks that are due into the ports' input queue. Time is counted in empty polls,
 * or in seconds of wire traffic when wireSpeed is set, and chunks carry stamps for both.
 */
#include "support/sim_device.h"

#include <algorithm>
#include <chrono>
#include <cstring>
#include <string>

#include "core/areas.h"
#include "core/module1.h"
#include "image/data_image.h"
#include "image/factory_defaults.h"

namespace {

using Bytes = SimDevice::Bytes;

double now() { return std::chrono::duration<double>(std::chrono::steady_clock::now().time_since_epoch()).count(); }

// The length is compared first, so a message shorter than head is refused without reading past its
// end.
bool startsWith(const Bytes& m, std::initializer_list<std::uint8_t> head)
{
    return m.size() >= head.size() && std::equal(head.begin(), head.end(), m.begin());
}

MidiEvent event(std::uint8_t b0, std::uint8_t b1, std::uint8_t b2, std::uint8_t b3)
{
    MidiEvent e;
    e.RawData[0] = b0;
    e.RawData[1] = b1;
    e.RawData[2] = b2;
    e.RawData[3] = b3;
    return e;
}

// Four bytes per event as PortMidi delivers SysEx, the bytes after the F7 zero.
void appendEvents(const Bytes& message, std::vector<MidiEvent>& out, std::vector<int>* bytes = nullptr)
{
    // A 14-byte identity reply becomes four events with byte counts 4, 4, 4 and 2. The counts
    // leave out the zero padding, so wire time is charged for real bytes only.
    for (size_t i = 0; i < message.size(); i += 4) {
        std::uint8_t b[4] = {0, 0, 0, 0};
        const size_t n = std::min<size_t>(4, message.size() - i);
        for (size_t k = 0; k < n; ++k)
            b[k] = message[i + k];
        out.push_back(event(b[0], b[1], b[2], b[3]));
        if (bytes)
            bytes->push_back(static_cast<int>(n));
    }
}

// Wire bytes of an event put between messages: a channel or real-time message by its status,
// anything else four data bytes.
int wireBytesOf(const MidiEvent& e)
{
    const std::uint8_t status = e.RawData[0];
    if (status >= 0xF8)
        return 1;
    if (status >= 0xC0 && status <= 0xDF)
        return 2;
    // C0 to DF are already handled, so this takes 80 to BF and E0 to EF; F0 to F7 and plain data
    // bytes fall through to four.
    if (status >= 0x80 && status < 0xF0)
        return 3;
    return 4;
}

// Right-aligns text in a 12-byte field filled with blanks: "S 007" starts at byte 7. The text must
// not exceed 12 characters, or the copy would begin before the field.
void writeTitle(std::uint8_t* title, const std::string& text)
{
    std::memset(title, ' ', 12);
    std::memcpy(title + 12 - text.size(), text.data(), text.size());
}

std::string numbered(char tag, int n)
{
    std::string digits = std::to_string(n);
    // Pads to three digits, 7 to 007. The min keeps the unsigned subtraction from wrapping when
    // there are more than three.
    digits.insert(0, 3 - std::min<size_t>(3, digits.size()), '0');
    return std::string(1, tag) + " " + digits;
}

} // namespace

// The hooks capture this, so the device must stay at one address and the port layer must outlive
// it.
SimDevice::SimDevice(TestPortLayer& ports) : image(markedImage('S')), ports_(ports), start_(now())
{
    ports_.onWrite = [this](const Bytes& m) { onWrite(m); };
    ports_.onPoll = [this] { deliverDue(); };
}

// Detaches the hooks, since a later write or poll would otherwise call into a destroyed object.
SimDevice::~SimDevice()
{
    ports_.onWrite = nullptr;
    ports_.onPoll = nullptr;
}

// Plans the fault for count requests in a row: request 3 with count 2 hits replies 3 and 4. A
// later call for the same number replaces the earlier one.
void SimDevice::faultAt(int request, Fault fault, int count)
{
    for (int i = 0; i < count; ++i)
        faults_[request + i] = fault;
}

// Frees the held chunks and restamps them for both clocks, so the time spent on hold does not
// count and any delay they had is dropped. Nothing is delivered here; the next poll does that.
void SimDevice::release()
{
    hold = false;
    for (Chunk& chunk : pending_)
        if (chunk.held) {
            chunk.held = false;
            chunk.releaseAt = ports_.emptyPolls;
            chunk.startAt = time();
        }
}

void SimDevice::queueLeftovers()
{
    ports_.queueEvent(0x11, 0x22, 0x33, 0x44);
    Bytes old = identityReply();
    // Another serial letter and version 1.0 let a test tell this stale reply from one with the
    // device's default values.
    old[6] = 'Z';
    old[10] = 1;
    old[11] = 0;
    ports_.queueMessage(old);
    // The start of an identity reply with no F7, so a reader that keeps it would join it to the
    // next real reply.
    ports_.queueEvent(0xF0, 0x00, 0x2B, 0x5E);
    ports_.queueEvent(0x02, 0x08, 0x5A, 0x01);
}

Bytes SimDevice::identityReply() const
{
    return {0xF0,          0x00, 0x2B,          0x5E,         0x02,         0x08, serialLetter,
            serialDigits1, 0x08, serialDigits2, versionMajor, versionMinor, 0x00, 0xF7};
}

// Copies the frames out, so later changes to the image do not reach replies already queued. Type
// and record are not checked here and must be in range.
std::vector<Bytes> SimDevice::recordFrames(int type, int record) const
{
    const image::AreaInfo& area = image::kAreas[static_cast<size_t>(type)];
    std::vector<Bytes> frames;
    const auto* first = image.data() + area.firstByte + record * area.frameBytes();
    for (int f = 0; f < area.framesPerRecord; ++f)
        frames.emplace_back(first + f * image::kFrameBytes, first + (f + 1) * image::kFrameBytes);
    return frames;
}

double SimDevice::time() const { return clock ? clock() : now() - start_; }

// MidiSpeed is in milliseconds and held to 10 to 30: 20 gives 0.02 s, and 5 counts as 10.
double SimDevice::tickSeconds() const
{
    return static_cast<double>(std::clamp<Module1::Integer>(Module1::MidiSpeed, 10, 30)) / 1000.0;
}

void SimDevice::onWrite(const Bytes& m)
{
    received.push_back(m);
    // Real time, even when the test supplies its own clock.
    receivedAt.push_back(now() - start_);
    if (wireSpeed) {
        // The device sees a message once its last byte is through the editor's output.
        outFree_ = std::max(outFree_, time()) + static_cast<double>(m.size()) / kWireBytesPerSecond;
        requestArrived_ = outFree_;
    }
    // Tested before the other forms, so in this mode even an identity request counts as firmware.
    if (bootloader) {
        firmware.push_back(m);
        answer({{0xF0, 0x00, 0xF7}});
        return;
    }
    if (m == Bytes{0xF0, 0x00, 0x2B, 0x5E, 0x01, 0xF7}) {
        answer({identityReply()});
        return;
    }
    // Gets no reply and so does not use up a request number, which would shift the planned faults.
    if (m == Bytes{0xF0, 0x00, 0x2B, 0x5E, 0x05, 0xF7}) {
        ++dumpEnds_;
        return;
    }
    if (m.size() == 11 && startsWith(m, {0xF0, 0x00, 0x2B, 0x5E, 0x00, 0x08, 0x7E})) {
        const int type = m[7];
        // The record number comes as two seven-bit halves: 3 and 95 give 479.
        const int record = m[8] * 128 + m[9];
        if (type < image::kAreaCount && record < image::kAreas[type].records)
            answer(recordFrames(type, record));
        else
            answer({});
        // An empty reply sends nothing, yet the request is still counted.
        return;
    }
    if (m.size() == image::kFrameBytes && startsWith(m, {0xF0, 0x00, 0x2B, 0x5E, 0x00, 0x08, 0x7F})) {
        const int type = m[7];
        const int record = m[8] * 128 + m[9];
        const int counter = m[10];
        if (type >= image::kAreaCount)
            return;
        const image::AreaInfo& area = image::kAreas[type];
        if (record >= area.records || counter >= area.framesPerRecord)
            return;
        // The frame is stored whole, checksum included, at the place its counter names. Only the
        // last counter of a record calls for an acknowledge, so the earlier frames are no
        // requests.
        std::copy(m.begin(), m.end(),
                  image.begin() + area.firstByte + record * area.frameBytes() + counter * image::kFrameBytes);
        if (counter == area.framesPerRecord - 1)
            answer({{0xF0, 0x00, 0x2B, 0x5E, 0x04, 0xF7}});
    }
}

void SimDevice::answer(std::vector<Bytes> reply)
{
    // Counted before the silent check, so request numbers keep step with what the editor sent.
    const int request = requests_++;
    if (silent)
        return;
    if (reshape)
        reshape(request, reply);
    const auto found = faults_.find(request);
    // The empty check also guards the switch, which takes the front of the reply.
    if (found == faults_.end() || reply.empty()) {
        schedule(reply, 0, false);
        return;
    }
    Bytes& first = reply.front();
    // Cases that break share the schedule call at the end; those that return have queued their own
    // chunks or want none.
    switch (found->second) {
    case Fault::Silence:
        return;
    case Fault::WrongChecksum:
        if (first.size() == image::kFrameBytes)
            first[43] = static_cast<std::uint8_t>((first[43] + 1) & 0x7F);
        break;
    case Fault::DropFrame:
        // With a single message the reply becomes empty, which amounts to silence.
        reply.erase(reply.begin() + (reply.size() > 1 ? 1 : 0));
        break;
    case Fault::RepeatFrame:
        // Frames 0, 1, 2 become 0, 1, 1, 2; a lone message is doubled.
        reply.insert(reply.begin() + 1, reply[reply.size() > 1 ? 1 : 0]);
        break;
    case Fault::SwapFrames:
        if (reply.size() > 1)
            std::swap(reply[0], reply[1]);
        break;
    case Fault::SurplusFrame:
        schedule(reply, 0, false);
        schedule({reply.back()}, 1, false);
        return;
    case Fault::WrongHeader:
        first[1] = 0x01;
        break;
    case Fault::WrongCounter:
        if (first.size() == image::kFrameBytes)
            first[10] = 3;
        break;
    case Fault::WrongAck:
        // The length tells the replies apart: 3 bytes for the firmware answer, 14 for the
        // identity.
        if (first.size() == 3)
            first[1] = 0x01;
        else if (first.size() == 14)
            first[5] = 0x09;
        else
            first[4] = 0x03;
        break;
    // All messages are flattened first, so just the final event of the whole reply is held back. A
    // three-byte answer is one event and leaves the head empty, which delivery simply drops.
    case Fault::SplitReply: {
        std::vector<MidiEvent> events;
        std::vector<int> bytes;
        for (const Bytes& m : reply)
            appendEvents(m, events, &bytes);
        Chunk head;
        head.events.assign(events.begin(), events.end() - 1);
        head.bytes.assign(bytes.begin(), bytes.end() - 1);
        head.releaseAt = ports_.emptyPolls;
        head.held = hold;
        head.startAt = requestArrived_;
        Chunk tail;
        tail.events.push_back(events.back());
        tail.bytes.push_back(bytes.back());
        tail.releaseAt = ports_.emptyPolls + 1;
        tail.held = hold;
        tail.startAt = requestArrived_ + tickSeconds();
        pending_.push_back(std::move(head));
        pending_.push_back(std::move(tail));
        return;
    }
    case Fault::DoubleAck: {
        // A copy is needed because a vector may not insert a range of itself.
        const std::vector<Bytes> once = reply;
        reply.insert(reply.end(), once.begin(), once.end());
        break;
    }
    case Fault::NoiseBurst: {
        Bytes burst(300, 0x11);
        burst.front() = 0xF0;
        burst.back() = 0xF7;
        reply.insert(reply.begin(), burst);
        break;
    }
    case Fault::StrayBytes:
        schedule(reply, 0, false, {event(0x11, 0x22, 0x33, 0x44), event(0x7F, 0x00, 0x7F, 0x00)});
        return;
    case Fault::ChannelAndRealtime:
        schedule(
            reply, 0, false,
            {event(0x90, 0x40, 0x7F, 0x00), event(0xB0, 0x07, 0x64, 0x00), event(0xF8, 0, 0, 0), event(0xFE, 0, 0, 0)});
        return;
    case Fault::Late:
        schedule(reply, lateTicks, false);
        return;
    }
    schedule(reply, 0, false);
}

// Packs the messages into one chunk, with the between events before each message and after the
// last. The delay is in receive ticks: 20 ticks at a MidiSpeed of 20 start the reply 0.4 s after
// the request at wire speed.
void SimDevice::schedule(const std::vector<Bytes>& messages, long delay, bool held, std::vector<MidiEvent> between)
{
    Chunk chunk;
    chunk.releaseAt = ports_.emptyPolls + delay;
    chunk.held = held || hold;
    chunk.startAt = requestArrived_ + static_cast<double>(delay) * tickSeconds();
    auto addBetween = [&] {
        chunk.events.insert(chunk.events.end(), between.begin(), between.end());
        for (const MidiEvent& e : between)
            chunk.bytes.push_back(wireBytesOf(e));
    };
    for (const Bytes& m : messages) {
        addBetween();
        appendEvents(m, chunk.events, &chunk.bytes);
    }
    addBetween();
    // Skips empty replies, such as one whose only message was dropped.
    if (!chunk.events.empty())
        pending_.push_back(std::move(chunk));
}

// Replies arrive in order: a chunk waits for the ones before it.
void SimDevice::deliverDue()
{
    if (wireSpeed) {
        deliverAtWireSpeed();
        return;
    }
    // Stops at the first chunk that is held or not yet due, even if later ones are ready.
    while (!pending_.empty() && !pending_.front().held && pending_.front().releaseAt <= ports_.emptyPolls) {
        for (const MidiEvent& e : pending_.front().events)
            ports_.input.push_back(e);
        pending_.pop_front();
    }
}

// An event arrives once its last byte is through; a chunk goes on the wire when the one before
// it is through, and not before its own start.
void SimDevice::deliverAtWireSpeed()
{
    const double t = time();
    while (!pending_.empty() && !pending_.front().held) {
        Chunk& chunk = pending_.front();
        // Fixed once, when the chunk reaches the front, and kept over later polls; -1 means not
        // started.
        if (chunk.wireStart < 0)
            chunk.wireStart = std::max(chunk.startAt, inFree_);
        while (chunk.delivered < chunk.events.size()) {
            const double bytes = chunk.sent + chunk.bytes[chunk.delivered];
            // Events of a 14-byte reply arrive 4, 8, 12 and 14 byte times after the start.
            // Returning midway keeps delivered and sent, so the next poll resumes there.
            if (chunk.wireStart + bytes / kWireBytesPerSecond > t)
                return;
            ports_.input.push_back(chunk.events[chunk.delivered]);
            chunk.sent = bytes;
            ++chunk.delivered;
        }
        // Taken from the computed end rather than the poll time, so slow polling adds no gap
        // between chunks.
        inFree_ = chunk.wireStart + chunk.sent / kWireBytesPerSecond;
        pending_.pop_front();
    }
}

Bytes SimDevice::markedImage(char tag)
{
    using image::Byte;
    std::vector<Byte> presets(642 * 129), songs(481 * 65), sets(61 * 129), switches(61 * 65), pageTitles(129),
        global(129);
    std::vector<Byte> fPresets(642 * 181), fSongs(481 * 91), fSets(61 * 181), fSwitches(61 * 91), fPageTitles(181),
        fGlobal(181);
    // Each entry pairs a buffer with its row width, which must match the second factor of the
    // vector: 642 * 129 goes with 129.
    const image::AreaSet data = {{{presets.data(), 129},
                                  {songs.data(), 65},
                                  {sets.data(), 129},
                                  {switches.data(), 65},
                                  {pageTitles.data(), 129},
                                  {global.data(), 129}}};
    const image::AreaSet frames = {{{fPresets.data(), 181},
                                    {fSongs.data(), 91},
                                    {fSets.data(), 181},
                                    {fSwitches.data(), 91},
                                    {fPageTitles.data(), 181},
                                    {fGlobal.data(), 181}}};
    // Must come before the titles, which overwrite part of the defaults.
    image::loadFactoryDefaults(data);
    for (int r = 0; r < 641; ++r)
        writeTitle(data[0].row(r) + 112, numbered(tag, r + 1));
    for (int r = 0; r < 480; ++r)
        writeTitle(data[1].row(r) + 48, numbered(tag, r + 1));
    for (int r = 0; r < 60; ++r) {
        writeTitle(data[2].row(r) + 112, numbered(tag, r + 1));
        writeTitle(data[3].row(r) + 48, numbered(tag, r + 1));
    }
    for (int page = 0; page < 6; ++page)
        writeTitle(data[4].row(0) + 16 * page, numbered(tag, page + 1));
    // Program-change numbering, 0 or 1: enough to tell two global records apart.
    data[5].row(0)[0] = static_cast<Byte>(tag & 1);
    Bytes out(image::kImageBytes);
    // Encoding comes last so that the frames carry the new titles; it writes through a pointer, so
    // out already has its full size.
    image::encodeImage(data, frames, out.data());
    return out;
}

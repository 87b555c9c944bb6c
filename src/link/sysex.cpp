/*
 * Builds the outgoing messages, recognises the replies, assembles incoming events into messages
 * and cuts a firmware file into its messages. Outgoing messages sit in zero-filled blocks whose
 * real length wireLength finds from the closing F7. Incoming bytes pass through assembleEvent into
 * two buffers, and recordCheck then tests a received record with the same frameFault as the image
 * check. The functions hold no state of their own: the reading flag and the sink's counters belong
 * to the caller and must be kept from one event to the next.
 */
#include "link/sysex.h"

#include <algorithm>
#include <initializer_list>

#include "core/areas.h"
#include "image/data_image.h"

namespace sysex {

namespace {

// The same values stand in bytes 1-3 and 5 of image::kFrameHeader, so the two must be changed
// together.
constexpr Byte kId1 = 0x00;
constexpr Byte kId2 = 0x2B;
constexpr Byte kId3 = 0x5E;
constexpr Byte kModel = 0x08;

Block fromBytes(std::initializer_list<Byte> bytes)
{
    Block block{};
    std::copy(bytes.begin(), bytes.end(), block.begin());
    return block;
}

// Mask to seven bits so a stray value can never put an F7 or another status byte
// into the middle of a message.
Byte sevenBits(Integer v) { return static_cast<Byte>(v & 0x7F); }

void storeByte(Byte x, RxSink& sink)
{
    // Both positions are tested before either write, so a byte goes into both buffers or neither.
    // The overflow flag is only set here, so clearing it is up to the caller.
    if (sink.cnt1 < 0 || sink.cnt1 >= sink.inSize || sink.cnt0 < 0 || sink.cnt0 >= sink.inSSize) {
        sink.overflow = true;
        return;
    }
    sink.in[sink.cnt1] = x;
    sink.inS[sink.cnt0] = x;
    ++sink.cnt1;
    ++sink.cnt0;
}

} // namespace

Block identityRequest() { return fromBytes({kStart, kId1, kId2, kId3, 0x01, kEnd}); }

// The record number travels as two seven-bit bytes, high part first: record 300 is sent as 2 and
// 44.
Block recordRequest(Integer areaType, Integer record)
{
    return fromBytes({kStart, kId1, kId2, kId3, 0x00, kModel, 0x7E, sevenBits(areaType), sevenBits(record / 128),
                      sevenBits(record % 128), kEnd});
}

Block dumpEnd() { return fromBytes({kStart, kId1, kId2, kId3, 0x05, kEnd}); }

Block frameBlock(const Byte* frame45)
{
    Block block{};
    std::copy(frame45, frame45 + image::kFrameBytes, block.begin());
    return block;
}

Block firmwareBlock(const Byte* message, int length)
{
    Block block{};
    // A negative length copies nothing, and one past the limit is cut to it.
    const int n = std::clamp(length, 0, kFirmwareMaxMessageBytes);
    std::copy(message, message + n, block.begin());
    return block;
}

// Counts through the first F7: the identity request has it at index 5, so its length is 6. A block
// without F7 gives 0.
int wireLength(const Block& block)
{
    const auto it = std::find(block.begin(), block.end(), kEnd);
    return it == block.end() ? 0 : static_cast<int>(it - block.begin()) + 1;
}

// Reads buf[0] to buf[13], so the buffer must hold at least 14 bytes. With 'A', 3, 8, 12, 1, 5 in
// bytes 6-11 the text is "S/N A030812  v1.05 is connected ..." and the version 105. A refused
// reply returns the default result.
IdentityReply parseIdentityReply(const Byte* buf)
{
    IdentityReply reply;
    const bool header =
        buf[0] == kStart && buf[1] == kId1 && buf[2] == kId2 && buf[3] == kId3 && buf[4] == 0x02 && buf[13] == kEnd;
    if (!header || buf[5] != kModel || buf[8] != kModel) {
        return reply;
    }
    reply.accepted = true;
    reply.statusText = "S/N ";
    reply.statusText += static_cast<char>(buf[6]);
    reply.statusText += digits(buf[7], 2) + digits(buf[8], 2) + digits(buf[9], 2);
    reply.statusText += "  v" + digits(buf[10], 1) + "." + digits(buf[11], 2) + " is connected ...";
    reply.version = Integer{buf[10]} * 100 + buf[11];
    return reply;
}

bool isDumpAck(const Byte* buf) { return buf[1] == kId1 && buf[2] == kId2 && buf[3] == kId3 && buf[4] == 0x04; }

bool isFirmwareAck(const Byte* buf) { return buf[0] == kStart && buf[1] == 0x00 && buf[2] == kEnd; }

// A message spans several four-byte events, and readingSysEx carries the open state between them.
// A six-byte message takes two events, and the last two bytes of the second are not stored.
void assembleEvent(const Byte event[4], Integer& readingSysEx, RxSink& sink)
{
    // Outside a message only an event that opens one counts.
    if (readingSysEx == 0 && event[0] != kStart) {
        return;
    }
    readingSysEx = 1;
    for (int i = 0; i < 4; ++i) {
        // The F7 test below runs even when the sink is full, so an overflowing message still ends
        // where it should.
        storeByte(event[i], sink);
        if (event[i] == kEnd) {
            // Whatever follows the closing F7 in this event is dropped.
            readingSysEx = 0;
            return;
        }
    }
}

// Returns 0 for a good record and 1 otherwise. The record's frames must stand back to back from
// the start of bufferInS. Area and record are range-checked first, because the area indexes
// kAreas.
Integer recordCheck(const Byte* bufferInS, Integer areaType, Integer record)
{
    if (areaType < 0 || areaType >= image::kAreaCount) {
        return 1;
    }
    const image::AreaInfo& area = image::kAreas[static_cast<std::size_t>(areaType)];
    if (record < 0 || record > area.lastRecord()) {
        return 1;
    }
    // The same tests as the whole-image check, against the record that was requested.
    for (int j = 0; j < area.framesPerRecord; ++j)
        if (image::frameFault(bufferInS + image::kFrameBytes * j, area.type, record, j))
            return 1;
    return 0;
}

// Each message runs from the byte after one F7 through the next. The result is empty if a message
// is too long, does not begin with kStart, exceeds the permitted number of messages, or if no
// message is complete. Unclosed bytes at the end of the file are ignored.
std::optional<FirmwareMessages> cutFirmwareFile(const Byte* data, std::size_t size)
{
    FirmwareMessages out;
    std::vector<Byte> current;
    current.reserve(kFirmwareMaxMessageBytes);
    // More bytes than a row holds since the last F7: refused if an F7 still closes them, dropped
    // with the rest if the file ends first.
    bool overlong = false;
    for (std::size_t i = 0; i < size; ++i) {
        const Byte x = data[i];
        // A full row stores no more, but x is still tested for F7 below, so the overlong message
        // is noticed when it closes.
        if (current.size() == static_cast<std::size_t>(kFirmwareMaxMessageBytes)) {
            overlong = true;
        } else {
            current.push_back(x);
        }
        if (x != kEnd) {
            continue;
        }
        // At least one byte has been stored by now, so front() is valid.
        if (overlong || current.front() != kStart) {
            return std::nullopt;
        }
        if (out.messages.size() == kFirmwareMaxMessages) {
            return std::nullopt;
        }
        // The length is tested first, so bytes 13 and 14 exist when they are read. This message is
        // kept as the last one, and whatever follows it in the file is not looked at.
        const bool endMessage = current.size() >= 16 && current[13] == 0x30 && current[14] == 0x31;
        out.messages.push_back(current);
        current.clear();
        if (endMessage) {
            out.ended = true;
            break;
        }
    }
    if (out.messages.empty()) {
        return std::nullopt;
    }
    return out;
}

// Pads with zeros up to width and never shortens a longer number. The sign is not counted in the
// width: digits(-5, 2) gives "-05".
std::string digits(Integer v, int width)
{
    const bool negative = v < 0;
    // Magnitude as unsigned, so the smallest Integer does not overflow.
    std::uint64_t magnitude = negative ? 0 - static_cast<std::uint64_t>(v) : static_cast<std::uint64_t>(v);
    std::string s = std::to_string(magnitude);
    if (static_cast<int>(s.size()) < width) {
        s.insert(0, static_cast<std::size_t>(width) - s.size(), '0');
    }
    return negative ? "-" + s : s;
}

// For example, counterText(7, 3, 120, 3) gives "007 / 120".
std::string counterText(Integer done, int doneWidth, Integer total, int totalWidth)
{
    return digits(done, doneWidth) + " / " + digits(total, totalWidth);
}

} // namespace sysex

#pragma once
// The device's SysEx messages as plain bytes: builders for what the editor sends,
// recognisers for what it receives, the input assembly, the record check and the
// firmware file cutting. No globals, no Qt.
#include <array>
#include <cstddef>
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

namespace sysex {

using Byte = std::uint8_t;
using Integer = std::int64_t;

constexpr Byte kStart = 0xF0;
constexpr Byte kEnd = 0xF7;

constexpr int kBlockBytes = 200;
constexpr int kIdentityReplyBytes = 14;
constexpr int kDumpAckMinBytes = 6;
constexpr int kFirmwareAckBytes = 3;
constexpr Integer kMinFirmwareVersion = 200; // 2.00

constexpr int kFirmwareMaxMessageBytes = 51;
constexpr std::size_t kFirmwareMaxMessages = 100001;

// Every outgoing message is written from byte 0 into a fresh zero block; the port
// sends it up to and including its first F7.
using Block = std::array<Byte, kBlockBytes>;

Block identityRequest();
Block recordRequest(Integer areaType, Integer record);
Block dumpEnd();
Block frameBlock(const Byte* frame45);
// At most 51 bytes are taken; the message is expected to end with F7.
Block firmwareBlock(const Byte* message, int length);

// Bytes up to and including the first F7; 0 when the block has none.
int wireLength(const Block& block);

struct IdentityReply {
    bool accepted = false;  // header and model tests passed (the version rule is the caller's)
    std::string statusText; // "S/N ..." text, empty when not accepted
    Integer version = 0;    // major x 100 + minor, 0 when not accepted
};

// buf holds at least 14 bytes of the reply from index 0.
IdentityReply parseIdentityReply(const Byte* buf);
// buf holds at least 6 bytes.
bool isDumpAck(const Byte* buf);
// buf holds at least 3 bytes.
bool isFirmwareAck(const Byte* buf);

// Where the receive side stores incoming bytes. A byte that would land outside either
// buffer is not stored, the counters stay, and overflow is set: the caller refuses the reply.
struct RxSink {
    Byte* in;
    Integer inSize;
    Byte* inS;
    Integer inSSize;
    Integer& cnt1;
    Integer& cnt0;
    bool overflow = false;
};

// One 4-byte input event through the F0/F7 state machine; readingSysEx is 1 while a
// message is open.
void assembleEvent(const Byte event[4], Integer& readingSysEx, RxSink& sink);

// 1 when the frames of the record in bufferInS are bad, 0 when good.
Integer recordCheck(const Byte* bufferInS, Integer areaType, Integer record);

struct FirmwareMessages {
    std::vector<std::vector<Byte>> messages;
    // The firmware end message was found: nothing after it counts.
    bool ended = false;
};

// Cuts a firmware file at every F7, up to and including the firmware end message; bytes after the
// last F7 form no row. std::nullopt when the file is refused; no partial result is returned.
std::optional<FirmwareMessages> cutFirmwareFile(const Byte* data, std::size_t size);

// Decimal with at least width digits (leading zeros).
std::string digits(Integer v, int width);
// digits(done) + " / " + digits(total)
std::string counterText(Integer done, int doneWidth, Integer total, int totalWidth);

} // namespace sysex

#pragma once
// A simulated device behind the test ports: it answers what the editor writes from its own
// 175140-byte image, and can be told to misbehave, one reply at a time.
#include <cstdint>
#include <deque>
#include <functional>
#include <map>
#include <vector>

#include "support/test_ports.h"

class SimDevice {
public:
    using Bytes = std::vector<std::uint8_t>;

    // What can go wrong with one reply.
    enum class Fault {
        Silence,            // no reply at all
        WrongChecksum,      // frame 0 carries a wrong checksum
        DropFrame,          // frame 1 (or the only message) is left out
        RepeatFrame,        // frame 1 is sent twice in a row
        SwapFrames,         // frames 0 and 1 change places
        SurplusFrame,       // the last frame again, one receive tick after the reply (at wire speed right behind it)
        WrongHeader,        // byte 1 of the first message is 01
        WrongCounter,       // frame 0 carries counter 3
        WrongAck,           // dump acknowledge with 03 at byte 4, identity reply with model 09, F0 01 F7
        SplitReply,         // the last event of the reply arrives one receive tick later
        DoubleAck,          // the reply twice
        NoiseBurst,         // a SysEx of 300 bytes first
        StrayBytes,         // events that do not begin with F0 between the messages
        ChannelAndRealtime, // note, controller, clock and active sensing events between the messages
        Late,               // the reply waits lateTicks receive ticks
    };

    explicit SimDevice(TestPortLayer& ports);
    ~SimDevice();
    SimDevice(const SimDevice&) = delete;
    SimDevice& operator=(const SimDevice&) = delete;

    Bytes image;

    // Identity reply bytes 6, 7, 9, 10, 11 (byte 8 is always 08).
    std::uint8_t serialLetter = 'A';
    std::uint8_t serialDigits1 = 12;
    std::uint8_t serialDigits2 = 34;
    std::uint8_t versionMajor = 2;
    std::uint8_t versionMinor = 5;

    // Takes every message as firmware and answers F0 00 F7.
    bool bootloader = false;

    // Requests are the messages that call for a reply (identity and record requests, the last
    // frame of a dumped record, firmware messages), counted from 0 with every resend.
    bool silent = false;
    void faultAt(int request, Fault fault, int count = 1);
    // Receive ticks of MidiSpeed; at wire speed the reply starts that long after its request arrived.
    int lateTicks = 20;

    // Wire speed: requests reach the device and replies come back at the MIDI rate, each event
    // once its last byte is through, replies one behind another. Off: a reply arrives whole at
    // the next receive tick.
    static constexpr double kWireBytesPerSecond = 3125;
    bool wireSpeed = false;
    // Seconds of the transfer's time; unset, real time. A stepped test gives its own.
    std::function<double()> clock;
    // While set, replies wait for release().
    bool hold = false;
    void release();
    // The test's last word on a reply (the messages about to be sent), before any fault.
    std::function<void(int request, std::vector<Bytes>& reply)> reshape;

    // What the device saw.
    std::vector<Bytes> received;
    std::vector<double> receivedAt; // seconds since the device was made
    std::vector<Bytes> firmware;
    int requests() const { return requests_; }
    int dumpEnds() const { return dumpEnds_; }

    // Input that was waiting before a transfer started: stray bytes, half a message, an old reply.
    void queueLeftovers();

    // A valid image: factory settings whose titles carry the tag and the record number, so every
    // record differs from the factory one and shows where it went.
    static Bytes markedImage(char tag);
    Bytes identityReply() const;
    // The frames of one record as the image holds them.
    std::vector<Bytes> recordFrames(int type, int record) const;

private:
    struct Chunk {
        std::vector<MidiEvent> events;
        long releaseAt = 0; // TestPortLayer::emptyPolls at which it arrives
        bool held = false;
        // Wire speed: bytes on the wire per event, the earliest start, and once on the wire, where.
        std::vector<int> bytes;
        double startAt = 0;
        double wireStart = -1;
        size_t delivered = 0;
        double sent = 0; // bytes of the delivered events
    };

    void onWrite(const Bytes& message);
    void answer(std::vector<Bytes> reply);
    void schedule(const std::vector<Bytes>& messages, long delay, bool held, std::vector<MidiEvent> between = {});
    void deliverDue();
    void deliverAtWireSpeed();
    double time() const;
    double tickSeconds() const;

    TestPortLayer& ports_;
    std::map<int, Fault> faults_;
    std::deque<Chunk> pending_;
    int requests_ = 0;
    int dumpEnds_ = 0;
    double start_ = 0;
    // Wire speed: when the last request is through to the device, and when its output is free.
    double requestArrived_ = 0;
    double outFree_ = 0;
    double inFree_ = 0;
};

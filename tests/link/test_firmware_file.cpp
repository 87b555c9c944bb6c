/*
 * Checks how sysex::cutFirmwareFile splits a firmware file's bytes into messages running from F0
 * to F7, and which files it refuses. Small helpers build messages and glue them into a file, and a
 * wrapper reduces the result to an optional message list that a table of cases can compare. A
 * second test calls the function directly to check the limit on the number of messages.
 */
#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <vector>

#include "link/sysex.h"

using sysex::Byte;
using Message = std::vector<Byte>;

namespace {

// A message of n bytes: F0, filler, F7 last. Optionally marked as the firmware end message.
Message message(std::size_t n, bool endMark = false, Byte fill = 0x11)
{
    // n must be at least 1, as front() and back() need an element; n = 1 would leave just the F7.
    Message m(n, fill);
    m.front() = 0xF0;
    m.back() = 0xF7;
    // The mark needs n of 16 or more: at 15, index 14 is the last byte and 0x31 would overwrite
    // the F7; below that the write runs past the end.
    if (endMark) {
        m[13] = 0x30;
        m[14] = 0x31;
    }
    return m;
}

// Parts need not be whole messages: the cases also pass bare runs such as {0x0D, 0x0A} to put
// stray bytes between messages.
std::vector<Byte> join(const std::vector<Message>& parts)
{
    std::vector<Byte> out;
    for (const Message& p : parts) {
        out.insert(out.end(), p.begin(), p.end());
    }
    return out;
}

// Refusal becomes nullopt, which never compares equal to a list, not even an empty one.
std::optional<std::vector<Message>> cut(const std::vector<Byte>& file)
{
    const auto r = sysex::cutFirmwareFile(file.data(), file.size());
    if (!r) {
        return std::nullopt;
    }
    return r->messages;
}

} // namespace

TEST(FirmwareFile, Cutting)
{
    Message shortMarked = message(15);
    shortMarked[13] = 0x30; // byte 14 is the F7: too short to be the end message
    // Different fill bytes let a comparison tell the messages apart by content as well as length.
    const Message m10 = message(10, false, 0x01);
    const Message m20 = message(20, false, 0x02);
    const Message end16 = message(16, true);
    const Message m51 = message(51);

    struct Case {
        const char* name;
        std::vector<Byte> file;
        std::optional<std::vector<Message>> expected;
    };
    // Length counts only once an F7 closes the run: message(52) is refused, while 52 filler bytes
    // with no F7 are dropped as a tail. Fill 0x30 sets bytes 13 and 14 alike, so byte 14 lacks the
    // 0x31 and reading goes on to m10.
    const std::vector<Case> cases = {
        {"two messages of 10 and 20 bytes", join({m10, m20}), std::vector<Message>{m10, m20}},
        {"end message as 3rd of 5", join({m10, m20, message(40, true), m10, m20}),
         std::vector<Message>{m10, m20, message(40, true)}},
        {"16-byte end message is the shortest", join({end16, m10}), std::vector<Message>{end16}},
        {"short message never ends the file", join({shortMarked, m10}), std::vector<Message>{shortMarked, m10}},
        {"end mark only in byte 13", join({message(20, false, 0x30), m10}),
         std::vector<Message>{message(20, false, 0x30), m10}},
        {"51-byte message fits", join({m51, m10}), std::vector<Message>{m51, m10}},
        {"trailing bytes after the last F7 dropped", join({m10, {0xF0, 0x01, 0x02}}), std::vector<Message>{m10}},
        {"trailing 51 bytes without F7 dropped", join({m10, Message(51, 0x05)}), std::vector<Message>{m10}},
        {"trailing 52 bytes without F7 dropped", join({m10, Message(52, 0x05)}), std::vector<Message>{m10}},
        {"long trailing run dropped", join({m10, m20, {0xF0}, Message(5000, 0x05)}), std::vector<Message>{m10, m20}},
        {"bytes after the end message not read", join({end16, {0x01, 0x02}, Message(80, 0x03)}),
         std::vector<Message>{end16}},
        {"smallest message F0 F7", {0xF0, 0xF7}, std::vector<Message>{{0xF0, 0xF7}}},
        {"refused: empty file", {}, std::nullopt},
        {"refused: no F7", Message(30, 0xF0), std::nullopt},
        {"refused: 52-byte message", join({m10, message(52)}), std::nullopt},
        {"refused: a long run closed by F7", join({m10, {0xF0}, Message(80, 0x05), {0xF7}, m20}), std::nullopt},
        {"refused: bytes before the first F0", join({{0x00}, m10}), std::nullopt},
        {"refused: bytes between F7 and the next F0", join({m10, {0x0D, 0x0A}, m20}), std::nullopt},
        {"refused: a lone F7", join({m10, {0xF7}}), std::nullopt},
        {"refused: end message not starting with F0", join({m10, {0x00}, message(20, true)}), std::nullopt},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(cut(c.file), c.expected);
    }
}

TEST(FirmwareFile, MessageCountLimit)
{
    const Message tiny = {0xF0, 0xF7};
    std::vector<Byte> file;
    for (std::size_t i = 0; i < sysex::kFirmwareMaxMessages; ++i) {
        file.insert(file.end(), tiny.begin(), tiny.end());
    }
    const auto full = sysex::cutFirmwareFile(file.data(), file.size());
    // Stops the test here on a refusal, before the empty optional is dereferenced.
    ASSERT_TRUE(full.has_value());
    EXPECT_EQ(full->messages.size(), sysex::kFirmwareMaxMessages);

    // One message more is refused...
    std::vector<Byte> over = file;
    over.insert(over.end(), tiny.begin(), tiny.end());
    EXPECT_FALSE(sysex::cutFirmwareFile(over.data(), over.size()).has_value());

    // ...but only messages up to where reading stops count.
    std::vector<Byte> stopped(file.begin(), file.end() - 2);
    // Dropping the last two bytes removed one tiny message, so the end message brings the count
    // back to exactly the limit.
    const Message end = message(16, true);
    stopped.insert(stopped.end(), end.begin(), end.end());
    // Ten more tiny messages (20 bytes) take the file over the limit, but they lie after the end
    // message. The copy needs a limit of at least 10.
    stopped.insert(stopped.end(), file.begin(), file.begin() + 20);
    const auto atEnd = sysex::cutFirmwareFile(stopped.data(), stopped.size());
    ASSERT_TRUE(atEnd.has_value());
    EXPECT_EQ(atEnd->messages.size(), sysex::kFirmwareMaxMessages);
    EXPECT_EQ(atEnd->messages.back(), end);
}

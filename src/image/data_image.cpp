/*
 * Turns data records into framed bytes and back, and tests an image before its data is taken. On
 * the way out, encodeImage builds each record's frames in the frame arrays and joins those rows
 * into the image. On the way in, checkImage runs frameFault over the frames in image order, and
 * importImage copies out the data bytes alone. The functions keep no state between calls; callers
 * own the buffers and must size them for the area table.
 */
#include "image/data_image.h"

#include <cstring>

namespace image {

namespace {

bool validType(int type) { return type >= 0 && type < kAreaCount; }

// Sum of the 32 data bytes, each as 0-255, modulo 128.
Byte checksum(const Byte* dataBytes)
{
    unsigned sum = 0;
    for (int b = 0; b < kFrameDataBytes; ++b)
        sum += dataBytes[b];
    return static_cast<Byte>(sum % 128);
}

} // namespace

void encodeRecord(int type, int record, const Byte* recordBytes, Byte* frames)
{
    // Tested before kAreas is indexed, because the type is the index.
    if (!validType(type))
        return;
    const AreaInfo& area = kAreas[type];
    for (int j = 0; j < area.framesPerRecord; ++j) {
        Byte* f = frames + j * kFrameBytes;
        std::memcpy(f, kFrameHeader, sizeof kFrameHeader);
        f[7] = static_cast<Byte>(type);
        // The record number is split into two seven-bit bytes, high part first: record 159 gives 1
        // and 31.
        f[8] = static_cast<Byte>(record / 128);
        f[9] = static_cast<Byte>(record % 128);
        f[10] = static_cast<Byte>(j);
        std::memcpy(f + 11, recordBytes + kFrameDataBytes * j, kFrameDataBytes);
        // Must follow the copy, since the sum is taken from the frame's own bytes 11-42.
        f[43] = checksum(f + 11);
        f[44] = kFrameEnd;
    }
}

void encodeImage(const AreaSet& data, const AreaSet& frames, Byte* image)
{
    for (const AreaInfo& area : kAreas) {
        for (int i = 0; i < area.records; ++i)
            encodeRecord(area.type, i, data[area.type].row(i), frames[area.type].row(i));
    }
    // Joined only after every row is built, so the image is exactly the frame arrays.
    for (const AreaInfo& area : kAreas) {
        for (int i = 0; i < area.records; ++i)
            std::memcpy(image + area.firstByte + i * area.frameBytes(), frames[area.type].row(i), area.frameBytes());
    }
}

const char* frameFault(const Byte* frame, int type, Integer record, int counter)
{
    // Runs over the 32 data bytes only, so a high byte there is reported as such even when the
    // header or checksum is wrong too.
    for (int b = 11; b <= 42; ++b)
        if (frame[b] > 0x7F)
            return kMsgHighValue;
    if (std::memcmp(frame + 1, kFrameHeader + 1, 6) != 0)
        return kMsgHeader;
    if (frame[7] != type || frame[8] != record / 128 || frame[9] != record % 128 || frame[10] != counter)
        return kMsgCounter;
    if (frame[43] != checksum(frame + 11))
        return kMsgChecksum;
    return nullptr;
}

CheckResult checkImage(const Byte* image)
{
    CheckResult check;
    for (const AreaInfo& area : kAreas) {
        const int frameCount = area.records * area.framesPerRecord;
        for (int m = 0; m < frameCount; ++m) {
            // Frames of an area are numbered straight through and split again here: with 4 frames
            // per record, m = 7 is frame 3 of record 1.
            const int record = m / area.framesPerRecord;
            const int counter = m % area.framesPerRecord;
            // Set before the test, so that a failure returns the address of the frame that caused
            // it.
            check.address[0] = area.type;
            check.address[1] = record;
            check.address[2] = counter;

            const char* fault = frameFault(image + area.firstByte + m * kFrameBytes, area.type, record, counter);
            if (fault) {
                check.result = 1;
                check.message = fault;
                return check;
            }
        }
    }
    return check;
}

void importImage(const Byte* image, const AreaSet& data)
{
    for (const AreaInfo& area : kAreas) {
        for (int i = 0; i < area.records; ++i) {
            const Byte* frames = image + area.firstByte + i * area.frameBytes();
            Byte* record = data[area.type].row(i);
            // Skips the 11 leading bytes of each 45-byte frame and closes the gaps: frame 1's data
            // at byte 56 lands at record byte 32.
            for (int j = 0; j < area.framesPerRecord; ++j)
                std::memcpy(record + kFrameDataBytes * j, frames + kFrameBytes * j + 11, kFrameDataBytes);
        }
    }
}

CheckResult checkAndImportImage(const Byte* image, const AreaSet& data)
{
    CheckResult check = checkImage(image);
    if (check.result == 0)
        importImage(image, data);
    return check;
}

std::string checkFailureText(const CheckResult& check)
{
    std::string record = std::to_string(check.address[1]);
    // The guard also keeps the unsigned subtraction from wrapping on longer numbers. Area 0,
    // record 7, frame 2 reads "0 - 007 - 2".
    if (record.size() < 3)
        record.insert(0, 3 - record.size(), '0');
    return check.message + "\n" + std::to_string(check.address[0]) + " - " + record + " - " +
           std::to_string(check.address[2]);
}

} // namespace image

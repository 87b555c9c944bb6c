#pragma once
// The data image codec: records to 45-byte data frames, frames to the 175140-byte image,
// and the check and import of an image. Pure functions over byte arrays.
#include <string>

#include "core/areas.h"

namespace image {

// Frame header bytes 0-6, the same in every data frame.
constexpr Byte kFrameHeader[7] = {0xF0, 0x00, 0x2B, 0x5E, 0x00, 0x08, 0x7F};
constexpr Byte kFrameEnd = 0xF7;

// The four messages of a failed image check.
inline constexpr const char* kMsgHighValue = "Invalid - High Value !!!";
inline constexpr const char* kMsgHeader = "Invalid - SysEx Header !!!";
inline constexpr const char* kMsgCounter = "Invalid - Counter !!!";
inline constexpr const char* kMsgChecksum = "Invalid - Checksum !!!";

// Writes the 4 (128-byte record) or 2 (64-byte record) data frames of one record back to back,
// 45 bytes each. The data bytes are copied as they stand; the checksum counts them as 0-255.
// A type outside 0-5 writes nothing.
void encodeRecord(int type, int record, const Byte* recordBytes, Byte* frames);

// FileMake: rewrites every used row of the six frame arrays from the data areas, then joins
// them into image bytes 0-175139. Spare rows and bytes of the arrays are never touched.
void encodeImage(const AreaSet& data, const AreaSet& frames, Byte* image);

struct CheckResult {
    int result = 0;                 // 0 pass, 1 fail
    std::string message;            // one of the four messages; empty after a pass
    Integer address[3] = {0, 0, 0}; // area type, record, frame counter of the frame examined last
};

// FileCheck's tests over image bytes 0-175139, frame by frame in image order; the first
// failure wins. Within a frame: high value, then header, counter, checksum. Bytes 0 and 44
// of a frame are never tested. After a pass the address names the last frame (5, 0, 3).
// The message of the first test a frame fails where it should be frame `counter` of record `record` of
// area `type`: high value, then header, counter, checksum; nullptr when it passes. Bytes 0 and 44 are not tested.
const char* frameFault(const Byte* frame, int type, Integer record, int counter);

CheckResult checkImage(const Byte* image);

// Copies the 32 data bytes of every frame into its record of the data areas (used bytes
// only). Does no test: callers import only an image that passed checkImage.
void importImage(const Byte* image, const AreaSet& data);

// checkImage, then importImage only when the whole image passed; a failing image leaves
// the data areas as they were.
CheckResult checkAndImportImage(const Byte* image, const AreaSet& data);

// The text of a failed check as the message box shows it: the message, a line break, then
// "area - record - frame" with the record in at least three digits.
std::string checkFailureText(const CheckResult& check);

} // namespace image

#pragma once
// The six data areas as the byte layer sees them: plain rows of bytes, no globals, no Qt.
#include <array>
#include <cstdint>

namespace image {

using Byte = std::uint8_t;
using Integer = std::int64_t;

constexpr int kFrameBytes = 45;
constexpr int kFrameDataBytes = 32;
constexpr int kAreaCount = 6;
constexpr int kImageFrames = 3892;
constexpr int kImageBytes = 175140;

// Area types in image order.
constexpr int kPresetArea = 0;
constexpr int kSongArea = 1;
constexpr int kSetArea = 2;
constexpr int kSwitchArea = 3;
constexpr int kPageTitleArea = 4;
constexpr int kGlobalArea = 5;

struct AreaInfo {
    int type;
    int records;         // records in the area
    int recordBytes;     // 128 or 64
    int framesPerRecord; // 4 or 2
    int firstFrame;      // first frame of the area in the image
    int firstByte;       // first byte of the area in the image
    int lastRecord() const { return records - 1; }
    int frameBytes() const { return framesPerRecord * kFrameBytes; }
};

constexpr std::array<AreaInfo, kAreaCount> kAreas = {{
    {kPresetArea, 641, 128, 4, 0, 0},
    {kSongArea, 480, 64, 2, 2564, 115380},
    {kSetArea, 60, 128, 4, 3524, 158580},
    {kSwitchArea, 60, 64, 2, 3764, 169380},
    {kPageTitleArea, 1, 128, 4, 3884, 174780},
    {kGlobalArea, 1, 128, 4, 3888, 174960},
}};

// Rows of a fixed stride: a data area (row = record) or a frame array (row = a record's frames).
struct RowsRef {
    Byte* base = nullptr;
    int stride = 0;
    Byte* row(int r) const { return base + static_cast<long>(r) * stride; }
};

// One RowsRef per area type.
using AreaSet = std::array<RowsRef, kAreaCount>;

} // namespace image

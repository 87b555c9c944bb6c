#pragma once
// Test-owned data areas and frame arrays of the program's shapes (one larger in each
// dimension than used), with walkers over their used and spare bytes.
#include <cstring>
#include <functional>
#include <memory>
#include <vector>

#include "core/areas.h"
#include "image/area_arrays.h"

namespace imagetest {

using image::AreaInfo;
using image::AreaSet;
using image::Byte;
using image::kAreas;
using image::kImageBytes;

using image::DataArrays;
using image::FrameArrays;

// Zero-filled, on the heap: the arrays are too big for a test's stack.
inline std::unique_ptr<DataArrays> makeData() { return std::make_unique<DataArrays>(); }
inline std::unique_ptr<FrameArrays> makeFrames() { return std::make_unique<FrameArrays>(); }
inline std::vector<Byte> makeImage() { return std::vector<Byte>(kImageBytes, 0); }

using ByteVisitor = std::function<void(int type, int record, int index, Byte& value)>;

// Visits every byte of the declared shape; `used` tells which part: the records and bytes
// the codec works on, or the spare row and byte behind them. `rowBytes` is recordBytes
// for data areas, frameBytes for frame arrays.
inline void forEachByte(const AreaSet& set, bool frames, bool used, const ByteVisitor& visit)
{
    for (const AreaInfo& area : kAreas) {
        const int usedBytes = frames ? area.frameBytes() : area.recordBytes;
        const int declaredRows = area.records > 1 ? area.records + 1 : 1;
        const int stride = set[area.type].stride;
        for (int r = 0; r < declaredRows; ++r) {
            for (int b = 0; b < stride; ++b) {
                const bool isUsed = r < area.records && b < usedBytes;
                if (isUsed == used)
                    visit(area.type, r, b, set[area.type].row(r)[b]);
            }
        }
    }
}

inline void forEachUsedDataByte(const AreaSet& set, const ByteVisitor& visit) { forEachByte(set, false, true, visit); }

inline void forEachSpareDataByte(const AreaSet& set, const ByteVisitor& visit)
{
    forEachByte(set, false, false, visit);
}

// A byte pattern that differs between areas, records and bytes; `salt` gives another one.
inline Byte patternByte(int type, int record, int index, int salt, Byte mask = 0x7F)
{
    return static_cast<Byte>((type * 31 + record * 7 + index * 13 + salt * 101 + 5) & mask);
}

} // namespace imagetest

#pragma once
// Bit and nibble helpers over 64-bit values; bit numbers are 0-7.
#include <cstdint>

namespace bits {

using Integer = std::int64_t;

inline Integer BitTest(Integer value, Integer n)
{
    const Integer p = Integer{1} << n;
    return (value & p) == p ? 1 : 0;
}
inline Integer BitClear(Integer value, Integer n) { return value & ~(Integer{1} << n); }
inline Integer BitSet(Integer value, Integer n) { return value | (Integer{1} << n); }
inline Integer NibbleHCapture(Integer value) { return value & ~Integer{15}; }
inline Integer NibbleLCapture(Integer value) { return value & ~Integer{240}; }
// Exchanges the nibbles of the low byte; higher bits are dropped.
inline Integer Swap(Integer value) { return ((value & 15) << 4) | ((value & 240) >> 4); }

} // namespace bits

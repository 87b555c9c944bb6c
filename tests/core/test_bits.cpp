/*
 * Checks the bit helpers against one table of calls and expected results, with values inside a
 * byte, above it and below zero.
 */
#include <gtest/gtest.h>

#include "core/bits.h"

using bits::Integer;

TEST(Bits, EdgeCases)
{
    struct Case {
        const char* op;
        Integer got;
        Integer want;
    };
    // With 300 = 256 + 44, the table shows what happens above a byte. BitClear takes 4 away and
    // leaves 296; NibbleLCapture drops only bits 4 to 7, giving 256 + 12 = 268. Swap works on the
    // low byte alone: 44 is 2 * 16 + 12, which turns into 12 * 16 + 2 = 194.
    const Case cases[] = {
        {"BitTest(255,7)", bits::BitTest(255, 7), 1},
        {"BitTest(128,6)", bits::BitTest(128, 6), 0},
        {"BitTest(300,2)", bits::BitTest(300, 2), 1},
        {"BitClear(300,2)", bits::BitClear(300, 2), 296},
        {"BitClear(127,6)", bits::BitClear(127, 6), 63},
        {"BitClear(64,6)", bits::BitClear(64, 6), 0},
        {"BitClear(0,3)", bits::BitClear(0, 3), 0},
        {"BitClear(-1,0)", bits::BitClear(-1, 0), -2},
        {"BitSet(127,7)", bits::BitSet(127, 7), 255},
        {"BitSet(0,6)", bits::BitSet(0, 6), 64},
        {"BitSet(300,4)", bits::BitSet(300, 4), 316},
        {"BitSet(-128,6)", bits::BitSet(-128, 6), -64},
        {"BitSet(64,6)", bits::BitSet(64, 6), 64},
        {"NibbleHCapture(90)", bits::NibbleHCapture(90), 80},
        {"NibbleHCapture(127)", bits::NibbleHCapture(127), 112},
        {"NibbleHCapture(300)", bits::NibbleHCapture(300), 288},
        {"NibbleLCapture(90)", bits::NibbleLCapture(90), 10},
        {"NibbleLCapture(127)", bits::NibbleLCapture(127), 15},
        {"NibbleLCapture(300)", bits::NibbleLCapture(300), 268},
        {"Swap(18)", bits::Swap(18), 33},
        {"Swap(53)", bits::Swap(53), 83},
        {"Swap(127)", bits::Swap(127), 247},
        {"Swap(128)", bits::Swap(128), 8},
        {"Swap(256)", bits::Swap(256), 0},
        {"Swap(300)", bits::Swap(300), 194},
        {"Swap(-1)", bits::Swap(-1), 255},
    };
    for (const Case& c : cases)
        EXPECT_EQ(c.got, c.want) << c.op;
    // -1 has every bit set, so each of the eight positions has to read 1.
    for (Integer n = 0; n <= 7; ++n)
        EXPECT_EQ(bits::BitTest(-1, n), 1) << "BitTest(-1," << n << ")";
}

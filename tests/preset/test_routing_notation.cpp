/*
 * Pins the text form of a routing grid: cells are split at commas or blanks, a number stands for
 * its raw byte, and an unknown name or mark throws.
 */
#include "routing_notation.h"

using namespace notation;

TEST(RoutingNotation, ParsesAndPrintsBack)
{
    const Grid g = grid("L1, L2, L3+s, L6+c, VS, F+m, 46, OL", "- - F+s - - - OR");
    // 18 is id 2 plus 16 for +s.
    EXPECT_EQ(g.at(0, 2), 18);
    EXPECT_EQ(g.at(0, 3), 69);
    EXPECT_EQ(g.at(0, 5), 46);
    EXPECT_EQ(g.at(0, 6), 46);
    EXPECT_EQ(g.at(1, 2), 30);
    EXPECT_EQ(g.at(0, 11), 15);
    EXPECT_EQ(print(g), "main L1 L2 L3+s L6+c VS F+m F+m OL - - - - / upper - - F+s - - - OR - - - - -");
    EXPECT_EQ(grid("L1 L2 L3+s L6+c VS F+m F+m OL", "- - F+s - - - OR"), g);
    EXPECT_THROW(grid("L8"), std::invalid_argument);
    EXPECT_THROW(grid("L1+x"), std::invalid_argument);
}

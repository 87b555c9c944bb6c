// The grid walk as tables of picture numbers, and the numbers' pictures, without a window.
#include <random>

#include "pages/preset/routing_draw.h"
#include "routing_notation.h"

using namespace routing;
using notation::factory;
using notation::grid;

namespace {

constexpr Integer N = kNothingDrawn;
using Row = std::array<Integer, kColumns>;

// The flags must come from the same grid that is drawn, since DrawRouting takes the stereo state
// from them and not from the global settings.
DrawTables drawn(const Grid& g, Integer b19, Integer b20, Integer b21)
{
    return DrawRouting(g, MonoStereoConvert(g, b19, b20, b21));
}

// The factory routing as it is drawn with every global setting mono.
DrawTables factoryTables()
{
    // Row 0 is the lower line and row 1 the upper one. A signal entry is the segment leading into
    // the loop of the same column, so DrawSg[0][8] lies between columns 7 and 8.
    DrawTables t;
    t.DrawLp[0] = Row{0, 1, 2, 3, 10, 7, 4, 5, 11, 8, N, N};
    t.DrawLp[1] = Row{N, N, N, N, N, N, N, N, 12, 9, N, N};
    t.DrawSg[0] = Row{12, 12, 12, 12, 12, 12, 12, 12, 0, 12, N, N};
    t.DrawSg[1] = Row{N, N, N, N, N, N, N, N, 4, 12, N, N};
    return t;
}

bool sameTables(const DrawTables& a, const DrawTables& b) { return a.DrawLp == b.DrawLp && a.DrawSg == b.DrawSg; }

// One recorded number: row, column, loop (true) or signal, expected value.
struct Pick {
    // Row and column must lie inside the tables; they are used as indexes unchecked.
    int row, column;
    bool loop;
    Integer value;
};

// Lists only the numbers that matter to the case; the rest of the two tables goes unchecked.
struct Case {
    const char* what;
    Grid g;
    // The cases set b19 where L5 is stereo, b20 where L6 returns stereo, and b21 as well where its
    // send is stereo.
    Integer b19, b20, b21;
    std::vector<Pick> picks;
};

} // namespace

TEST(RoutingDraw, FactoryRouting)
{
    EXPECT_TRUE(sameTables(drawn(factory(), 0, 0, 0), factoryTables()));

    // Stereo returns and send: the stereo L5 and L6 change only the two segments after them.
    DrawTables stereo = factoryTables();
    // L5 stands in column 6, so its stereo output shows in column 7, 12 turning to 13. L6 in
    // column 7 feeds the split towards the outputs, where 0 turns to 1.
    stereo.DrawSg[0][7] = 13;
    stereo.DrawSg[0][8] = 1;
    const StereoFlags f = MonoStereoConvert(factory(), 1, 1, 1);
    EXPECT_EQ(f.Real1, 1);
    EXPECT_EQ(f.Real2, 1);
    EXPECT_TRUE(sameTables(DrawRouting(factory(), f), stereo));
}

TEST(RoutingDraw, EdgeCases)
{
    // Shared by two cases that differ only in the settings: the lower segment into L6 is 6 with a
    // stereo return and send and 12 in mono, while the upper one is 9 both times.
    const Grid splitToSend = grid("L1 L2+s L3 L4 L6 VS OL", "- F F F+s - - OR");
    // A carry-over loop is recorded as its plain number plus 16: L6 is 5 and gives 21, L1 is 0 and
    // gives 16. The segment after VS depends on what follows: 12 into L7, 1 into the outputs, 13
    // into a stereo-send L6. Where a mix block closes, mono lines give 0 below and 9 above; a
    // stereo L5 below makes that 8 and 10, and a stereo L6 above as well makes it 8 and 11.
    const std::vector<Case> cases = {
        {"split start in column 0", grid("VA+s OL", "VB OR"), 1, 1, 1, {{0, 0, false, 0}, {1, 0, false, 4}}},
        {"carry-over L6 into VS, stereo return",
         grid("L1 L2 L3 L4 BM VL L5 L6+c VS OL", "- - - - - - - - - OR"),
         0,
         1,
         0,
         {{0, 7, true, 21}, {0, 8, false, 13}, {0, 8, true, 13}, {0, 9, false, 1}, {1, 9, false, 4}}},
        {"OL below OR, mono", grid("L1 L2 OL", "- - OR"), 0, 0, 0, {{0, 2, false, 0}, {1, 2, false, 4}}},
        {"OL below OR, stereo", grid("L1 L5 OL", "- - OR"), 1, 0, 0, {{0, 2, false, 1}, {1, 2, false, 4}}},
        {"split over fillers into a stereo-send L6",
         splitToSend,
         0,
         1,
         1,
         {{0, 1, false, 0},
          {1, 1, false, 4},
          {1, 1, true, 14},
          {1, 2, false, 12},
          {1, 2, true, 14},
          {1, 3, true, 14},
          {0, 4, false, 6},
          {1, 4, false, 9},
          {0, 5, false, 13},
          {0, 6, false, 1}}},
        {"mono split end into L6", splitToSend, 0, 0, 0, {{0, 4, false, 12}, {1, 4, false, 9}, {0, 5, false, 12}}},
        {"one-column mix block into VS, then L7",
         grid("L1 L2 L3 L4+m VS L7 OL", "- - - L5+m - - OR"),
         0,
         0,
         0,
         {{0, 3, false, 0},
          {1, 3, false, 4},
          {1, 3, true, 4},
          {0, 4, false, 0},
          {1, 4, false, 9},
          {0, 4, true, 13},
          {1, 4, true, N},
          {0, 5, false, 12},
          {0, 6, false, 0}}},
        {"one-column mix block into VS, then OL",
         grid("L1 L2 L3 L4+m VS OL", "- - - L5+m - OR"),
         0,
         0,
         0,
         {{0, 5, false, 1}}},
        {"one-column mix block into VS, then a stereo-send L6",
         grid("L1 L2 L3 L4+m VS L6 OL", "- - - L5+m - - OR"),
         0,
         1,
         1,
         {{0, 5, false, 13}}},
        {"mix block of a stereo L5 into VS",
         grid("L1 L5+m VS OL", "- L4+m - OR"),
         1,
         0,
         0,
         {{0, 1, false, 0}, {0, 2, false, 8}, {1, 2, false, 10}, {0, 2, true, 13}}},
        {"mix block of a stereo L5 with a stereo L6 above into VS",
         grid("L1 L5+m VS OL", "- L6+m - OR"),
         1,
         1,
         0,
         {{0, 2, false, 8}, {1, 2, false, 11}}},
        {"OR ends the walk",
         grid("L1 OL L2 L3 L4", "- OR L5 L6 L7"),
         0,
         0,
         0,
         {{0, 2, true, N}, {0, 2, false, N}, {1, 3, true, N}, {1, 4, false, N}, {0, 4, true, N}}},
        // Column 11 has no canvas: what is drawn there is recorded only.
        {"carry-over in column 10",
         grid("L1 L2 L3 L4 L5 L6 L7 VL BM VA L1+c VB"),
         0,
         0,
         0,
         {{0, 10, true, 16}, {0, 11, false, 12}, {0, 11, true, 12}}},
        {"upper carry-over in column 10",
         grid("L1 L2 L3 L4 L5 L6 L7 VL BM VA L1+s", "- - - - - - - - - - L2+c VB"),
         0,
         0,
         0,
         {{1, 10, true, 17}, {1, 11, false, 12}, {1, 11, true, 12}, {1, 10, false, 4}}},
        {"mix end in column 10",
         grid("L1 L2 L3 L4 L5 L6 L7 VL BM VA L1+m VS", "- - - - - - - - - - L2+m"),
         0,
         0,
         0,
         {{0, 11, false, 0}, {1, 11, false, 9}, {0, 11, true, 13}, {1, 11, true, N}}},
        // A filler has no carry-over picture: it keeps its line.
        {"upper filler with carry-over",
         grid("L1+s L2 OL", "F+c F OR"),
         0,
         0,
         0,
         {{1, 0, true, 14}, {1, 1, true, 14}, {1, 1, false, 12}}},
        {"upper filler with carry-over on a stereo upper line",
         grid("L1 L5+m F VS OL", "- L6 F+m+c - OR"),
         1,
         1,
         0,
         {{1, 1, true, 5}, {1, 2, false, 13}, {1, 2, true, 15}, {0, 3, false, 0}, {1, 3, false, 9}}},
        // An empty neighbour shows the empty picture, not the stereo filler of its id.
        {"carry-over into an empty cell",
         grid("L1 L2+c - OL", "- - - OR"),
         0,
         0,
         0,
         {{0, 1, true, 17}, {0, 2, true, N}, {0, 2, false, 12}}},
        {"upper carry-over into an empty cell",
         grid("L1+s L2 OL", "L3+c - OR"),
         0,
         0,
         0,
         {{1, 0, true, 18}, {1, 1, true, N}, {1, 1, false, 12}}},
        {"mix end into an empty cell",
         grid("L1+m - OL", "L2+m - OR"),
         0,
         0,
         0,
         {{0, 1, true, N}, {0, 1, false, 0}, {1, 1, false, 9}}},
    };
    // Every case is drawn once and all its picks read the same tables. EXPECT lets the remaining
    // picks report too, which shows how far a wrong segment spreads.
    for (const Case& c : cases) {
        const DrawTables t = drawn(c.g, c.b19, c.b20, c.b21);
        for (const Pick& p : c.picks) {
            const Integer got = p.loop ? t.DrawLp[p.row][p.column] : t.DrawSg[p.row][p.column];
            EXPECT_EQ(got, p.value) << c.what << ": " << (p.loop ? "loop " : "signal ") << p.row << "," << p.column;
        }
    }
}

// Any cell values: every number recorded has a picture, and a highlight only where the
// selection may ask for one; nothing is read outside the grid.
TEST(RoutingDraw, AnyGridDrawsKnownPictures)
{
    // The fixed seed repeats the same 20,000 grids on each run.
    std::mt19937 random(11);
    // Declared outside the loop because every grid points to it; it sums the stray reads of all of
    // them.
    Integer stray = 0;
    for (int n = 0; n < 20000; ++n) {
        Grid g;
        for (Byte& b : g.cells)
            b = static_cast<Byte>(random() % 128);
        // The stereo check may read the spare column 12 of a grid without OR; the walk may not.
        const StereoFlags f = MonoStereoConvert(g, random() % 2, random() % 2, random() % 2);
        // Attached only after the flags are computed, so that reads of the spare column by the
        // stereo check are not counted.
        g.strayReads = &stray;
        const DrawTables t = DrawRouting(g, f);
        for (int r = 0; r < kRows; ++r)
            for (int c = 0; c < kColumns; ++c) {
                const Integer lp = t.DrawLp[r][c], sg = t.DrawSg[r][c];
                // Also rules out negative numbers, which have no picture and would pass the upper
                // limits checked below.
                ASSERT_NE(loopPicture(lp).set, PictureSet::None) << notation::print(g);
                ASSERT_NE(signalPicture(sg).set, PictureSet::None) << notation::print(g);
                // Above 29 only kNothingDrawn may appear. ASSERT ends the test at the first bad
                // grid and prints it in the notation the cases above are written in.
                ASSERT_TRUE(lp <= 15 || (lp >= 16 && lp <= 29) || lp == N) << notation::print(g);
            }
    }
    // Checked once at the end, so a failure tells that some grid was read outside its cells but
    // not which one.
    EXPECT_EQ(stray, 0);
}

TEST(RoutingDraw, PictureOfANumber)
{
    // Hides the array type of the same name inside this test.
    struct Row {
        Integer number;
        // An empty reference means that the number has no picture of that kind.
        PictureRef loop, signal, loopLit, signalLit;
    };
    using S = PictureSet;
    // Loops 0-13 exist plain and lit, and adding 16 selects the carry-over sets: 29 is picture 13
    // there. 14 and 15 are fillers, which have no lit form and no signal picture. 30 and 31 fall
    // in the gap before 32, which has a loop and a signal picture but no highlight.
    const Row rows[] = {
        {0, {S::LoopN, 0}, {S::Signal, 0}, {S::LoopP, 0}, {S::SignalP, 0}},
        {13, {S::LoopN, 13}, {S::Signal, 13}, {S::LoopP, 13}, {S::SignalP, 13}},
        {14, {S::LoopN, 14}, {}, {}, {}},
        {15, {S::LoopN, 15}, {}, {}, {}},
        {16, {S::LoopC, 0}, {}, {S::LoopCP, 0}, {}},
        {29, {S::LoopC, 13}, {}, {S::LoopCP, 13}, {}},
        {30, {}, {}, {}, {}},
        {31, {}, {}, {}, {}},
        {32, {S::LoopN, 16}, {S::Signal, 14}, {}, {}},
        {-1, {}, {}, {}, {}},
        {100, {}, {}, {}, {}},
    };
    for (const Row& r : rows) {
        EXPECT_EQ(loopPicture(r.number), r.loop) << r.number;
        EXPECT_EQ(signalPicture(r.number), r.signal) << r.number;
        EXPECT_EQ(loopHighlight(r.number), r.loopLit) << r.number;
        EXPECT_EQ(signalHighlight(r.number), r.signalLit) << r.number;
    }
}

// The grid model: record bytes, searches, shifts and packing, stereo flags, selectable cells
// and the validity test.
#include <memory>

#include "image/area_arrays.h"
#include "image/factory_defaults.h"
#include "routing_notation.h"

using namespace routing;
using notation::factory;
using notation::grid;

TEST(RoutingGrid, LoadsAndStoresRecordBytes16To39)
{
    // Each byte holds its own index, so a cell's value tells which record byte it was read from:
    // the main row is bytes 16 to 27 and the upper row 28 to 39, twelve columns each.
    Byte record[128];
    for (int i = 0; i < 128; ++i)
        record[i] = static_cast<Byte>(i);
    const Grid g = Grid::fromRecord(record);
    EXPECT_EQ(g.at(0, 0), 16);
    EXPECT_EQ(g.at(0, 11), 27);
    EXPECT_EQ(g.at(1, 0), 28);
    EXPECT_EQ(g.at(1, 11), 39);
    // Outside the grid reads 0 and writes go nowhere.
    Grid h = g;
    h.set(0, 12, 5);
    h.set(2, 0, 5);
    h.set(0, -1, 5);
    EXPECT_EQ(h, g);
    EXPECT_EQ(g.at(0, 12), 0);
    EXPECT_EQ(g.at(2, 0), 0);
    EXPECT_EQ(g.at(1, -1), 0);

    // The buffer starts at zero, so a nonzero byte outside 16 to 39 would show that toRecord wrote
    // beyond its 24 bytes.
    Byte out[128] = {};
    factory().toRecord(out);
    for (int i = 0; i < 128; ++i) {
        if (i < 16 || i > 39) {
            EXPECT_EQ(out[i], 0) << i;
        }
    }
    // Offset 16 + 8 is main column 8, where VA stands with its split mark; 28 + 8 is VB above it
    // and 28 + 9 is OR. Fixed numbers are used here because the round trip below would also pass
    // if reading and writing shared a wrong layout.
    EXPECT_EQ(out[16 + 8], 27);
    EXPECT_EQ(out[28 + 8], 12);
    EXPECT_EQ(out[28 + 9], 9);
    EXPECT_EQ(Grid::fromRecord(out), factory());
}

TEST(RoutingGrid, FactoryDefaultsWriteTheFactoryGrid)
{
    auto data = std::make_unique<image::DataArrays>();
    image::loadFactoryDefaults(data->areas());
    // The comparison is made between grids, so only bytes 16 to 39 of each preset record matter
    // here.
    for (int p : {0, 639, 640})
        EXPECT_EQ(Grid::fromRecord(data->preset[p]), factory()) << p;
}

TEST(RoutingGrid, SearchOrder)
{
    struct Case {
        Grid g;
        Integer id, column, row;
    };
    // The main row is searched to its end before the upper row. Empty is therefore found in main
    // column 10, although upper columns 0 to 7 are empty too. An id that is not there gives column
    // 12 and row 2, both one past the last valid index. Column 11 still belongs to the search, as
    // L7 shows.
    const Case cases[] = {
        {factory(), OR, 9, 1},
        {factory(), OL, 9, 0},
        {factory(), VA, 8, 0},
        {factory(), VB, 8, 1},
        {factory(), VS, 12, 2},
        {grid("L1 L2 L3 L6+c VS L4 OL", "- - - - - - OR"), L6, 3, 0}, // marks take no part
        {grid("L1 L2 L3 L4 BM VL L5 L6 VS OL - L7", "- - - - - - - - - OR"), L7, 11, 0},
        {factory(), Filler, 12, 2},
        {factory(), Empty, 10, 0},
    };
    for (const Case& c : cases) {
        Searches s;
        EXPECT_EQ(SearchOrder(c.g, c.id, s), c.column) << notation::print(c.g) << " id " << c.id;
        EXPECT_EQ(s.SearchRow, c.row) << notation::print(c.g) << " id " << c.id;
    }
}

TEST(RoutingGrid, SearchMixerAndSearchSplit)
{
    const Grid oneColumnMix = grid("L1 L2 L3 L4 BM+m VS VL L5 L6 OL", "- - - - F+m - - - - OR");
    const Grid twoMixes = grid("L1 L2 L3+m L4 VA L5 L6+m VB VL OL", "- - L7 F+m - - F+m - - OR");
    const Grid twoSplits = grid("L1 L2 L3 L4+s L5 BM VS VL+s L7 OL", "- - - L6 F F+s - F F OR");
    struct Case {
        Grid g;
        bool mixer;
        Integer column, found, start, end; // start / end: what the search leaves (99 kept 99)
    };
    // On a miss the two searches leave different things behind. SearchMixer changes neither limit,
    // while SearchSplit keeps SplitStart but sets SplitEnd to OrderEnd - 1, which is 8 when OR is
    // in column 9. That is also the end of an open split block, so found has to be checked before
    // SplitEnd is used.
    const Case cases[] = {
        {factory(), false, 8, 1, 8, 8},   {factory(), false, 9, 1, 8, 8}, // the chain end column lies in the open block
        {factory(), false, 3, 0, 99, 8},  {oneColumnMix, true, 4, 1, 4, 4}, {oneColumnMix, true, 5, 0, 99, 99},
        {twoMixes, true, 3, 1, 2, 3},     {twoMixes, true, 6, 1, 6, 6},     {twoMixes, true, 4, 0, 99, 99},
        {twoSplits, false, 5, 1, 3, 5},   {twoSplits, false, 6, 0, 99, 8},  {twoSplits, false, 8, 1, 7, 8},
        {twoSplits, false, 2, 0, 99, 8}, // a start mark after the column asked for
        {twoSplits, false, -1, 0, 99, 8}, {twoMixes, true, -1, 0, 99, 99},
    };
    for (const Case& c : cases) {
        Searches s;
        // OrderEnd must be set before SearchSplit is called, since the end of an open block is
        // worked out from it.
        s.OrderEnd = SearchOrder(c.g, OR, s);
        // 99 is no column, so a limit that is still 99 afterwards was not written by the search.
        s.MixerStart = s.MixerEnd = s.SplitStart = s.SplitEnd = 99;
        const Integer got = c.mixer ? SearchMixer(c.g, c.column, s) : SearchSplit(c.g, c.column, s);
        EXPECT_EQ(got, c.found) << notation::print(c.g) << " col " << c.column;
        EXPECT_EQ(c.mixer ? s.MixerStart : s.SplitStart, c.start) << notation::print(c.g) << " col " << c.column;
        EXPECT_EQ(c.mixer ? s.MixerEnd : s.SplitEnd, c.end) << notation::print(c.g) << " col " << c.column;
    }
    for (Integer col = 0; col <= 11; ++col) {
        Searches s;
        s.OrderEnd = 9;
        EXPECT_EQ(SearchMixer(factory(), col, s), 0);
    }
}

TEST(RoutingGrid, SearchMixerIgnoresWhatDoesNotFitItsTable)
{
    // A second start before an end replaces the first; an end with none pending is ignored.
    const Grid restart = grid("L1+m L2+m L3 VA OL", "- - F+m - OR");
    Searches s;
    // OrderEnd is set by hand to the column of OR: 4 for restart, and 5 for the grid with four
    // blocks.
    s.OrderEnd = 4;
    EXPECT_EQ(SearchMixer(restart, 0, s), 0);
    EXPECT_EQ(SearchMixer(restart, 1, s), 1);
    EXPECT_EQ(s.MixerStart, 1);
    EXPECT_EQ(s.MixerEnd, 2);
    const Grid strayEnd = grid("L1 L2+m VA OL", "F+m F+m - OR");
    EXPECT_EQ(SearchMixer(strayEnd, 0, s), 0);
    EXPECT_EQ(SearchMixer(strayEnd, 1, s), 1);
    // Four one-column blocks: the fourth is not listed.
    const Grid four = grid("L1+m L2+m L3+m L4+m VA OL", "F+m F+m F+m F+m - OR");
    s.OrderEnd = 5;
    // The third block is still found and the fourth is not. GridIsValid draws the same line: it
    // accepts three mix blocks and rejects four.
    EXPECT_EQ(SearchMixer(four, 2, s), 1);
    EXPECT_EQ(SearchMixer(four, 3, s), 0);
}

TEST(RoutingGrid, DataRightAndDataLeft)
{
    const Grid before = grid("0 1 2 3 10 7 4 5 27 8", "- - - - - - - - 12 9");
    Grid g = before;
    // Columns 4 to 10, both included, move one to the right, and the freed column 4 is filled with
    // the empty value 15. The last argument picks the rows as bits: 1 for main, 2 for upper, 3 for
    // both, and 0 moves nothing.
    DataRight(g, 4, 10, 3);
    EXPECT_EQ(g, grid("0 1 2 3 15 10 7 4 5 27 8", "- - - - - - - - - 12 9"));
    // The range names the cells that move, not where they go. To undo the shift, DataLeft must be
    // given 5 to 11, which land on 4 to 10 and overwrite the inserted cell.
    DataLeft(g, 5, 11, 3);
    EXPECT_EQ(g, before);

    g = before;
    DataRight(g, 4, 10, 1);
    EXPECT_EQ(g, grid("0 1 2 3 15 10 7 4 5 27 8", "- - - - - - - - 12 9"));
    g = before;
    DataRight(g, 4, 10, 2);
    EXPECT_EQ(g, grid("0 1 2 3 10 7 4 5 27 8", "- - - - - - - - - 12 9"));
    g = before;
    DataRight(g, 4, 10, 0);
    EXPECT_EQ(g, before);
    // A range whose first column lies behind its last is empty, so neither function changes a
    // cell.
    DataRight(g, 5, 4, 3);
    DataLeft(g, 5, 4, 3);
    EXPECT_EQ(g, before);

    g = grid("L1 L2 L3 L4 BM VL L5 L6 VS L7 OL", "- - - - - - - - - - OR");
    // A range of one column is the edge case: OL and OR go from 10 to 11, the last column of the
    // grid, and leave column 10 empty.
    DataRight(g, 10, 10, 3);
    EXPECT_EQ(g, grid("L1 L2 L3 L4 BM VL L5 L6 VS L7 - OL", "- - - - - - - - - - - OR"));
}

TEST(RoutingGrid, ArrangeMixAndArrangeSplit)
{
    struct Case {
        const char* what;
        bool mix;
        Grid in;
        Integer column;
        Grid out;
    };
    // Arranging moves the elements of each row to the left of the block, drops columns left with
    // fillers only and sets the marks again at the new edges. The first case goes from columns 2
    // to 5 down to 2 and 3, which brings the chain end from 10 to 8. The column passed may be any
    // inside the block, not just its start. A split block that reaches the chain end is kept open:
    // with OL in column 4 an end mark in 3 is cleared, while with OL in column 5 one in 2 stays.
    const Case cases[] = {
        {"a four-column block packs into two", true,
         grid("BM L2 L3+m L5 F F VL L4 L7 VS OL", "- - L1 F F L6+m - - - - OR"), 2,
         grid("BM L2 L3+m L5 VL L4 L7 VS OL", "- - L1 L6+m - - - - OR")},
        {"normal form, elements in the last column: no change", true, grid("L1 L2+m L3 VA VB OL", "- L4 L5+m - - OR"),
         1, grid("L1 L2+m L3 VA VB OL", "- L4 L5+m - - OR")},
        {"one trailing filler column removed", true, grid("L1 L2+m L3 F VS L4 OL", "- L5 F F+m - - OR"), 2,
         grid("L1 L2+m L3 VS L4 OL", "- L5 F+m - - OR")},
        {"carry-over kept, stray marks dropped", true, grid("L1+m L3 L4 VS OL", "F L2+c L7+s+m - OR"), 0,
         grid("L1+m L3 L4 VS OL", "L2+c L7 F+m - OR")},
        {"a start filler takes the element to its right", true, grid("F+m L3 VS OL", "L1 L2+m - OR"), 1,
         grid("L3+m F VS OL", "L1 L2+m - OR")},
        {"open one-column split block: unchanged", false, factory(), 8, factory()},
        {"end mark two columns before the chain end stays", false, grid("L1 L2+s L3 VS L4 OL", "- L5 F+s - - OR"), 1,
         grid("L1 L2+s L3 VS L4 OL", "- L5 F+s - - OR")},
        {"end mark just before the chain end is cleared", false, grid("L1 L2 L3+s L4 OL", "- - L5 F+s OR"), 2,
         grid("L1 L2 L3+s L4 OL", "- - L5 F OR")},
        {"a block with no element left is removed", false, grid("VA - F+s OL", "- - F OR"), 2,
         grid("VA - OL", "- - OR")},
    };
    for (const Case& c : cases) {
        Grid g = c.in;
        // A fresh Searches is passed with nothing filled in, so the arrange functions have to find
        // the chain end and the block limits themselves.
        Searches s;
        if (c.mix)
            ArrangeMix(g, c.column, s);
        else
            ArrangeSplit(g, c.column, s);
        EXPECT_EQ(g, c.out) << c.what;
    }
}

TEST(RoutingGrid, MonoStereoConvert)
{
    // L5 is directly followed by L6 and L6 by the start of a split block. With 1, 1, 1 all three
    // flags stay set; changing only the send to 0 also clears Real1, because L5 feeds L6.
    const Grid l5l6Split = grid("L1 L2 L3 L4 BM VL L5 L6 VA+s OL", "- - - - - - - - VB OR");
    // L6 and L5 share one column of a mix block, so both have VS as the next element in their
    // path. Putting a split mark on VS clears Real1 but not Real2.
    const Grid mixPair = grid("L1 L2 L3 L4 BM VL L6+m VS L7 OL", "- - - - - - L5+m - - OR");
    struct Case {
        const char* what;
        Grid g;
        Integer b19, b20, b21;
        Integer orderEnd, real1, real2, real3;
    };
    // The results are the stored bytes cut down to what the grid allows. Real1 belongs to b19 and
    // L5, Real2 to b20 and L6, and Real3 to the send in b21. Only the exact value 1 means stereo,
    // so 2, 127 and 5 give three zeros. A filler above L5 is enough to make it mono before OL.
    // Without OR the chain end is reported as 12 and all flags are 0.
    const Case cases[] = {
        {"both returns mono: send as stored", factory(), 0, 0, 1, 9, 0, 0, 1},
        {"L5, L6, split start", l5l6Split, 1, 1, 1, 9, 1, 1, 1},
        {"mono send after L5", l5l6Split, 1, 1, 0, 9, 0, 1, 0},
        {"L6 starts a split block right after L5: send mono",
         grid("L1 L2 L3 L4 BM VL L5 L6+s VA VB OL", "- - - - - - - F F F OR"), 0, 1, 1, 10, 0, 0, 0},
        {"values other than 1 are mono", l5l6Split, 2, 127, 5, 9, 0, 0, 0},
        {"send 2 is mono", l5l6Split, 1, 1, 2, 9, 0, 1, 0},
        {"L5 before OL, nothing above", grid("L1 L2 L3 L4 BM VL L6 VS L7 L5 OL", "- - - - - - - - - - OR"), 1, 0, 0, 10,
         1, 0, 0},
        {"L5 before OL, filler above", grid("L1 L2 L3 L4 BM VL L6 VS L7+s L5 OL", "- - - - - - - - F F OR"), 1, 0, 0,
         10, 0, 0, 0},
        {"L5 before a plain filler", grid("L1+s L5 F VS L6 OL", "L2 L3 L4+s - - OR"), 1, 0, 0, 5, 0, 0, 0},
        {"L5 before a filler with the split mark", grid("L1 L5 F+s VS L6 OL", "- - L2+s - - OR"), 1, 0, 0, 5, 1, 0, 0},
        {"split end above L5", grid("L1 L2+s L5 VS L6 OL", "- L3 F+s - - OR"), 1, 0, 0, 5, 0, 0, 0},
        {"L5 and L6 close a mix block before VS", mixPair, 1, 1, 1, 9, 1, 1, 0},
        {"mix block before VS with the split mark",
         grid("L1 L2 L3 L4 BM VL L6+m VS+s L7 OL", "- - - - - - L5+m F F OR"), 1, 1, 1, 9, 0, 1, 0},
        {"mix block before L1", grid("L2 L3 L4 BM L7 VL L6+m L1 VS OL", "- - - - - - L5+m - - OR"), 1, 1, 1, 9, 0, 0,
         0},
        {"L5 in the upper row of a split block", grid("L1 L2+s L3 VS L6 OL", "- L5 F+s - - OR"), 1, 0, 0, 5, 0, 0, 0},
        {"L6 in the upper row, return stereo", grid("L1 L2+s L3 VS L5 OL", "- L6 F+s - - OR"), 0, 1, 1, 5, 0, 0, 0},
        {"L6 in the upper row, return mono", grid("L1 L2+s L3 VS L5 OL", "- L6 F+s - - OR"), 0, 0, 1, 5, 0, 0, 1},
        {"L6 in column 0", grid("L6 VS L5 OL", "- - - OR"), 1, 1, 1, 3, 1, 1, 0},
        {"no OR", grid("L1 L2"), 1, 1, 1, 12, 0, 0, 0},
    };
    for (const Case& c : cases) {
        const StereoFlags f = MonoStereoConvert(c.g, c.b19, c.b20, c.b21);
        EXPECT_EQ(f.OrderEnd, c.orderEnd) << c.what;
        EXPECT_EQ(f.Real1, c.real1) << c.what;
        EXPECT_EQ(f.Real2, c.real2) << c.what;
        EXPECT_EQ(f.Real3, c.real3) << c.what;
    }
}

TEST(RoutingGrid, CheckClickEnable)
{
    struct Case {
        const char* what;
        Grid g;
        const char *mainLoop, *upperLoop, *mainSignal; // columns 0-10
    };
    // Each string has one digit per column. OL, OR, fillers and an upper VS cannot be selected as
    // loop cells. After L6 went up, main loop column 7 is 0 but its signal digit is still 1, so
    // the mix block starting there can still be removed. The signal digit is 0 for a volume block
    // right behind a mix block or a carry-over, where no new block may begin.
    const Case cases[] = {
        {"plain chain", grid("L1 L2 L3 L4 BM VL L5 L6 VA VB OL", "- - - - - - - - - - OR"), "11111111110",
         "00000000000", "11111111110"},
        {"one-column mix block", grid("L1 L2 L3 L4 BM VL L5 L6+m VA VB OL", "- - - - - - - F+m - - OR"), "11111111110",
         "00000000000", "11111111010"},
        {"after L6 went up", grid("L1 L2 L3 L4 BM VL L5 F+m VA VB OL", "- - - - - - - L6+m - - OR"), "11111110110",
         "00000001000", "11111111010"},
        {"three-column mix block", grid("L1 L2 L3 L4 BM VL+m L5 L6 VA VB OL", "- - - - - L7 F F+m - - OR"),
         "11111111110", "00000100000", "11111101010"},
        {"carry-over", grid("L1 L2 L3 L6+c VS L4 OL", "- - - - - - OR"), "11111100000", "00000000000", "11110100000"},
        {"factory", factory(), "11111111100", "00000000100", "11111111100"},
        {"upper VS and OR", grid("L1+s L2 OL", "VS F OR"), "11000000000", "00000000000", "10000000000"},
        {"all empty", grid(""), "00000000000", "00000000000", "00000000000"},
    };
    for (const Case& c : cases) {
        const MouseEnable me = CheckClickEnable(c.g);
        std::string got[3];
        for (int k = 0; k < 3; ++k)
            for (int col = 0; col <= 10; ++col)
                got[k] += me[k][col] ? '1' : '0';
        EXPECT_EQ(got[0], c.mainLoop) << c.what;
        EXPECT_EQ(got[1], c.upperLoop) << c.what;
        EXPECT_EQ(got[2], c.mainSignal) << c.what;
        // The result is larger than the part in use: kinds 3 and 4 and columns 11 and 12 must stay
        // 0 too.
        for (int k = 0; k < 5; ++k)
            for (int col = 0; col <= 12; ++col)
                if (k >= 3 || col >= 11) {
                    EXPECT_EQ(me[k][col], 0) << c.what << " kind " << k << " col " << col;
                }
    }
}

TEST(RoutingGrid, Validity)
{
    struct Case {
        const char* what;
        Grid g;
        bool valid;
    };
    // The chain end may be in column 10 but not in 11. Split blocks may stay open up to it; mix
    // blocks must close earlier, with room for a column behind them. An end mark just before the
    // chain end is valid for a split block even though ArrangeSplit would clear it, so both forms
    // have to be accepted. Carry-over depends on the bearer as well as the neighbour: L6 before VA
    // passes, L6 before L1 and BM before VS do not.
    const Case cases[] = {
        {"factory", factory(), true},
        {"plain chain with VS", grid("L1 L2 L3 L4 BM VL L5 L6 L7 VS OL", "- - - - - - - - - - OR"), true},
        {"all zero", Grid{}, false},
        {"no OR", grid("L1 L2 OL"), false},
        {"OR not above OL", grid("L1 L2 OL", "- OR"), false},
        {"OR in column 11", grid("L1 L2 L3 L4 BM VL L5 L6 L7 VS L7 OL", "- - - - - - - - - - - OR"), false},
        {"an id twice", grid("L1 L1 VS OL", "- - - OR"), false},
        {"VS with VA", grid("L1 VS VA OL", "- - - OR"), false},
        {"something behind the chain end", grid("L1 VS OL L2", "- - OR"), false},
        {"upper cell outside blocks", grid("L1 VS OL", "L2 - OR"), false},
        {"filler outside blocks", grid("L1 F VS OL", "- - - OR"), false},
        {"both marks on a start", grid("L1+s+m VS OL", "F+m - OR"), false},
        {"touching blocks", grid("L1+m L2+s VS OL", "F+m F+s - OR"), false},
        {"nested blocks", grid("L1+s L2+m VS L3 OL", "F F+m F+s - OR"), false},
        {"mix block open to the end", grid("L1+m VS OL", "F F OR"), false},
        {"mix block closing at the chain end - 1", grid("L1 L2+m OL", "- F+m OR"), false},
        {"open split block", grid("L1 L2+s L3 OL", "- F F OR"), true},
        {"split end mark just before the chain end", grid("L1 L2+s L3 OL", "- F F+s OR"), true},
        {"not packed", grid("L1+s F L2 VS OL", "L3 F F+s - OR"), false},
        {"empty cell in a block", grid("L1+s L2 VS OL", "L3 - - OR"), false},
        {"last block column without element", grid("L1+s F VS OL", "L2 F+s - OR"), false},
        {"stray mark inside a block", grid("L1+s L2+m VS OL", "L3 F+s - OR"), false},
        {"three mix blocks", grid("L1+m VA L2+m VB L3+m L4 OL", "F+m - F+m - F+m - OR"), true},
        {"four mix blocks", grid("L1+m VA L2+m VB L3+m L4 L5+m L6 OL", "F+m - F+m - F+m - F+m - OR"), false},
        {"carry-over before VA", grid("L1 L6+c VA VB OL", "- - - - OR"), true},
        {"carry-over before L1", grid("L6+c L1 VS OL", "- - - OR"), false},
        {"carry-over on BM", grid("BM+c VS OL", "- - OR"), false},
        {"carry-over in the upper row", grid("L1+s L2 VA OL", "L4+c VB F OR"), true},
        {"bit 7",
         [] {
             Grid g = factory();
             g.cells[5] = 128 + 4;
             return g;
         }(),
         false},
    };
    for (const Case& c : cases)
        EXPECT_EQ(GridIsValid(c.g), c.valid) << c.what << ": " << notation::print(c.g);
}

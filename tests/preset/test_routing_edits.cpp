// The eight edits: accepted results, refusals, and the regressions.
#include "routing_notation.h"

using namespace routing;
using notation::factory;
using notation::grid;

namespace {

using Edit = EditResult (*)(const Grid&, Integer, Integer, Integer);

// ok() and no() fill this struct by position. The three Integers and the two Grids would still
// compile if swapped, so a change of member order has to be matched in both helpers. The Integers
// follow the parameter order of Edit: kind, column, byte21.
struct Case {
    const char* what;
    Grid in;
    Edit edit;
    Integer kind, column, byte21;
    std::string_view refusal; // empty: accepted with out and moved
    Grid out;
    Integer moved;
};

// An accepted case names its result; a refused one only its message.
Case ok(const char* what, Grid in, Edit e, Integer kind, Integer col, Integer g21, Grid out, Integer moved = 0)
{
    // The {} leaves refusal empty, which is what run() compares with the refusal of an accepted
    // edit. The move tables pass the id of the element that moved; the ABS, carry-over, split and
    // parallel rows leave moved at 0.
    return {what, in, e, kind, col, g21, {}, out, moved};
}
Case no(const char* what, Grid in, Edit e, Integer kind, Integer col, Integer g21, std::string_view text)
{
    // A refused edit must give back its input untouched and report no moved element, so in stands
    // in both grid members. A refusal that had already shifted a cell would fail on the grid
    // comparison.
    return {what, in, e, kind, col, g21, text, in, 0};
}

void run(const std::vector<Case>& cases)
{
    for (const Case& c : cases) {
        // An invalid input grid is a mistake in the table, so this is a fatal check: it returns
        // from run() and the rows behind it are not tried. The three EXPECT checks below let the
        // loop go on, and one wrong row can report its refusal, grid and moved id together.
        ASSERT_TRUE(GridIsValid(c.in)) << c.what;
        const EditResult r = c.edit(c.in, c.kind, c.column, c.byte21);
        EXPECT_EQ(r.refusal, c.refusal) << c.what;
        EXPECT_EQ(r.grid, c.out) << c.what;
        EXPECT_EQ(r.moved, c.moved) << c.what;
    }
}

// Split and Parallel are called with kSignal, the other six edits with kMain or kUpper. The kind
// takes part in the decision: on the factory grid a stereo Split in column 2 is accepted for
// kSignal and refused for kMain.
constexpr Integer kMain = MainLoop, kUpper = UpperLoop, kSignal = MainSignal;

// The first string is the main row and the second the upper row, with one token per column from 0.
// A dash is an empty cell, F a filler, and +s, +m and +c are the split, mix and carry-over marks.
// A block starts at a mark in the main row and ends at one in the upper row, so this mix block
// covers columns 2 and 3.
const Grid kMix23 = grid("L1 L2 L3+m L4 VS OL", "- - F F+m - OR");
// L6 in column 3 carries over into VS in column 4, and the pair must stay adjacent. Left is
// therefore refused in columns 3, 4 and 5 and Right in 2, 3 and 4: L4 going left from 5 or L3
// going right from 2 would also end up between the two.
const Grid kCarry = grid("L1 L2 L3 L6+c VS L4 OL", "- - - - - - OR");
// The factory grid after VA has moved left out of its open split block. VB still needs the block,
// so a filler in column 9 takes over the start mark and the chain end moves from column 9 to 10.
// Right on VA undoes exactly this.
const Grid kVaLeft = grid("L1 L2 L3 L4 BM VL L5 L6 VA F+s OL", "- - - - - - - - - VB OR");
// The factory elements with no block at all: VB stands behind VA in the main row and the chain end
// is in column 10. Left on a lone VB and removing the open split block both lead here, and the
// Split and Parallel tables start from it.
const Grid kChain = grid("L1 L2 L3 L4 BM VL L5 L6 VA VB OL", "- - - - - - - - - - OR");

} // namespace

TEST(RoutingEdits, Left)
{
    // split2 and split23 have the same main row; only the upper row says whether L4 belongs to the
    // block. When L4 joins from the right it stays in column 3, its empty upper cell becomes a
    // filler, and the end mark goes from column 2 to column 3.
    const Grid split2 = grid("L1 L2 L3+s L4 VS OL", "- - F+s - - OR");
    const Grid split23 = grid("L1 L2 L3+s L4 VS OL", "- - F F+s - OR");
    // What borders the cell decides between an exchange, leaving a block and joining one. L4
    // joining the mix block steps over VS, from column 4 to 3, so that VS stays directly behind
    // the block. Marks belong to columns, not elements: exchanging L2 and L3+s in the upper row
    // gives L3 and L2+s. The only element of a closed one-column block cannot leave it, while a
    // lone VB in an open split block can, and the block disappears.
    run({
        no("L1 in column 0", factory(), FunctionLeft, kMain, 0, 0, text::CanNotMove),
        ok("L2 and L1 change places", factory(), FunctionLeft, kMain, 1, 0,
           grid("L2 L1 L3 L4 BM VL L5 L6 VA+s OL", "- - - - - - - - VB OR"), L2),
        ok("VA leaves its open block", factory(), FunctionLeft, kMain, 8, 0, kVaLeft, VA),
        no("VB with an empty cell on its left", factory(), FunctionLeft, kUpper, 8, 0, text::CanNotMove),
        ok("L1 leaves a split block at column 0", grid("L1+s L2 L3 L4 BM VL L5 L6 VS OL", "F F F F F F F F+s - OR"),
           FunctionLeft, kMain, 0, 0, grid("L1 L2+s L3 L4 BM VL L5 L6 VS OL", "- F F F F F F F+s - OR"), L1),
        no("L1 in column 0 without a block", grid("L1 L2 L3 L4 BM VL L5 L6 VS OL", "- - - - - - - - - OR"),
           FunctionLeft, kMain, 0, 0, text::CanNotMove),
        ok("VB leaves a block with no upper element; the block goes",
           grid("L1 L2 L3 L4 BM VL L5 L6 VA VB+s OL", "- - - - - - - - - F OR"), FunctionLeft, kMain, 9, 0, kChain, VB),
        no("L6 bears carry-over", kCarry, FunctionLeft, kMain, 3, 0, text::RemoveCarry),
        no("VS is carried into", kCarry, FunctionLeft, kMain, 4, 0, text::RemoveCarry),
        no("L4 two right of carry-over", kCarry, FunctionLeft, kMain, 5, 0, text::RemoveCarry),
        no("VS behind a mix block", kMix23, FunctionLeft, kMain, 4, 0, text::RemoveMix),
        ok("L3 leaves its mix block", kMix23, FunctionLeft, kMain, 2, 0, grid("L1 L2 L3 L4+m VS OL", "- - - F+m - OR"),
           L3),
        ok("L4 joins the mix block before VS", grid("L1 L2 L3+m VS L4 OL", "- - F+m - - OR"), FunctionLeft, kMain, 4, 0,
           kMix23, L4),
        ok("L4 joins the split block", split2, FunctionLeft, kMain, 3, 0, split23, L4),
        ok("VS changes places with L4 behind a split block", split2, FunctionLeft, kMain, 4, 0,
           grid("L1 L2 L3+s VS L4 OL", "- - F+s - - OR"), VS),
        no("OL cannot end the block", split23, FunctionLeft, kMain, 4, 0, text::CanNotMove),
        no("one-column mix block", grid("L1 L2+m VS OL", "- F+m - OR"), FunctionLeft, kMain, 1, 0, text::RemoveMix),
        no("one-column split block", grid("L1 L2+s VS OL", "- F+s - OR"), FunctionLeft, kMain, 1, 0, text::RemoveSplit),
        ok("upper exchange keeps the end mark in its column", grid("L1+s VS L4 OL", "L2 L3+s - OR"), FunctionLeft,
           kUpper, 1, 0, grid("L1+s VS L4 OL", "L3 L2+s - OR"), L3),
        no("the cell is not offered", factory(), FunctionLeft, kUpper, 3, 0, text::CanNotMove),
    });
}

TEST(RoutingEdits, Right)
{
    // The upper row has four elements and the main row two, so L6 is followed by two fillers. With
    // byte21 at 0 its move is refused; with 1 it jumps over both fillers, from column 3 to 6, and
    // VS and the chain end move one column right. With a single filler behind L6 the same stereo
    // move is refused.
    const Grid splitEnding = grid("L1 L2 L3+s L6 F F VS OL", "- - L4 L5 L7 BM+s - OR");
    // L4 is the last main element of a mix block that runs on to column 4 for the sake of L7. It
    // leaves by passing the filler and VS, from column 3 to 6. VS stays in column 5, right behind
    // the block, and the chain end goes from 6 to 7.
    const Grid upperLonger = grid("L1 L2 L3+m L4 F VS OL", "- - L5 L6 L7+m - OR");
    // In the first row L6 takes the start mark from VA, and VB is packed left from column 8 to 7
    // with a filler behind it, so the upper row lines up with the new start. In the last row an
    // open block loses L6 to the column behind it. The block no longer reaches the chain end, so
    // BM must receive an end mark.
    run({
        ok("L6 joins the open split block", factory(), FunctionRight, kMain, 7, 0,
           grid("L1 L2 L3 L4 BM VL L5 L6+s VA OL", "- - - - - - - VB F OR"), L6),
        no("VA just before the chain end", factory(), FunctionRight, kMain, 8, 0, text::CanNotMove),
        ok("VA back into its block", kVaLeft, FunctionRight, kMain, 8, 0, factory(), VA),
        no("L3 left of carry-over", kCarry, FunctionRight, kMain, 2, 0, text::RemoveCarry),
        no("L6 bears carry-over", kCarry, FunctionRight, kMain, 3, 0, text::RemoveCarry),
        no("VS is carried into", kCarry, FunctionRight, kMain, 4, 0, text::RemoveCarry),
        ok("L4 steps over VS out of the mix block", kMix23, FunctionRight, kMain, 3, 0,
           grid("L1 L2 L3+m VS L4 OL", "- - F+m - - OR"), L4),
        ok("L2 joins the mix block", kMix23, FunctionRight, kMain, 1, 0, grid("L1 L2+m L3 L4 VS OL", "- F F F+m - OR"),
           L2),
        ok("L4 leaves a block whose upper row is longer", upperLonger, FunctionRight, kMain, 3, 0,
           grid("L1 L2 L3+m F F VS L4 OL", "- - L5 L6 L7+m - - OR"), L4),
        ok("upper exchange keeps the end mark", upperLonger, FunctionRight, kUpper, 3, 0,
           grid("L1 L2 L3+m L4 F VS OL", "- - L5 L7 L6+m - OR"), L6),
        no("L4 ends a split block", grid("L1 L2 L3+s L4 VS OL", "- - F F+s - OR"), FunctionRight, kMain, 3, 0,
           text::RemoveSplit),
        no("L6 with a mono send", splitEnding, FunctionRight, kMain, 3, 0, text::RemoveSplit),
        ok("L6 with a stereo send leaves and ends the block", splitEnding, FunctionRight, kMain, 3, 1,
           grid("L1 L2 L3+s F F F L6 VS OL", "- - L4 L5 L7 BM+s - - OR"), L6),
        no("L6 next to the block's last column", grid("L1 L2 L3+s L6 F VS OL", "- - L4 L5 L7+s - OR"), FunctionRight,
           kMain, 3, 1, text::CanNotMove),
        no("upper element before a filler", grid("L1 L2 L3 L4 BM VL L5 L6+s VA OL", "- - - - - - - VB F OR"),
           FunctionRight, kUpper, 7, 0, text::CanNotMove),
        no("element behind a mix block", grid("L1 L2 L3+m L4 VS L5 OL", "- - F F+m - - OR"), FunctionRight, kMain, 4, 0,
           text::RemoveMix),
        no("the filler next to the block's last column", grid("L1 L2 L3+s L6 F OL", "- - L4 L5 L7 OR"), FunctionRight,
           kMain, 3, 1, text::CanNotMove),
        ok("stereo L6 leaves an open split block, which is closed before it",
           grid("L1 L2 L3+s L6 F F OL", "- - L4 L5 L7 BM OR"), FunctionRight, kMain, 3, 1,
           grid("L1 L2 L3+s F F F L6 OL", "- - L4 L5 L7 BM+s - OR"), L6),
    });
}

TEST(RoutingEdits, UpAndDown)
{
    // VA was the only main element of the open block. Going up, it lands behind VB in the upper
    // row, the block grows to columns 8 and 9, and a filler keeps the start mark. DOWN has to name
    // upper column 9, where VA now is, to restore the factory grid.
    const Grid vaUp = grid("L1 L2 L3 L4 BM VL L5 L6 F+s F OL", "- - - - - - - - VB VA OR");
    // UP works on a main cell with something above it, even a filler, and DOWN on an upper cell.
    // Both repack the block and may change its length. UP on VA in column 2 of a four-column block
    // puts VA in upper column 0 and shortens the block to three columns. DOWN on L3 appends it
    // behind L2 and lengthens a two-column block to three. In the mix block with L4 above L2, UP
    // on L2 lets L3 slide into column 1 and take the start mark.
    run({
        no("upper cell empty", factory(), FunctionUp, kMain, 0, 0, text::CanNotMove),
        no("UP on an upper cell", factory(), FunctionUp, kUpper, 8, 0, text::CanNotMove),
        no("VS in a block", grid("L1 L2+s VS L3 OL", "- F F F OR"), FunctionUp, kMain, 2, 0, text::CanNotMove),
        no("VA carried into", grid("L1+s L2+c VA L3 OL", "F F F F OR"), FunctionUp, kMain, 2, 0, text::CanNotMove),
        ok("VA not carried into", grid("L1+s L2 VA L3 OL", "F F F F OR"), FunctionUp, kMain, 2, 0,
           grid("L1+s L2 L3 OL", "VA F F OR"), VA),
        no("element bearing carry-over", grid("L1+s L2+c VA L3 OL", "F F F F OR"), FunctionUp, kMain, 1, 0,
           text::CanNotMove),
        ok("UP on the only main element keeps the start on a filler", grid("L1 L2+m VS OL", "- F+m - OR"), FunctionUp,
           kMain, 1, 0, grid("L1 F+m VS OL", "- L2+m - OR"), L2),
        ok("DOWN brings it back", grid("L1 F+m VS OL", "- L2+m - OR"), FunctionDown, kUpper, 1, 0,
           grid("L1 L2+m VS OL", "- F+m - OR"), L2),
        ok("UP on the first column of a longer block", grid("L1 L2+m L3 VS OL", "- L4 F+m - OR"), FunctionUp, kMain, 1,
           0, grid("L1 L3+m F VS OL", "- L4 L2+m - OR"), L2),
        ok("UP on VA in an open split block", factory(), FunctionUp, kMain, 8, 0, vaUp, VA),
        ok("and DOWN back", vaUp, FunctionDown, kUpper, 9, 0, factory(), VA),
        no("DOWN on a main cell", vaUp, FunctionDown, kMain, 7, 0, text::CanNotMove),
        no("DOWN of carry-over", grid("L1+s L3 VA OL", "L2+c VB F OR"), FunctionDown, kUpper, 0, 0, text::CanNotMove),
        no("DOWN of VB carried into", grid("L1+s L3 VA OL", "L2+c VB F OR"), FunctionDown, kUpper, 1, 0,
           text::CanNotMove),
        ok("DOWN into a closed split block", grid("L1+s L2 VS OL", "L3 F+s - OR"), FunctionDown, kUpper, 0, 0,
           grid("L1+s L2 L3 VS OL", "F F F+s - OR"), L3),
    });
}

TEST(RoutingEdits, AbsAndCarryOver)
{
    std::vector<Case> cases;
    // Columns 0 to 7 of the factory grid hold the elements before VA. VL and BM are among them and
    // count as no volume block here. Column 8 has a row of its own below, because VA gets a
    // different message when VB is above it rather than beside it.
    for (Integer col = 0; col <= 7; ++col)
        cases.push_back(
            no("an element that is no volume block", factory(), FunctionABS, kMain, col, 0, text::CanNotConvert));
    // Converting VS needs one more column: the chain end goes from 3 to 4. With the chain end
    // already in column 10 the conversion is therefore refused. Both VA, VB and VB, VA become VS,
    // but VS always turns into VA, VB, so the order VB, VA does not survive a round trip.
    const Grid vsChain = grid("L1 VS L2 OL", "- - - OR");
    const Grid vaVb = grid("L1 VA VB L2 OL", "- - - - OR");
    // Split and mix blocks are treated differently at their right edge. VS directly behind a split
    // block may not be converted, while behind a mix block it may. Carry-over needs a volume block
    // in the next column of the same row, and a block edge between the two refuses it. Inside a
    // block it also works in the upper row, as with L4 before VB.
    cases.insert(
        cases.end(),
        {
            no("VA whose VB is above it", factory(), FunctionABS, kMain, 8, 0, text::RequiresVaVb),
            no("VB in the upper row", factory(), FunctionABS, kUpper, 8, 0, text::CanNotConvert),
            ok("VB, VA into VS", grid("L1 VB VA L2 OL", "- - - - OR"), FunctionABS, kMain, 1, 0, vsChain),
            ok("VS in column 0", grid("VS L1 OL", "- - OR"), FunctionABS, kMain, 0, 0, grid("VA VB L1 OL", "- - - OR")),
            ok("VS into VA, VB", vsChain, FunctionABS, kMain, 1, 0, vaVb),
            ok("and back", vaVb, FunctionABS, kMain, 1, 0, vsChain),
            no("VS after a split end", grid("L1+s L2 VS OL", "L3 F+s - OR"), FunctionABS, kMain, 2, 0,
               text::RemoveSplit),
            no("VS inside a split block", grid("L1+s L2 VS OL", "L3 F F OR"), FunctionABS, kMain, 2, 0,
               text::RemoveSplit),
            no("VS starting a split block", grid("L1 VS+s L2 OL", "- F F OR"), FunctionABS, kMain, 1, 0,
               text::RemoveSplit),
            no("VS starting a mix block", grid("L1 VS+m L2 OL", "- F+m - OR"), FunctionABS, kMain, 1, 0,
               text::RemoveMix),
            no("VS inside a mix block", grid("L1+m VS L2 OL", "L3 F+m - OR"), FunctionABS, kMain, 1, 0,
               text::RemoveMix),
            ok("VS behind a mix block", grid("L1+m L2 VS OL", "L3 F+m - OR"), FunctionABS, kMain, 2, 0,
               grid("L1+m L2 VA VB OL", "L3 F+m - - OR")),
            no("pair with a mix end above VA", grid("L1+m VA VB OL", "L2 F+m - OR"), FunctionABS, kMain, 1, 0,
               text::RemoveMix),
            no("VA in a mix block", grid("L1 VA+m VB L2 OL", "- L3 F+m - OR"), FunctionABS, kMain, 1, 0,
               text::RemoveMix),
            no("pair with VB starting a split block", grid("L1 VA VB+s OL", "- - F OR"), FunctionABS, kMain, 1, 0,
               text::RemoveSplit),
            no("pair inside a split block", grid("L1+s VA VB OL", "F F F OR"), FunctionABS, kMain, 1, 0,
               text::RemoveSplit),
            no("VS pushing OL into column 11", grid("L1 L2 L3 L4 BM VL L5 L6 L7 VS OL", "- - - - - - - - - - OR"),
               FunctionABS, kMain, 9, 0, text::CanNotConvert),
            ok("carry-over set", grid("L1 L6 VA VB OL", "- - - - OR"), FunctionCarryOver, kMain, 1, 0,
               grid("L1 L6+c VA VB OL", "- - - - OR")),
            ok("and cleared", grid("L1 L6+c VA VB OL", "- - - - OR"), FunctionCarryOver, kMain, 1, 0,
               grid("L1 L6 VA VB OL", "- - - - OR")),
            no("BM", grid("L1 BM VA VB OL", "- - - - OR"), FunctionCarryOver, kMain, 1, 0, text::CanNotCarry),
            no("VA", grid("L1 BM VA VB OL", "- - - - OR"), FunctionCarryOver, kMain, 2, 0, text::CanNotCarry),
            no("OR is not offered", factory(), FunctionCarryOver, kUpper, 9, 0, text::CanNotCarry),
            no("no volume block to the right", factory(), FunctionCarryOver, kMain, 3, 0, text::RequiresVaVbVs),
            no("last column of a split block", grid("L1+s L2 VA VB OL", "L3 F+s - - OR"), FunctionCarryOver, kMain, 1,
               0, text::RemoveSplit),
            no("VA starts a split block", grid("L1 L2 VA+s L3 OL", "- - VB F OR"), FunctionCarryOver, kMain, 1, 0,
               text::RemoveSplit),
            no("last column of a mix block", grid("L1+m L2 VA VB OL", "L3 F+m - - OR"), FunctionCarryOver, kMain, 1, 0,
               text::RemoveMix),
            no("VA starts a mix block", grid("L1 L2 VA+m VB OL", "- - F+m - OR"), FunctionCarryOver, kMain, 1, 0,
               text::RemoveMix),
            ok("upper row before VB, inside a block", grid("L1+s L2 VA OL", "L4 VB F OR"), FunctionCarryOver, kUpper, 0,
               0, grid("L1+s L2 VA OL", "L4+c VB F OR")),
        });
    run(cases);
}

TEST(RoutingEdits, Split)
{
    // With byte21 at 1 the new block ends in the column before L6, so it covers columns 2 to 6 and
    // leaves the open block at VA alone. With byte21 at 0 it does not stop there and would run
    // into that second block, so the edit is refused.
    const Grid made = grid("L1 L2 L3+s L4 BM VL L5 L6 VA+s OL", "- - F F F F F+s - VB OR");
    // The same call works as a toggle: on the start column of a split block it removes the block,
    // elsewhere it tries to make one. Removing drops the fillers and puts the upper elements
    // behind the block's last main element, so L4 above BM ends up after L5. Each element without
    // a filler to replace lengthens the chain: with the chain end in column 9, bringing down VB
    // and L7 would need column 11 and is refused.
    run({
        ok("make before a stereo L6", factory(), FunctionSplit, kSignal, 2, 1, made),
        no("make with a mono send runs into VB", factory(), FunctionSplit, kSignal, 2, 0, text::CanNotSplit),
        ok("remove it again", made, FunctionSplit, kSignal, 2, 0, factory()),
        ok("remove with an upper element", grid("L1 L2 L3+s BM VL L5 L6 VA+s OL", "- - L4 F F F+s - VB OR"),
           FunctionSplit, kSignal, 2, 0, grid("L1 L2 L3 BM VL L5 L4 L6 VA+s OL", "- - - - - - - - VB OR")),
        ok("remove an open block", factory(), FunctionSplit, kSignal, 8, 0, kChain),
        ok("make an open block", kChain, FunctionSplit, kSignal, 8, 1,
           grid("L1 L2 L3 L4 BM VL L5 L6 VA+s VB OL", "- - - - - - - - F F OR")),
        ok("more upper than main elements", grid("L1 L2+s F F VS OL", "- L3 L4 L5+s - OR"), FunctionSplit, kSignal, 1,
           0, grid("L1 L2 L3 L4 L5 VS OL", "- - - - - - OR")),
        ok("no upper element", grid("L1 L2+s L3 VS OL", "- F F+s - OR"), FunctionSplit, kSignal, 1, 0,
           grid("L1 L2 L3 VS OL", "- - - - OR")),
        no("inside a block", made, FunctionSplit, kSignal, 3, 1, text::CanNotSplit),
        no("a mix block starts there", grid("L1 L2+m VS OL", "- F+m - OR"), FunctionSplit, kSignal, 1, 0,
           text::CanNotSplit),
        ok("a stereo send closes the block before an L6 with carry-over",
           grid("L1 L2 L3 L4 BM VL L5 L6+c VA VB OL", "- - - - - - - - - - OR"), FunctionSplit, kSignal, 3, 1,
           grid("L1 L2 L3 L4+s BM VL L5 L6+c VA VB OL", "- - - F F F F+s - - - OR")),
        ok("carry-over takes VS into the block", grid("L1 L2 L3+c VS L4 OL", "- - - - - OR"), FunctionSplit, kSignal, 1,
           0, grid("L1 L2+s L3+c VS L4 OL", "- F F F F OR")),
        no("marked L6 does not end the block", grid("L1 L2 L6+m VA OL", "- - F+m - OR"), FunctionSplit, kSignal, 0, 1,
           text::CanNotSplit),
        no("a loop cell is not offered", factory(), FunctionSplit, kMain, 2, 1, text::CanNotSplit),
        no("removing would push OL into column 11", grid("L1+s L2 L3 L4 BM VL L5 VA L6 OL", "VB L7+s - - - - - - - OR"),
           FunctionSplit, kSignal, 0, 0, text::CanNotSplit),
    });
}

TEST(RoutingEdits, Parallel)
{
    // A new mix block is one column wide, so its start mark on L6 and its end mark on the upper
    // filler share column 7. It becomes wider only when a neighbour is moved in afterwards.
    const Grid made = grid("L1 L2 L3 L4 BM VL L5 L6+m VA VB OL", "- - - - - - - F+m - - OR");
    // This is a toggle too. Making a block needs an unmarked volume block in the next column; VA+s
    // does not count, and a carry-over into VA rules it out as well. Removing keeps the element
    // whichever row it is in: with L6 in the upper path, L6 replaces the main filler and the
    // result is again kChain.
    run({
        ok("make", kChain, FunctionParallel, kSignal, 7, 0, made),
        ok("remove", made, FunctionParallel, kSignal, 7, 0, kChain),
        ok("remove with the element in the upper path",
           grid("L1 L2 L3 L4 BM VL L5 F+m VA VB OL", "- - - - - - - L6+m - - OR"), FunctionParallel, kSignal, 7, 0,
           kChain),
        no("L5 before L6", made, FunctionParallel, kSignal, 6, 0, text::RequiresVaVbVs),
        no("carry-over before VA", grid("L1 L6+c VA VB OL", "- - - - OR"), FunctionParallel, kSignal, 1, 0,
           text::RequiresVaVbVs),
        no("VA with a mark", grid("L1 L2 VA+s OL", "- - VB OR"), FunctionParallel, kSignal, 1, 0, text::RequiresVaVbVs),
        no("a split block starts there", factory(), FunctionParallel, kSignal, 8, 0, text::CanNotMix),
        no("last column of a block", grid("L1 BM+m VL VA VB OL", "- L6 L5+m - - OR"), FunctionParallel, kSignal, 2, 0,
           text::CanNotMix),
    });
}

TEST(RoutingEdits, Regressions)
{
    struct Step {
        Edit edit;
        Integer kind, column;
    };
    auto play = [](Grid g, Integer g21, std::initializer_list<Step> steps) {
        // Starting from an accepted result that holds g means an empty step list would return the
        // grid as it was given. The members are set in the order grid, moved, refusal.
        EditResult r{g, 0, {}};
        for (const Step& s : steps) {
            r = s.edit(g, s.kind, s.column, g21);
            // The first refusal ends the sequence and is returned, since later columns were chosen
            // for the grid this step should have produced.
            if (!r.accepted())
                return r;
            g = r.grid;
        }
        return r;
    };
    // Split removes the open block and gives kChain, ABS joins VA and VB into VS in column 8, and
    // the second Split starts an open block on that VS. The last ABS must then see the start mark
    // and refuse.
    EXPECT_EQ(play(factory(), 0,
                   {{FunctionSplit, kSignal, 8},
                    {FunctionABS, kMain, 8},
                    {FunctionSplit, kSignal, 8},
                    {FunctionABS, kMain, 8}})
                  .refusal,
              text::RemoveSplit);
    // Here L6 receives carry-over while VA is behind it, and ABS turns that VA into VS with the
    // carry-over still in place. A split block started in column 0 then takes VS in, so the second
    // conversion must be refused.
    EXPECT_EQ(play(factory(), 0,
                   {{FunctionSplit, kSignal, 8},
                    {FunctionCarryOver, kMain, 7},
                    {FunctionABS, kMain, 8},
                    {FunctionSplit, kSignal, 0},
                    {FunctionABS, kMain, 8}})
                  .refusal,
              text::RemoveSplit);
    // Left gives kVaLeft, where L6 stands before an unmarked VA, so Parallel can make a block in
    // column 7. L5 joins it from column 6, which moves the start there. Column 7 is now the last
    // column of a two-column block, and Parallel may neither remove it from there nor start
    // another.
    EXPECT_EQ(play(factory(), 0,
                   {{FunctionLeft, kMain, 8},
                    {FunctionParallel, kSignal, 7},
                    {FunctionRight, kMain, 6},
                    {FunctionParallel, kSignal, 7}})
                  .refusal,
              text::CanNotMix);
    // L6 and then L5 join the open split block, moving its start to column 6. L5 and VA then go up
    // behind VB, which leaves L6 as the only main element with two fillers after it. The stereo
    // send lets L6 leave for column 9; a filler keeps the start mark in column 6 and VA in column
    // 8 gets the end mark.
    const EditResult r = play(factory(), 1,
                              {{FunctionRight, kMain, 7},
                               {FunctionRight, kMain, 6},
                               {FunctionUp, kMain, 6},
                               {FunctionUp, kMain, 7},
                               {FunctionRight, kMain, 6}});
    EXPECT_TRUE(r.accepted()) << r.refusal;
    EXPECT_EQ(r.grid, grid("L1 L2 L3 L4 BM VL F+s F F L6 OL", "- - - - - - VB L5 VA+s - OR"));
    EXPECT_EQ(FunctionABS(grid("L1 L2 L3 L4 BM VL L5 L6 L7 VS OL", "- - - - - - - - - - OR"), kMain, 9, 0).refusal,
              text::CanNotConvert);
}

// run() cannot be used for these grids because it insists on a valid input. The edits must cope
// with them by themselves and answer with one fixed message, whatever the column holds.
TEST(RoutingEdits, GridsThatBreakTheShapesGetTheFirstMessage)
{
    const Grid broken[] = {
        grid("L1 L2 L3 L4 BM VL L5 L6 VA+s OL", "- - - - - - - - VB"), // no OR
        Grid{},                                                        // all zero
        grid("L1 L2+m VA+s L3 OL", "- F+m F+s - OR"),                  // touching blocks
        grid("L1 L2 L2 VS OL", "- - - - OR"),                          // an id twice
    };
    // first is the general message of an edit. Specific ones such as RemoveSplit or RequiresVaVbVs
    // would describe a block or neighbour that cannot be relied on in a broken grid.
    struct Button {
        Edit edit;
        Integer kind;
        std::string_view first;
    };
    const Button buttons[] = {
        {FunctionLeft, kMain, text::CanNotMove},     {FunctionRight, kMain, text::CanNotMove},
        {FunctionUp, kMain, text::CanNotMove},       {FunctionDown, kUpper, text::CanNotMove},
        {FunctionABS, kMain, text::CanNotConvert},   {FunctionCarryOver, kMain, text::CanNotCarry},
        {FunctionSplit, kSignal, text::CanNotSplit}, {FunctionParallel, kSignal, text::CanNotMix},
    };
    for (const Grid& g : broken)
        for (const Button& b : buttons)
            for (Integer col = 0; col <= 10; ++col) {
                // The columns run to 10 and so include cells behind the chain end. byte21 is 1
                // throughout, and the grid must come back unchanged for all 352 combinations of
                // grid, button and column.
                const EditResult r = b.edit(g, b.kind, col, 1);
                EXPECT_EQ(r.refusal, b.first) << notation::print(g) << " col " << col;
                EXPECT_EQ(r.grid, g);
            }
}

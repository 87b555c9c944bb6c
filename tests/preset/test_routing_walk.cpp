// Breadth-first walk over the grids the edits reach from the factory grid, every offered cell
// and button with LOOP 6 SEND mono and stereo; and random grids thrown at every edit.
#include <deque>
#include <random>
#include <unordered_set>

#include "routing_notation.h"

using namespace routing;

namespace {

// Mixes the cell bytes and nothing else into the hash, so the strayReads pointer a grid carries
// has no effect on it.
struct GridHash {
    std::size_t operator()(const Grid& g) const
    {
        std::size_t h = 1469598103934665603ull;
        for (Byte b : g.cells)
            h = (h ^ b) * 1099511628211ull;
        return h;
    }
};

using Edit = EditResult (*)(const Grid&, Integer, Integer, Integer);
// signal picks the cells to try, kind 2 instead of the loop kinds 0 and 1; move says that the edit
// returns the id of a moved element.
struct Button {
    const char* name;
    Edit edit;
    bool move;
    bool signal;
    bool readsByte21; // the others ignore it, so one setting covers them
};
// The order is tied to firsts in the random test, which finds its expected refusal with the same
// index.
const Button kButtons[] = {
    {"LEFT", FunctionLeft, true, false, true},   {"RIGHT", FunctionRight, true, false, true},
    {"UP", FunctionUp, true, false, false},      {"DOWN", FunctionDown, true, false, false},
    {"ABS", FunctionABS, false, false, false},   {"CARRY", FunctionCarryOver, false, false, false},
    {"SPLIT", FunctionSplit, false, true, true}, {"PARALLEL", FunctionParallel, false, true, false},
};

// Element ids present, VA + VB counted as VS.
unsigned elements(const Grid& g)
{
    // Bit n stands for id n, taken from the low four bits of a cell. Marks are dropped, and ids
    // above VS, such as F and the empty cell, are left out.
    unsigned set = 0;
    for (Byte b : g.cells)
        if ((b & 15) <= VS)
            set |= 1u << (b & 15);
    // Without this, an edit that trades VA and VB for one VS, or back, would be reported as losing
    // an element.
    if ((set & (1u << VA)) && (set & (1u << VB)))
        set = (set & ~((1u << VA) | (1u << VB))) | (1u << VS);
    return set;
}

// A mix block is followed by VA, VB or VS; a closed split block by VS or L6.
std::string shapeFault(const Grid& g)
{
    for (Integer c = 0; c < kColumns; ++c) {
        const Integer m = g.at(0, c);
        for (Integer mark : {kMixMark, kSplitMark}) {
            if (!(m & mark))
                continue;
            // Looks for the first upper cell from column c on with the same mark, which closes the
            // block. It may be c itself: L6+m below F+m in column 7 makes column 8 the one tested.
            // A block with no closing mark passes unchecked.
            for (Integer k = c; k < kColumns; ++k) {
                if (!(g.at(1, k) & mark))
                    continue;
                const Integer next = g.at(0, k + 1) & 15;
                if (mark == kMixMark && next != VA && next != VB && next != VS)
                    return "mix block not followed by VA/VB/VS";
                if (mark == kSplitMark && next != VS && next != L6)
                    return "closed split block not followed by VS/L6";
                break;
            }
        }
    }
    return {};
}

} // namespace

TEST(RoutingWalk, EveryReachedGridKeepsTheShapes)
{
    // Bounds the search. The walk must also reach this number, so edits that lead to too few grids
    // fail at the end.
    constexpr std::size_t kWanted = 100000;
    Integer stray = 0;
    Grid start = notation::factory();
    // Copies of this grid take the pointer along, so reads outside the columns on later grids add
    // to the same counter.
    start.strayReads = &stray;
    std::unordered_set<Grid, GridHash> seen{start};
    std::deque<Grid> queue{start};
    std::size_t faults = 0;
    auto fault = [&](const Grid& g, const Button& b, Integer kind, Integer col, Integer g21, const std::string& what) {
        if (++faults <= 10)
            ADD_FAILURE() << b.name << " kind " << kind << " col " << col << " byte21 " << g21 << ": " << what
                          << "\n  on " << notation::print(g);
    };
    while (!queue.empty() && seen.size() < kWanted) {
        const Grid g = queue.front();
        queue.pop_front();
        // The results are dropped; the eight calls run for the stray reads they might make.
        for (Integer b19 = 0; b19 <= 1; ++b19)
            for (Integer b20 = 0; b20 <= 1; ++b20)
                for (Integer b21 = 0; b21 <= 1; ++b21)
                    MonoStereoConvert(g, b19, b20, b21);
        for (Integer g21 = 0; g21 <= 1; ++g21) {
            const MouseEnable me = CheckClickEnable(g);
            for (const Button& b : kButtons) {
                if (g21 == 1 && !b.readsByte21)
                    continue;
                for (Integer kind = b.signal ? 2 : 0; kind <= (b.signal ? 2 : 1); ++kind)
                    for (Integer col = 0; col <= 10; ++col) {
                        if (!me[kind][col])
                            continue;
                        const EditResult r = b.edit(g, kind, col, g21);
                        if (!r.accepted()) {
                            if (!(r.grid == g))
                                fault(g, b, kind, col, g21, "refusal changed the grid");
                            continue;
                        }
                        const Grid& n = r.grid;
                        // The checks form a chain, so the shape check sees valid grids and a
                        // result yields at most one of these three faults.
                        if (!GridIsValid(n))
                            fault(g, b, kind, col, g21, "invalid result " + notation::print(n));
                        else if (elements(n) != elements(g))
                            fault(g, b, kind, col, g21, "lost an element " + notation::print(n));
                        else if (const std::string s = shapeFault(n); !s.empty())
                            fault(g, b, kind, col, g21, s + " " + notation::print(n));
                        // After an edit that moves nothing the same cell stays selected; after a
                        // move the selection goes where SearchOrder finds the element. Either way
                        // the new grid must offer that cell.
                        Integer nextKind = kind;
                        Integer nextCol = col;
                        if (b.move) {
                            if (r.moved != (g.at(kind, col) & 15))
                                fault(g, b, kind, col, g21, "moved id " + std::to_string(r.moved));
                            Searches s;
                            nextCol = SearchOrder(n, r.moved, s);
                            nextKind = s.SearchRow;
                        } else if (r.moved != 0) {
                            fault(g, b, kind, col, g21, "non-move returned an id");
                        }
                        // The bounds come first, so that a search result out of range is reported
                        // and does not index the table.
                        if (nextKind > 3 || nextCol > 11 || !CheckClickEnable(n)[nextKind][nextCol])
                            fault(g, b, kind, col, g21, "next selection not offered in " + notation::print(n));
                        // Stops adding once the limit is met, even in the middle of a grid. insert
                        // tells whether the grid is new, so each one is queued once.
                        if (seen.size() < kWanted && seen.insert(n).second)
                            queue.push_back(n);
                    }
            }
        }
    }
    EXPECT_EQ(faults, 0u);
    EXPECT_GE(seen.size(), kWanted);
    EXPECT_EQ(stray, 0) << "a function read outside columns 0-11";
}

TEST(RoutingWalk, RandomGridsNeverCrashAndInvalidOnesAreRefused)
{
    std::mt19937 rng(20261226);
    std::uniform_int_distribution<int> byte(0, 127);
    std::uniform_int_distribution<int> cellIndex(0, kRows * kColumns - 1);
    // Expected refusals in the order of kButtons. An invalid grid must be refused before the cell
    // matters, so the text is the same for every kind and column.
    const std::string_view firsts[] = {text::CanNotMove,    text::CanNotMove,  text::CanNotMove,  text::CanNotMove,
                                       text::CanNotConvert, text::CanNotCarry, text::CanNotSplit, text::CanNotMix};
    auto tryAll = [&](const Grid& g) {
        const bool valid = GridIsValid(g);
        // The low three bits of b become the flags: 6 gives 0, 1, 1.
        for (Integer b = 0; b < 8; ++b)
            MonoStereoConvert(g, b & 1, (b >> 1) & 1, (b >> 2) & 1);
        CheckClickEnable(g);
        for (std::size_t i = 0; i < std::size(kButtons); ++i)
            for (Integer kind = 0; kind <= 3; ++kind)
                for (Integer col = 0; col <= 11; ++col) {
                    // Also tries cells that are not offered, and takes byte 21 as 1 on odd
                    // columns.
                    const EditResult r = kButtons[i].edit(g, kind, col, col & 1);
                    if (!valid) {
                        // A failed ASSERT leaves the lambda, not the test, so the outer loops go
                        // on with the next grid.
                        ASSERT_EQ(r.refusal, firsts[i]) << kButtons[i].name << " " << notation::print(g);
                        ASSERT_EQ(r.grid, g);
                    } else if (r.accepted()) {
                        ASSERT_TRUE(GridIsValid(r.grid)) << kButtons[i].name << " " << notation::print(g);
                    }
                }
    };
    for (int n = 0; n < 3000; ++n) {
        Grid g;
        for (Byte& b : g.cells)
            b = static_cast<Byte>(byte(rng));
        tryAll(g);
    }
    // Valid grids with one cell changed: mostly invalid, sometimes still valid.
    std::vector<Grid> valid{notation::factory()};
    for (Integer col = 0; col <= 8; ++col)
        for (const Button& b : kButtons) {
            // Adds grids one edit away from the factory one, so that the changed cell below also
            // hits other block shapes.
            const EditResult r = b.edit(valid.front(), b.signal ? 2 : 0, col, 1);
            if (r.accepted())
                valid.push_back(r.grid);
        }
    for (int n = 0; n < 3000; ++n) {
        Grid g = valid[static_cast<std::size_t>(n) % valid.size()];
        g.cells[static_cast<std::size_t>(cellIndex(rng))] = static_cast<Byte>(byte(rng));
        tryAll(g);
    }
}

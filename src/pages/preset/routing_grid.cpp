/*
 * Implements the edits on the two-row routing grid, with the searches, stereo rules and validity
 * check they rest on. An edit runs as the body of guarded, which checks the input, lets the body
 * change a copy, and returns that copy only if no element was lost and column 11 is still free;
 * otherwise the input grid comes back with a refusal text. Bodies open and close columns with
 * DataRight and DataLeft, then have ArrangeMix or ArrangeSplit pack the block. Positions travel in
 * a Searches object, whose OrderEnd must be set before a block search.
 */
#include "pages/preset/routing_grid.h"

#include <algorithm>

#include "core/bits.h"

namespace routing {

using bits::BitClear;
using bits::BitSet;
using bits::BitTest;

namespace {

// The id and the carry-over mark: a cell without its block marks.
constexpr Integer kIdAndCarry = layout::kRoutingIdMask | kCarryMark;

Integer id(Integer cell) { return bits::NibbleLCapture(cell) & layout::kRoutingIdMask; }
bool isElement(Integer cell) { return id(cell) <= VS; }
bool hasSplit(Integer cell) { return BitTest(cell, kSplitBit) == 1; }
bool hasMix(Integer cell) { return BitTest(cell, kMixBit) == 1; }
bool hasCarry(Integer cell) { return BitTest(cell, kCarryBit) == 1; }
bool hasBlockMark(Integer cell) { return hasSplit(cell) || hasMix(cell); }
// Lets a move leave the marks with their column while the elements change places.
Integer blockMarks(Integer cell) { return cell & (kSplitMark | kMixMark); }

// A split block ends just before VS, or before L6 while LOOP 6 SEND is stereo; marks not looked at.
bool splitEnding(Integer cell, bool stereoSend) { return id(cell) == VS || (id(cell) == L6 && stereoSend); }

// Only 1 counts as stereo; 0 and any larger value are mono.
bool stereo(Integer globalByte) { return globalByte == 1; }

// Searches scan to OrderEnd; beyond column 12 every read is 0 anyway, so the loop stops there.
Integer scanEnd(Integer orderEnd) { return std::min<Integer>(orderEnd, kColumns); }

Integer countElements(const Grid& g, Integer row, Integer first, Integer last)
{
    Integer n = 0;
    for (Integer c = first; c <= last; ++c)
        n += isElement(g.at(row, c)) ? 1 : 0;
    return n;
}

EditResult refuse(const Grid& g, std::string_view text) { return EditResult{g, 0, text}; }

} // namespace

Grid Grid::fromRecord(const Byte* record)
{
    Grid g;
    for (int i = 0; i < kRows * kColumns; ++i)
        g.cells[static_cast<std::size_t>(i)] = record[kFirstRoutingByte + i];
    return g;
}

void Grid::toRecord(Byte* record) const
{
    // Record bytes stay 7-bit; a grid that came in 7-bit goes out unchanged.
    for (int i = 0; i < kRows * kColumns; ++i)
        record[kFirstRoutingByte + i] = static_cast<Byte>(cells[static_cast<std::size_t>(i)] & layout::kSevenBits);
}

// Scans the main row first and returns the first column whose low nibble matches, leaving its row
// in SearchRow. A missing element gives column 12 and row 2, both outside the grid.
Integer SearchOrder(const Grid& g, Integer wanted, Searches& s)
{
    for (Integer r = 0; r < kRows; ++r)
        for (Integer c = 0; c < kColumns; ++c)
            if (bits::NibbleLCapture(g.at(r, c)) == wanted) {
                s.SearchRow = r;
                return c;
            }
    s.SearchRow = 2;
    return 12;
}

// Pairs start marks of the main row with end marks of the upper row and looks for the pair that
// encloses the column, both ends included. MixerStart and MixerEnd change only on a hit; after a 0
// they still hold what an earlier search left.
Integer SearchMixer(const Grid& g, Integer column, Searches& s)
{
    Integer table[3][2] = {};
    Integer closed = 0;
    Integer pending = -1;
    const Integer end = scanEnd(s.OrderEnd);
    for (Integer c = 0; c <= end; ++c) {
        // A second start before an end replaces the first; an end without a start is ignored.
        if (hasMix(g.at(0, c)))
            pending = c;
        if (hasMix(g.at(1, c)) && pending >= 0) {
            if (closed < 3) {
                table[closed][0] = pending;
                table[closed][1] = c;
                ++closed;
            }
            pending = -1;
        }
    }
    for (Integer i = 0; i < closed; ++i)
        if (table[i][0] <= column && column <= table[i][1]) {
            s.MixerStart = table[i][0];
            s.MixerEnd = table[i][1];
            return 1;
        }
    return 0;
}

// A split may have no end mark, so the chain end closes it too: a start in column 3 with OR in
// column 7 gives SplitStart 3 and SplitEnd 6. On a miss SplitStart keeps its old value, while
// SplitEnd becomes OrderEnd - 1.
Integer SearchSplit(const Grid& g, Integer column, Searches& s)
{
    Integer first = 12;
    Integer last = 12;
    bool found = false;
    const Integer end = scanEnd(s.OrderEnd);
    for (Integer c = 0; c <= end; ++c) {
        if (hasSplit(g.at(0, c)))
            first = c;
        if (hasSplit(g.at(1, c)) || c == s.OrderEnd) {
            last = c;
            if (first <= column && column <= last) {
                found = true;
                break;
            }
            first = 12;
            last = 12;
        }
    }
    if (!found) {
        s.SplitEnd = s.OrderEnd - 1;
        return 0;
    }
    s.SplitStart = first;
    s.SplitEnd = last == s.OrderEnd ? s.OrderEnd - 1 : last;
    return 1;
}

// rows is a bit mask: 1 is the main row, 2 the upper, 3 both. It runs from the right so that a
// cell is read before it is overwritten. DataRight(g, 4, 10, 3) moves columns 4-10 to 5-11, leaves
// column 4 Empty and loses what stood in column 11.
void DataRight(Grid& g, Integer first, Integer last, Integer rows)
{
    for (Integer c = std::min<Integer>(last, kColumns); c >= std::max<Integer>(first, -1); --c)
        for (Integer r = 0; r < kRows; ++r)
            if (BitTest(rows, r)) {
                g.set(r, c + 1, g.at(r, c));
                g.set(r, c, Empty);
            }
}

// Runs from the left, overwrites the column before first and leaves last Empty. DataLeft(g, 5, 11,
// 3) therefore deletes column 4.
void DataLeft(Grid& g, Integer first, Integer last, Integer rows)
{
    for (Integer c = std::max<Integer>(first, 0); c <= std::min<Integer>(last, kColumns); ++c)
        for (Integer r = 0; r < kRows; ++r)
            if (BitTest(rows, r)) {
                g.set(r, c - 1, g.at(r, c));
                g.set(r, c, Empty);
            }
}

namespace {

// Packs both rows of the block S..E to the left, sets its marks and drops all-filler columns
// at its end; the rest of ArrangeMix / ArrangeSplit.
void packBlock(Grid& g, Integer S, Integer E, Integer markBit)
{
    // Elements move left through the fillers one step at a time, which keeps their order and carry
    // marks but drops block marks; those are written again below.
    for (Integer r = 0; r < kRows; ++r)
        for (Integer j = S + 1; j <= E; ++j)
            for (Integer k = j - 1; k >= S && id(g.at(r, k)) == Filler; --k) {
                g.set(r, k, g.at(r, k + 1) & kIdAndCarry);
                g.set(r, k + 1, Filler);
            }
    const Integer A = countElements(g, 0, S, E);
    const Integer B = countElements(g, 1, S, E);
    const Integer W = E - S + 1;
    if (A == 0 && B == 0) {
        // Nothing left in the block: remove it whole rather than put an end mark left of it.
        for (Integer i = 0; i < W; ++i)
            DataLeft(g, S + 1, 11, 3);
        return;
    }
    g.set(0, S, BitSet(g.at(0, S), markBit));
    // With both rows short of the width, the last column holds only fillers and goes. For a block
    // in columns 2-4 with two main elements and one upper, W is 3: one column goes and the end
    // mark lands in column 3. If the longer row is two short, a second column goes too.
    if (A < W && B < W) {
        DataLeft(g, E + 1, 11, 3);
        g.set(1, E - 1, BitSet(g.at(1, E - 1), markBit));
        if (W - std::max(A, B) == 2) {
            DataLeft(g, E, 11, 3);
            g.set(1, E - 2, BitSet(g.at(1, E - 2), markBit));
        }
    } else {
        g.set(1, E, BitSet(g.at(1, E), markBit));
    }
}

} // namespace

void ArrangeMix(Grid& g, Integer column, Searches& s)
{
    // Looked up anew, because the callers have shifted the chain by now. The column must lie
    // inside the block: the search result below is not tested, and a miss would pack the columns
    // of an earlier search.
    s.OrderEnd = SearchOrder(g, OR, s);
    SearchMixer(g, column, s);
    packBlock(g, s.MixerStart, s.MixerEnd, kMixBit);
}

void ArrangeSplit(Grid& g, Integer column, Searches& s)
{
    s.OrderEnd = SearchOrder(g, OR, s);
    SearchSplit(g, column, s);
    packBlock(g, s.SplitStart, s.SplitEnd, kSplitBit);
    // A split block that now ends just before the chain end is an open one.
    s.OrderEnd = SearchOrder(g, OR, s);
    SearchSplit(g, column, s);
    // packBlock puts an end mark on an open block too. It comes off again here, so that the chain
    // end goes on closing the block when elements are added.
    if (s.SplitEnd == s.OrderEnd - 1)
        g.set(1, s.SplitEnd, BitClear(g.at(1, s.SplitEnd), kSplitBit));
}

namespace {

// The main cell that follows a main-row element in column c (fillers skipped in its own mix block).
Integer nextElement(const Grid& g, Integer c, bool inMix, const Searches& s)
{
    // In a mix block the scan runs one column past the end mark, so it finds either a later main
    // element of the block or the cell behind it.
    Integer x = c + 1;
    if (inMix) {
        x = s.MixerEnd + 2;
        for (Integer k = c + 1; k <= s.MixerEnd + 1; ++k)
            if (id(g.at(0, k)) != Filler) {
                x = k;
                break;
            }
    }
    return g.at(0, x);
}

// L5 or L6 as the last upper element of a mix block that VS follows, with partner the last
// main element of that block.
bool upperStereoPair(const Grid& g, Integer c, bool inMix, const Searches& s, Integer partner)
{
    if (!inMix)
        return false;
    for (Integer k = c + 1; k <= s.MixerEnd; ++k)
        if (id(g.at(1, k)) != Filler)
            return false;
    if (g.at(0, s.MixerEnd + 1) != VS)
        return false;
    // Walks back from the block's end over the fillers to the last main element.
    Integer y = g.at(0, s.MixerStart);
    for (Integer k = s.MixerEnd; k >= s.MixerStart; --k)
        if (g.at(0, k) != Filler) {
            y = g.at(0, k);
            break;
        }
    return id(y) == partner;
}

} // namespace

// Starts the flags from their bytes and withdraws them where the neighbours in the chain can't
// continue a stereo line. Real1 stands for the L5 return, Real2 for the L6 return and Real3 for
// the L6 send.
StereoFlags MonoStereoConvert(const Grid& g, Integer byte19, Integer byte20, Integer byte21)
{
    const bool ret5 = stereo(byte19);
    const bool ret6 = stereo(byte20);
    const bool send6 = stereo(byte21);
    Searches s;
    StereoFlags f;
    s.OrderEnd = SearchOrder(g, OR, s);
    f.OrderEnd = s.OrderEnd;

    f.Real1 = ret5 ? 1 : 0;
    if (ret5) {
        const Integer c5 = SearchOrder(g, L5, s);
        // An L5 missing from the grid gives row 2 and column 12, which lies in no mix block, so
        // the else branch clears Real1.
        const Integer row = s.SearchRow;
        const bool inMix = SearchMixer(g, c5, s) == 1;
        bool holds = false;
        if (row == 0) {
            const Integer n = nextElement(g, c5, inMix, s);
            const bool leads =
                hasSplit(n) || id(n) == VS || (id(n) == OL && g.at(1, c5) == Empty) || (id(n) == L6 && send6);
            // Outside a mix block, a split end in the upper cell of this column rules stereo out
            // even if the next cell would accept it.
            holds = leads && (inMix || !hasSplit(g.at(1, c5)));
        } else {
            // In the upper row L5 counts only as one half of a pair with L6, and then both returns
            // have to be stereo.
            holds = upperStereoPair(g, c5, inMix, s, L6) && ret6;
        }
        if (!holds)
            f.Real1 = 0;
    }

    f.Real2 = ret6 ? 1 : 0;
    f.Real3 = send6 ? 1 : 0;
    if (ret6) {
        const Integer c6 = SearchOrder(g, L6, s);
        const Integer row = s.SearchRow;
        const bool inMix = SearchMixer(g, c6, s) == 1;
        if (row == 0) {
            const Integer n = nextElement(g, c6, inMix, s);
            const bool leads = hasSplit(n) || id(n) == VS || (id(n) == OL && g.at(1, c6) == Empty);
            if (!(leads && (inMix || !hasSplit(g.at(1, c6)))))
                f.Real2 = 0;
            // The send needs a source on its left: L5 in the same line, VS, or a split block that
            // ended one column earlier. Column 0 has none.
            if (c6 == 0) {
                f.Real3 = 0;
            } else {
                const Integer before = id(g.at(0, c6 - 1));
                const bool fed = (before == L5 && !hasSplit(g.at(0, c6))) || before == VS || hasSplit(g.at(1, c6 - 1));
                if (!fed)
                    f.Real3 = 0;
            }
        } else {
            f.Real3 = 0;
            if (!(upperStereoPair(g, c6, inMix, s, L5) && ret5))
                f.Real2 = 0;
        }
    }
    return f;
}

// Row 0 of the result is for main loop cells, row 1 for upper loop cells and row 2 for main signal
// cells. guarded consults it through offered, so a 0 here also refuses the edit.
MouseEnable CheckClickEnable(const Grid& g)
{
    MouseEnable me{};
    bool open = false;
    Integer start = 0;
    for (Integer c = 0; c <= 10; ++c) {
        const Integer M = g.at(0, c);
        const Integer U = g.at(1, c);
        me[1][c] = (id(U) <= VB && id(U) != OR) ? 1 : 0;
        const Integer m = id(M);
        if (m == OL || m == Empty) {
            me[0][c] = 0;
            me[2][c] = 0;
        } else if (m == Filler) {
            me[0][c] = 0;
            me[2][c] = 0;
            if (hasBlockMark(M)) {
                me[2][c] = 1;
                open = true;
                start = c;
            }
            if (hasBlockMark(U))
                open = false;
        } else {
            me[0][c] = 1;
            me[2][c] = 1;
            // A block started here would tear a carry-over from its partner or touch the block
            // before it.
            if (c > 0 && (hasCarry(g.at(0, c - 1)) || hasBlockMark(g.at(1, c - 1))))
                me[2][c] = 0;
            if (hasBlockMark(M)) {
                open = true;
                start = c;
            }
            // Closes the block before the test below, so that test doesn't rule out a block's last
            // column.
            if (hasBlockMark(U))
                open = false;
            if (open && start != c)
                me[2][c] = 0;
        }
    }
    return me;
}

// Holds the rules that the edits assume. guarded runs it on the input grid, and index arithmetic
// in the edits, such as counting on packed rows, depends on it.
bool GridIsValid(const Grid& g)
{
    for (Byte cell : g.cells)
        if (cell > layout::kSevenBits)
            return false;

    // 1. Every element at most once; VS never with VA or VB.
    int seen[16] = {};
    // Filler and Empty are counted as well, but they may repeat, so the check below stops at VS.
    for (Byte cell : g.cells)
        ++seen[id(cell)];
    for (int i = 0; i <= VS; ++i)
        if (seen[i] > 1)
            return false;
    if (seen[VS] && (seen[VA] || seen[VB]))
        return false;

    // 2. OL below OR in the chain end column E <= 10, nothing behind it.
    Integer E = -1;
    for (Integer c = 0; c < kColumns; ++c)
        if (id(g.at(1, c)) == OR)
            E = c;
    if (E < 0 || E > 10 || g.at(0, E) != OL || g.at(1, E) != OR)
        return false;
    for (Integer c = E + 1; c < kColumns; ++c)
        if (g.at(0, c) != Empty || g.at(1, c) != Empty)
            return false;

    // 3-4. Blocks and what stands inside and outside them.
    Integer mixBlocks = 0;
    // With -2 a block that starts in column 0 passes the touching test, since lastEnd + 1 is -1.
    Integer lastEnd = -2;
    Integer c = 0;
    while (c < E) {
        const Integer M = g.at(0, c);
        if (!hasBlockMark(M)) {
            // Outside a block the chain is a single line: an element in the main row and nothing
            // in the upper.
            if (!isElement(M) || g.at(1, c) != Empty)
                return false;
            ++c;
            continue;
        }
        if (hasSplit(M) && hasMix(M))
            return false;
        if (c == lastEnd + 1)
            return false; // touches the block before
        const bool split = hasSplit(M);
        const Integer markBit = split ? kSplitBit : kMixBit;
        // Find the end: the first upper cell with the same mark; a split may run open to E - 1.
        Integer end = -1;
        for (Integer k = c; k < E; ++k) {
            if (k > c && hasBlockMark(g.at(0, k)))
                return false; // nested or stray start
            const Integer U = g.at(1, k);
            if (BitTest(U, markBit)) {
                end = k;
                break;
            }
            if (hasBlockMark(U))
                return false; // the other kind's end mark
        }
        if (end < 0) {
            if (!split)
                return false;
            end = E - 1;
        }
        if (!split) {
            // A mix block needs a main cell between it and OL for its lines to join into. With E
            // at 6, it may end in column 4 at most.
            if (end > E - 2)
                return false;
            if (++mixBlocks > 3)
                return false;
        }
        // A one-column block is legal: it has its start mark in the main cell and its end mark in
        // the upper cell of the same column.
        const Integer ownMark = Integer{1} << markBit;
        for (Integer r = 0; r < kRows; ++r) {
            bool fillers = false;
            for (Integer k = c; k <= end; ++k) {
                const Integer cell = g.at(r, k);
                if (id(cell) == Empty)
                    return false;
                if (id(cell) == Filler)
                    fillers = true;
                else if (fillers)
                    return false; // not packed
                // The only block marks are the start mark and the end mark.
                const bool markPlace = (r == 0 && k == c) || (r == 1 && k == end);
                if (blockMarks(cell) & ~(markPlace ? ownMark : 0))
                    return false;
            }
        }
        // With packed rows this means that at least one row is full, which removeBlock and
        // FunctionRight build on.
        if (!isElement(g.at(0, end)) && !isElement(g.at(1, end)))
            return false;
        lastEnd = end;
        c = end + 1;
    }

    // 5. Carry-over only on L1-L7 or VL, followed in its row by VA, VB or VS.
    for (Integer r = 0; r < kRows; ++r)
        for (Integer k = 0; k < kColumns; ++k) {
            const Integer cell = g.at(r, k);
            if (!hasCarry(cell))
                continue;
            if (id(cell) > VL)
                return false;
            const Integer next = id(g.at(r, k + 1));
            if (next != VA && next != VB && next != VS)
                return false;
        }
    return true;
}

namespace {

// The element edits work on loop cells, the block edits on main signal cells, and only
// where the grid offers that cell.
bool offered(const Grid& g, Integer kind, Integer column, bool signalEdit)
{
    // Column 11 is not offered; it takes the overflow of a right shift.
    if (column < 0 || column > 10)
        return false;
    if (signalEdit ? kind != MainSignal : (kind != MainLoop && kind != UpperLoop))
        return false;
    return CheckClickEnable(g)[static_cast<std::size_t>(kind)][static_cast<std::size_t>(column)] == 1;
}

// Ids present, with VA + VB and VS counted as the volume pair either way.
unsigned elementSet(const Grid& g, bool pairAsOne)
{
    unsigned set = 0;
    for (Byte cell : g.cells)
        if (isElement(cell))
            set |= 1u << id(cell);
    // VA with VB and VS both reduce to the VS bit, so the exchange in FunctionABS compares as
    // equal.
    if (pairAsOne && (set & ((1u << VA) | (1u << VB) | (1u << VS)))) {
        const bool pair = (set & (1u << VA)) && (set & (1u << VB));
        const bool vs = set & (1u << VS);
        set &= ~((1u << VA) | (1u << VB) | (1u << VS));
        if (pair || vs)
            set |= 1u << VS;
    }
    return set;
}

template <typename Body>
EditResult guarded(const Grid& in, Integer kind, Integer column, bool signalEdit, std::string_view first,
                   bool pairAsOne, Body body)
{
    if (!GridIsValid(in) || !offered(in, kind, column, signalEdit))
        return refuse(in, first);
    // The body works on a copy, so it can refuse halfway through without undoing anything.
    Grid g = in;
    EditResult r = body(g);
    if (!r.accepted())
        return refuse(in, r.refusal);
    // Column 11 is never drawn; a shift that fills it or pushes an element out is refused.
    if (g.at(0, 11) != Empty || g.at(1, 11) != Empty || elementSet(g, pairAsOne) != elementSet(in, pairAsOne))
        return refuse(in, first);
    r.grid = g;
    return r;
}

// The grid given here is not the result: guarded fills in the edited one. moved is the id of the
// element that changed place, 0 for edits that report none.
EditResult done(Integer moved = 0) { return EditResult{Grid{}, moved, {}}; }
EditResult no(std::string_view text) { return EditResult{Grid{}, 0, text}; }

} // namespace

// An upper element trades places within its block. A main element swaps with its neighbour, enters
// a split block that ends just before it, or leaves a block that it starts; which one follows from
// whether C and C - 1 lie in a block.
EditResult FunctionLeft(const Grid& in, Integer kind, Integer C, Integer byte21)
{
    return guarded(in, kind, C, false, text::CanNotMove, false, [&](Grid& g) {
        const bool G = stereo(byte21);
        Searches s;
        s.OrderEnd = SearchOrder(g, OR, s);
        const Integer X0 = g.at(0, C);
        const Integer X1 = g.at(1, C);
        // Column 0 still allows a move when a block starts there, since the element then steps out
        // in front of the block.
        if (C == 0 && !hasBlockMark(X0))
            return no(text::CanNotMove);
        if (C == s.OrderEnd)
            return no(text::CanNotMove);
        if (kind != MainLoop) {
            if (C == 0 || id(g.at(1, C - 1)) == Empty)
                return no(text::CanNotMove);
            // A carry on C - 2 counts as well: its partner stands in C - 1 and would be swapped
            // away.
            if (hasCarry(X1) || hasCarry(g.at(1, C - 1)) || (C >= 2 && hasCarry(g.at(1, C - 2))))
                return no(text::RemoveCarry);
            const Integer Y1 = g.at(1, C - 1);
            // Marks belong to the column, so the neighbour takes over the end mark if X1 stood on
            // it.
            g.set(1, C, Y1 | blockMarks(X1));
            g.set(1, C - 1, id(X1));
            return done(id(X1));
        }
        if (C >= 1 && hasMix(g.at(1, C - 1)))
            return no(text::RemoveMix);
        if (hasCarry(X0) || (C >= 1 && hasCarry(g.at(0, C - 1))) || (C >= 2 && hasCarry(g.at(0, C - 2))))
            return no(text::RemoveCarry);
        if (hasMix(X0) && hasMix(X1))
            return no(text::RemoveMix);
        if (hasSplit(X0) && hasSplit(X1))
            return no(text::RemoveSplit);
        // Taking X0 into the split puts the cell at C + 1 directly behind it, and only VS or an L6
        // with stereo send may stand there.
        const bool endsSplitBefore = C >= 1 && hasSplit(g.at(1, C - 1));
        if (endsSplitBefore && hasSplit(g.at(0, C + 1)))
            return no(text::RemoveSplit);
        if (endsSplitBefore && hasMix(g.at(0, C + 1)))
            return no(text::RemoveMix);
        if (endsSplitBefore && !splitEnding(g.at(0, C + 1), G))
            return no(text::CanNotMove);
        // Here X0 itself would land directly behind the split. An X0 that starts a block is
        // exempt: it leaves the block by shifting the chain and stays in column C.
        if (C >= 2 && hasSplit(g.at(1, C - 2)) && !hasBlockMark(X0) && !splitEnding(X0, G))
            return no(text::CanNotMove);

        bool mix = true;
        // B tells whether C lies in a block and A whether C - 1 does. Splits are searched only
        // when neither column is in a mix block.
        Integer B = SearchMixer(g, C, s);
        Integer A = SearchMixer(g, C - 1, s);
        if (B == 0 && A == 0) {
            mix = false;
            B = SearchSplit(g, C, s);
            A = SearchSplit(g, C - 1, s);
        }
        if (B == A) {
            const Integer Y0 = g.at(0, C - 1);
            g.set(0, C - 1, X0 | blockMarks(Y0));
            g.set(0, C, id(Y0));
            if (C >= 2 && B == 0 && hasMix(g.at(1, C - 2))) {
                // The element now stands between a mix block and its VA/VB/VS: it joins the block.
                g.set(1, C - 2, BitClear(g.at(1, C - 2), kMixBit));
                g.set(1, C - 1, Filler | kMixMark);
                ArrangeMix(g, C - 1, s);
            }
        } else if (B == 0) {
            // The end mark moves one column right onto a new upper filler, so the block takes in
            // C; packing then closes any gap in front of X0.
            g.set(1, C - 1, BitClear(g.at(1, C - 1), kSplitBit));
            g.set(1, C, Filler | kSplitMark);
            ArrangeSplit(g, C, s);
        } else {
            // X0 gets column C to itself, and the block starts one column later with a filler in
            // its place. A block in 3-4 spans 4-5 after the shift, and packing pulls its next main
            // element, if there is one, into column 4.
            DataRight(g, C, 10, 3);
            g.set(0, C, id(g.at(0, C + 1)));
            g.set(0, C + 1, Filler | (mix ? kMixMark : kSplitMark));
            if (mix)
                ArrangeMix(g, C + 1, s);
            else
                ArrangeSplit(g, C + 1, s);
        }
        return done(id(X0));
    });
}

// Works like FunctionLeft with C + 1 as the neighbour, plus one more case: the last main element
// of a block jumps past the block's end instead of swapping with a filler.
EditResult FunctionRight(const Grid& in, Integer kind, Integer C, Integer byte21)
{
    return guarded(in, kind, C, false, text::CanNotMove, false, [&](Grid& g) {
        const bool G = stereo(byte21);
        Searches s;
        s.OrderEnd = SearchOrder(g, OR, s);
        const Integer X0 = g.at(0, C);
        const Integer X1 = g.at(1, C);
        if (C >= s.OrderEnd - 1)
            return no(text::CanNotMove);
        if (kind != MainLoop) {
            const Integer Y1 = g.at(1, C + 1);
            if (id(Y1) == Filler || id(Y1) == Empty)
                return no(text::CanNotMove);
            if (hasCarry(X1) || (C >= 1 && hasCarry(g.at(1, C - 1))) || hasCarry(Y1))
                return no(text::RemoveCarry);
            g.set(1, C + 1, X1 | blockMarks(Y1));
            g.set(1, C, id(Y1));
            return done(id(X1));
        }
        // FunctionParallel opens a mix block only in front of VA, VB or VS, so the cell behind one
        // is held in place.
        if (C >= 1 && hasMix(g.at(1, C - 1)))
            return no(text::RemoveMix);
        if (hasCarry(X0) || (C >= 1 && hasCarry(g.at(0, C - 1))) || hasCarry(g.at(0, C + 1)))
            return no(text::RemoveCarry);
        if (hasMix(X0) && hasMix(X1))
            return no(text::RemoveMix);
        if (hasSplit(X0) && hasSplit(X1))
            return no(text::RemoveSplit);
        const bool endsSplit = C >= 1 && hasSplit(g.at(1, C - 1));
        if (endsSplit && hasSplit(g.at(0, C + 1)))
            return no(text::RemoveSplit);
        if (endsSplit && hasMix(g.at(0, C + 1)))
            return no(text::RemoveMix);
        if (endsSplit && !splitEnding(g.at(0, C + 1), G))
            return no(text::CanNotMove);
        // The last main element of a split would land directly behind it, so X0 has to be one that
        // may stand there.
        if (hasSplit(X1) && !splitEnding(X0, G))
            return no(text::RemoveSplit);

        bool mix = true;
        Integer B = SearchMixer(g, C, s);
        Integer A = SearchMixer(g, C + 1, s);
        if (B == 0 && A == 0) {
            mix = false;
            B = SearchSplit(g, C, s);
            A = SearchSplit(g, C + 1, s);
        }
        const Integer Y0 = g.at(0, C + 1);
        if (B == 0 && A == 0) {
            g.set(0, C, Y0);
            g.set(0, C + 1, X0);
        } else if (B == 1 && A == 1 && id(Y0) == Filler) {
            if (mix) {
                const Integer E = s.MixerEnd;
                // The element passes the block and the cell behind it. No packing follows: the
                // cells right of C in this row were fillers already, and the upper row reaches the
                // last column.
                DataRight(g, E + 2, 10, 3);
                g.set(0, E + 2, id(X0));
                g.set(0, C, C == s.MixerStart ? (Filler | kMixMark) : Filler);
            } else {
                const Integer E = s.SplitEnd;
                if (E == C + 1)
                    return no(text::CanNotMove);
                if (!splitEnding(X0, G))
                    return no(text::RemoveSplit);
                const bool open = E == s.OrderEnd - 1;
                DataRight(g, E + 1, 10, 3);
                g.set(0, E + 1, id(X0));
                g.set(0, C, C == s.SplitStart ? (Filler | kSplitMark) : Filler);
                // An open block would grow over the element with an empty upper cell: close it.
                if (open)
                    g.set(1, E, BitSet(g.at(1, E), kSplitBit));
            }
        } else if (B == 1 && A == 1) {
            g.set(0, C, Y0 | blockMarks(X0));
            g.set(0, C + 1, X0 & kIdAndCarry);
        } else if (B == 0) {
            const Integer bit = mix ? kMixBit : kSplitBit;
            // X0 becomes the first cell of the block behind it: the start mark comes over from C +
            // 1, and packing moves the new upper filler to the right.
            g.set(0, C, BitSet(X0, bit));
            g.set(0, C + 1, BitClear(g.at(0, C + 1), bit));
            g.set(1, C, Filler);
            if (mix)
                ArrangeMix(g, C, s);
            else
                ArrangeSplit(g, C, s);
        } else if (!mix) {
            // X0 leaves the last column of a split for a new column behind it. Packing then drops
            // column C if the upper row is short as well.
            DataRight(g, C + 1, 10, 3);
            g.set(0, C + 1, X0);
            g.set(0, C, Filler);
            ArrangeSplit(g, C, s);
        } else {
            // One column further than for a split, so that the cell behind the mix block keeps its
            // place.
            DataRight(g, C + 2, 10, 3);
            g.set(0, C + 2, X0);
            g.set(0, C, Filler);
            ArrangeMix(g, C, s);
        }
        return done(id(X0));
    });
}

namespace {

// UP and DOWN: the element leaves one row of its block and is appended to the other.
EditResult moveAcross(Grid& g, Integer M, bool up)
{
    Searches s;
    s.OrderEnd = SearchOrder(g, OR, s);
    const Integer X0 = g.at(0, M);
    const Integer X1 = g.at(1, M);
    bool mix = true;
    Integer S = 0;
    Integer E = 0;
    if (SearchMixer(g, M, s) == 1) {
        S = s.MixerStart;
        E = s.MixerEnd;
    } else {
        mix = false;
        SearchSplit(g, M, s);
        S = s.SplitStart;
        E = s.SplitEnd;
    }
    const bool open = !mix && E == s.OrderEnd - 1;
    const Integer bit = mix ? kMixBit : kSplitBit;
    const Integer mark = mix ? kMixMark : kSplitMark;
    // The block grows by a column that takes the element in its new row and a filler in the other;
    // packing then trims it. With L1 and L2 in a split at columns 2-3 and only fillers in the
    // upper row, moving L1 up gives three columns with one element per row. Two of them are
    // dropped, which leaves L2 and L1 together in column 2.
    DataRight(g, E + 1, 10, 3);
    g.set(0, E + 1, up ? Integer{Filler} : id(X1));
    g.set(1, E, BitClear(g.at(1, E), bit));
    if (up)
        g.set(1, E + 1, open ? id(X0) : id(X0) + mark);
    else
        g.set(1, E + 1, open ? Integer{Filler} : Filler + mark);
    // The filler left behind inherits the start mark if the element stood in the block's first
    // cell; without it the searches would not find the block.
    if (up)
        g.set(0, M, M == S ? Filler + mark : Integer{Filler});
    else
        g.set(1, M, Filler);
    if (mix)
        ArrangeMix(g, S, s);
    else
        ArrangeSplit(g, S, s);
    return done(up ? id(X0) : id(X1));
}

} // namespace

EditResult FunctionUp(const Grid& in, Integer kind, Integer M, Integer)
{
    return guarded(in, kind, M, false, text::CanNotMove, false, [&](Grid& g) {
        const Integer X0 = g.at(0, M);
        if (kind != MainLoop)
            return no(text::CanNotMove);
        // An Empty upper cell means the column is in no block, so there is no second row to move
        // to.
        if (id(X0) == VS || id(X0) == OL || id(g.at(1, M)) == Empty)
            return no(text::CanNotMove);
        if (hasCarry(X0))
            return no(text::CanNotMove);
        // Behind a carry-over, VA or VB is the second half of a pair and can't leave alone.
        if (M >= 1 && (id(X0) == VA || id(X0) == VB) && hasCarry(g.at(0, M - 1)))
            return no(text::CanNotMove);
        return moveAcross(g, M, true);
    });
}

EditResult FunctionDown(const Grid& in, Integer kind, Integer M, Integer)
{
    return guarded(in, kind, M, false, text::CanNotMove, false, [&](Grid& g) {
        const Integer X1 = g.at(1, M);
        if (kind != UpperLoop)
            return no(text::CanNotMove);
        if (hasCarry(X1))
            return no(text::CanNotMove);
        if (M >= 1 && (id(X1) == VA || id(X1) == VB) && hasCarry(g.at(1, M - 1)))
            return no(text::CanNotMove);
        return moveAcross(g, M, false);
    });
}

// Exchanges VS for VA and VB or back, so the chain grows or shrinks by one column. It passes true
// for pairAsOne, because the set of ids changes on purpose.
EditResult FunctionABS(const Grid& in, Integer kind, Integer m, Integer)
{
    return guarded(in, kind, m, false, text::CanNotConvert, true, [&](Grid& g) {
        Searches s;
        s.OrderEnd = SearchOrder(g, OR, s);
        const Integer X = g.at(kind, m);
        const Integer right = id(g.at(kind, m + 1));
        const bool inSplit = SearchSplit(g, m, s) == 1;
        const Integer x = id(X);
        if (x <= BM)
            return no(text::CanNotConvert);
        if (x == VS) {
            // VS ends the split before it, and VA in its place could not.
            if (m >= 1 && hasSplit(g.at(1, m - 1)))
                return no(text::RemoveSplit);
            // A VS that starts or stands in a block would leave a filler or a mark outside it.
            if (hasSplit(X) || inSplit)
                return no(text::RemoveSplit);
            if (hasMix(X) || SearchMixer(g, m, s) == 1)
                return no(text::RemoveMix);
            DataRight(g, m, 10, 3);
            // The shift has moved VS to m + 1, where VB overwrites it.
            g.set(0, m, VA);
            g.set(0, m + 1, VB);
            return done();
        }
        if (kind == UpperLoop)
            return no(text::CanNotConvert);
        if (!((x == VA && right == VB) || (x == VB && right == VA)))
            return no(text::RequiresVaVb);
        if (hasMix(g.at(1, m)))
            return no(text::RemoveMix);
        if (hasSplit(g.at(0, m + 1)))
            return no(text::RemoveSplit);
        if (inSplit)
            return no(text::RemoveSplit);
        if (hasMix(g.at(0, m + 1)) || SearchMixer(g, m, s) == 1)
            return no(text::RemoveMix);
        // Deletes column m, which brings the right partner into it for VS to overwrite.
        DataLeft(g, m + 1, 11, 3);
        g.set(0, m, VS);
        return done();
    });
}

EditResult FunctionCarryOver(const Grid& in, Integer kind, Integer m, Integer)
{
    return guarded(in, kind, m, false, text::CanNotCarry, false, [&](Grid& g) {
        const Integer X = g.at(kind, m);
        const Integer right = id(g.at(kind, m + 1));
        if (id(X) > OR)
            return no(text::CanNotCarry);
        if (hasCarry(X)) {
            g.set(kind, m, BitClear(X, kCarryBit));
            return done();
        }
        if (right != VA && right != VB && right != VS)
            return no(text::RequiresVaVbVs);
        // A main-row pair could straddle a block's edge, so the marks between its columns are
        // tested. An upper pair lies within one block, as that row is otherwise Empty but for OR.
        if (kind == MainLoop) {
            if (hasSplit(g.at(1, m)) || hasSplit(g.at(0, m + 1)))
                return no(text::RemoveSplit);
            if (hasMix(g.at(1, m)) || hasMix(g.at(0, m + 1)))
                return no(text::RemoveMix);
        }
        g.set(kind, m, BitSet(X, kCarryBit));
        return done();
    });
}

namespace {

// Removing a split or mix block that starts at C: the upper elements go into the main row
// behind the block's main elements, shifting the chain behind the block as far as needed.
void removeBlock(Grid& g, Integer C, Integer E, Integer bit)
{
    // One row is full. If it is the main row, the upper elements go behind E and need B new
    // columns; otherwise they follow the A main elements and need A new columns. In a block at 2-4
    // with one main and three upper elements, the chain shifts by one and the upper elements go to
    // columns 3, 4 and 5.
    const Integer A = countElements(g, 0, C, E);
    const Integer B = countElements(g, 1, C, E);
    const Integer N = B <= A ? B : A;
    const Integer shift = B <= A ? E - C + 1 : A;
    for (Integer i = 0; i < N; ++i)
        DataRight(g, E + 1, 10, 3);
    for (Integer M = C; M <= E; ++M) {
        const Integer U = g.at(1, M);
        if (isElement(U))
            g.set(0, M + shift, BitClear(U, bit));
        g.set(1, M, Empty);
    }
    g.set(0, C, BitClear(g.at(0, C), bit));
}

} // namespace

// Works as a toggle: on a cell that starts a split it removes the block, otherwise it lays out a
// new one by putting fillers in the upper row.
EditResult FunctionSplit(const Grid& in, Integer kind, Integer C, Integer byte21)
{
    return guarded(in, kind, C, true, text::CanNotSplit, false, [&](Grid& g) {
        const bool G = stereo(byte21);
        const Integer S0 = g.at(0, C);
        if (hasMix(S0))
            return no(text::CanNotSplit);
        Searches s;
        s.OrderEnd = SearchOrder(g, OR, s);
        SearchSplit(g, C, s);
        if (hasSplit(S0)) {
            removeBlock(g, C, s.SplitEnd, kSplitBit);
            return done();
        }
        g.set(0, C, BitSet(S0, kSplitBit));
        for (Integer I = C; I <= s.OrderEnd - 1; ++I) {
            const Integer H = g.at(0, I);
            // The end mark goes one column before such a cell: from column 2 with VS in 5, fillers
            // take 2-4 and the mark sits on 4. The start cell is exempt, or the block would have
            // no column.
            if (I != C && ((G && (H == L6 || H == L6 + kCarryMark)) || H == VS)) {
                g.set(1, I - 1, BitSet(g.at(1, I - 1), kSplitBit));
                return done();
            }
            // An occupied upper cell belongs to another block, and blocks can't overlap.
            if (g.at(1, I) != Empty)
                return no(text::CanNotSplit);
            g.set(1, I, Filler);
            // The partner of a carry-over gets its filler here and is skipped, so that the split
            // can't end between the two.
            if (hasCarry(H)) {
                ++I;
                g.set(1, I, Filler);
            }
        }
        return done(); // open block up to the chain end
    });
}

EditResult FunctionParallel(const Grid& in, Integer kind, Integer C, Integer)
{
    return guarded(in, kind, C, true, text::CanNotMix, false, [&](Grid& g) {
        const Integer S0 = g.at(0, C);
        if (hasSplit(S0))
            return no(text::CanNotMix);
        if (hasMix(S0)) {
            Searches s;
            s.OrderEnd = SearchOrder(g, OR, s);
            SearchMixer(g, C, s);
            removeBlock(g, C, s.MixerEnd, kMixBit);
            return done();
        }
        // The last column of a block is offered too; a mix block there would nest or drop its upper cell.
        if (g.at(1, C) != Empty)
            return no(text::CanNotMix);
        // The whole cell is compared, so a VA, VB or VS that starts a block itself doesn't count.
        const Integer next = g.at(0, C + 1);
        if (hasCarry(S0) || (next != VA && next != VB && next != VS))
            return no(text::RequiresVaVbVs);
        // The new block is one column wide, an element paired with a filler; other elements get in
        // through the moves.
        g.set(0, C, BitSet(S0, kMixBit));
        g.set(1, C, Filler | kMixMark);
        return done();
    });
}

} // namespace routing

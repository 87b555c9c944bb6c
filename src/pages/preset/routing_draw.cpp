/*
 * Walks the routing grid from left to right, records picture numbers for its loop cells and signal
 * segments, and maps such numbers to pictures. In a column the main row goes first, the upper row
 * second and a mix end last, because the later steps read the stereo and block state the earlier
 * ones leave. A carry-over or a mix end also draws into the next column and sets a flag, so that
 * the walk skips that row there once. The upper OR ends the walk; columns behind it keep the
 * nothing-drawn number.
 */
#include "pages/preset/routing_draw.h"

#include "core/bits.h"

namespace routing {

namespace {

Integer id(Integer cell) { return bits::NibbleLCapture(cell) & layout::kRoutingIdMask; }
bool split(Integer cell) { return bits::BitTest(cell, kSplitBit) == 1; }
bool mix(Integer cell) { return bits::BitTest(cell, kMixBit) == 1; }
bool carry(Integer cell) { return bits::BitTest(cell, kCarryBit) == 1; }

// One run of the walk: the grid, the flags and the running state of the columns so far.
class Walk {
public:
    // Keeps references to the grid and the flags, so a Walk must not outlive them; DrawRouting
    // uses it within one expression.
    Walk(const Grid& g, const StereoFlags& f) : g_(g), f_(f)
    {
        for (auto& row : t_.DrawLp)
            row.fill(kNothingDrawn);
        for (auto& row : t_.DrawSg)
            row.fill(kNothingDrawn);
    }

    DrawTables run()
    {
        for (Integer c = 0; c <= 10; ++c) {
            if (mainDrawn_)
                mainDrawn_ = false;
            else
                mainRow(c);
            if (upperDrawn_)
                upperDrawn_ = false;
            else
                upperRow(c);
            if (mix(cell(1, c)))
                parallelEnd(c);
            if (endOnUpper_)
                break;
        }
        return t_;
    }

private:
    const Grid& g_;
    const StereoFlags& f_;
    DrawTables t_;
    bool mainStereo_ = false;
    // Read by both rows: inside a mix block it selects 13 and 15 over 12 and 14 for the upper
    // line, and at OL and OR it selects segment 12.
    bool upperFlag_ = false;
    bool inMix_ = false;
    bool mainDrawn_ = false;
    bool upperDrawn_ = false;
    bool endOnUpper_ = false;

    // Cells left of column 0 take part in no test: reading them as nothing keeps that so.
    Integer cell(Integer row, Integer c) const { return c < 0 ? Empty : g_.at(row, c); }
    bool stereoReturn(Integer v) const { return (id(v) == L5 && f_.Real1 == 1) || (id(v) == L6 && f_.Real2 == 1); }
    bool stereoSendL6(Integer v) const { return id(v) == L6 && f_.Real3 == 1; }
    bool l6WithStereoSendAndReturn(Integer v) const { return id(v) == L6 && f_.Real3 == 1 && f_.Real2 == 1; }

    void lp(Integer row, Integer c, Integer number) { t_.DrawLp[row][c] = number; }
    void sg(Integer row, Integer c, Integer number) { t_.DrawSg[row][c] = number; }
    // "The element's own picture" of a neighbour: an empty cell shows the empty picture, not nST.
    static Integer plainOf(Integer v) { return id(v) == Empty ? kNothingDrawn : id(v); }

    void mainRow(Integer c)
    {
        // The segment is settled before the cell, because it depends on mainStereo_ as the columns
        // to the left set it; the cell then sets the flag for the next column.
        const Integer M = cell(0, c), U = cell(1, c), Mb = cell(0, c - 1), Ub = cell(1, c - 1);
        // The segment into the main loop cell.
        if (split(M)) {
            sg(0, c, c >= 1 && (stereoReturn(Mb) || id(Mb) == VS) ? 1 : 0);
            upperFlag_ = true;
            mainStereo_ = false;
        } else if (mix(M)) {
            inMix_ = true;
            if (!mainStereo_) {
                sg(0, c, 0);
            } else if (l6WithStereoSendAndReturn(M)) {
                const bool fillerAbove = id(U) == Filler;
                sg(0, c, fillerAbove ? 3 : 2);
                if (fillerAbove)
                    upperFlag_ = true;
            } else {
                sg(0, c, 0);
                // A start cell other than L6 with stereo send and return ends the stereo line, so
                // the block begins mono.
                mainStereo_ = false;
            }
        } else if (split(Ub) && (stereoSendL6(M) || id(M) == VS)) {
            sg(0, c, 6);
            // upperRow returns early on an Empty cell, so this 9 stays when nothing stands in the
            // upper row here.
            sg(1, c, 9);
            mainStereo_ = true;
            upperFlag_ = false;
        } else if (split(Ub) && id(M) == L6 && f_.Real3 == 0) {
            sg(0, c, 12);
            sg(1, c, 9);
            mainStereo_ = false;
            upperFlag_ = false;
        } else if (!mainStereo_) {
            sg(0, c, 12);
        } else {
            // Directly behind VS the segment is 13 only into OL or an L6 with stereo send; other
            // cells get 12.
            sg(0, c, c >= 1 && id(Mb) == VS && id(M) != OL && !stereoSendL6(M) ? 12 : 13);
        }

        // The main loop cell.
        const Integer m = id(M);
        if (m == VS) {
            lp(0, c, VS);
            mainStereo_ = true;
            if (split(Ub))
                upperFlag_ = false;
        } else if (m == Filler) {
            lp(0, c, mainStereo_ ? 15 : 14);
        } else if (m == OL) {
            lp(0, c, OL);
            // Replaces the segment chosen above. upperRow picks the one for OR from the same
            // upperFlag_, so the column ends up with 12 in both rows, or with 0 or 1 in the main
            // row and 4 in the upper.
            sg(0, c, upperFlag_ ? 12 : (mainStereo_ ? 1 : 0));
        } else if (m != Empty) {
            lp(0, c, m);
            // Set before mainCarry, which overrides it for the column behind the pair.
            mainStereo_ = stereoReturn(M);
            if (carry(M))
                mainCarry(c, M);
        }
    }

    // A carry-over: the element and the block after it drawn as one.
    void mainCarry(Integer c, Integer M)
    {
        // An id of 3 becomes 19, which loopPicture resolves to picture 3 of the LoopC set.
        lp(0, c, id(M) + 16);
        mainDrawn_ = true;
        const Integer next = cell(0, c + 1);
        if (id(next) == VA || id(next) == VB) {
            sg(0, c + 1, 12);
            mainStereo_ = false;
        } else {
            sg(0, c + 1, stereoReturn(M) ? 13 : 12);
            mainStereo_ = true;
            upperFlag_ = false;
        }
        lp(0, c + 1, plainOf(next));
    }

    // The upper row.
    void upperRow(Integer c)
    {
        const Integer M = cell(0, c), U = cell(1, c);
        const Integer u = id(U);
        if (u == OR) {
            sg(1, c, upperFlag_ ? 12 : 4);
            lp(1, c, OR);
            endOnUpper_ = true;
            return;
        }
        if (u == VS || u == Empty)
            return;
        if (!inMix_) {
            upperFlag_ = true;
            mainStereo_ = false;
            lp(1, c, u);
            if (carry(U)) {
                // A filler has no carry-over picture: it keeps its line.
                if (u != Filler)
                    lp(1, c, u + 16);
                upperDrawn_ = true;
                upperFlag_ = true;
                sg(1, c + 1, 12);
                lp(1, c + 1, plainOf(cell(1, c + 1)));
            }
            // 4 in the column where the split opens, 12 in its later columns.
            sg(1, c, split(M) ? 4 : 12);
            return;
        }
        // The segment shows the line arriving from the left, so it is chosen before this element
        // changes upperFlag_. A filler passes the flag on; an element sets it anew from its own
        // stereo return.
        Integer segment;
        if (mix(M))
            segment = u == Filler && l6WithStereoSendAndReturn(M) ? 5 : 4;
        else
            segment = upperFlag_ ? 13 : 12;
        lp(1, c, u == Filler ? (upperFlag_ ? 15 : 14) : u);
        if (stereoReturn(U))
            upperFlag_ = true;
        else if (u != Filler)
            upperFlag_ = false;
        if (carry(U)) {
            if (u != Filler)
                lp(1, c, u + 16);
            upperDrawn_ = true;
            upperFlag_ = false;
            mainStereo_ = false;
            sg(1, c + 1, 12);
            lp(1, c + 1, plainOf(cell(1, c + 1)));
        }
        sg(1, c, segment);
    }

    // Mix end: the two lines of the block join into the next column.
    void parallelEnd(Integer c)
    {
        // Both stereo flags are read before they are reset. Into VS, a stereo main line gives 8
        // with 11 or 10, and a mono one 0 with 9. Into any other cell the lines join as mono.
        const Integer next = cell(0, c + 1);
        if (id(next) == VS) {
            if (mainStereo_) {
                sg(0, c + 1, 8);
                sg(1, c + 1, upperFlag_ ? 11 : 10);
            } else {
                sg(0, c + 1, 0);
                sg(1, c + 1, 9);
            }
            lp(0, c + 1, VS);
            mainStereo_ = true;
        } else {
            sg(0, c + 1, 0);
            sg(1, c + 1, 9);
            lp(0, c + 1, plainOf(next));
            mainStereo_ = false;
        }
        upperFlag_ = false;
        mainDrawn_ = true;
        upperDrawn_ = true;
        inMix_ = false;
    }
};

} // namespace

DrawTables DrawRouting(const Grid& g, const StereoFlags& flags) { return Walk(g, flags).run(); }

PictureRef loopPicture(Integer number)
{
    // 30 and 31 fall between the two ranges and end up as None.
    if (number >= 0 && number <= 15)
        return {PictureSet::LoopN, number};
    if (number >= 16 && number <= 29)
        return {PictureSet::LoopC, number - 16};
    if (number == kNothingDrawn)
        return {PictureSet::LoopN, 16}; // nEM
    return {};
}

PictureRef signalPicture(Integer number)
{
    if (number >= 0 && number <= 13)
        return {PictureSet::Signal, number};
    if (number == kNothingDrawn)
        return {PictureSet::Signal, 14}; // sg14
    return {};
}

PictureRef loopHighlight(Integer number)
{
    // The filler pictures 14 and 15 have no highlight, nor has 32.
    if (number >= 0 && number <= 13)
        return {PictureSet::LoopP, number};
    if (number >= 16 && number <= 29)
        return {PictureSet::LoopCP, number - 16};
    return {};
}

PictureRef signalHighlight(Integer number)
{
    if (number >= 0 && number <= 13)
        return {PictureSet::SignalP, number};
    return {};
}

} // namespace routing

#pragma once
// The routing grid of a preset and the routing editor's edits, as plain functions over its
// 24 cells. The page loads a Grid from the record, calls one edit, stores the accepted grid
// and shows the refusal text; nothing here draws, asks or keeps state between calls.
#include <array>
#include <cstdint>
#include <string_view>

#include "core/record_layout.h"

namespace routing {

using Integer = std::int64_t;
using Byte = std::uint8_t;

// Cell coding: element id in bits 0-3, split mark bit 4, mix mark bit 5, carry-over mark bit 6.
enum Id : Integer { L1 = 0, L2, L3, L4, L5, L6, L7, VL, OL, OR, BM, VA, VB, VS, Filler, Empty };
constexpr Integer kSplitBit = layout::kRoutingSplitBit;
constexpr Integer kMixBit = layout::kRoutingMixBit;
constexpr Integer kCarryBit = layout::kRoutingCarryBit;
constexpr Integer kSplitMark = layout::kRoutingSplitMark;
constexpr Integer kMixMark = layout::kRoutingMixMark;
constexpr Integer kCarryMark = layout::kRoutingCarryMark;

constexpr int kRows = layout::kPresetRoutingRows;
constexpr int kColumns = layout::kPresetRoutingColumns;
constexpr int kFirstRoutingByte = layout::kPresetRoutingByte; // cell (r, c) is record byte 16 + 12r + c

// Two rows of twelve cells, row 0 the main row. Reads outside the grid give 0 (as the spare
// column 12 of the page's working copy does) and writes there are dropped.
struct Grid {
    std::array<Byte, kRows * kColumns> cells{};
    // Tests point this at a counter to prove that no function reads outside the grid.
    Integer* strayReads = nullptr;

    Integer at(Integer row, Integer column) const
    {
        if (row < 0 || row >= kRows || column < 0 || column >= kColumns) {
            if (strayReads)
                ++*strayReads;
            return 0;
        }
        return cells[static_cast<std::size_t>(row * kColumns + column)];
    }
    void set(Integer row, Integer column, Integer value)
    {
        if (row >= 0 && row < kRows && column >= 0 && column < kColumns)
            cells[static_cast<std::size_t>(row * kColumns + column)] = static_cast<Byte>(value & 0xFF);
    }

    static Grid fromRecord(const Byte* record); // a 128-byte preset record
    void toRecord(Byte* record) const;          // writes bytes 16-39 only
    bool operator==(const Grid& other) const { return cells == other.cells; }
};

// What the searches leave behind, kept by the caller for one operation only.
struct Searches {
    Integer SearchRow = 0;
    Integer OrderEnd = 0;
    Integer MixerStart = 0;
    Integer MixerEnd = 0;
    Integer SplitStart = 0;
    Integer SplitEnd = 0;
};

// Column of the first cell (main row first) holding id, 12 when none; sets SearchRow (2: none).
Integer SearchOrder(const Grid& g, Integer id, Searches& s);
// 1 when column lies in a mix / split block found up to s.OrderEnd, which the caller sets first.
Integer SearchMixer(const Grid& g, Integer column, Searches& s);
Integer SearchSplit(const Grid& g, Integer column, Searches& s);

// Shift columns first..last one column right (left) in the rows of the mask (bit 0 main, bit 1 upper).
void DataRight(Grid& g, Integer first, Integer last, Integer rows);
void DataLeft(Grid& g, Integer first, Integer last, Integer rows);
// Bring the block around column back into normal form.
void ArrangeMix(Grid& g, Integer column, Searches& s);
void ArrangeSplit(Grid& g, Integer column, Searches& s);

struct StereoFlags {
    Integer OrderEnd = 0;
    Integer Real1 = 0; // return of L5 drawn stereo
    Integer Real2 = 0; // return of L6 drawn stereo
    Integer Real3 = 0; // send of L6 drawn stereo
};
// Global bytes 19-21 (LOOP 5 RETURN, LOOP 6 RETURN, LOOP 6 SEND); only 1 counts as stereo.
StereoFlags MonoStereoConvert(const Grid& g, Integer byte19, Integer byte20, Integer byte21);

// MouseEnable[kind][column]: kind 0 main loop cell, 1 upper loop cell, 2 main signal cell, 3 upper signal.
using MouseEnable = std::array<std::array<Integer, 13>, 5>;
MouseEnable CheckClickEnable(const Grid& g);

// The shapes every edit keeps; edits refuse any grid that breaks them.
bool GridIsValid(const Grid& g);

// Cell kinds as the page names its canvases.
enum CellKind : Integer { MainLoop = 0, UpperLoop = 1, MainSignal = 2, UpperSignal = 3 };

struct EditResult {
    Grid grid;                  // the new grid, or the input grid when refused
    Integer moved = 0;          // the moves: id of the moved element; else 0
    std::string_view refusal{}; // the one message to show, empty when accepted
    bool accepted() const { return refusal.empty(); }
};

// byte21 is global byte 21 (LOOP 6 SEND); the other edits ignore it.
EditResult FunctionLeft(const Grid& g, Integer kind, Integer column, Integer byte21);
EditResult FunctionRight(const Grid& g, Integer kind, Integer column, Integer byte21);
EditResult FunctionUp(const Grid& g, Integer kind, Integer column, Integer byte21);
EditResult FunctionDown(const Grid& g, Integer kind, Integer column, Integer byte21);
EditResult FunctionABS(const Grid& g, Integer kind, Integer column, Integer byte21);
EditResult FunctionCarryOver(const Grid& g, Integer kind, Integer column, Integer byte21);
EditResult FunctionSplit(const Grid& g, Integer kind, Integer column, Integer byte21);
EditResult FunctionParallel(const Grid& g, Integer kind, Integer column, Integer byte21);

namespace text {
constexpr std::string_view CanNotMove = "Can Not Move !!!";
constexpr std::string_view CanNotConvert = "Can Not Convert !!!";
constexpr std::string_view CanNotCarry = "Can Not Make Carry-Over !!!";
constexpr std::string_view CanNotSplit = "Can Not Split !!!";
constexpr std::string_view CanNotMix = "Can Not Mix !!!";
constexpr std::string_view RemoveMix = "Remove Mix !!!";
constexpr std::string_view RemoveSplit = "Remove Split !!!";
constexpr std::string_view RemoveCarry = "Remove Carry-Over !!!";
constexpr std::string_view RequiresVaVb = "Requires VA/VB !!!";
constexpr std::string_view RequiresVaVbVs = "Requires VA/VB/VS !!!";
} // namespace text

} // namespace routing

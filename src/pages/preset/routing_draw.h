#pragma once
// What the ROUTING panel shows for a grid: the picture number of every loop and signal canvas,
// and which picture of which set a number stands for. Plain functions over the grid; the page
// maps the numbers onto its canvases and the picture registries.
#include <array>

#include "pages/preset/routing_grid.h"

namespace routing {

// Picture numbers, per row (0 main, 1 upper) and column 0-11. Column 11 has no canvas; the walk
// may still record what it drew there.
//   loop:   0-15 = SelectLpN_IMG index (14 nMN, 15 nST), 16 + id = SelectLpC_IMG id, 32 = nEM
//   signal: 0-13 = SelectSg_IMG index, 32 = sg14
constexpr Integer kNothingDrawn = 32;

struct DrawTables {
    std::array<std::array<Integer, kColumns>, kRows> DrawLp{};
    std::array<std::array<Integer, kColumns>, kRows> DrawSg{};
};

// The walk over columns 0-10 with the stereo flags of MonoStereoConvert.
DrawTables DrawRouting(const Grid& g, const StereoFlags& flags);

// Which registry a picture number is shown from.
enum class PictureSet { None, LoopN, LoopC, LoopP, LoopCP, Signal, SignalP };
struct PictureRef {
    PictureSet set = PictureSet::None;
    Integer index = 0;
    bool operator==(const PictureRef&) const = default;
};

// The plain picture of a loop / signal number (also the restore of a deselected cell).
PictureRef loopPicture(Integer number);
PictureRef signalPicture(Integer number);
// The highlight of a selected cell; None where the number has no highlight picture.
PictureRef loopHighlight(Integer number);
PictureRef signalHighlight(Integer number);

} // namespace routing

/*
 * Drives the ROUTING panel the way a user does and compares what it shows with the page's own
 * drawing state. A test puts a grid into a preset record, has the page show it, then clicks
 * canvases or order buttons; stored() reads the record back, while panelAsDrawn() and
 * expectedButtons() work from DrawLp, DrawSg, ClickBefore and PresetChange. The widgets are
 * reached through the Module1 registries, so the window must exist before the helpers are used.
 */
#pragma once
// The ROUTING panel on screen: grids put into records, clicks on canvases and buttons, and what
// the panel should show read back through the registries.
#include <QPixmap>
#include <QPushButton>
#include <cstring>

#include "pages/preset/routing_draw.h"
#include "preset_fixture.h"
#include "routing_notation.h"
#include "widgets/shapes.h"

namespace routingpage {

using routing::Grid;
using routing::Integer;
using routing::PictureRef;
using routing::PictureSet;

// Kinds 0 and 1 are the loop canvases, 2 and 3 the signal canvases. Any other kind lands on the
// last registry, so callers keep to 0 to 3, with columns 0 to 10.
inline Canvas* canvas(Integer kind, Integer column)
{
    switch (kind) {
    case 0:
        return Module1::SelectLpLo_CV[column];
    case 1:
        return Module1::SelectLpHi_CV[column];
    case 2:
        return Module1::SelectSgLo_CV[column];
    default:
        return Module1::SelectSgHi_CV[column];
    }
}

inline const QPixmap* picture(const PictureRef& ref) { return Page_Preset::RoutingPicture(ref); }

inline bool loopKind(Integer kind) { return kind == 0 || kind == 1; }

// The 44 backdrops, kind-major, then CV_In.
inline std::vector<const QPixmap*> backdrops()
{
    // Kind k, column c ends up at index 11 * k + c: kind 2, column 3 is entry 25, and CV_In is
    // entry 44.
    std::vector<const QPixmap*> all;
    for (Integer k = 0; k < 4; ++k)
        for (Integer c = 0; c <= 10; ++c)
            all.push_back(canvas(k, c)->backdrop());
    all.push_back(Module1::SelectIn_CV[0]->backdrop());
    return all;
}

// Enabled states of SelectOrderBtn 0-7 as a bit mask.
inline unsigned enabledButtons()
{
    unsigned mask = 0;
    for (std::size_t i = 0; i < 8; ++i)
        if (Module1::SelectOrderBtn[i]->isEnabled())
            mask |= 1u << i;
    return mask;
}

constexpr unsigned kLoopButtons = 0xFC;   // ABS, CARRY, LEFT, RIGHT, UP, DOWN
constexpr unsigned kSignalButtons = 0x03; // PARALLEL, SPLIT

using Edit = routing::EditResult (*)(const Grid&, Integer, Integer, Integer);
// SelectOrderBtn's order.
inline const Edit kEdits[8] = {routing::FunctionParallel,  routing::FunctionSplit, routing::FunctionABS,
                               routing::FunctionCarryOver, routing::FunctionLeft,  routing::FunctionRight,
                               routing::FunctionUp,        routing::FunctionDown};
// The values index both kEdits and SelectOrderBtn and are the bit numbers in enabledButtons(), so
// these orders must change together.
enum Button { Parallel, Split, ABS, Carry, Left, Right, Up, Down };

} // namespace routingpage

class RoutingPage : public PresetPage {
protected:
    Page_Preset& p() { return page(); }
    // Writes the record behind the page's back; the panel shows the grid after the preset is
    // picked afresh, as showGrid() does with reshow().
    void putGrid(int n, const routing::Grid& g) { g.toRecord(record(n)); }
    routing::Grid stored(int n) { return routing::Grid::fromRecord(record(n)); }
    // NEW, PRESET, then the grid shown on preset n.
    void showGrid(const routing::Grid& g, int n = 0)
    {
        newAndPreset();
        putGrid(n, g);
        reshow(n);
    }
    void click(routingpage::Integer kind, routingpage::Integer column)
    {
        // With no position given, QTest clicks the centre of the widget.
        QTest::mouseClick(routingpage::canvas(kind, column), Qt::LeftButton);
    }
    void press(int button) { QTest::mouseClick(Module1::SelectOrderBtn[button], Qt::LeftButton); }

    // The plain picture the last drawing gave a canvas.
    const QPixmap* plain(routingpage::Integer kind, routingpage::Integer column)
    {
        using namespace routingpage;
        // DrawSg counts its rows from 0, so signal kinds 2 and 3 become rows 0 and 1.
        return loopKind(kind) ? picture(routing::loopPicture(p().DrawLp[kind][column]))
                              : picture(routing::signalPicture(p().DrawSg[kind - 2][column]));
    }
    const QPixmap* lit(routingpage::Integer kind, routingpage::Integer number)
    {
        using namespace routingpage;
        return loopKind(kind) ? picture(routing::loopHighlight(number)) : picture(routing::signalHighlight(number));
    }
    bool workingCopyIsRecord()
    {
        // The record keeps the grid row by row from byte 16: row 0 in bytes 16 to 27, row 1 in 28
        // to 39. Row 1, column 2 is byte 30.
        for (int r = 0; r < 2; ++r)
            for (int c = 0; c < 12; ++c)
                if (Module1::PresetOrderBf[r][c] != record(static_cast<int>(Module1::PresetNumber))[16 + 12 * r + c])
                    return false;
        return true;
    }
    // Every canvas shows its drawn picture, the selected one (if named) its highlight.
    ::testing::AssertionResult panelAsDrawn(bool selected)
    {
        using namespace routingpage;
        for (Integer k = 0; k < 4; ++k)
            for (Integer c = 0; c <= 10; ++c) {
                // ClickBefore holds the kind, the column and the drawn number of the selected
                // canvas. The third is checked too, since a stale number could go unnoticed while
                // the picture is right.
                const bool isSelected = selected && p().ClickBefore[0] == k && p().ClickBefore[1] == c;
                const Integer drawn = loopKind(k) ? p().DrawLp[k][c] : p().DrawSg[k - 2][c];
                const QPixmap* want = isSelected ? lit(k, drawn) : plain(k, c);
                // A missing picture fails at once; otherwise a null backdrop would match a null
                // expectation.
                if (!want || canvas(k, c)->backdrop() != want)
                    return ::testing::AssertionFailure() << "canvas kind " << k << " column " << c;
                if (isSelected && p().ClickBefore[2] != drawn)
                    return ::testing::AssertionFailure() << "ClickBefore(2) " << p().ClickBefore[2] << " for " << drawn;
            }
        if (Module1::SelectIn_CV[0]->backdrop() == nullptr)
            return ::testing::AssertionFailure() << "CV_In shows nothing";
        return ::testing::AssertionSuccess();
    }
    unsigned expectedButtons()
    {
        using namespace routingpage;
        // PresetChange is tested first because at 1 no button is expected, whatever ClickBefore
        // still holds.
        if (p().PresetChange == 1)
            return 0;
        return loopKind(p().ClickBefore[0]) ? kLoopButtons : kSignalButtons;
    }
};

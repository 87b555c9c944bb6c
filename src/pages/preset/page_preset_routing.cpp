// The ROUTING panel of the preset page: drawing the grid, selecting a cell, the eight edit buttons.
// Grid rules live in routing_grid and routing_draw; this file only shows and stores.
#include <QPushButton>
#include <QString>

#include "core/module1.h"
#include "core/record_layout.h"
#include "pages/preset/page_preset.h"
#include "pages/preset/preset_values.h"
#include "pages/preset/routing_draw.h"
#include "pages/preset/routing_grid.h"
#include "resources/pictures.h"
#include "widgets/dialogs.h"
#include "widgets/registries.h"
#include "widgets/shapes.h"

using P = Page_Preset;
using routing::PictureRef;
using routing::PictureSet;

namespace {

using Module1::Byte;
using Integer = Page_Preset::Integer;

// Null while no preset is being edited, so callers test it before drawing or storing.
Byte* shownRecord() { return Page_Preset::EditedRecord(); }

// Returns a copy of PresetOrderBf, so an edit function can work on it and be refused without the
// shared buffer changing.
routing::Grid workingGrid()
{
    routing::Grid g;
    for (int r = 0; r < routing::kRows; ++r)
        for (int c = 0; c < routing::kColumns; ++c)
            g.set(r, c, Module1::PresetOrderBf[r][c]);
    return g;
}

// Fills the shared working buffer only; the preset record changes solely through toRecord in
// runEdit.
void setWorkingGrid(const routing::Grid& g)
{
    for (int r = 0; r < routing::kRows; ++r)
        for (int c = 0; c < routing::kColumns; ++c)
            Module1::PresetOrderBf[r][c] = g.at(r, c);
}

} // namespace

const QPixmap* Page_Preset::RoutingPicture(const PictureRef& ref)
{
    const std::vector<const QPixmap*>* set = nullptr;
    switch (ref.set) {
    case PictureSet::LoopN:
        set = &Module1::SelectLpN_IMG;
        break;
    case PictureSet::LoopC:
        set = &Module1::SelectLpC_IMG;
        break;
    case PictureSet::LoopP:
        set = &Module1::SelectLpP_IMG;
        break;
    case PictureSet::LoopCP:
        set = &Module1::SelectLpCP_IMG;
        break;
    case PictureSet::Signal:
        set = &Module1::SelectSg_IMG;
        break;
    case PictureSet::SignalP:
        set = &Module1::SelectSgP_IMG;
        break;
    case PictureSet::None:
        return nullptr;
    }
    // The size is cast to the signed Integer so that a negative index is compared as such. An
    // empty registry gives null for every index, and showCell and ChangedMouse both test for that.
    if (ref.index < 0 || ref.index >= static_cast<Integer>(set->size()))
        return nullptr;
    return (*set)[static_cast<std::size_t>(ref.index)];
}

namespace {

// The canvas of a cell kind 0-3 and column 0-10; none elsewhere.
Canvas* canvas(Integer kind, Integer column)
{
    const std::vector<Canvas*>* group = nullptr;
    switch (kind) {
    case routing::MainLoop:
        group = &Module1::SelectLpLo_CV;
        break;
    case routing::UpperLoop:
        group = &Module1::SelectLpHi_CV;
        break;
    case routing::MainSignal:
        group = &Module1::SelectSgLo_CV;
        break;
    case routing::UpperSignal:
        group = &Module1::SelectSgHi_CV;
        break;
    default:
        return nullptr;
    }
    // The draw tables have 13 columns but the panel has canvases for 0-10 only, so columns 11 and
    // 12 end here as null, as does a column beyond a registry that is shorter.
    if (column < 0 || column > 10 || column >= static_cast<Integer>(group->size()))
        return nullptr;
    return (*group)[static_cast<std::size_t>(column)];
}

bool isLoopKind(Integer kind) { return kind == routing::MainLoop || kind == routing::UpperLoop; }

// Shows a picture on a cell's canvas; a cell without a canvas or a number without a picture shows nothing new.
void showCell(Integer kind, Integer column, const PictureRef& ref)
{
    Canvas* target = canvas(kind, column);
    const QPixmap* shown = Page_Preset::RoutingPicture(ref);
    if (target && shown)
        target->setBackdrop(shown);
}

using Edit = routing::EditResult (*)(const routing::Grid&, Integer, Integer, Integer);

// One press of an edit button: the edit on the working copy, then store (accepted only), redraw and
// select the cell again; after a move the selection follows the moved element.
void runEdit(Page_Preset& page, Edit edit, bool move)
{
    using namespace Module1;
    Byte* record = shownRecord();
    if (!record)
        return;
    // The edit gets the selected cell as kind and column. DisplayBtnEnable keeps the buttons
    // disabled while nothing is selected, since ClickBefore would then name no chosen cell.
    const routing::EditResult r =
        edit(workingGrid(), page.ClickBefore[0], page.ClickBefore[1], DataGlobal[layout::kGlobalLoop6SendByte]);
    // A refusal leaves both working grid and record as they were. The text is passed with its
    // length, so it needs no terminating zero.
    if (!r.accepted()) {
        Dialogs::message(QString::fromLatin1(r.refusal.data(), static_cast<qsizetype>(r.refusal.size())));
    } else {
        setWorkingGrid(r.grid);
        if (move) {
            routing::Searches s;
            // SearchOrder returns the column and leaves the row in s.SearchRow. That row serves
            // directly as the kind, because loop kinds 0 and 1 are also the grid rows.
            const Integer column = routing::SearchOrder(r.grid, r.moved, s);
            page.ClickBefore[0] = s.SearchRow;
            page.ClickBefore[1] = column;
        }
        // Must come before DisplayLoopOrder, which reloads the working grid from the record and
        // would otherwise drop the edit.
        r.grid.toRecord(record);
    }
    // The redraw paints every cell plain, so the selection is highlighted again afterwards.
    // ChangedMouse first restores the cell in ClickBefore and then highlights the same cell, so a
    // picture number left from before the edit is painted over at once.
    page.DisplayLoopOrder(PresetNumber);
    page.ChangedMouse(page.ClickBefore[0], page.ClickBefore[1]);
}

} // namespace

void Page_Preset::wireRouting()
{
    // The position in this array is the kind, so it must follow the numbering canvas() switches
    // on. The controls must already exist, and a second call would connect everything twice,
    // running each edit twice per press.
    const Group11<Canvas>* groups[4] = {&kLoopLo, &kLoopHi, &kSignalLo, &kSignalHi};
    for (Integer kind = 0; kind < 4; ++kind)
        for (Integer column = 0; column <= 10; ++column)
            connect(this->*(*groups[kind])[static_cast<std::size_t>(column)], &Canvas::mouseDown, this,
                    [this, kind, column] { CV_MouseDown(kind, column); });
    connect(Btn_Up, &QPushButton::clicked, this, [this] { Btn_Up_Action(); });
    connect(Btn_Down, &QPushButton::clicked, this, [this] { Btn_Down_Action(); });
    connect(Btn_Left, &QPushButton::clicked, this, [this] { Btn_Left_Action(); });
    connect(Btn_Right, &QPushButton::clicked, this, [this] { Btn_Right_Action(); });
    connect(Btn_Parallel, &QPushButton::clicked, this, [this] { Btn_Parallel_Action(); });
    connect(Btn_Split, &QPushButton::clicked, this, [this] { Btn_Split_Action(); });
    connect(Btn_ABS, &QPushButton::clicked, this, [this] { Btn_ABS_Action(); });
    connect(Btn_Carry, &QPushButton::clicked, this, [this] { Btn_Carry_Action(); });
}

// Draws the shown preset's stored routing; writes nothing into the record.
void Page_Preset::DisplayLoopOrder(Integer)
{
    using namespace Module1;
    const Byte* record = shownRecord();
    if (!record)
        return;
    // Everything below reads the working grid, so it is loaded first; whatever the buffer held
    // before is overwritten.
    setWorkingGrid(routing::Grid::fromRecord(record));
    if (!SelectIn_CV.empty())
        SelectIn_CV[0]->setBackdrop(Pictures::nIN());
    // Sets OrderEnd and Real1 to Real3, which DrawRouting takes next; the other order would draw
    // with the previous grid's flags.
    MonoStereoConvert();

    const routing::DrawTables t = routing::DrawRouting(workingGrid(), {OrderEnd, Real1, Real2, Real3});
    for (int r = 0; r < routing::kRows; ++r)
        for (int c = 0; c < routing::kColumns; ++c) {
            // Kept in the members because ChangedMouse later looks up the clicked cell's picture
            // number there.
            DrawLp[r][c] = t.DrawLp[r][c];
            DrawSg[r][c] = t.DrawSg[r][c];
        }
    for (Integer c = 0; c <= 10; ++c) {
        showCell(routing::MainSignal, c, routing::signalPicture(DrawSg[0][c]));
        showCell(routing::MainLoop, c, routing::loopPicture(DrawLp[0][c]));
        showCell(routing::UpperSignal, c, routing::signalPicture(DrawSg[1][c]));
        showCell(routing::UpperLoop, c, routing::loopPicture(DrawLp[1][c]));
    }
    // The click table follows the new grid. PresetChange and ClickBefore are untouched, so a
    // selection outlives the redraw although its highlight does not.
    CheckClickEnable();
    DisplayBtnEnable();
}

void Page_Preset::MonoStereoConvert()
{
    // The flags depend on global settings as well as on the grid, so a change to those bytes shows
    // only after another DisplayLoopOrder.
    const Byte* global = Module1::DataGlobal;
    const routing::StereoFlags f =
        routing::MonoStereoConvert(workingGrid(), global[layout::kGlobalLoop5ReturnByte],
                                   global[layout::kGlobalLoop6ReturnByte], global[layout::kGlobalLoop6SendByte]);
    OrderEnd = f.OrderEnd;
    Real1 = f.Real1;
    Real2 = f.Real2;
    Real3 = f.Real3;
}

void Page_Preset::CheckClickEnable()
{
    // The result's own dimensions drive the loops, so they must fit the 5 by 13 member.
    const routing::MouseEnable me = routing::CheckClickEnable(workingGrid());
    for (std::size_t k = 0; k < me.size(); ++k)
        for (std::size_t c = 0; c < me[k].size(); ++c)
            MouseEnable[k][c] = me[k][c];
}

void Page_Preset::DisplayBtnEnable()
{
    const auto& buttons = Module1::SelectOrderBtn;
    for (std::size_t i = 0; i < buttons.size() && i < 8; ++i) {
        bool on = false;
        // A selected loop cell enables buttons 2-7, a signal cell buttons 0 and 1, and no
        // selection none. With ClickBefore[0] = 3, for example, only the first two come on.
        if (PresetChange != 1)
            on = isLoopKind(ClickBefore[0]) ? i >= 2 : i < 2;
        buttons[i]->setEnabled(on);
    }
}

void Page_Preset::ChangedMouse(Integer kind, Integer column)
{
    // The range tests come first because they guard the index into MouseEnable. Kind 4 may pass:
    // it reads DrawSg[2], still inside the table, and is then dropped because canvas() has no
    // group for it.
    if (kind < 0 || kind > 4 || column < 0 || column > 12 || MouseEnable[kind][column] == 0)
        return;
    // A cell offered on a grid that drew it with no highlight picture is ignored like one not offered.
    const bool loop = isLoopKind(kind);
    const Integer f = loop ? DrawLp[kind][column] : DrawSg[kind - 2][column];
    const PictureRef highlight = loop ? routing::loopHighlight(f) : routing::signalHighlight(f);
    if (!canvas(kind, column) || !Page_Preset::RoutingPicture(highlight))
        return;
    // The old cell gets its plain picture back before the new one is highlighted; in the reverse
    // order, clicking the selected cell again would erase its highlight.
    if (PresetChange == 0) {
        const Integer p = ClickBefore[2];
        showCell(ClickBefore[0], ClickBefore[1],
                 isLoopKind(ClickBefore[0]) ? routing::loopPicture(p) : routing::signalPicture(p));
    }
    showCell(kind, column, highlight);
    ClickBefore[0] = kind;
    ClickBefore[1] = column;
    // Remembered so that the next selection can restore this cell's plain picture.
    ClickBefore[2] = f;
    PresetChange = 0;
    // Reads PresetChange and ClickBefore[0], so it runs after both are set.
    DisplayBtnEnable();
}

bool Page_Preset::CV_MouseDown(Integer kind, Integer column)
{
    ChangedMouse(kind, column);
    return false;
}

// The four moves pass true, so the selection follows the element to its new cell.
void Page_Preset::Btn_Up_Action() { runEdit(*this, routing::FunctionUp, true); }
void Page_Preset::Btn_Down_Action() { runEdit(*this, routing::FunctionDown, true); }
void Page_Preset::Btn_Left_Action() { runEdit(*this, routing::FunctionLeft, true); }
void Page_Preset::Btn_Right_Action() { runEdit(*this, routing::FunctionRight, true); }
// These four pass false: the selection stays on the same kind and column, whatever the edit puts
// there.
void Page_Preset::Btn_Parallel_Action() { runEdit(*this, routing::FunctionParallel, false); }
void Page_Preset::Btn_Split_Action() { runEdit(*this, routing::FunctionSplit, false); }
void Page_Preset::Btn_ABS_Action() { runEdit(*this, routing::FunctionABS, false); }
void Page_Preset::Btn_Carry_Action() { runEdit(*this, routing::FunctionCarryOver, false); }

// The ROUTING panel on the preset page: the drawn grid, cell selection and the eight edit buttons.
#include <gtest/gtest.h>

#include <QCoreApplication>
#include <QDir>
#include <QImage>
#include <random>
#include <set>

#include "resources/pictures.h"
#include "routing_page_fixture.h"

using namespace routingpage;
using notation::factory;
using notation::grid;

namespace {

// N marks table cells with nothing to draw; the page shows nEM for them in the loop rows and sg14
// in the signal rows.
constexpr Integer N = routing::kNothingDrawn;

// Returns a byte copy of the whole preset store, 642 records of 129 bytes with record n starting
// at n * 129. Comparing two copies shows a write to any preset, not just to the edited one.
std::array<Module1::Byte, 642 * 129> allPresets()
{
    std::array<Module1::Byte, 642 * 129> copy;
    std::memcpy(copy.data(), Module1::DataPreset, sizeof Module1::DataPreset);
    return copy;
}

// Byte 19 is LOOP 5 RETURN, byte 20 LOOP 6 RETURN and byte 21 LOOP 6 SEND, with 1 for stereo. This
// just stores the bytes; the panel follows at the next redraw, so callers go on with
// Btn_Preset_Action or reshow.
void setStereo(Module1::Byte b19, Module1::Byte b20, Module1::Byte b21)
{
    Module1::DataGlobal[19] = b19;
    Module1::DataGlobal[20] = b20;
    Module1::DataGlobal[21] = b21;
}

} // namespace

TEST_F(RoutingPage, FactoryRoutingThroughTheRegistries)
{
    newAndPreset();
    using Row = std::array<Integer, 12>;
    // Draw codes by column: 0 to 5 are L1 to L6, 7 is VL, 8 OL, 9 OR, 10 BM, 11 VA and 12 VB.
    // Column 11 of the tables has no canvas, so it is checked here and not with the pictures
    // below.
    const Row lp0{0, 1, 2, 3, 10, 7, 4, 5, 11, 8, N, N}, lp1{N, N, N, N, N, N, N, N, 12, 9, N, N};
    // Signal column c is the segment leading into loop column c. At column 8, where the factory
    // split starts, the main row has code 0 and the upper row 4; the other drawn segments have 12.
    const Row sg0{12, 12, 12, 12, 12, 12, 12, 12, 0, 12, N, N}, sg1{N, N, N, N, N, N, N, N, 4, 12, N, N};
    for (int c = 0; c < 12; ++c) {
        EXPECT_EQ(p().DrawLp[0][c], lp0[c]) << c;
        EXPECT_EQ(p().DrawLp[1][c], lp1[c]) << c;
        EXPECT_EQ(p().DrawSg[0][c], sg0[c]) << c;
        EXPECT_EQ(p().DrawSg[1][c], sg1[c]) << c;
    }
    // The pictures by name, as a player reads the panel.
    const QPixmap* mainLoops[11] = {Pictures::nL1(), Pictures::nL2(), Pictures::nL3(), Pictures::nL4(),
                                    Pictures::nBM(), Pictures::nVL(), Pictures::nL5(), Pictures::nL6(),
                                    Pictures::nVA(), Pictures::nOL(), Pictures::nEM()};
    for (int c = 0; c <= 10; ++c) {
        EXPECT_EQ(canvas(0, c)->backdrop(), mainLoops[c]) << c;
        EXPECT_EQ(canvas(2, c)->backdrop(), c == 8    ? Pictures::Sg00()
                                            : c == 10 ? Pictures::sg14()
                                                      : Pictures::Sg12())
            << c;
        EXPECT_EQ(canvas(1, c)->backdrop(), c == 8 ? Pictures::nVB() : c == 9 ? Pictures::nOR() : Pictures::nEM()) << c;
        EXPECT_EQ(canvas(3, c)->backdrop(), c == 8   ? Pictures::Sg04()
                                            : c == 9 ? Pictures::Sg12()
                                                     : Pictures::sg14())
            << c;
    }
    EXPECT_EQ(p().CV_In->backdrop(), Pictures::nIN());
    EXPECT_TRUE(panelAsDrawn(false));
    EXPECT_EQ(enabledButtons(), 0u);

    // Every global setting stereo: only the segments after L5 and L6 change.
    const auto mono = backdrops();
    setStereo(1, 1, 1);
    window->Btn_Preset_Action();
    const auto stereo = backdrops();
    for (std::size_t i = 0; i < mono.size(); ++i) {
        // backdrops() lists eleven canvases per kind, so kind 2 starts at 22. L5 sits in column 6
        // and L6 in column 7; the segments behind them are columns 7 and 8, giving 29 and 30.
        const bool changes = i == 2 * 11 + 7 || i == 2 * 11 + 8;
        EXPECT_EQ(mono[i] != stereo[i], changes) << i;
    }
    EXPECT_EQ(canvas(2, 7)->backdrop(), Pictures::Sg13());
    EXPECT_EQ(canvas(2, 8)->backdrop(), Pictures::Sg01());

    // LOOP 5 RETURN stereo, LOOP 6 RETURN mono: each flag draws its own loop's segment.
    setStereo(1, 0, 1);
    // Byte 21 stays 1 here, yet the segment after L6 must go back to Sg00, so that picture hangs
    // on byte 20 and not on the send setting.
    window->Btn_Preset_Action();
    EXPECT_EQ(canvas(2, 7)->backdrop(), Pictures::Sg13());
    EXPECT_EQ(canvas(2, 8)->backdrop(), Pictures::Sg00());
}

// Showing twice gives the same panel and tables, writes nothing and leaves the working copy on the record.
TEST_F(RoutingPage, DisplayOnlyShows)
{
    newAndPreset();
    const Grid blocks = grid("L1 L2+s L6 L3+m VA L4+c VB BM VL OL", "L5 L7+s - F+m - - - - - OR");
    putGrid(7, blocks);
    setStereo(0, 1, 1);
    reshow(7);
    const auto before = allPresets();
    const auto pictures = backdrops();
    // Copies 3 by 13 entries, past the 2 rows of 12 cells a grid fills, so a change in the spare
    // row or column between two displays shows up too.
    std::vector<Integer> tables(&p().DrawLp[0][0], &p().DrawLp[0][0] + 3 * 13);
    tables.insert(tables.end(), &p().DrawSg[0][0], &p().DrawSg[0][0] + 3 * 13);
    for (int i = 0; i < 2; ++i) {
        Module1::PresetOrderBf[0][0] = 99; // an unstored change is dropped by the reload
        // Preset 7 is on show, not 123; the pictures must stay those of 7, so the argument must
        // not choose the record.
        p().DisplayLoopOrder(123);
        EXPECT_EQ(backdrops(), pictures);
        std::vector<Integer> again(&p().DrawLp[0][0], &p().DrawLp[0][0] + 3 * 13);
        again.insert(again.end(), &p().DrawSg[0][0], &p().DrawSg[0][0] + 3 * 13);
        EXPECT_EQ(again, tables);
        EXPECT_TRUE(allPresets() == before);
        EXPECT_TRUE(workingCopyIsRecord());
    }
    EXPECT_TRUE(panelAsDrawn(false));
}

// Grids no edit makes: every canvas still shows a picture of its registry, and no click on an
// offered cell without a highlight picture does anything.
TEST_F(RoutingPage, MalformedGridsStayInsideTheRegistries)
{
    newAndPreset();
    std::vector<Grid> grids = {
        grid("L1 L2 L3 L4 L5 L6 L7 VL BM VA L1+c VB"),
        grid("L1 L2 L3 L4 L5 L6 L7 VL BM VA L1+s", "- - - - - - - - - - L2+c VB"),
        grid("L1 L2 L3 L4 L5 L6 L7 VL BM VA L1+m VS", "- - - - - - - - - - L2+m"),
        grid("L1+s L2 OL", "F+c F OR"),
        grid("L1 L2+c - OL", "- - - OR"),
        grid("L1+m - OL", "L2+m - OR"),
        grid("L1 L2 OL L3", "- - OR L4"), // offered cells behind the chain end, drawn as nothing
    };
    // The fixed seed gives the same 60 random grids on every run. The modulus 128 leaves the top
    // bit clear, so a byte holds four id bits and the marks 16, 32 and 64.
    std::mt19937 random(5);
    for (int n = 0; n < 60; ++n) {
        Grid g;
        for (auto& b : g.cells)
            b = static_cast<Module1::Byte>(random() % 128);
        grids.push_back(g);
    }
    for (const Grid& g : grids) {
        putGrid(3, g);
        reshow(3);
        ASSERT_TRUE(panelAsDrawn(false)) << notation::print(g);
        const routing::DrawTables t = routing::DrawRouting(g, routing::MonoStereoConvert(g, 0, 0, 0));
        for (int r = 0; r < 2; ++r)
            for (int c = 0; c < 12; ++c) {
                ASSERT_EQ(p().DrawLp[r][c], t.DrawLp[r][c]) << notation::print(g);
                ASSERT_EQ(p().DrawSg[r][c], t.DrawSg[r][c]) << notation::print(g);
            }
        for (Integer k = 0; k < 4; ++k)
            for (Integer c = 0; c <= 10; ++c) {
                // No reshow comes between the clicks, so the highlight of one canvas still stands
                // when the next is clicked. An ignored click must leave that older highlight in
                // place as well.
                const auto before = backdrops();
                const Integer b0 = p().ClickBefore[0], b1 = p().ClickBefore[1], change = p().PresetChange;
                const bool offered = p().MouseEnable[k][c] == 1;
                // Kinds 0 and 1 are the main and upper loop rows, 2 and 3 the main and upper
                // signal rows. Subtracting 2 turns a signal kind into its table row: kind 3 reads
                // DrawSg[1].
                const Integer drawn = loopKind(k) ? p().DrawLp[k][c] : p().DrawSg[k - 2][c];
                click(k, c);
                // Being offered is not enough: the code drawn there must also have a highlight
                // picture. If either is lacking, pictures and selection state must stay exactly as
                // they were.
                if (offered && lit(k, drawn)) {
                    ASSERT_TRUE(panelAsDrawn(true)) << notation::print(g);
                } else {
                    EXPECT_EQ(backdrops(), before);
                    EXPECT_EQ(p().ClickBefore[0], b0);
                    EXPECT_EQ(p().ClickBefore[1], b1);
                    EXPECT_EQ(p().PresetChange, change);
                }
            }
    }
    // The chain-end grid: L3 and the upper L4 are offered but were not drawn.
    putGrid(3, grids[6]);
    reshow(3);
    // OL and OR stand in column 2, so column 3 lies past the end of the chain. MouseEnable still
    // offers it, but the tables hold nothing drawn there, so the clicks below find no highlight to
    // show.
    EXPECT_EQ(p().MouseEnable[0][3], 1);
    EXPECT_EQ(p().MouseEnable[1][3], 1);
    click(0, 3);
    click(1, 3);
    // PresetChange is 1 from the choice of a preset until a click selects a cell, which sets it to
    // 0. Still 1 after two clicks means that neither was taken.
    EXPECT_EQ(p().PresetChange, 1);
}

TEST_F(RoutingPage, SelectingCells)
{
    newAndPreset();
    const auto start = backdrops();

    // Upper signal cells and the input symbol never react.
    for (Integer c = 0; c <= 10; ++c)
        click(3, c);
    QTest::mouseClick(p().CV_In, Qt::LeftButton);
    EXPECT_EQ(p().PresetChange, 1);
    EXPECT_EQ(backdrops(), start);

    // L4: only its canvas changes; the six element buttons.
    click(0, 3);
    EXPECT_EQ(p().CV_Loop003->backdrop(), Pictures::pL4());
    // ClickBefore holds the kind, the column and the draw code of the selected cell, here 0, 3 and
    // L4's code 3.
    EXPECT_EQ(p().ClickBefore[0], 0);
    EXPECT_EQ(p().ClickBefore[1], 3);
    EXPECT_EQ(p().ClickBefore[2], 3);
    EXPECT_EQ(p().PresetChange, 0);
    EXPECT_EQ(enabledButtons(), kLoopButtons);
    auto now = backdrops();
    for (std::size_t i = 0; i < now.size(); ++i)
        EXPECT_EQ(now[i] != start[i], i == 3) << i;

    // A signal cell: L4 back, the segment highlighted, PARALLEL and SPLIT only.
    click(2, 5);
    EXPECT_EQ(p().CV_Loop003->backdrop(), Pictures::nL4());
    EXPECT_EQ(p().CV_Signal005->backdrop(), Pictures::SgP12());
    EXPECT_EQ(p().ClickBefore[0], 2);
    EXPECT_EQ(p().ClickBefore[1], 5);
    EXPECT_EQ(p().ClickBefore[2], 12);
    EXPECT_EQ(enabledButtons(), kSignalButtons);
    EXPECT_TRUE(panelAsDrawn(true));

    // Clicking it again, or a cell not offered (OL, empty, VB's upper segment), changes nothing.
    now = backdrops();
    for (auto [k, c] : {std::pair<Integer, Integer>{2, 5}, {0, 9}, {0, 10}, {2, 10}, {1, 0}, {3, 8}}) {
        click(k, c);
        EXPECT_EQ(backdrops(), now) << k << "," << c;
        EXPECT_EQ(p().ClickBefore[0], 2);
        EXPECT_EQ(p().ClickBefore[1], 5);
        EXPECT_EQ(p().ClickBefore[2], 12);
        EXPECT_EQ(enabledButtons(), kSignalButtons);
    }
    // VB and OR in the upper row: VB yes, OR no.
    click(1, 9);
    EXPECT_EQ(p().ClickBefore[1], 5);
    click(1, 8);
    EXPECT_EQ(p().CV_Loop108->backdrop(), Pictures::pVB());
    EXPECT_EQ(p().CV_Signal005->backdrop(), Pictures::Sg12());
    EXPECT_EQ(enabledButtons(), kLoopButtons);
}

// A carry-over element: cp picture selected, c picture restored; no signal cell right of it.
TEST_F(RoutingPage, CarryOverCells)
{
    showGrid(grid("L1 L2+c VS L3 L4 L5 L6 L7 VL BM OL", "- - - - - - - - - - OR"));
    EXPECT_EQ(p().CV_Loop001->backdrop(), Pictures::cL2());
    // Segment 2 joins L2 in column 1 to VS in column 2; the carry mark on L2 takes it out of the
    // offered cells.
    EXPECT_EQ(p().MouseEnable[2][2], 0);
    click(2, 2);
    EXPECT_EQ(p().PresetChange, 1);
    click(0, 1);
    EXPECT_EQ(p().CV_Loop001->backdrop(), Pictures::cpL2());
    // The carry form has its own code: 17 here, against 1 for a plain L2.
    EXPECT_EQ(p().ClickBefore[2], 17);
    click(0, 2);
    EXPECT_EQ(p().CV_Loop001->backdrop(), Pictures::cL2());
    EXPECT_EQ(p().CV_Loop002->backdrop(), Pictures::pVS());
}

// Which canvases take a click, for the grids of the selectable-cell rules.
TEST_F(RoutingPage, SelectableCellsThroughTheCanvases)
{
    using Cells = std::set<std::pair<Integer, Integer>>;
    auto mainRun = [](Integer kind, std::initializer_list<Integer> columns) {
        Cells cells;
        for (Integer c : columns)
            cells.insert({kind, c});
        return cells;
    };
    auto join = [](Cells a, const Cells& b) {
        a.insert(b.begin(), b.end());
        return a;
    };
    // OL stands in column 10 of these chains. Neither OL nor the segment leading into it can be
    // selected, so both runs end at column 9.
    const Cells chain = join(mainRun(0, {0, 1, 2, 3, 4, 5, 6, 7, 8, 9}), mainRun(2, {0, 1, 2, 3, 4, 5, 6, 7, 8, 9}));
    struct Case {
        const char* what;
        Grid g;
        Cells cells;
    };
    // A one-column mix in column 7 takes segment 8 away; the three-column mix takes 6 and 8. A
    // cell holding F is not selectable, so an element gone up leaves the kind 0 set and joins kind
    // 1. In the upper row of the fifth grid OL is offered, but VS and OR are not.
    const Case cases[] = {
        {"plain chain", grid("L1 L2 L3 L4 BM VL L5 L6 VA VB OL", "- - - - - - - - - - OR"), chain},
        {"one-column mix at L6", grid("L1 L2 L3 L4 BM VL L5 L6+m VA VB OL", "- - - - - - - F+m - - OR"),
         join(mainRun(0, {0, 1, 2, 3, 4, 5, 6, 7, 8, 9}), mainRun(2, {0, 1, 2, 3, 4, 5, 6, 7, 9}))},
        {"L6 gone up", grid("L1 L2 L3 L4 BM VL L5 F+m VA VB OL", "- - - - - - - L6+m - - OR"),
         join(join(mainRun(0, {0, 1, 2, 3, 4, 5, 6, 8, 9}), mainRun(2, {0, 1, 2, 3, 4, 5, 6, 7, 9})), mainRun(1, {7}))},
        {"three-column mix", grid("L1 L2 L3 L4 BM VL+m L5 L6 VA VB OL", "- - - - - L7 F F+m - - OR"),
         join(join(mainRun(0, {0, 1, 2, 3, 4, 5, 6, 7, 8, 9}), mainRun(2, {0, 1, 2, 3, 4, 5, 7, 9})), mainRun(1, {5}))},
        {"upper OL, VS and OR", grid("L1+s L2 VS OL", "OL VS F OR"),
         join(join(mainRun(0, {0, 1, 2}), mainRun(2, {0})), mainRun(1, {0}))},
        {"only empty cells", grid(""), {}},
    };
    newAndPreset();
    for (const Case& c : cases) {
        putGrid(2, c.g);
        for (Integer k = 0; k < 4; ++k)
            for (Integer col = 0; col <= 10; ++col) {
                // Each click needs a fresh display. Without it a cell selected earlier would leave
                // PresetChange at 0, and the next ignored click would count as taken.
                reshow(2);
                click(k, col);
                const bool selected = p().PresetChange == 0;
                EXPECT_EQ(selected, c.cells.count({k, col}) == 1) << c.what << ": " << k << "," << col;
                if (selected) {
                    EXPECT_EQ(enabledButtons(), loopKind(k) ? kLoopButtons : kSignalButtons) << c.what;
                }
            }
    }
}

// Another preset, the PRESET tab and a NEW drop the selection: buttons off, nothing restored.
TEST_F(RoutingPage, ChoosingAPresetDropsTheSelection)
{
    newAndPreset();
    putGrid(1, grid("L2 L1 L3 BM L4 VL L5 L6 VA+s OL", "- - - - - - - - VB OR"));
    // Selects L4 on preset 0. Preset 1 has BM in the same column, so a picture wrongly restored
    // later would be seen.
    click(0, 3);
    pickPreset(1);
    EXPECT_EQ(p().PresetChange, 1);
    // The old column stays in ClickBefore; PresetChange 1 is what marks it as out of date, so code
    // that restores a picture has to look at PresetChange first.
    EXPECT_EQ(p().ClickBefore[1], 3);
    EXPECT_EQ(enabledButtons(), 0u);
    EXPECT_EQ(p().CV_Loop003->backdrop(), Pictures::nBM());
    click(0, 0);
    EXPECT_EQ(p().CV_Loop003->backdrop(), Pictures::nBM()); // not L4's picture of preset 1
    EXPECT_EQ(p().CV_Loop000->backdrop(), Pictures::pL2());

    window->Btn_Preset_Action();
    EXPECT_EQ(enabledButtons(), 0u);
    EXPECT_TRUE(panelAsDrawn(false));
    click(2, 0);
    EXPECT_EQ(enabledButtons(), kSignalButtons);
    window->Page_Connect1->Btn_New_Action();
    EXPECT_EQ(enabledButtons(), 0u);
    // Kind 5 and column 12 match no canvas, as kinds run from 0 to 3 and columns from 0 to 10, so
    // NEW leaves no remembered cell.
    EXPECT_EQ(p().ClickBefore[0], 5);
    EXPECT_EQ(p().ClickBefore[1], 12);
}

// The record changes under a selected cell so that it is no longer offered: reselecting it
// highlights nothing and keeps the selection and the buttons the redraw gave.
TEST_F(RoutingPage, ReselectingACellThatIsNoLongerOffered)
{
    newAndPreset();
    struct Case {
        Integer kind, column;
        int byte;
        Module1::Byte value;
        unsigned buttons;
    };
    // Main cells start at byte 16 of a record. The first case empties column 3 under the selected
    // L4. The second puts a carry element into column 4, which closes segment 5 behind it to
    // selection.
    for (const Case& c : {Case{0, 3, 16 + 3, routing::Empty, kLoopButtons},
                          Case{2, 5, 16 + 4, routing::L4 | routing::kCarryMark, kSignalButtons}}) {
        reshow(0);
        putGrid(0, factory());
        reshow(0);
        click(c.kind, c.column);
        ASSERT_EQ(p().PresetChange, 0);
        const Integer picture = p().ClickBefore[2];
        // Changes the record behind the page's back; DisplayLoopOrder then reloads and redraws it.
        // ChangedMouse repeats the selection from the remembered kind and column, without a mouse
        // click.
        record(0)[c.byte] = c.value;
        p().DisplayLoopOrder(Module1::PresetNumber);
        p().ChangedMouse(p().ClickBefore[0], p().ClickBefore[1]);
        EXPECT_EQ(p().MouseEnable[c.kind][c.column], 0);
        EXPECT_TRUE(panelAsDrawn(false));
        EXPECT_EQ(p().ClickBefore[0], c.kind);
        EXPECT_EQ(p().ClickBefore[1], c.column);
        EXPECT_EQ(p().ClickBefore[2], picture);
        // Still 0, since a plain redraw does not drop the selection the way choosing a preset
        // does. The panel thus shows no highlight while the buttons stay on.
        EXPECT_EQ(p().PresetChange, 0);
        EXPECT_EQ(enabledButtons(), c.buttons);
    }
}

// Per button an accepted and a refused case; accepted ones also on the global preset.
TEST_F(RoutingPage, EditButtons)
{
    const Grid vaUp = grid("L1 L2 L3 L4 BM VL L5 L6 F+s F OL", "- - - - - - - - VB VA OR");
    const Grid chain = grid("L1 L2 L3 L4 BM VL L5 L6 VA VB OL", "- - - - - - - - - - OR");
    // The mix block covers columns 2 to 4, and below it L4 in column 3 has just F behind it.
    // Moving L4 right therefore takes it out of the block, from column 3 to column 6.
    const Grid upperLonger = grid("L1 L2 L3+m L4 F VS OL", "- - L5 L6 L7+m - OR");
    struct Case {
        const char* what;
        Grid g;
        Integer kind, column;
        int button;
        Module1::Byte byte21;
        std::string_view refusal;           // empty: accepted
        // Refused rows leave these at 0, 0 unread; there the selection must stay on kind and
        // column.
        Integer newKind = 0, newColumn = 0; // where the highlight lands after an accepted edit
    };
    const Case cases[] = {
        {"UP VA", factory(), 0, 8, Up, 0, {}, 1, 9},
        {"UP with an empty cell above", factory(), 0, 0, Up, 0, routing::text::CanNotMove, 0, 0},
        {"DOWN VA", vaUp, 1, 9, Down, 0, {}, 0, 8},
        {"DOWN of carry-over", grid("L1+s L3 VA OL", "L2+c VB F OR"), 1, 0, Down, 0, routing::text::CanNotMove, 0, 0},
        {"LEFT L2", factory(), 0, 1, Left, 0, {}, 0, 0},
        {"LEFT L1 in column 0", factory(), 0, 0, Left, 0, routing::text::CanNotMove, 0, 0},
        {"RIGHT L4 out of its block", upperLonger, 0, 3, Right, 0, {}, 0, 6},
        {"RIGHT VA before the chain end", factory(), 0, 8, Right, 0, routing::text::CanNotMove, 0, 0},
        {"ABS VB VA", grid("L1 VB VA L2 OL", "- - - - OR"), 0, 1, ABS, 0, {}, 0, 1},
        {"ABS VA below VB", factory(), 0, 8, ABS, 0, routing::text::RequiresVaVb, 0, 0},
        {"CARRY L6", grid("L1 L6 VA VB OL", "- - - - OR"), 0, 1, Carry, 0, {}, 0, 1},
        {"CARRY L4 with no volume block", factory(), 0, 3, Carry, 0, routing::text::RequiresVaVbVs, 0, 0},
        {"SPLIT before a stereo L6", factory(), 2, 2, Split, 1, {}, 2, 2},
        {"SPLIT into VB with a mono send", factory(), 2, 2, Split, 0, routing::text::CanNotSplit, 0, 0},
        {"PARALLEL at L6", chain, 2, 7, Parallel, 0, {}, 2, 7},
        {"PARALLEL where a split starts", factory(), 2, 8, Parallel, 0, routing::text::CanNotMix, 0, 0},
    };
    newAndPreset();
    for (const Case& c : cases)
        for (int n : {0, 640}) {
            if (!c.refusal.empty() && n == 640)
                continue;
            SCOPED_TRACE(std::string(c.what) + " on record " + std::to_string(n));
            Module1::DataGlobal[21] = c.byte21;
            putGrid(n, c.g);
            reshow(n);
            click(c.kind, c.column);
            ASSERT_EQ(p().PresetChange, 0);
            // Byte 27 is main column 11, 16 + 11. The 77 goes in after reshow, so the snapshot
            // below has it and the page's copy does not; the full comparison fails if the store
            // leaves it standing.
            if (c.refusal.empty())
                record(n)[27] = 77; // not in the working copy: the store writes column 11 as well
            const auto others = allPresets();
            const auto pictures = backdrops();
            const routing::EditResult want = kEdits[c.button](c.g, c.kind, c.column, c.byte21);
            ASSERT_EQ(want.refusal, c.refusal);
            dialogs->messages.clear();
            press(c.button);
            if (c.refusal.empty()) {
                EXPECT_TRUE(dialogs->messages.isEmpty());
                EXPECT_EQ(stored(n), want.grid);
                // Starts from the snapshot and replaces the grid of one record, so a stray write
                // into another preset fails the comparison.
                auto expected = others;
                want.grid.toRecord(&expected[static_cast<std::size_t>(n) * 129]);
                EXPECT_TRUE(allPresets() == expected);
                EXPECT_EQ(p().ClickBefore[0], c.newKind);
                EXPECT_EQ(p().ClickBefore[1], c.newColumn);
                EXPECT_TRUE(panelAsDrawn(true));
                EXPECT_EQ(enabledButtons(), loopKind(c.newKind) ? kLoopButtons : kSignalButtons);
            } else {
                // fromLatin1 with a bare pointer reads up to the terminating zero, so the refusal
                // texts have to be views of whole string literals, not of cut pieces.
                EXPECT_EQ(dialogs->messages, QStringList{QString::fromLatin1(c.refusal.data())});
                EXPECT_TRUE(allPresets() == others);
                EXPECT_EQ(backdrops(), pictures);
                EXPECT_EQ(p().ClickBefore[0], c.kind);
                EXPECT_EQ(p().ClickBefore[1], c.column);
                EXPECT_EQ(enabledButtons(), loopKind(c.kind) ? kLoopButtons : kSignalButtons);
            }
            EXPECT_TRUE(workingCopyIsRecord());
            EXPECT_EQ(p().PresetChange, 0);
        }
}

// The panel as a player sees it, written beside the test program to be looked at.
TEST_F(RoutingPage, Pictures)
{
    newAndPreset();
    const QDir dir(QCoreApplication::applicationDirPath());
    auto grabPanel = [&](const char* file) {
        // geometry() is in the coordinates of the rectangle's parent, so this crop fits while
        // RoundRectangle4 sits directly on the page.
        const QImage shot = p().grab(p().RoundRectangle4->geometry()).toImage();
        EXPECT_TRUE(shot.save(dir.filePath(file)));
        return shot;
    };
    const QImage factoryShot = grabPanel("routing_factory.png");
    const Grid blocks = grid("L1+s L2 L6 L3+m VA L4+c VB BM VL OL", "L5 L7+s - F+m - - - - - OR");
    ASSERT_TRUE(routing::GridIsValid(blocks));
    putGrid(4, blocks);
    setStereo(0, 1, 1);
    reshow(4);
    grabPanel("routing_blocks.png");
    setStereo(1, 1, 1);
    reshow(0);
    const QImage stereoShot = grabPanel("routing_stereo.png");
    // Both shots show the factory grid, so the difference must come from the stereo bytes. This is
    // the one comparison of images in the test.
    EXPECT_NE(stereoShot, factoryShot);
    click(0, 3);
    grabPanel("routing_loop_selected.png");
    click(2, 8);
    grabPanel("routing_signal_selected.png");
}

/*
 * Builds the preset page from a table of controls and keeps it in step with the shared preset
 * records. Selecting a list row sets the current preset number, and the display methods then turn
 * that record's bytes into what the controls show; an edit goes the other way, from the control
 * into the record. The current preset, switch page and MIDI tab live in Module1, so the methods
 * pass state through those globals and reach many controls through its pointer arrays. Those
 * arrays must be filled before the start-up display runs.
 */
#include "pages/preset/page_preset.h"

#include <QCheckBox>
#include <QComboBox>
#include <QEvent>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPainter>
#include <QPushButton>
#include <QSignalBlocker>
#include <QStyledItemDelegate>
#include <variant>
#include <vector>

#include "core/module1.h"
#include "core/record_layout.h"
#include "core/record_values.h"
#include "pages/preset/preset_values.h"
#include "pages/songset/songset_values.h"
#include "widgets/combo_snap.h"
#include "widgets/list_rows.h"
#include "widgets/look.h"
#include "widgets/registries.h"
#include "widgets/shapes.h"
#include "widgets/title_field.h"

using P = Page_Preset;

// These tables hold pointers to members, not to controls, so they are constant and work for any
// page object through this->*. They let loops reach the named members by index: index s is the
// switch number the mouse handlers receive, so Oval1 is switch 0.
const P::Group10<OvalShape> P::kOvals = {&P::Oval1, &P::Oval2, &P::Oval3, &P::Oval4, &P::Oval5,
                                         &P::Oval6, &P::Oval7, &P::Oval8, &P::Oval9, &P::Oval10};
const P::Group10<QLabel> P::kSwitchTitles = {&P::LbSw01, &P::LbSw02, &P::LbSw03, &P::LbSw04, &P::LbSw05,
                                             &P::LbSw06, &P::LbSw07, &P::LbSw08, &P::LbSw09, &P::LbSw10};
// The boxes run row by row, five to a row: index i is row i / 5, column i % 5. PsM_CB8 has index 7
// and so stands in row 1, column 2. The field captions below follow the same order.
const P::Group20<QComboBox> P::kMidiCombos = {&P::PsM_CB1,  &P::PsM_CB2,  &P::PsM_CB3,  &P::PsM_CB4,  &P::PsM_CB5,
                                              &P::PsM_CB6,  &P::PsM_CB7,  &P::PsM_CB8,  &P::PsM_CB9,  &P::PsM_CB10,
                                              &P::PsM_CB11, &P::PsM_CB12, &P::PsM_CB13, &P::PsM_CB14, &P::PsM_CB15,
                                              &P::PsM_CB16, &P::PsM_CB17, &P::PsM_CB18, &P::PsM_CB19, &P::PsM_CB20};
const P::Group20<QLabel> P::kMidiFieldCaptions = {
    &P::LL_2Midi1,  &P::LL_2Midi2,  &P::LL_2Midi3,  &P::LL_2Midi4,  &P::LL_2Midi5,  &P::LL_2Midi6,  &P::LL_2Midi7,
    &P::LL_2Midi8,  &P::LL_2Midi9,  &P::LL_2Midi10, &P::LL_2Midi11, &P::LL_2Midi12, &P::LL_2Midi13, &P::LL_2Midi14,
    &P::LL_2Midi15, &P::LL_2Midi16, &P::LL_2Midi17, &P::LL_2Midi18, &P::LL_2Midi19, &P::LL_2Midi20};
const std::array<QLabel * P::*, 4> P::kMidiRowCaptions = {&P::LL_1Midi1, &P::LL_1Midi2, &P::LL_1Midi3, &P::LL_1Midi4};
const std::array<QPushButton * P::*, 4> P::kMidiTabButtons = {&P::Btn_Midi1, &P::Btn_Midi2, &P::Btn_Midi3,
                                                              &P::Btn_Midi4};
const std::array<RoundRect * P::*, 4> P::kMidiBars = {&P::Bar_1, &P::Bar_2, &P::Bar_3, &P::Bar_4};
// This order differs from the creation order, in which Btn_Up comes first and Btn_Parallel fifth.
// An index into this table is therefore no guide to a button's place in the control table.
const std::array<QPushButton * P::*, 8> P::kOrderButtons = {&P::Btn_Parallel, &P::Btn_Split, &P::Btn_ABS, &P::Btn_Carry,
                                                            &P::Btn_Left,     &P::Btn_Right, &P::Btn_Up,  &P::Btn_Down};
// The index is the column, 0 to 10. The Lo tables hold the lower row of pictures on the page and
// the Hi tables the upper row.
const P::Group11<Canvas> P::kLoopLo = {&P::CV_Loop000, &P::CV_Loop001, &P::CV_Loop002, &P::CV_Loop003,
                                       &P::CV_Loop004, &P::CV_Loop005, &P::CV_Loop006, &P::CV_Loop007,
                                       &P::CV_Loop008, &P::CV_Loop009, &P::CV_Loop010};
const P::Group11<Canvas> P::kLoopHi = {&P::CV_Loop100, &P::CV_Loop101, &P::CV_Loop102, &P::CV_Loop103,
                                       &P::CV_Loop104, &P::CV_Loop105, &P::CV_Loop106, &P::CV_Loop107,
                                       &P::CV_Loop108, &P::CV_Loop109, &P::CV_Loop110};
const P::Group11<Canvas> P::kSignalLo = {&P::CV_Signal000, &P::CV_Signal001, &P::CV_Signal002, &P::CV_Signal003,
                                         &P::CV_Signal004, &P::CV_Signal005, &P::CV_Signal006, &P::CV_Signal007,
                                         &P::CV_Signal008, &P::CV_Signal009, &P::CV_Signal010};
const P::Group11<Canvas> P::kSignalHi = {&P::CV_Signal100, &P::CV_Signal101, &P::CV_Signal102, &P::CV_Signal103,
                                         &P::CV_Signal104, &P::CV_Signal105, &P::CV_Signal106, &P::CV_Signal107,
                                         &P::CV_Signal108, &P::CV_Signal109, &P::CV_Signal110};

namespace {

using Module1::Byte;

// What a control looks like beyond its kind and geometry.
enum class Style {
    List,
    Frame,      // panel outline, corners 16 x 16
    SmallFrame, // page-title box, corners 10 x 10
    TabBar,
    Led,
    PanelTitle,    // "Arial" 18 bold, opaque
    FieldCaption,  // "Arial" 14 bold, centred (title panel)
    RowCaption,    // "Arial" 14 bold, right (MIDI rows)
    GridCaption,   // "System" 13, centred (MIDI fields)
    SwitchTitle,   // mono 12, centred
    PageTitle,     // mono 20, centred
    PageNumber,    // mono 18 bold, centred
    CheckText,     // "System" default size
    StepButton,    // "Arial" 15 bold
    TabButton,     // "Arial" default size, bold italic
    RoutingButton, // "Arial" 11 bold italic
    Combo,
    TitleField,
    Picture,
    Check,
};

using Slot = std::variant<QListWidget * P::*, RoundRect * P::*, OvalShape * P::*, QLabel * P::*, QPushButton * P::*,
                          QComboBox * P::*, Canvas * P::*, QLineEdit * P::*, QCheckBox * P::*>;

// One control to build. The slot says which page member receives the pointer, and the type of that
// member also decides which factory makes the control; the style refines what the factory does.
struct ControlRow {
    Slot slot;
    QString name;
    QRect geometry;
    QString text;
    Style style;
};

// Positions by switch index. Switches 0 to 4 form the lower row and 5 to 7 the upper one, while 8
// and 9 share the left edge 1087 and stand one above the other in the second frame.
constexpr int kOvalLeft[10] = {577, 677, 777, 877, 977, 777, 877, 977, 1087, 1087};
constexpr int kOvalTop[10] = {625, 625, 625, 625, 625, 540, 540, 540, 625, 540};
constexpr int kMidiCaptionLeft[5] = {75, 172, 252, 330, 409};
constexpr int kMidiCaptionWidth[5] = {80, 75, 75, 75, 75};
// The first box is wider than the rest; from column 1 on, the boxes step by 78 px. The captions
// have their own lefts and widths, so moving a column means changing both pairs of tables.
constexpr int kMidiComboLeft[5] = {75, 183, 261, 339, 417};
constexpr int kMidiComboWidth[5] = {90, 60, 60, 60, 60};
const char* const kMidiCaptionText[5] = {"TYPE", "CH", "NULL", "NULL", "NULL"};

// Pads with zeros up to the given number of digits. LbSw with 3 and two digits gives LbSw03, while
// Oval with 3 and no digit count gives Oval3.
QString numbered(const char* stem, int n, int digits = 0)
{
    return QString::fromLatin1(stem) + QStringLiteral("%1").arg(n, digits, 10, QChar('0'));
}

// The 153 controls in creation order, which is also their stacking order.
std::vector<ControlRow> controlTable()
{
    // The order of the add calls matters. A child widget created later lies above its earlier
    // siblings, so each frame has to be added before the controls that stand on it.
    std::vector<ControlRow> t;
    // This reserves room and sets no limit: the vector still grows if controls are added to the
    // table.
    t.reserve(153);
    auto add = [&t](Slot slot, QString name, QRect geometry, const char* text, Style style) {
        // The text is copied here at once, so a caller may pass a pointer into a temporary string,
        // as the MIDI row captions do with qPrintable.
        t.push_back({slot, std::move(name), geometry, QString::fromUtf8(text), style});
    };
    auto oval = [&](int s) {
        add(P::kOvals[s], numbered("Oval", s + 1), {kOvalLeft[s], kOvalTop[s], 26, 26}, "", Style::Led);
    };
    // Centred over its oval, bottom edge 13 px above the oval's top.
    auto switchTitle = [&](int s) {
        // For switch 0 the oval starts at 577, 625, so the title starts at 545, 592. Its centre
        // 545 + 45 equals the oval's centre 577 + 13, and its bottom edge is 592 + 20 = 612.
        add(P::kSwitchTitles[s], numbered("LbSw", s + 1, 2), {kOvalLeft[s] - 32, kOvalTop[s] - 33, 90, 20},
            "123456789012", Style::SwitchTitle);
    };

    add(&P::LB_PresetList, "LB_PresetList", {0, 25, 330, 291}, "", Style::List);
    add(&P::RoundRectangle1, "RoundRectangle1", {540, 485, 500, 190}, "", Style::Frame);
    for (int s = 0; s < 8; ++s)
        oval(s);
    for (int s = 0; s < 8; ++s)
        switchTitle(s);
    add(&P::RoundRectangle6, "RoundRectangle6", {558, 530, 175, 48}, "", Style::SmallFrame);
    add(&P::Lb_PageTitle, "Lb_PageTitle", {570, 545, 154, 20}, "123456789012", Style::PageTitle);
    add(&P::Lb_PageNumber, "Lb_PageNumber", {609, 501, 72, 20}, "PAGE 1", Style::PageNumber);
    add(&P::Btn_Dec, "Btn_Dec", {560, 501, 42, 18}, "-", Style::StepButton);
    add(&P::Btn_Inc, "Btn_Inc", {690, 501, 42, 18}, "+", Style::StepButton);
    add(&P::RoundRectangle2, "RoundRectangle2", {1050, 485, 100, 190}, "", Style::Frame);
    // The last two ovals and their titles wait for the second frame, which would otherwise lie on
    // top of them.
    oval(8);
    oval(9);
    switchTitle(8);
    switchTitle(9);

    add(&P::RoundRectangle3, "RoundRectangle3", {0, 360, 500, 315}, "", Style::Frame);
    const char* const tabCaptions[4] = {"MIDI.01~MIDI.04", "MIDI.05~MIDI.08", "MIDI.09~MIDI.12", "XPDL"};
    auto tabButton = [&](int i) {
        // The tabs step by 120 px but the first three are 130 px wide, so each of those reaches 10
        // px under its right-hand neighbour. The first spans 25 to 155 and the second starts at
        // 145.
        add(P::kMidiTabButtons[i], numbered("Btn_Midi", i + 1), {25 + 120 * i, 388, i == 3 ? 90 : 130, 25},
            tabCaptions[i], Style::TabButton);
    };
    for (int i = 0; i < 20; ++i) {
        // Index 7 gives r = 1 and k = 2, so that box stands at left 261 and top 445 + 60 = 505.
        const int r = i / 5, k = i % 5;
        add(P::kMidiCombos[i], numbered("PsM_CB", i + 1), {kMidiComboLeft[k], 445 + 60 * r, kMidiComboWidth[k], 22}, "",
            Style::Combo);
        // The first tab button is created right after the first box and the others after the whole
        // grid. The focus chain visits them in that same order.
        if (i == 0)
            tabButton(0);
    }
    for (int i = 1; i < 4; ++i)
        tabButton(i);
    for (int r = 0; r < 4; ++r)
        add(P::kMidiRowCaptions[r], numbered("LL_1Midi", r + 1), {3, 447 + 60 * r, 63, 20},
            qPrintable(numbered("MIDI.", r + 1, 2)), Style::RowCaption);
    for (int i = 0; i < 20; ++i) {
        const int r = i / 5, k = i % 5;
        add(P::kMidiFieldCaptions[i], numbered("LL_2Midi", i + 1),
            {kMidiCaptionLeft[k], 423 + 60 * r, kMidiCaptionWidth[k], 20}, kMidiCaptionText[k], Style::GridCaption);
    }
    // The bars start at top 410, while the tab buttons reach down to 413. They must be created
    // after the buttons to lie over the lower edge.
    for (int i = 0; i < 4; ++i)
        add(P::kMidiBars[i], numbered("Bar_", i + 1), {30 + 120 * i, 410, i == 3 ? 80 : 120, 4}, "", Style::TabBar);

    add(&P::RoundRectangle4, "RoundRectangle4", {370, 25, 780, 291}, "", Style::Frame);
    add(&P::CV_In, "CV_In", {410, 130, 36, 50}, "", Style::Picture);
    auto loop = [&](int row, int c) {
        // The hundreds digit of the name is the row and the rest is the column. Row 1, column 4
        // gives CV_Loop104 at left 470 + 240 = 710 and top 60; row 0 gives CV_Loop004 at top 130.
        add(row == 0 ? P::kLoopLo[c] : P::kLoopHi[c], numbered("CV_Loop", 100 * row + c, 3),
            {470 + 60 * c, row == 0 ? 130 : 60, 36, 50}, "", Style::Picture);
    };
    auto signal = [&](int row, int c) {
        // Signal and loop pictures join without a gap. In column 0 the signal spans 446 to 470 and
        // the loop 470 to 506, where the signal of column 1 begins. A change to one width or step
        // has to be matched in the other.
        add(row == 0 ? P::kSignalLo[c] : P::kSignalHi[c], numbered("CV_Signal", 100 * row + c, 3),
            {446 + 60 * c, row == 0 ? 120 : 50, 24, 70}, "", Style::Picture);
    };
    // The lower row alternates between the two kinds from column 1 on, while the upper row takes
    // its signals first and its loops afterwards. The pictures do not overlap, so the difference
    // shows in the creation order and not on the screen.
    loop(0, 0);
    signal(0, 0);
    for (int c = 1; c <= 10; ++c) {
        signal(0, c);
        loop(0, c);
    }
    signal(1, 0);
    loop(1, 0);
    for (int c = 1; c <= 10; ++c)
        signal(1, c);
    for (int c = 1; c <= 10; ++c)
        loop(1, c);
    add(&P::Btn_Up, "Btn_Up", {960, 210, 70, 25}, "UP", Style::RoutingButton);
    add(&P::Btn_Down, "Btn_Down", {960, 270, 70, 25}, "DOWN", Style::RoutingButton);
    add(&P::Btn_Left, "Btn_Left", {885, 240, 70, 25}, "LEFT", Style::RoutingButton);
    add(&P::Btn_Right, "Btn_Right", {1035, 240, 70, 25}, "RIGHT", Style::RoutingButton);
    add(&P::Btn_Parallel, "Btn_Parallel", {410, 240, 90, 25}, "PARALLEL", Style::RoutingButton);
    add(&P::Btn_Split, "Btn_Split", {515, 240, 90, 25}, "SPLIT", Style::RoutingButton);
    add(&P::Btn_ABS, "Btn_ABS", {640, 240, 110, 25}, "VA/VB  <-> VS", Style::RoutingButton);
    add(&P::Btn_Carry, "Btn_Carry", {755, 240, 110, 25}, "CARRY OVER", Style::RoutingButton);

    add(&P::RoundRectangle5, "RoundRectangle5", {540, 360, 610, 84}, "", Style::Frame);
    add(&P::CB_BpmPreset, "CB_BpmPreset", {743, 401, 110, 22}, "", Style::Combo);
    add(&P::CB_VolA, "CB_VolA", {877, 401, 110, 22}, "", Style::Combo);
    add(&P::CB_VolB, "CB_VolB", {1010, 401, 110, 22}, "", Style::Combo);
    add(&P::Label7, "Label7", {751, 376, 90, 20}, "BPM", Style::FieldCaption);
    add(&P::Label8, "Label8", {890, 376, 90, 20}, "VOLUME.A", Style::FieldCaption);
    add(&P::Label9, "Label9", {1021, 376, 90, 20}, "VOLUME.B", Style::FieldCaption);
    add(&P::TF_PresetTitle, "TF_PresetTitle", {574, 401, 145, 22}, "", Style::TitleField);
    add(&P::Label6, "Label6", {589, 376, 111, 20}, "PRESET TITLE", Style::FieldCaption);
    add(&P::Label1, "Label1", {30, 0, 100, 20}, "PRESETS", Style::PanelTitle);
    add(&P::Label2, "Label2", {403, 0, 100, 20}, "ROUTING", Style::PanelTitle);
    add(&P::Label3, "Label3", {30, 335, 52, 20}, "MIDI", Style::PanelTitle);
    add(&P::Label4, "Label4", {570, 335, 213, 20}, "TITLE / BPM / VOLUME", Style::PanelTitle);
    add(&P::Label5, "Label5", {570, 460, 162, 20}, "IA COMBINATION", Style::PanelTitle);
    add(&P::CH_Page, "CH_Page", {760, 463, 20, 20}, "", Style::Check);
    add(&P::Label11, "Label11", {780, 463, 80, 20}, "Hold page", Style::CheckText);
    add(&P::Label10, "Label10", {116, 338, 134, 20}, "Hold MIDI menu tab", Style::CheckText);
    add(&P::CH_Midi, "CH_Midi", {96, 338, 20, 20}, "", Style::Check);
    return t;
}

QFont monoFont(int pixels, bool bold = false)
{
    QFont font = look::mono(pixels);
    font.setBold(bold);
    return font;
}

QLabel* makeLabel(QWidget* page, const ControlRow& row)
{
    QFont font;
    // Centred text is the starting value; the title, row-caption and default cases replace it.
    Qt::Alignment align = Qt::AlignCenter;
    switch (row.style) {
    case Style::PanelTitle:
        font = look::arial(18, true);
        align = Qt::AlignLeft | Qt::AlignVCenter;
        break;
    case Style::FieldCaption:
        font = look::arial(14, true);
        break;
    case Style::RowCaption:
        font = look::arial(14, true);
        align = Qt::AlignRight | Qt::AlignVCenter;
        break;
    case Style::GridCaption:
        font = look::system(13);
        break;
    case Style::SwitchTitle:
        font = monoFont(12);
        break;
    case Style::PageTitle:
        font = monoFont(20);
        break;
    case Style::PageNumber:
        font = monoFont(18, true);
        break;
    // Among the label rows of the table, the CheckText ones are those that end up here.
    default:
        font = look::system();
        align = Qt::AlignLeft | Qt::AlignVCenter;
        break;
    }
    QLabel* label = makeWhiteLabel(page, row.text, row.geometry, font, align);
    if (row.style == Style::PanelTitle) {
        // Opaque, so the frame's top edge does not run through the title.
        QPalette palette = label->palette();
        palette.setColor(QPalette::Window, look::kBackground);
        label->setPalette(palette);
        label->setAutoFillBackground(true);
    }
    return label;
}

QPushButton* makeButton(QWidget* page, const ControlRow& row)
{
    auto* button = new QPushButton(row.text, page);
    button->setGeometry(row.geometry);
    switch (row.style) {
    case Style::StepButton:
        button->setFont(look::arial(15, true));
        break;
    case Style::TabButton:
        button->setFont(look::arial(0, true, true));
        break;
    default:
        button->setFont(look::arial(11, true, true));
        break;
    }
    // Inside a dialog Qt makes push buttons auto-default, and Enter pressed in a field could then
    // trigger one. With both flags off the page's buttons need a click or the focus.
    button->setAutoDefault(false);
    button->setDefault(false);
    return button;
}

QListWidget* makeList(QWidget* page, const ControlRow& row)
{
    auto* list = new QListWidget(page);
    list->setGeometry(row.geometry);
    list->setFont(monoFont(14));
    list->setSelectionMode(QAbstractItemView::SingleSelection);
    list->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    list->setVerticalScrollBarPolicy(Qt::ScrollBarAsNeeded);
    list->setDragEnabled(false);
    list->setDropIndicatorShown(false);
    // Lets the view measure one row and use that size for the rest, which keeps a long list quick
    // to lay out. It relies on the rows having equal height, as they do while they share one font.
    list->setUniformItemSizes(true);
    QPalette palette = list->palette();
    palette.setColor(QPalette::Base, look::kBackground);
    list->setPalette(palette);
    return list;
}

QComboBox* makeCombo(QWidget* page, const ControlRow& row)
{
    QComboBox* box = combo::newEditable(page, row.geometry);
    box->setFont(monoFont(14));
    return box;
}

QLineEdit* makeTitleField(QWidget* page, const ControlRow& row)
{
    auto* field = new QLineEdit(page);
    field->setGeometry(row.geometry);
    limitTitleField(field);
    field->setAlignment(Qt::AlignCenter);
    field->setFont(monoFont(14));
    QPalette palette = field->palette();
    palette.setColor(QPalette::Text, Qt::black);
    palette.setColor(QPalette::Base, Qt::white);
    field->setPalette(palette);
    return field;
}

QCheckBox* makeCheck(QWidget* page, const ControlRow& row)
{
    auto* box = new QCheckBox(page);
    box->setGeometry(row.geometry);
    return box;
}

RoundRect* makeShape(QWidget* page, const ControlRow& row)
{
    switch (row.style) {
    case Style::TabBar:
        return new RoundRect(page, row.geometry, look::kSelected, Qt::black, 1, 0, 0);
    case Style::SmallFrame:
        return new RoundRect(page, row.geometry, look::kBackground, Qt::white, 0.5, 10, 10);
    default:
        return new RoundRect(page, row.geometry, look::kBackground, Qt::white, 0.5, 16, 16);
    }
}

// The unnamed last parameter is a null pointer whose type alone selects the overload, so it must
// not be dereferenced. A new control type in Slot needs an overload here, or buildControls does
// not compile.
QWidget* make(QWidget* page, const ControlRow& row, QListWidget*) { return makeList(page, row); }
QWidget* make(QWidget* page, const ControlRow& row, RoundRect*) { return makeShape(page, row); }
QWidget* make(QWidget* page, const ControlRow& row, OvalShape*)
{
    return new OvalShape(page, row.geometry, look::kWindowAux, Qt::white, 0.5);
}
QWidget* make(QWidget* page, const ControlRow& row, QLabel*) { return makeLabel(page, row); }
QWidget* make(QWidget* page, const ControlRow& row, QPushButton*) { return makeButton(page, row); }
QWidget* make(QWidget* page, const ControlRow& row, QComboBox*) { return makeCombo(page, row); }
QWidget* make(QWidget* page, const ControlRow& row, Canvas*) { return new Canvas(page, row.geometry); }
QWidget* make(QWidget* page, const ControlRow& row, QLineEdit*) { return makeTitleField(page, row); }
QWidget* make(QWidget* page, const ControlRow& row, QCheckBox*) { return makeCheck(page, row); }

// Paints the preset list's cells through the page's two paint handlers; the list box itself
// draws the selection highlight and the text.
class PresetListPainter : public QStyledItemDelegate {
public:
    // The list becomes the delegate's parent and deletes it, since a view does not own its
    // delegate. The page pointer stays usable because the list is itself a child of the page.
    PresetListPainter(Page_Preset* page, QListWidget* list) : QStyledItemDelegate(list), page_(page) {}

    void paint(QPainter* painter, const QStyleOptionViewItem& option, const QModelIndex& index) const override
    {
        // The background has to come first, because the base class paints the highlight and the
        // text over it further down.
        page_->LB_PresetList_CellBackgroundPaint(*painter, index.row(), index.column(), option.rect);
        QColor text;
        page_->LB_PresetList_CellTextPaint(text, index.row(), index.column());
        // The option is const, so the colour goes into a copy. Both palette roles are set because
        // the base class uses Text for a normal row and HighlightedText for a selected one; with
        // just one set, the handler's colour would be lost in the other state.
        QStyleOptionViewItem cell(option);
        cell.palette.setColor(QPalette::Text, text);
        cell.palette.setColor(QPalette::HighlightedText, text);
        QStyledItemDelegate::paint(painter, cell, index);
    }

private:
    Page_Preset* page_;
};

Byte* editedRecord() { return Page_Preset::EditedRecord(); }

// Pages run from 0 to kSwitchPages - 1. The IA panel's methods test this before they index by
// page, and on any other number they leave both display and data unchanged.
bool validPage(Page_Preset::Integer page) { return page >= 0 && page < preset::kSwitchPages; }

// Gives null both for an element past the end of the array and for an entry that holds null, so a
// title edit can look up lists that belong to other pages.
QListWidget* listOrNull(std::size_t element)
{
    return element < Module1::SelectPssList_LB.size() ? Module1::SelectPssList_LB[element] : nullptr;
}

} // namespace

// Looks up the record from PresetNumber on each call, so the result follows the selection and
// should not be kept across a change of preset. A number outside 0 to kRecords - 1 gives null,
// which callers must test before they read or write. Writes through the pointer go straight into
// the shared data.
Module1::Byte* Page_Preset::EditedRecord()
{
    const auto n = Module1::PresetNumber;
    return n >= 0 && n < preset::kRecords ? Module1::DataPreset[n] : nullptr;
}

// The steps depend on each other: the focus chain and the connections dereference members that
// buildControls assigns. No preset data is shown here; that waits for IniDisplayPreset.
Page_Preset::Page_Preset(QWidget* parent) : QWidget(parent)
{
    setGeometry(25, 100, 1150, 675);
    setFocusPolicy(Qt::NoFocus);
    buildControls();
    setFocusChain();
    wireHandlers();
}

void Page_Preset::buildControls()
{
    for (const ControlRow& row : controlTable()) {
        // The visit hands over the member pointer in its real type, and Control is the class
        // behind it: &P::Btn_Up gives QPushButton. A null pointer of that class picks the make
        // overload. The cast back is valid because each overload returns an object of the class it
        // was chosen for.
        std::visit(
            [&](auto member) {
                using Control = std::remove_pointer_t<std::remove_reference_t<decltype(this->*member)>>;
                auto* control = static_cast<Control*>(make(this, row, static_cast<Control*>(nullptr)));
                control->setObjectName(row.name);
                this->*member = control;
            },
            row.slot);
    }
    LB_PresetList->setItemDelegate(new PresetListPainter(this, LB_PresetList));
}

// The title field comes after the three boxes of its panel, and CH_Midi before CH_Page.
void Page_Preset::setFocusChain()
{
    std::vector<QWidget*> chain = {LB_PresetList, Btn_Dec, Btn_Inc, PsM_CB1, Btn_Midi1};
    for (int i = 1; i < 20; ++i)
        chain.push_back(this->*kMidiCombos[i]);
    chain.insert(chain.end(),
                 {Btn_Midi2, Btn_Midi3, Btn_Midi4, Btn_Up, Btn_Down, Btn_Left, Btn_Right, Btn_Parallel, Btn_Split,
                  Btn_ABS, Btn_Carry, CB_BpmPreset, CB_VolA, CB_VolB, TF_PresetTitle, CH_Midi, CH_Page});
    // Qt places the second widget of a pair right behind the first, so the pairs are linked from
    // front to back. Another order could undo links that were already made.
    for (std::size_t i = 1; i < chain.size(); ++i)
        QWidget::setTabOrder(chain[i - 1], chain[i]);
}

void Page_Preset::wireHandlers()
{
    // This signal also fires when the selection is cleared, and the handler answers that case by
    // selecting the global preset.
    connect(LB_PresetList, &QListWidget::itemSelectionChanged, this, [this] { LB_PresetList_Change(); });
    for (int s = 0; s < 10; ++s) {
        OvalShape* oval = this->*kOvals[s];
        // Entering an oval is noticed through the event filter, while a press arrives as a signal.
        // Each connection captures s by value and so keeps its own switch number.
        oval->installEventFilter(this);
        connect(oval, &FilledShape::mouseDown, this, [this, s] { Oval_MouseDown(s); });
    }
    connect(Btn_Dec, &QPushButton::clicked, this, [this] { Btn_Dec_Action(); });
    connect(Btn_Inc, &QPushButton::clicked, this, [this] { Btn_Inc_Action(); });
    combo::onCommit(CB_BpmPreset, [this] { CB_BpmPreset_TextChanged(); });
    combo::onCommit(CB_VolA, [this] { CB_VolA_TextChanged(); });
    combo::onCommit(CB_VolB, [this] { CB_VolB_TextChanged(); });
    wireMidiGrid();
    // Every edit the user makes (typing, paste, cut, undo, drop), never a program's setText.
    connect(TF_PresetTitle, &QLineEdit::textEdited, this, [this] { TF_PresetTitle_KeyUp(); });
    connect(Btn_Midi1, &QPushButton::clicked, this, [this] { Btn_Midi1_Action(); });
    connect(Btn_Midi2, &QPushButton::clicked, this, [this] { Btn_Midi2_Action(); });
    connect(Btn_Midi3, &QPushButton::clicked, this, [this] { Btn_Midi3_Action(); });
    connect(Btn_Midi4, &QPushButton::clicked, this, [this] { Btn_Midi4_Action(); });
    wireRouting();
}

bool Page_Preset::eventFilter(QObject* watched, QEvent* event)
{
    // The filter just watches. The base class returns false, so the oval still receives the event
    // after its cursor has been set.
    if (event->type() == QEvent::Enter) {
        for (int s = 0; s < 10; ++s)
            if (watched == this->*kOvals[s])
                Oval_MouseEnter(s);
    }
    return QWidget::eventFilter(watched, event);
}

// ---- Start-up and the preset list ----

void Page_Preset::IniDisplayPreset()
{
    using namespace Module1;
    PresetChange = 1;
    ClickBefore[0] = 5; // a kind and a column that name no routing cell
    ClickBefore[1] = 12;
    // The numbers must be set before the display calls: DisplaySwitchLed takes a page but finds
    // its record through PresetNumber.
    PresetNumber = 0;
    PresetMidiPage = 0;
    DisplayPresetTitle(0);
    PresetPgNr = SearchIaPage();
    DisplaySwitchTitle(PresetPgNr);
    DisplaySwitchLed(PresetPgNr);
    // The boxes need their lists before DisplayBpmVol can pick rows in them, so the filling comes
    // ahead of the displays that follow.
    FillCB();
    DisplayMidiPage(0);
    DisplayBpmVol(PresetNumber);
    DisplayLoopOrder(PresetNumber);

    QStringList rows;
    rows.reserve(preset::kRecords);
    for (int r = 0; r < preset::kRecords; ++r)
        rows << preset::presetRowText(DataPreset[r], r);
    QListWidget* list = SelectPssList_LB[0];
    // Blocked: an emptied list must not answer with row 640, and row 0 is shown already.
    const QSignalBlocker block(list);
    list->clear();
    list->addItems(rows);
    // Makes row 0 both the current row and the single selected one, in line with the PresetNumber
    // of 0 set above.
    list->setCurrentRow(0, QItemSelectionModel::ClearAndSelect);
}

void Page_Preset::LB_PresetList_Change()
{
    using namespace Module1;
    QListWidget* list = SelectPssList_LB[0];
    // Row numbers serve as record numbers, and that holds just while the list has one row for each
    // record. A change that arrives while the list is being emptied or filled is therefore
    // ignored, and the current preset stays.
    if (list->count() != preset::kRecords)
        return;
    const QModelIndexList selected = list->selectionModel()->selectedRows();
    int n = preset::kGlobalRecord;
    if (!selected.isEmpty()) {
        n = selected.first().row();
    } else {
        // Selecting the row would send the same signal again and run this handler inside itself.
        // With the signal blocked, the current call goes on and shows the global preset once.
        const QSignalBlocker block(list);
        list->setCurrentRow(n, QItemSelectionModel::ClearAndSelect);
    }
    PresetChange = 1;
    // Must precede the display calls, since the LED display and later edits find their record
    // through this number.
    PresetNumber = n;
    DisplayPresetTitle(n);
    DisplayBpmVol(PresetNumber);
    // With the box checked, the tab stays put: on tab 2, choosing another preset shows tab 2 of
    // that preset. Unchecked, each selection goes back to tab 0.
    if (!CH_Midi->isChecked())
        PresetMidiPage = 0;
    DisplayMidiPage(PresetMidiPage);
    DisplayLoopOrder(PresetNumber);
    // The same idea for the switch page, except that the page to return to is looked up by
    // SearchIaPage and need not be page 0.
    if (!CH_Page->isChecked())
        PresetPgNr = SearchIaPage();
    DisplaySwitchTitle(PresetPgNr);
    DisplaySwitchLed(PresetPgNr);
}

bool Page_Preset::LB_PresetList_CellBackgroundPaint(QPainter& g, int, int, const QRect& cell)
{
    // Row and column are unused because the cells share one colour. The fill is needed in each
    // cell before the text is painted.
    g.fillRect(cell, look::rgb(preset::kListCellColour));
    return false;
}

bool Page_Preset::LB_PresetList_CellTextPaint(QColor& textColour, int row, int)
{
    // Selection is asked of the list itself, since the handler receives only a row and a column
    // and not the paint state.
    QListWidget* list = Module1::SelectPssList_LB[0];
    const bool selected = list->selectionModel()->isRowSelected(row, QModelIndex());
    textColour = look::rgb(preset::listTextColour(selected));
    return false;
}

// ---- Title, BPM and volumes ----

void Page_Preset::DisplayPresetTitle(Integer row)
{
    QLineEdit* field = Module1::SelectPssTitle_TF[0];
    const QSignalBlocker block(field);
    // Clearing comes before the range test, so a row outside the records leaves an empty field and
    // not the title of the preset shown before.
    field->clear();
    if (row >= 0 && row < preset::kRecords)
        field->setText(values::titleText(Module1::DataPreset[row] + preset::kTitleByte));
}

void Page_Preset::DisplayBpmVol(Integer row)
{
    // Unlike the title field, the boxes keep what they show when the row is out of range.
    if (row < 0 || row >= preset::kRecords)
        return;
    const Byte* record = Module1::DataPreset[row];
    // The BPM is stored as a two-byte value and has to be converted into a list row. A volume byte
    // needs no conversion, because it is the row number.
    combo::show(Module1::SelectBpm_CB[0], values::bpmRowOfValue(values::twoByteValue(record + preset::kBpmByte)));
    combo::show(Module1::SelectPsVol_CB[0], record[preset::kVolumeAByte]);
    combo::show(Module1::SelectPsVol_CB[1], record[preset::kVolumeBByte]);
}

void Page_Preset::CB_BpmPreset_TextChanged()
{
    const int row = Module1::SelectBpm_CB[0]->currentIndex();
    // A row of -1 means that no list entry is chosen, and the record then keeps its old value.
    // Otherwise the row is turned back into a BPM value, the reverse of the step in DisplayBpmVol.
    if (Byte* record = editedRecord(); record && row >= 0)
        values::storeTwoByte(record + preset::kBpmByte, values::bpmValueOfRow(row));
}

void Page_Preset::CB_VolA_TextChanged()
{
    const int row = Module1::SelectPsVol_CB[0]->currentIndex();
    // The row number is the stored value, so row 7 is written as 7 and later shown as row 7. The
    // two bounds keep out -1, which would wrap in a byte, and rows beyond the volume list.
    if (Byte* record = editedRecord(); record && row >= 0 && row < values::kVolumeRows)
        record[preset::kVolumeAByte] = static_cast<Byte>(row);
}

void Page_Preset::CB_VolB_TextChanged()
{
    const int row = Module1::SelectPsVol_CB[1]->currentIndex();
    // Follows the rule of volume A with its own box and its own byte, so the two volumes change
    // independently.
    if (Byte* record = editedRecord(); record && row >= 0 && row < values::kVolumeRows)
        record[preset::kVolumeBByte] = static_cast<Byte>(row);
}

// Stores the field's text and rewrites the rows that show this preset's title, from the stored
// bytes; the field keeps the text as typed.
void Page_Preset::TF_PresetTitle_KeyUp()
{
    using namespace Module1;
    Byte* record = editedRecord();
    if (!record)
        return;
    const int p = static_cast<int>(PresetNumber);
    // The bytes must be stored before the row texts are built, because those are read back from
    // the record. What the lists show is thus what was kept, even where it differs from the typed
    // text.
    values::storeTitle(record + preset::kTitleByte, SelectPssTitle_TF[0]->text());

    const QString row = preset::presetRowText(record, p);
    lists::setRowText(listOrNull(0), p, row);
    if (p != preset::kGlobalRecord)
        lists::setRowText(listOrNull(3), p, row); // the songs page lists no global preset

    // The selected song's first five slots that name this preset.
    QListWidget* songs = listOrNull(1);
    QListWidget* presetSlots = listOrNull(2);
    if (!songs || !presetSlots)
        return;
    const int s = songs->currentRow();
    // A list can keep a current row after its selection is gone, so both are tested. Without a
    // selected song there are no slot rows to update.
    if (s < 0 || s >= songset::kSongs || !songs->item(s)->isSelected())
        return;
    // A song can name the same preset more than once, so the loop does not stop at the first
    // match. If slots 1 and 4 both hold preset p, both rows are rewritten.
    for (int k = 0; k < songset::kSongSlots; ++k)
        if (songset::slotPreset(DataSong[s], k) == p)
            lists::setRowText(presetSlots, k, songset::presetSlotRowText(k, p, record));
}

// ---- IA panel ----

void Page_Preset::DisplaySwitchTitle(Integer page)
{
    using namespace Module1;
    if (!validPage(page))
        return;
    // In this array the switch titles start at element 0, the page title is element 10 and the
    // page number element 11.
    SelectPsTitle_LL[11]->setText(preset::pageNumberText(static_cast<int>(page)));
    SelectPsTitle_LL[10]->setText(values::titleText(DataPageTitle + layout::pageTitleByte(static_cast<int>(page))));
    // DataSwitch holds the switches of all pages in one run. With ten to a page, switch 3 of page
    // 2 is element 10 * 2 + 3 = 23.
    for (int s = 0; s < preset::kSwitchesPerPage; ++s)
        SelectPsTitle_LL[s]->setText(
            values::titleText(DataSwitch[preset::kSwitchesPerPage * page + s] + layout::kSwitchTitleByte));
}

void Page_Preset::DisplaySwitchLed(Integer page)
{
    using namespace Module1;
    // The page comes from the caller but the record from PresetNumber, so the LEDs show the
    // current preset whatever page is asked for.
    const Byte* record = editedRecord();
    if (!record || !validPage(page))
        return;
    const int p = static_cast<int>(page);
    for (int s = 0; s < preset::kSwitchesPerPage; ++s) {
        // Two sources decide the colours: the switch table, shared by the presets, says whether
        // this is an IA switch, and the preset's own record gives its state.
        const preset::LedColours led =
            preset::ledColours(preset::isIaSwitch(DataSwitch, p, s), preset::iaState(record, p, s));
        SelectPreset_OV[s]->setBorderColor(look::rgb(led.border));
        SelectPreset_OV[s]->setFillColor(look::rgb(led.fill));
    }
}

// Answers 1 when the switch on the current page is an IA switch and 0 otherwise, which includes a
// page or switch out of range. The cursor and the click both ask here, so an oval that shows the
// hand is one that reacts.
Page_Preset::Integer Page_Preset::CheckSwitchMouse(Integer sw)
{
    using namespace Module1;
    if (!validPage(PresetPgNr) || sw < 0 || sw >= preset::kSwitchesPerPage)
        return 0;
    return preset::isIaSwitch(DataSwitch, static_cast<int>(PresetPgNr), static_cast<int>(sw)) ? 1 : 0;
}

// Stores the page as well as returning it, so a call moves the current page even if the result is
// dropped. The number is not range-checked here; the methods that index by page do that.
Page_Preset::Integer Page_Preset::SearchIaPage()
{
    Module1::PresetPgNr = preset::firstIaPage(Module1::DataSwitch);
    return Module1::PresetPgNr;
}

void Page_Preset::ChangedIaSwitch(Integer sw)
{
    using namespace Module1;
    Byte* record = editedRecord();
    if (!record || !validPage(PresetPgNr) || sw < 0 || sw >= preset::kSwitchesPerPage)
        return;
    // Only the ranges are checked in this method. Whether the switch is of the IA kind is tested
    // by Oval_MouseDown, so another caller must test it too. The LEDs are then redrawn from the
    // record and match what was stored.
    preset::toggleIaState(record, static_cast<int>(PresetPgNr), static_cast<int>(sw));
    DisplaySwitchLed(PresetPgNr);
}

void Page_Preset::Oval_MouseEnter(Integer sw)
{
    // The cursor is chosen at each entry because one oval stands for a different switch on each
    // page. The number is used as an index without a check; the event filter passes 0 to 9.
    Module1::SelectPreset_OV[sw]->setCursor(CheckSwitchMouse(sw) == 1 ? Qt::PointingHandCursor : Qt::ArrowCursor);
}

bool Page_Preset::Oval_MouseDown(Integer sw)
{
    if (CheckSwitchMouse(sw) == 1)
        ChangedIaSwitch(sw);
    return false;
}

void Page_Preset::Btn_Dec_Action()
{
    // Stops at page 0 and does not wrap round. The displays run in either case, so a press on the
    // first page just redraws it.
    if (Module1::PresetPgNr > 0)
        --Module1::PresetPgNr;
    DisplaySwitchLed(Module1::PresetPgNr);
    DisplaySwitchTitle(Module1::PresetPgNr);
}

void Page_Preset::Btn_Inc_Action()
{
    // The last page is kSwitchPages - 1, and a press there leaves the number as it is and redraws
    // the page.
    if (Module1::PresetPgNr < preset::kSwitchPages - 1)
        ++Module1::PresetPgNr;
    DisplaySwitchLed(Module1::PresetPgNr);
    DisplaySwitchTitle(Module1::PresetPgNr);
}

// ---- MIDI panel ----

// The MIDI grid's lists, then the BPM and volume lists.
void Page_Preset::FillCB()
{
    using namespace Module1;
    // This step supplies the lists and no preset values; the rows that belong to a record are
    // chosen by the display methods afterwards.
    FillMidiGridCB();
    combo::setRows(SelectBpm_CB[0], values::bpmRows(), -1);
    // Both volume boxes take the same rows, and their order matters: the position of a row is the
    // byte that the volume handlers store.
    combo::setRows(SelectPsVol_CB[0], values::volumeRows(), -1);
    combo::setRows(SelectPsVol_CB[1], values::volumeRows(), -1);
}

// The common first step of every tab: hide the four bars, then show the tab's.
void Page_Preset::DisplayMidiPage(Integer tab)
{
    for (RoundRect* bar : Module1::SelectPsMidi_BR)
        bar->hide();
    // A tab number without a bar leaves all bars hidden, but DisplayMidiTab is still called with
    // it.
    if (tab >= 0 && tab < static_cast<Integer>(Module1::SelectPsMidi_BR.size()))
        Module1::SelectPsMidi_BR[tab]->show();
    DisplayMidiTab(tab);
}

void Page_Preset::Btn_Midi1_Action()
{
    // The tab is stored before it is shown, so that a later preset selection can come back to it
    // while CH_Midi is checked.
    Module1::PresetMidiPage = 0;
    DisplayMidiPage(Module1::PresetMidiPage);
}

void Page_Preset::Btn_Midi2_Action()
{
    // Tabs count from 0, one less than the number in the button's name.
    Module1::PresetMidiPage = 1;
    DisplayMidiPage(Module1::PresetMidiPage);
}

void Page_Preset::Btn_Midi3_Action()
{
    // By the captions a tab covers four MIDI entries, so tab 2 begins at 4 * 2 + 1 = 9, which is
    // MIDI.09.
    Module1::PresetMidiPage = 2;
    DisplayMidiPage(Module1::PresetMidiPage);
}

void Page_Preset::Btn_Midi4_Action()
{
    // The last tab, captioned XPDL, goes through the same path as the others; what differs in its
    // content is left to DisplayMidiTab.
    Module1::PresetMidiPage = 3;
    DisplayMidiPage(Module1::PresetMidiPage);
}

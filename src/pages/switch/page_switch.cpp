/*
 * Builds the switch page from a table of controls and shows and edits one switch of the current
 * page at a time. Shared state in Module1 steers it: SwitchPgNr is the page, SwitchSelectedSw the
 * switch, and SwitchSelectedSwOld the switch type the option lists are set up for. A click on an
 * oval or a title leads through DisplaySwitchAction to DisplaySwitchCB, which adapts the lists to
 * the type before selecting rows. Edits are stored in the record at once. The registries must be
 * filled before IniDisplaySwitch or a handler runs, since they are indexed without a check.
 */
#include "pages/switch/page_switch.h"

#include <QComboBox>
#include <QEvent>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QSignalBlocker>
#include <iterator>
#include <type_traits>
#include <variant>

#include "core/module1.h"
#include "core/record_layout.h"
#include "core/record_values.h"
#include "pages/switch/switch_values.h"
#include "widgets/combo_snap.h"
#include "widgets/look.h"
#include "widgets/registries.h"
#include "widgets/shapes.h"
#include "widgets/title_field.h"

namespace {

using P = Page_Switch;
using Slot = std::variant<RoundRect * P::*, OvalShape * P::*, QLineEdit * P::*, QComboBox * P::*, QLabel * P::*,
                          QPushButton * P::*>;

// The frame a control lies in; its geometry is given in page coordinates all the same.
enum Parent { Page, RR1, Rect1, RR2, RR3, RR4, RR5 };

// Selects what makeControl creates and how it looks. The caption styles have no case there and
// fall through to makeCaption.
enum class S {
    Frame10,
    Frame16,
    WhiteBox,
    PageTitleField,
    SwitchTitleField,
    Oval,
    RowCaption,
    ColumnCaption,
    SectionCaption,
    PageNumber,
    Combo,
    Button
};

struct ControlRow {
    // Its pointer type must agree with what the style creates, because buildControls casts the new
    // widget to it without a check.
    Slot slot;
    const char* name;
    // Also the index into the frames and origins that buildControls collects, so the frame's own
    // row must stand earlier in the table.
    Parent parent;
    QRect geometry;
    // Used by captions and buttons; other styles leave it empty.
    const char* text;
    S style;
};

// The whole page, in creation (stacking) order: every frame before what it holds.
const ControlRow kControls[] = {
    {&P::RoundRectangle1, "RoundRectangle1", Page, {0, 30, 930, 260}, "", S::Frame10},
    {&P::Rectangle1, "Rectangle1", RR1, {43, 65, 287, 65}, "", S::WhiteBox},
    {&P::TF_PgTitle, "TF_PgTitle", Rect1, {89, 83, 194, 38}, "", S::PageTitleField},
    {&P::Sw1, "Sw1", RR1, {73, 220, 40, 40}, "", S::Oval},
    {&P::TF_SwTitle1, "TF_SwTitle1", RR1, {38, 180, 110, 18}, "", S::SwitchTitleField},
    {&P::Sw2, "Sw2", RR1, {259, 220, 40, 40}, "", S::Oval},
    {&P::TF_SwTitle2, "TF_SwTitle2", RR1, {224, 180, 110, 18}, "", S::SwitchTitleField},
    {&P::Sw3, "Sw3", RR1, {445, 220, 40, 40}, "", S::Oval},
    {&P::TF_SwTitle3, "TF_SwTitle3", RR1, {410, 180, 110, 18}, "", S::SwitchTitleField},
    {&P::Sw4, "Sw4", RR1, {631, 220, 40, 40}, "", S::Oval},
    {&P::TF_SwTitle4, "TF_SwTitle4", RR1, {596, 180, 110, 18}, "", S::SwitchTitleField},
    {&P::Sw5, "Sw5", RR1, {817, 220, 40, 40}, "", S::Oval},
    {&P::TF_SwTitle5, "TF_SwTitle5", RR1, {782, 180, 110, 18}, "", S::SwitchTitleField},
    {&P::Sw6, "Sw6", RR1, {445, 100, 40, 40}, "", S::Oval},
    {&P::TF_SwTitle6, "TF_SwTitle6", RR1, {410, 60, 110, 18}, "", S::SwitchTitleField},
    {&P::Sw7, "Sw7", RR1, {631, 100, 40, 40}, "", S::Oval},
    {&P::TF_SwTitle7, "TF_SwTitle7", RR1, {596, 60, 110, 18}, "", S::SwitchTitleField},
    {&P::Sw8, "Sw8", RR1, {817, 100, 40, 40}, "", S::Oval},
    {&P::TF_SwTitle8, "TF_SwTitle8", RR1, {782, 60, 110, 18}, "", S::SwitchTitleField},
    {&P::RoundRectangle2, "RoundRectangle2", Page, {950, 30, 200, 261}, "", S::Frame16},
    {&P::Sw9, "Sw9", RR2, {1030, 220, 40, 40}, "", S::Oval},
    {&P::TF_SwTitle9, "TF_SwTitle9", RR2, {995, 180, 110, 18}, "", S::SwitchTitleField},
    {&P::Sw10, "Sw10", RR2, {1030, 100, 40, 40}, "", S::Oval},
    {&P::TF_SwTitle10, "TF_SwTitle10", RR2, {995, 60, 110, 18}, "", S::SwitchTitleField},
    {&P::RoundRectangle3, "RoundRectangle3", Page, {0, 345, 265, 330}, "", S::Frame16},
    {&P::Label1, "Label1", RR3, {13, 377, 100, 20}, "TYPE", S::RowCaption},
    {&P::Label2, "Label2", RR3, {13, 427, 100, 20}, "LED COLOR", S::RowCaption},
    {&P::Label3, "Label3", RR3, {13, 477, 100, 20}, "PRESET #", S::RowCaption},
    {&P::Label4, "Label4", RR3, {13, 527, 100, 20}, "CHANGE", S::RowCaption},
    {&P::Label5, "Label5", RR3, {13, 577, 100, 20}, "GROUP", S::RowCaption},
    {&P::Label6, "Label6", RR3, {13, 627, 100, 20}, "MIDI IN", S::RowCaption},
    {&P::ComboBox1, "ComboBox1", RR3, {125, 375, 115, 22}, "", S::Combo},
    {&P::ComboBox2, "ComboBox2", RR3, {125, 425, 115, 22}, "", S::Combo},
    {&P::ComboBox3, "ComboBox3", RR3, {125, 475, 115, 22}, "", S::Combo},
    {&P::ComboBox4, "ComboBox4", RR3, {125, 525, 115, 22}, "", S::Combo},
    {&P::ComboBox5, "ComboBox5", RR3, {125, 575, 115, 22}, "", S::Combo},
    {&P::ComboBox6, "ComboBox6", RR3, {125, 625, 115, 22}, "", S::Combo},
    {&P::RoundRectangle4, "RoundRectangle4", Page, {300, 345, 303, 290}, "", S::Frame16},
    {&P::Label7, "Label7", RR4, {319, 392, 59, 20}, "AUDIO.1", S::RowCaption},
    {&P::Label8, "Label8", RR4, {319, 452, 59, 20}, "AUDIO.2", S::RowCaption},
    {&P::Label9, "Label9", RR4, {319, 512, 59, 20}, "AUDIO.3", S::RowCaption},
    {&P::Label10, "Label10", RR4, {319, 572, 59, 20}, "AUDIO.4", S::RowCaption},
    {&P::Label11, "Label11", RR4, {389, 368, 80, 20}, "LOOP", S::ColumnCaption},
    {&P::Label12, "Label12", RR4, {494, 368, 80, 20}, "POLARITY", S::ColumnCaption},
    {&P::Label13, "Label13", RR4, {389, 428, 80, 20}, "LOOP", S::ColumnCaption},
    {&P::Label14, "Label14", RR4, {494, 428, 80, 20}, "POLARITY", S::ColumnCaption},
    {&P::Label15, "Label15", RR4, {389, 488, 80, 20}, "LOOP", S::ColumnCaption},
    {&P::Label16, "Label16", RR4, {494, 488, 80, 20}, "POLARITY", S::ColumnCaption},
    {&P::Label17, "Label17", RR4, {389, 548, 80, 20}, "LOOP", S::ColumnCaption},
    {&P::Label18, "Label18", RR4, {494, 548, 80, 20}, "POLARITY", S::ColumnCaption},
    {&P::ComboBox7, "ComboBox7", RR4, {389, 390, 85, 22}, "", S::Combo},
    {&P::ComboBox8, "ComboBox8", RR4, {389, 450, 85, 22}, "", S::Combo},
    {&P::ComboBox9, "ComboBox9", RR4, {389, 510, 85, 22}, "", S::Combo},
    {&P::ComboBox10, "ComboBox10", RR4, {389, 570, 85, 22}, "", S::Combo},
    {&P::ComboBox11, "ComboBox11", RR4, {494, 390, 85, 22}, "", S::Combo},
    {&P::ComboBox12, "ComboBox12", RR4, {494, 450, 85, 22}, "", S::Combo},
    {&P::ComboBox13, "ComboBox13", RR4, {494, 510, 85, 22}, "", S::Combo},
    {&P::ComboBox14, "ComboBox14", RR4, {494, 570, 85, 22}, "", S::Combo},
    {&P::RoundRectangle5, "RoundRectangle5", Page, {637, 345, 513, 290}, "", S::Frame16},
    {&P::ComboBox15, "ComboBox15", RR5, {712, 390, 95, 22}, "", S::Combo},
    {&P::ComboBox16, "ComboBox16", RR5, {712, 450, 95, 22}, "", S::Combo},
    {&P::ComboBox17, "ComboBox17", RR5, {712, 510, 95, 22}, "", S::Combo},
    {&P::ComboBox18, "ComboBox18", RR5, {712, 570, 95, 22}, "", S::Combo},
    {&P::ComboBox19, "ComboBox19", RR5, {827, 390, 60, 22}, "", S::Combo},
    {&P::ComboBox23, "ComboBox23", RR5, {907, 390, 60, 22}, "", S::Combo},
    {&P::ComboBox27, "ComboBox27", RR5, {987, 390, 60, 22}, "", S::Combo},
    {&P::ComboBox31, "ComboBox31", RR5, {1067, 390, 60, 22}, "", S::Combo},
    {&P::ComboBox20, "ComboBox20", RR5, {827, 450, 60, 22}, "", S::Combo},
    {&P::ComboBox24, "ComboBox24", RR5, {907, 450, 60, 22}, "", S::Combo},
    {&P::ComboBox28, "ComboBox28", RR5, {987, 450, 60, 22}, "", S::Combo},
    {&P::ComboBox32, "ComboBox32", RR5, {1067, 450, 60, 22}, "", S::Combo},
    {&P::ComboBox21, "ComboBox21", RR5, {827, 510, 60, 22}, "", S::Combo},
    {&P::ComboBox25, "ComboBox25", RR5, {907, 510, 60, 22}, "", S::Combo},
    {&P::ComboBox29, "ComboBox29", RR5, {987, 510, 60, 22}, "", S::Combo},
    {&P::ComboBox33, "ComboBox33", RR5, {1067, 510, 60, 22}, "", S::Combo},
    {&P::ComboBox22, "ComboBox22", RR5, {827, 570, 60, 22}, "", S::Combo},
    {&P::ComboBox26, "ComboBox26", RR5, {907, 570, 60, 22}, "", S::Combo},
    {&P::ComboBox30, "ComboBox30", RR5, {987, 570, 60, 22}, "", S::Combo},
    {&P::ComboBox34, "ComboBox34", RR5, {1067, 570, 60, 22}, "", S::Combo},
    {&P::Label19, "Label19", RR5, {642, 392, 59, 20}, "MIDI.1", S::RowCaption},
    {&P::Label20, "Label20", RR5, {642, 452, 59, 20}, "MIDI.2", S::RowCaption},
    {&P::Label21, "Label21", RR5, {642, 512, 59, 20}, "MIDI.3", S::RowCaption},
    {&P::Label22, "Label22", RR5, {642, 572, 59, 20}, "MIDI.4", S::RowCaption},
    {&P::Label23, "Label23", RR5, {714, 368, 80, 20}, "TYPE", S::ColumnCaption},
    {&P::Label24, "Label24", RR5, {829, 368, 50, 20}, "CH", S::ColumnCaption},
    {&P::Label25, "Label25", RR5, {909, 368, 50, 20}, "NULL", S::ColumnCaption},
    {&P::Label26, "Label26", RR5, {977, 368, 80, 20}, "NULL", S::ColumnCaption},
    {&P::Label27, "Label27", RR5, {1057, 368, 80, 20}, "NULL", S::ColumnCaption},
    {&P::Label28, "Label28", RR5, {714, 428, 80, 20}, "TYPE", S::ColumnCaption},
    {&P::Label29, "Label29", RR5, {829, 428, 50, 20}, "CH", S::ColumnCaption},
    {&P::Label30, "Label30", RR5, {909, 428, 50, 20}, "NULL", S::ColumnCaption},
    {&P::Label31, "Label31", RR5, {977, 428, 80, 20}, "NULL", S::ColumnCaption},
    {&P::Label32, "Label32", RR5, {1057, 428, 80, 20}, "NULL", S::ColumnCaption},
    {&P::Label33, "Label33", RR5, {714, 488, 80, 20}, "TYPE", S::ColumnCaption},
    {&P::Label34, "Label34", RR5, {829, 488, 50, 20}, "CH", S::ColumnCaption},
    {&P::Label35, "Label35", RR5, {909, 488, 50, 20}, "NULL", S::ColumnCaption},
    {&P::Label36, "Label36", RR5, {977, 488, 80, 20}, "NULL", S::ColumnCaption},
    {&P::Label37, "Label37", RR5, {1057, 488, 80, 20}, "NULL", S::ColumnCaption},
    {&P::Label38, "Label38", RR5, {714, 548, 80, 20}, "TYPE", S::ColumnCaption},
    {&P::Label39, "Label39", RR5, {829, 548, 50, 20}, "CH", S::ColumnCaption},
    {&P::Label40, "Label40", RR5, {909, 548, 50, 20}, "NULL", S::ColumnCaption},
    {&P::Label41, "Label41", RR5, {977, 548, 80, 20}, "NULL", S::ColumnCaption},
    {&P::Label42, "Label42", RR5, {1057, 548, 80, 20}, "NULL", S::ColumnCaption},
    {&P::Btn_Dec, "Btn_Dec", Page, {65, 3, 60, 22}, "-", S::Button},
    {&P::Lb_PageNumber, "Lb_PageNumber", Page, {137, 0, 95, 28}, "PAGE 1", S::PageNumber},
    {&P::Btn_Inc, "Btn_Inc", Page, {244, 3, 60, 22}, "+", S::Button},
    {&P::Lb1, "Lb1", Page, {30, 320, 100, 20}, "MAIN", S::SectionCaption},
    {&P::Lb2, "Lb2", Page, {330, 320, 100, 20}, "AUDIO", S::SectionCaption},
    {&P::Lb3, "Lb3", Page, {667, 320, 100, 20}, "MIDI", S::SectionCaption},

};

// Title fields are white with black bold text whatever the application's palette.
QLineEdit* makeTitleField(QWidget* parent, QRect geometry, int pixels, bool frame)
{
    auto* field = new QLineEdit(parent);
    field->setGeometry(geometry);
    // The size is in pixels, 25 for the page title and 13 for the switch titles; bold is added to
    // the copy of the font only.
    QFont font = look::mono(pixels);
    font.setBold(true);
    field->setFont(font);
    field->setAlignment(Qt::AlignCenter);
    // The length rule is the shared one for title fields, so typed text fits what
    // values::storeTitle is given.
    limitTitleField(field);
    field->setFrame(frame);
    QPalette palette = field->palette();
    // The disabled group is set too, so a disabled field would keep the same colours.
    for (QPalette::ColorGroup group : {QPalette::Active, QPalette::Inactive, QPalette::Disabled}) {
        palette.setColor(group, QPalette::Base, Qt::white);
        palette.setColor(group, QPalette::Text, Qt::black);
    }
    field->setPalette(palette);
    return field;
}

QLabel* makeCaption(QWidget* parent, const QString& text, QRect geometry, S style)
{
    // Row captions are right-aligned against the boxes beside them, and column captions are
    // centred above theirs.
    switch (style) {
    case S::RowCaption:
        return makeWhiteLabel(parent, text, geometry, look::arial(14, true), Qt::AlignRight | Qt::AlignVCenter);
    case S::ColumnCaption:
        return makeWhiteLabel(parent, text, geometry, look::system(13), Qt::AlignCenter);
    case S::PageNumber:
        return makeWhiteLabel(parent, text, geometry, look::arial(18, true), Qt::AlignCenter);
    // Section captions end up here, and so would any caption style added without a case of its
    // own.
    default:
        return makeWhiteLabel(parent, text, geometry, look::arial(18, true), Qt::AlignLeft | Qt::AlignVCenter);
    }
}

// Makes one control by its style. The geometry passed in is already relative to the parent, which
// is why row.geometry is not used here.
QWidget* makeControl(const ControlRow& row, QWidget* parent, QRect geometry)
{
    const QString text = QString::fromLatin1(row.text);
    switch (row.style) {
    case S::Frame10:
        return new RoundRect(parent, geometry, look::kBackground, Qt::white, 0.5, 10, 10);
    case S::Frame16:
        return new RoundRect(parent, geometry, look::kBackground, Qt::white, 0.5, 16, 16);
    case S::WhiteBox:
        return new RoundRect(parent, geometry, Qt::white, Qt::white, 1.0, 16, 16);
    case S::PageTitleField:
        return makeTitleField(parent, geometry, 25, false);
    case S::SwitchTitleField:
        return makeTitleField(parent, geometry, 13, true);
    case S::Oval: {
        // This fill lasts until the first call of highlight, which repaints the registered ovals
        // as selected or unselected.
        auto* oval = new OvalShape(parent, geometry, look::kWindowAux, Qt::white, 0.5);
        oval->setCursor(Qt::PointingHandCursor);
        return oval;
    }
    case S::Combo: {
        QComboBox* box = combo::newEditable(parent, geometry);
        QFont font = look::mono(14);
        // "LINK/PRESET" is a pixel too wide for a 115-pixel box at full spacing.
        if (row.parent == RR3)
            font.setLetterSpacing(QFont::AbsoluteSpacing, -0.5);
        box->setFont(font);
        return box;
    }
    case S::Button: {
        // The parent owns the button, as it does the other controls made here.
        auto* button = new QPushButton(text, parent);
        button->setGeometry(geometry);
        button->setFont(look::arial(18, true));
        // In a dialog an auto-default button can be pressed by Enter typed in a field; switching
        // it off keeps Enter from turning the page.
        button->setAutoDefault(false);
        button->setDefault(false);
        return button;
    }
    default:
        return makeCaption(parent, text, geometry, row.style);
    }
}

} // namespace

Page_Switch::Page_Switch(QWidget* parent) : QWidget(parent)
{
    // The controls must exist before the next two steps, which read the member pointers. The page
    // shows no record until IniDisplaySwitch is called.
    setGeometry(25, 100, 1150, 675);
    setFocusPolicy(Qt::NoFocus);
    buildControls();
    setFocusOrder();
    wireHandlers();
}

void Page_Switch::buildControls()
{
    // Indexed by Parent, with the page itself at 0. The other entries stay null until their frame
    // is built, and a control created with a null parent would be a separate window.
    QWidget* frames[] = {this, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr};
    // Top-left corners in page coordinates; the page's own stays at 0,0, so controls lying
    // directly on it are not moved.
    QPoint origins[7] = {};
    for (const ControlRow& row : kControls) {
        QWidget* parent = frames[row.parent];
        // Turns page coordinates into frame coordinates. TF_PgTitle at 89,83 lies in Rectangle1 at
        // 43,65 and is placed at 46,18. Nested frames need no summing, because origins are kept in
        // page coordinates.
        const QRect geometry = row.geometry.translated(-origins[row.parent]);
        QWidget* control = makeControl(row, parent, geometry);
        control->setObjectName(QString::fromLatin1(row.name));
        std::visit(
            [this, control](auto member) {
                // The member's type is taken from the variant, with the reference stripped, to
                // cast the QWidget back to its own class. A row whose style and slot disagree
                // would store a wrongly typed pointer.
                this->*member = static_cast<std::remove_reference_t<decltype(this->*member)>>(control);
            },
            row.slot);
        // A frame's children are placed relative to it.
        const Slot asFrame = row.slot;
        // Lists the frames that hold other controls. A new frame needs an entry here as well as a
        // Parent value and room in both arrays.
        for (auto [member, index] : {std::pair{&P::RoundRectangle1, RR1},
                                     {&P::Rectangle1, Rect1},
                                     {&P::RoundRectangle2, RR2},
                                     {&P::RoundRectangle3, RR3},
                                     {&P::RoundRectangle4, RR4},
                                     {&P::RoundRectangle5, RR5}}) {
            // Comparing variants tests the alternative and the member pointer together, so a
            // control of another kind cannot match.
            if (asFrame == Slot(member)) {
                frames[index] = control;
                // Takes the corner from the table and not from the widget, whose position is
                // relative to its parent by now.
                origins[index] = row.geometry.topLeft();
            }
        }
    }
}

void Page_Switch::setFocusOrder()
{
    // Frames in page order, each frame's contents in its own order: GROUP comes before CHANGE,
    // and the MIDI grid goes down the TYPE column before it goes along the rows.
    QWidget* order[] = {TF_PgTitle,  TF_SwTitle5, TF_SwTitle6,  TF_SwTitle7, TF_SwTitle8, TF_SwTitle1, TF_SwTitle2,
                        TF_SwTitle3, TF_SwTitle4, TF_SwTitle10, TF_SwTitle9, ComboBox1,   ComboBox2,   ComboBox3,
                        ComboBox5,   ComboBox4,   ComboBox6,    ComboBox7,   ComboBox8,   ComboBox9,   ComboBox10,
                        ComboBox11,  ComboBox12,  ComboBox13,   ComboBox14,  ComboBox15,  ComboBox16,  ComboBox17,
                        ComboBox18,  ComboBox19,  ComboBox23,   ComboBox27,  ComboBox31,  ComboBox20,  ComboBox24,
                        ComboBox28,  ComboBox32,  ComboBox21,   ComboBox25,  ComboBox29,  ComboBox33,  ComboBox22,
                        ComboBox26,  ComboBox30,  ComboBox34,   Btn_Dec,     Btn_Inc};
    // Links neighbours from front to back; 47 widgets give 46 links, ending with the two page
    // buttons.
    for (std::size_t i = 1; i < std::size(order); ++i)
        QWidget::setTabOrder(order[i - 1], order[i]);
}

void Page_Switch::wireHandlers()
{
    // The position in the array is the switch number handed to the handlers, so Sw1 is switch 0
    // and Sw10 is switch 9.
    OvalShape* ovals[] = {Sw1, Sw2, Sw3, Sw4, Sw5, Sw6, Sw7, Sw8, Sw9, Sw10};
    // The page title stands last, at index kSwitches, which is how the title handlers tell it from
    // a switch title.
    QLineEdit* fields[] = {TF_SwTitle1, TF_SwTitle2, TF_SwTitle3, TF_SwTitle4,  TF_SwTitle5, TF_SwTitle6,
                           TF_SwTitle7, TF_SwTitle8, TF_SwTitle9, TF_SwTitle10, TF_PgTitle};
    for (int i = 0; i < swpage::kSwitches; ++i)
        connect(ovals[i], &OvalShape::mouseDown, this, [this, i] { DisplaySwitchAction(i); });
    // Runs to kSwitches inclusive in order to take in the page title.
    for (int n = 0; n <= swpage::kSwitches; ++n) {
        // Clicks and key releases in a field are seen through eventFilter, since QLineEdit has no
        // signal for them.
        fields[n]->installEventFilter(this);
        // Every edit the user makes stores (typing, paste, cut, undo); showing a title does not.
        connect(fields[n], &QLineEdit::textEdited, this, [this, n] { ChangedTitleTF(n); });
    }
    connect(Btn_Dec, &QPushButton::clicked, this, [this] { Btn_Dec_Action(); });
    connect(Btn_Inc, &QPushButton::clicked, this, [this] { Btn_Inc_Action(); });

    // The order fixes the number given to ChangedTypeCB, which uses it both as registry index and
    // as the field to store.
    QComboBox* main[] = {ComboBox1, ComboBox2, ComboBox3, ComboBox4, ComboBox5, ComboBox6};
    for (int n = 0; n < 6; ++n)
        combo::onCommit(main[n], [this, n] { ChangedTypeCB(n); });
    wireFunctionHandlers();
}

int Page_Switch::titleFieldIndex(const QObject* watched) const
{
    // Must keep the same order as the array in wireHandlers; otherwise a click would select one
    // switch while typing stored the title of another.
    const QLineEdit* fields[] = {TF_SwTitle1, TF_SwTitle2, TF_SwTitle3, TF_SwTitle4,  TF_SwTitle5, TF_SwTitle6,
                                 TF_SwTitle7, TF_SwTitle8, TF_SwTitle9, TF_SwTitle10, TF_PgTitle};
    for (int n = 0; n <= swpage::kSwitches; ++n)
        if (fields[n] == watched)
            return n;
    // Any other object gives -1, and eventFilter then leaves the event to the base class.
    return -1;
}

bool Page_Switch::eventFilter(QObject* watched, QEvent* event)
{
    // Pressing the mouse in a switch title selects that switch, but the page title belongs to none
    // and is left out. Auto-repeat releases are skipped, so holding a key down does not redisplay
    // the switch again and again.
    const int n = titleFieldIndex(watched);
    if (n >= 0) {
        // The field takes the click and the key as usual after this.
        if (event->type() == QEvent::MouseButtonPress && n < swpage::kSwitches)
            DisplaySwitchAction(n);
        else if (event->type() == QEvent::KeyRelease && !static_cast<QKeyEvent*>(event)->isAutoRepeat())
            TitleKeyUp(n);
    }
    // The base class returns false, which lets the event go on to the field.
    return QWidget::eventFilter(watched, event);
}

// --- Switch area ---------------------------------------------------------------------------

namespace {

// Colours the ovals so that sw alone is marked; a number outside the registry marks none.
void highlight(Page_Switch::Integer sw)
{
    for (std::size_t i = 0; i < Module1::SelectSwitch_OV.size(); ++i) {
        OvalShape* oval = Module1::SelectSwitch_OV[i];
        oval->setBorderColor(Qt::white);
        oval->setFillColor(static_cast<Page_Switch::Integer>(i) == sw ? look::kSelected : look::kBackground);
    }
}

// Follows the two shared variables at the moment of the call, so both must be up to date first.
// The pointer leads into DataSwitch itself, and writing through it changes the stored record.
Module1::Byte* shownRecord() { return Page_Switch::SwitchRecord(Module1::SwitchSelectedSw); }

} // namespace

Module1::Byte* Page_Switch::SwitchRecord(Integer sw)
{
    // Combines the current page with the given switch and checks neither; callers keep them in
    // range.
    return Module1::DataSwitch[swpage::recordOf(static_cast<int>(Module1::SwitchPgNr), static_cast<int>(sw))];
}

void Page_Switch::IniDisplaySwitch()
{
    using namespace Module1;
    // Page and switch go back to 0 whatever was shown before, and the marking, titles and boxes
    // then follow.
    highlight(0);
    SwitchPgNr = 0;
    SwitchSelectedSw = 0;
    DisplaySwitchTitle(0);
    // Gives the boxes their general rows before DisplaySwitchCB selects any.
    FillSwitchCB();
    // The refill replaced every configured list.
    SwitchSelectedSwOld = swpage::kNoConfiguration;
    // Comes after the reset of the marker. With the old type still noted, FillSwitchTypeChange
    // could return early and leave the general lists in place.
    DisplaySwitchCB(0);
}

void Page_Switch::DisplaySwitchAction(Integer sw)
{
    // An invalid number changes nothing, neither the marking nor the selected switch.
    if (sw < 0 || sw >= swpage::kSwitches)
        return;
    highlight(sw);
    // Set before the display call, because the record to show is found through this variable.
    Module1::SwitchSelectedSw = sw;
    DisplaySwitchCB(sw);
}

void Page_Switch::Btn_Dec_Action()
{
    // At page 0 the number stays, yet the first switch is still selected and the page shown anew.
    if (Module1::SwitchPgNr > 0)
        --Module1::SwitchPgNr;
    Module1::SwitchSelectedSw = 0;
    // The page number has to be changed before this, since the display looks up the record through
    // SwitchPgNr.
    DisplaySwitchAction(0);
    DisplaySwitchTitle(Module1::SwitchPgNr);
}

void Page_Switch::Btn_Inc_Action()
{
    // The last page is kPages - 1, and the number does not wrap round to 0.
    if (Module1::SwitchPgNr < swpage::kPages - 1)
        ++Module1::SwitchPgNr;
    Module1::SwitchSelectedSw = 0;
    DisplaySwitchAction(0);
    // Titles are refreshed only on a page change or at the start; selecting another switch leaves
    // them alone, as they cover the whole page.
    DisplaySwitchTitle(Module1::SwitchPgNr);
}

void Page_Switch::DisplaySwitchTitle(Integer page)
{
    using namespace Module1;
    if (page < 0 || page >= swpage::kPages)
        return;
    // Reads SwitchPgNr, while the titles below follow the argument. Callers must set SwitchPgNr
    // first and pass the same number, or caption and titles would disagree. Page 0 is shown as
    // PAGE 1.
    SelectSwType_LL[6]->setText(QStringLiteral("PAGE %1").arg(SwitchPgNr + 1));
    const int p = static_cast<int>(page);
    auto show = [](QLineEdit* field, const Byte* title) {
        // Released at the end of each call of show, so every field is silent only while its own
        // text is set.
        const QSignalBlocker block(field);
        field->setText(values::titleText(title));
    };
    // The page title has its own store and offset; the switch titles lie inside the switch
    // records.
    show(SelectSwTitle_TF[swpage::kSwitches], &DataPageTitle[swpage::pageTitleOffset(p)]);
    for (int j = 0; j < swpage::kSwitches; ++j)
        show(SelectSwTitle_TF[j], &DataSwitch[swpage::recordOf(p, j)][swpage::kTitleByte]);
}

void Page_Switch::ChangedTitleTF(Integer n)
{
    using namespace Module1;
    if (n < 0 || n > swpage::kSwitches)
        return;
    // Read before the switch is displayed, so what gets stored is the text as the user left it.
    const QString text = SelectSwTitle_TF[n]->text();
    if (n < swpage::kSwitches) {
        const int record = swpage::recordOf(static_cast<int>(SwitchPgNr), static_cast<int>(n));
        // Typing in another switch's title also moves the selection there, so the boxes below show
        // the switch being named.
        SwitchSelectedSw = n;
        DisplaySwitchAction(n);
        // Writes to the record worked out above from page and field number, at the title's place
        // within it.
        values::storeTitle(&DataSwitch[record][swpage::kTitleByte], text);
    } else {
        // Naming the page selects no switch and goes to DataPageTitle, at the offset for the
        // current page.
        values::storeTitle(&DataPageTitle[swpage::pageTitleOffset(static_cast<int>(SwitchPgNr))], text);
    }
}

// Reached from eventFilter after a key is released; the page title, n equal to kSwitches, is let
// through without effect.
void Page_Switch::TitleKeyUp(Integer n)
{
    // Edits were stored as they happened; a key that changed nothing still selects the switch.
    if (n >= 0 && n < swpage::kSwitches)
        DisplaySwitchAction(n);
}

// --- Option lists and MAIN panel -----------------------------------------------------------

void Page_Switch::FillSwitchCB()
{
    using namespace Module1;
    // Box i of a registry takes general list first + i, and -1 leaves it without a selected row.
    auto fill = [](const std::vector<QComboBox*>& boxes, int first) {
        for (std::size_t i = 0; i < boxes.size(); ++i)
            combo::setRows(boxes[i], swpage::genericRows(first + static_cast<int>(i)), -1);
    };
    // The starts continue one numbering: six MAIN boxes from 0, four loop boxes from 6, four
    // polarity boxes from 10, then the MIDI boxes. The second polarity box thus gets list 11.
    fill(SelectSwType_CB, 0);
    fill(SelectSwAudio1_CB, 6);
    fill(SelectSwAudio2_CB, 10);
    fill(SelectSwMidi_CB, 14);
}

void Page_Switch::DisplaySwitchCB(Integer sw)
{
    using namespace Module1;
    if (sw < 0 || sw >= swpage::kSwitches)
        return;
    // Every box of the page is set below, which drops its typing; one disabled first drops its own.
    SwitchSelectedSw = sw;
    // Found through SwitchSelectedSw, which therefore has to be set on the line before.
    const Byte* record = shownRecord();
    // Holds row numbers for the MAIN boxes, worked out from the record before any box is touched.
    const swpage::MainRows rows = swpage::mainRows(record);
    combo::show(SelectSwType_CB[swpage::kType], rows.type);
    // Has to run before the rows below are selected: when the type differs from the last one, it
    // replaces their lists and leaves them without a selection.
    FillSwitchTypeChange(SwitchSelectedSw);
    combo::show(SelectSwType_CB[swpage::kThird], rows.third);
    combo::show(SelectSwType_CB[swpage::kChange], rows.change);
    combo::show(SelectSwType_CB[swpage::kGroup], rows.group);
    // The CC entry belongs to the shown switch, so an IA switch rebuilds the list every time.
    if (record[layout::kSwitchTypeByte] == layout::kSwitchIa)
        combo::setRows(SelectSwType_CB[swpage::kMidiIn],
                       swpage::midiInRows(swpage::recordOf(static_cast<int>(SwitchPgNr), static_cast<int>(sw))),
                       rows.midiIn);
    else
        combo::show(SelectSwType_CB[swpage::kMidiIn], rows.midiIn);
    // The LED list is not among the four that depend on the type, so showing its row is enough.
    combo::show(SelectSwType_CB[swpage::kLed], rows.led);
    // The audio and MIDI boxes come last, after FillSwitchTypeChange has enabled or disabled them
    // for this type.
    DisplayChangeAudio(SwitchSelectedSw);
    DisplayChangeMidi(SwitchSelectedSw);
}

void Page_Switch::ChangedTypeCB(Integer n)
{
    using namespace Module1;
    // Accepts the MAIN boxes only, whose numbers end with kMidiIn.
    if (n < 0 || n > swpage::kMidiIn)
        return;
    // storeMain writes into the shown record and its result decides whether the whole switch is
    // displayed again; otherwise the boxes stay as they are.
    if (swpage::storeMain(shownRecord(), static_cast<int>(n), SelectSwType_CB[n]->currentIndex()))
        DisplaySwitchCB(SwitchSelectedSw);
}

// Adapts captions, enabled states and option lists to the type of switch sw. It selects no rows;
// DisplaySwitchCB does that afterwards.
void Page_Switch::FillSwitchTypeChange(Integer sw)
{
    using namespace Module1;
    using swpage::Applies;
    if (sw < 0 || sw >= swpage::kSwitches)
        return;
    SwitchSelectedSw = sw;
    const int record = swpage::recordOf(static_cast<int>(SwitchPgNr), static_cast<int>(sw));
    // Going from one switch to another of the same type returns just below, as captions and lists
    // already fit; this spares refilling the boxes on each click.
    const int type = DataSwitch[record][layout::kSwitchTypeByte];
    // 100 is also "none configured", which a type byte of 100 must not be taken for.
    if (type == SwitchSelectedSwOld && SwitchSelectedSwOld != swpage::kNoConfiguration)
        return;
    // The record number goes in too, so a list may depend on the switch as well as its type. That
    // is why DisplaySwitchCB rebuilds the MIDI IN list itself for an IA switch.
    const swpage::TypeConfig config = swpage::typeConfig(type, record);
    auto apply = [](Applies applies, QLabel* caption, QComboBox* box) {
        // Keep leaves the state set by the type configured before, so the look can depend on the
        // order in which types were shown.
        if (applies == Applies::Keep)
            return;
        const bool on = applies == Applies::Yes;
        // Either pointer may be null, for a caption without a box of its own or a box without a
        // caption.
        if (caption)
            paintCaption(caption, on);
        if (box)
            box->setEnabled(on);
    };

    SelectSwType_LL[swpage::kThird]->setText(config.thirdCaption);
    // Five caption and box pairs starting at kLed; the TYPE pair is left out, so the type can
    // still be changed.
    for (int i = 0; i < 5; ++i)
        apply(config.main[i], SelectSwType_LL[swpage::kLed + i], SelectSwType_CB[swpage::kLed + i]);
    // Fills the box at kThird and the three after it. The -1 leaves them empty until the caller
    // shows the record's rows.
    for (int i = 0; i < 4; ++i)
        combo::setRows(SelectSwType_CB[swpage::kThird + i], config.lists[i], -1);

    // The eight column captions hold the loop ones at 0 to 3 and the polarity ones at 4 to 7, so
    // AUDIO.3, with n = 2, uses captions 2 and 6. The row captions have no box and pass null.
    for (int n = 0; n < 4; ++n) {
        apply(config.audioRows, SelectSwAudio1_LL[n], nullptr);
        apply(config.audioLoop, SelectSwAudio2_LL[n], SelectSwAudio1_CB[n]);
        apply(config.audioPolarity, SelectSwAudio2_LL[n + 4], SelectSwAudio2_CB[n]);
    }

    // The MIDI captions and boxes are stored row by row, five to a row: row 2, column 3 is entry
    // 13. Column 0 is the type and has its own setting; the other four columns share one.
    for (int r = 0; r < 4; ++r) {
        apply(config.midiRows, SelectSwMidi1_LL[r], nullptr);
        apply(config.midiType, SelectSwMidi2_LL[5 * r], SelectSwMidi_CB[5 * r]);
        for (int c = 1; c < 5; ++c)
            apply(config.midiOthers, SelectSwMidi2_LL[5 * r + c], SelectSwMidi_CB[5 * r + c]);
    }
    // Despite its name this keeps a type byte, not a switch number. It is set last, once the
    // controls match that type.
    SwitchSelectedSwOld = type;
}

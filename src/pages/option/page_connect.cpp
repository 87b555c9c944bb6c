/*
 * Builds the connection page at fixed pixel positions, ties its signals to the handler methods and
 * clears the status display after an operation. The constructor first sizes the firmware buffers,
 * then creates the controls and then wires them; wiring uses the pointers that the build step
 * sets, so that order must stay. Operations such as NEW and OPEN announce themselves through
 * BeginActivity and finish by starting Tmr_Disp, whose tick resets the progress, the message
 * counters and the status text.
 */
#include "pages/option/page_connect.h"

#include <QComboBox>
#include <QLabel>
#include <QPushButton>
#include <QSlider>

#include "core/host_window.h"
#include "core/module1.h"
#include "core/status_line.h"
#include "widgets/combo_snap.h"
#include "widgets/look.h"
#include "widgets/shapes.h"

namespace {

// Selects font and alignment in makeLabel. A new value needs its own case there, or its labels get
// the default font and centred text.
enum class LabelStyle { BoxCaption, RowCaption, Description, SliderEnd, AreaCaption, Tilde };

// Text is centred unless the style says otherwise; the box and row captions are the two that align
// left.
QLabel* makeLabel(QWidget* page, const char* text, QRect geometry, LabelStyle style)
{
    QFont font;
    Qt::Alignment align = Qt::AlignCenter;
    switch (style) {
    case LabelStyle::BoxCaption:
        font = look::arial(18, true);
        align = Qt::AlignLeft | Qt::AlignVCenter;
        break;
    case LabelStyle::RowCaption:
        font = look::arial(14, true);
        align = Qt::AlignLeft | Qt::AlignVCenter;
        break;
    case LabelStyle::Description:
        font = look::arial(14, true);
        break;
    case LabelStyle::SliderEnd:
        font = look::system(13);
        break;
    case LabelStyle::AreaCaption:
        font = look::system();
        break;
    case LabelStyle::Tilde:
        font = look::system(14, true);
        break;
    }
    return makeWhiteLabel(page, QString::fromUtf8(text), geometry, font, align);
}

// The page is the parent, so it deletes the button with itself, and the geometry counts from the
// page's top left corner. The same holds for the other controls made here.
QPushButton* makeButton(QWidget* page, const char* caption, QRect geometry)
{
    auto* button = new QPushButton(QString::fromUtf8(caption), page);
    button->setGeometry(geometry);
    button->setFont(look::arial(12, true, true));
    button->setDefault(true);
    return button;
}

RoundRect* makeBox(QWidget* page, QRect geometry)
{
    return new RoundRect(page, geometry, look::kBackground, Qt::white, 0.5, 16, 16);
}

// A plain list without text entry, unlike the three area boxes. It starts empty with current index
// -1, which the port and firmware handlers read as "no port chosen".
QComboBox* makePopup(QWidget* page, QRect geometry)
{
    auto* box = new QComboBox(page);
    box->setGeometry(geometry);
    return box;
}

} // namespace

// Both vectors get their full size here, because loading firmware copies into existing rows by
// index and never grows them. FirmwareRow holds the last used index of each row, not its length.
Page_Connect::Page_Connect(QWidget* parent)
    : QWidget(parent), FirmwareBuffer(kFirmwareRows), FirmwareRow(kFirmwareRows, 0)
{
    for (auto& row : FirmwareBuffer)
        row.fill(0);
    // The width matches the right-hand boxes, which end at 592 + 558 = 1150; anything placed
    // further right would be cut off.
    setGeometry(25, 100, 1150, 675);
    buildControls();
    wireHandlers();
}

Page_Connect::~Page_Connect() = default;

// Creation order is also stacking order: later siblings lie on top. Each rounded box is therefore
// made before the controls inside it, or it would lie over them.
void Page_Connect::buildControls()
{
    using LS = LabelStyle;
    RoundRectangle1 = makeBox(this, {0, 25, 558, 180});
    PMenu_MidiIn = makePopup(this, {130, 52, 250, 22});
    PMenu_MidiOut = makePopup(this, {130, 102, 250, 22});
    Btn_Search = makeButton(this, "SEARCH", {423, 52, 95, 28});
    Btn_Connect = makeButton(this, "CONNECT", {423, 102, 95, 28});
    Lb04 = makeLabel(this, "MIDI IN", {50, 55, 68, 20}, LS::RowCaption);
    Lb05 = makeLabel(this, "MIDI OUT", {50, 105, 68, 20}, LS::RowCaption);
    Slider1 = new QSlider(Qt::Horizontal, this);
    Slider1->setGeometry(205, 153, 143, 24);
    Slider1->setRange(0, 100);
    Slider1->setValue(0);
    Slider1->setSingleStep(1);
    Slider1->setPageStep(20);
    Slider1->setTickPosition(QSlider::NoTicks);
    // Dragging reports a value once, when the handle is released, so MidiSpeed doesn't run through
    // all the positions in between.
    Slider1->setTracking(false);
    Lb17 = makeLabel(this, "MIDI SPEED", {50, 155, 108, 20}, LS::RowCaption);
    Lb18 = makeLabel(this, "Slow", {170, 152, 35, 20}, LS::SliderEnd);
    Lb19 = makeLabel(this, "Fast", {345, 152, 35, 20}, LS::SliderEnd);

    RoundRectangle2 = makeBox(this, {592, 25, 558, 180});
    Btn_Open = makeButton(this, "OPEN", {1020, 102, 95, 28});
    Btn_New = makeButton(this, "NEW", {1020, 52, 95, 28});
    Lb08 = makeLabel(this, "Start a new edit with default setting.", {672, 55, 280, 20}, LS::Description);
    Lb09 = makeLabel(this, "Open an existing file.", {672, 105, 280, 20}, LS::Description);
    Btn_Load = makeButton(this, "LOAD", {1020, 152, 95, 28});
    Lb06 = makeLabel(this, "Load all data from TAVRON II", {672, 155, 280, 22}, LS::Description);

    RoundRectangle3 = makeBox(this, {592, 255, 558, 180});
    Btn_Save = makeButton(this, "SAVE", {1020, 287, 95, 28});
    Lb10 = makeLabel(this, "Save the current edit to a file.", {672, 290, 280, 20}, LS::Description);
    Btn_Dump = makeButton(this, "DUMP", {1020, 377, 95, 28});
    Lb07 = makeLabel(this, "Dump data to TAVRON II", {672, 337, 280, 20}, LS::Description);
    CB_Area1 = combo::newEditable(this, {625, 380, 110, 22});
    CB_Area2 = combo::newEditable(this, {755, 380, 110, 22});
    CB_Area3 = combo::newEditable(this, {881, 380, 110, 22});
    Lb20 = makeLabel(this, "DUMP AREA", {625, 360, 100, 20}, LS::AreaCaption);
    Lb21 = makeLabel(this, "FROM", {749, 360, 100, 20}, LS::AreaCaption);
    Lb22 = makeLabel(this, "TO", {881, 360, 100, 20}, LS::AreaCaption);
    // Sits between the two range boxes: FROM ends at 755 + 110 = 865 and TO begins at 881.
    Label1 = makeLabel(this, "~", {865, 381, 17, 20}, LS::Tilde);

    // Created stopped: start-up would stop them before their first tick anyway.
    Tmr_Disp.setInterval(2000);
    Tmr_Rx.setInterval(10);
    // The transfer pace is the period itself, at any MIDI speed.
    Tmr_Rx.setTimerType(Qt::PreciseTimer);
    Tmr_Tx.setTimerType(Qt::PreciseTimer);
    Tmr_Tx.setInterval(10);
    Tmr_Err.setInterval(1000);

    Lb01 = makeLabel(this, "MIDI", {30, 0, 68, 20}, LS::BoxCaption);
    Lb11 = makeLabel(this, "DATA IN", {622, 0, 68, 20}, LS::BoxCaption);
    Lb12 = makeLabel(this, "DATA OUT", {622, 230, 188, 20}, LS::BoxCaption);
    RoundRectangle4 = makeBox(this, {0, 255, 558, 180});
    Btn_Show = makeButton(this, "DETAILS", {423, 282, 95, 28});
    Btn_Firmware = makeButton(this, "FIRMWARE", {423, 332, 95, 28});
    Btn_Update = makeButton(this, "UPDATE", {423, 382, 95, 28});
    Lb13 = makeLabel(this, "Show the procedure", {80, 285, 280, 20}, LS::Description);
    Lb14 = makeLabel(this, "Open the new firmware file.", {80, 335, 280, 20}, LS::Description);
    Lb15 = makeLabel(this, "Start updating.", {80, 385, 280, 20}, LS::Description);
    Lb16 = makeLabel(this, "FIRMWARE UPDATE", {30, 230, 188, 20}, LS::BoxCaption);

    // Keyboard focus: MIDI, DATA IN, DATA OUT, FIRMWARE UPDATE.
    QWidget* order[] = {PMenu_MidiIn, PMenu_MidiOut, Btn_Search,   Btn_Connect, Slider1,  Btn_Open,
                        Btn_New,      Btn_Load,      Btn_Save,     Btn_Dump,    CB_Area1, CB_Area2,
                        CB_Area3,     Btn_Show,      Btn_Firmware, Btn_Update};
    // Each call links one neighbour to the next, so the 16 controls need 15 calls, made from front
    // to back. A new control joins the chain by its place in the array.
    for (size_t i = 1; i < std::size(order); ++i)
        QWidget::setTabOrder(order[i - 1], order[i]);
}

// Must run once per page: a second call would connect everything twice and run each handler two
// times per click or tick. The initial slider value is set before this, so it doesn't reach
// Slider1_ValueChanged and MidiSpeed keeps its own starting value.
void Page_Connect::wireHandlers()
{
    combo::onChoice(PMenu_MidiIn, [this] { PMenu_MidiIn_Change(); });
    combo::onChoice(PMenu_MidiOut, [this] { PMenu_MidiOut_Change(); });
    connect(Btn_Search, &QPushButton::clicked, this, [this] { Btn_Search_Action(); });
    connect(Btn_Connect, &QPushButton::clicked, this, [this] { Btn_Connect_Action(); });
    connect(Slider1, &QSlider::valueChanged, this, [this](int) { Slider1_ValueChanged(); });
    connect(Btn_Open, &QPushButton::clicked, this, [this] { Btn_Open_Action(); });
    connect(Btn_New, &QPushButton::clicked, this, [this] { Btn_New_Action(); });
    connect(Btn_Load, &QPushButton::clicked, this, [this] { Btn_Load_Action(); });
    connect(Btn_Save, &QPushButton::clicked, this, [this] { Btn_Save_Action(); });
    connect(Btn_Dump, &QPushButton::clicked, this, [this] { Btn_Dump_Action(); });
    // The area boxes accept typed text, so they report on commit, when the text has been snapped
    // to a row; the handlers can then rely on currentIndex rather than on the text.
    combo::onCommit(CB_Area1, [this] { CB_Area1_TextChanged(); });
    combo::onCommit(CB_Area2, [this] { CB_Area2_TextChanged(); });
    combo::onCommit(CB_Area3, [this] { CB_Area3_TextChanged(); });
    connect(&Tmr_Disp, &QTimer::timeout, this, [this] { Tmr_Disp_Action(); });
    connect(&Tmr_Rx, &QTimer::timeout, this, [this] { Tmr_Rx_Action(); });
    connect(&Tmr_Tx, &QTimer::timeout, this, [this] { Tmr_Tx_Action(); });
    connect(&Tmr_Err, &QTimer::timeout, this, [this] { Tmr_Err_Action(); });
    connect(Btn_Show, &QPushButton::clicked, this, [this] { Btn_Show_Action(); });
    connect(Btn_Firmware, &QPushButton::clicked, this, [this] { Btn_Firmware_Action(); });
    connect(Btn_Update, &QPushButton::clicked, this, [this] { Btn_Update_Action(); });
}

// The scale is reversed, as a faster setting means a smaller number: the "Slow" end (0) gives 30,
// position 30 gives 0 and the "Fast" end (100) gives -70.
void Page_Connect::Slider1_ValueChanged() { Module1::MidiSpeed = 30 - Slider1->value(); }

void Page_Connect::BeginActivity(const QString& activity) { status::begin(activity); }

// A status reset still pending belongs to the previous action, and so does the GLOBAL page's
// copy display: both finish first.
void Page_Connect::EndPendingStatus() { status::endPending(); }

// The status reset, 2 s after an operation ended.
void Page_Connect::Tmr_Disp_Action()
{
    host().setProgress(0, QString());
    // The timer repeats, so it is stopped on its first tick; left running, it would wipe the
    // progress and the counters every 2 s, even during a later transfer.
    setTimerOn(Tmr_Disp, false);
    Module1::SysExCnt0 = 0;
    Module1::SysExCnt1 = 0;
    Module1::SysExCnt2 = 0;
    // Brings back the lasting text in place of the activity's. Btn_Search_Action uses the same
    // call to show a new Connect_Status at once.
    status::restore();
}

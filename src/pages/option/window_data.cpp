#include "pages/option/window_data.h"

#include <QComboBox>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPointer>
#include <QPushButton>
#include <QSettings>
#include <QSignalBlocker>

#include "core/areas.h"
#include "core/host_window.h"
#include "core/module1.h"
#include "widgets/combo_snap.h"
#include "widgets/look.h"
#include "widgets/shapes.h"

namespace {

QPointer<Window_Data> openViewer;

// AREA rows; a row's index is its area type.
const char* const kAreaRows[image::kAreaCount] = {"Preset", "Song", "Set", "Switch", "PageTitle", "Utility"};

const char* const kCodeSetting = "DataAccessCode";
const char* const kFactoryCode = "57394618";

QString threeDigits(int value) { return QStringLiteral("%1").arg(value, 3, 10, QChar('0')); }

void setTextColour(QWidget* widget, QPalette::ColorRole role, QColor colour)
{
    QPalette palette = widget->palette();
    palette.setColor(role, colour);
    widget->setPalette(palette);
}

QLabel* caption(QWidget* parent, const char* text, QRect geometry)
{
    return makeWhiteLabel(parent, QString::fromUtf8(text), geometry, look::system(0, true),
                          Qt::AlignRight | Qt::AlignVCenter);
}

QPushButton* showButton(QWidget* parent, QRect geometry)
{
    auto* button = new QPushButton(QStringLiteral("Show"), parent);
    button->setGeometry(geometry);
    button->setFont(look::system());
    // Only the default button answers Return, never the focused one.
    button->setAutoDefault(false);
    return button;
}

QComboBox* areaBox(QWidget* parent, QRect geometry)
{
    QComboBox* box = combo::newEditable(parent, geometry);
    box->setFont(look::mono(14));
    return box;
}

RoundRect* frame(QWidget* parent, QRect geometry)
{
    return new RoundRect(parent, geometry, look::kWindowAux, Qt::white, 0.5, 16, 16);
}

} // namespace

Window_Data::Window_Data()
    : QDialog(nullptr, Qt::Window | Qt::WindowTitleHint | Qt::WindowSystemMenuHint | Qt::WindowMinimizeButtonHint |
                           Qt::WindowCloseButtonHint)
{
    setAttribute(Qt::WA_DeleteOnClose);
    setWindowTitle(QStringLiteral("Show Data"));
    setMinimumSize(64, 64);
    setMaximumSize(580, 800);
    resize(580, 580);
    setAutoFillBackground(true);
    setTextColour(this, QPalette::Window, look::kWindowAux);
    buildControls();
    Event_Open();
}

// Window coordinates of the controls inside a frame are taken relative to that frame.
void Window_Data::buildControls()
{
    RoundRectangle2 = frame(this, {46, 20, 490, 50});
    Label3 = caption(RoundRectangle2, "PASSWORD", QRect(85, 36, 80, 20).translated(-46, -20));
    TextField1 = new QLineEdit(RoundRectangle2);
    TextField1->setGeometry(QRect(180, 35, 157, 22).translated(-46, -20));
    TextField1->setFont(look::system());
    TextField1->setEchoMode(QLineEdit::Password);
    TextField1->setAlignment(Qt::AlignCenter);
    TextField1->setFrame(true);
    {
        // White only while it takes the code; once disabled it greys like every other disabled control.
        QPalette palette = TextField1->palette();
        for (QPalette::ColorGroup group : {QPalette::Active, QPalette::Inactive}) {
            palette.setColor(group, QPalette::Base, Qt::white);
            palette.setColor(group, QPalette::Text, Qt::black);
        }
        palette.setColor(QPalette::Disabled, QPalette::Base, look::rgb(0x242424));
        palette.setColor(QPalette::Disabled, QPalette::Text, look::rgb(0x6A6A6A));
        TextField1->setPalette(palette);
    }
    Btn_OK = showButton(RoundRectangle2, QRect(400, 32, 80, 27).translated(-46, -20));

    RoundRectangle1 = frame(this, {46, 100, 491, 54});
    Label1 = caption(RoundRectangle1, "AREA", QRect(58, 115, 36, 20).translated(-46, -100));
    CB_Area1 = areaBox(RoundRectangle1, QRect(106, 114, 105, 22).translated(-46, -100));
    Label2 = caption(RoundRectangle1, "ADDRESS", QRect(223, 115, 72, 20).translated(-46, -100));
    CB_Area2 = areaBox(RoundRectangle1, QRect(307, 114, 80, 22).translated(-46, -100));
    Btn_Show = showButton(RoundRectangle1, QRect(435, 112, 80, 27).translated(-46, -100));

    // Sixteen lines of eight entries with a blank line after each must fit the label: 10 px does.
    Lb_Data = makeWhiteLabel(this, QString(), {43, 170, 503, 389}, look::mono(10), Qt::AlignLeft | Qt::AlignTop);
    Lb_Data->setTextFormat(Qt::PlainText);
    Lb_Data->setTextInteractionFlags(Qt::NoTextInteraction);

    connect(Btn_OK, &QPushButton::clicked, this, [this] { Btn_OK_Action(); });
    combo::onCommit(CB_Area1, [this] { CB_Area1_TextChanged(); });
    connect(Btn_Show, &QPushButton::clicked, this, [this] { Btn_Show_Action(); });
}

Window_Data* Window_Data::showWindow()
{
    if (!current())
        openViewer = new Window_Data();
    openViewer->show();
    openViewer->raise();
    openViewer->activateWindow();
    return openViewer;
}

// A closed viewer is hidden until its deletion comes round: it no longer counts as open.
Window_Data* Window_Data::current() { return openViewer && openViewer->isVisible() ? openViewer.data() : nullptr; }

QString Window_Data::accessCode()
{
    const QString stored = QSettings().value(QString::fromUtf8(kCodeSetting)).toString();
    // An empty setting would let an empty field in: it counts as no setting.
    return stored.isEmpty() ? QString::fromUtf8(kFactoryCode) : stored;
}

void Window_Data::Event_Open()
{
    Btn_Show->setEnabled(false);
    CB_Area1->setEnabled(false);
    CB_Area2->setEnabled(false);
    // Return presses the one enabled "Show" button.
    Btn_OK->setDefault(true);
    TextField1->setFocus();
}

void Window_Data::Btn_OK_Action()
{
    combo::setRows(CB_Area2, {}, -1);
    if (TextField1->text() != accessCode()) {
        close();
        return;
    }

    Lb_Data->clear();
    QStringList areaRows;
    for (const char* row : kAreaRows)
        areaRows << QString::fromUtf8(row);
    combo::setRows(CB_Area1, areaRows, 0);
    fillAddress(0);

    CB_Area1->setEnabled(true);
    CB_Area1->setFocus();
    Btn_OK->setEnabled(false);
    TextField1->setEnabled(false);
    Btn_Show->setEnabled(true);
    CB_Area2->setEnabled(true);
    Btn_Show->setDefault(true);

    host().showCounterLabel(QStringLiteral("0000 / 0000"));
    Show_Data();
}

void Window_Data::fillAddress(int area)
{
    QStringList rows;
    for (int r = 1; r <= image::kAreas[area].records; ++r)
        rows << threeDigits(r);
    combo::setRows(CB_Area2, rows, 0);
}

// The listing stays as it is: only Show renews it.
void Window_Data::CB_Area1_TextChanged()
{
    // The snap rule has already put AREA on a row.
    const int area = CB_Area1->currentIndex();
    if (area < 0 || area >= image::kAreaCount)
        return;
    fillAddress(area);
}

void Window_Data::Btn_Show_Action() { Show_Data(); }

void Window_Data::Show_Data()
{
    const int area = CB_Area1->currentIndex();
    if (area < 0 || area >= image::kAreaCount)
        return;
    const image::AreaInfo& info = image::kAreas[area];
    // A text typed into ADDRESS selects no record: nothing to show.
    const int record = CB_Area2->currentIndex();
    if (record < 0 || record >= info.records || CB_Area2->itemText(record) != CB_Area2->currentText())
        return;

    Lb_Data->clear();
    const image::Byte* bytes = Module1::dataAreas()[area].row(record);
    QString text;
    text.reserve(info.recordBytes * 10 + 64);
    for (int j = 0; j < info.recordBytes; ++j) {
        text += threeDigits(j) + QLatin1Char(':') + threeDigits(bytes[j]) + QStringLiteral("   ");
        if (j % 8 == 7)
            text += QStringLiteral("\n\n");
    }
    Lb_Data->setText(text);
}

void Window_Data::keyPressEvent(QKeyEvent* event)
{
    // An ordinary window: Escape does not close it.
    if (event->key() == Qt::Key_Escape && event->modifiers() == Qt::NoModifier) {
        event->accept();
        return;
    }
    QDialog::keyPressEvent(event);
}

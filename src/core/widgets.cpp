/*
 * Paints the filled shapes and the picture canvas, turns mouse presses into signals and holds
 * title fields to twelve characters. FilledShape sets up pen, brush and inset, then leaves the
 * outline itself to drawOutline. Presses are accepted so that they do not travel on to the parent
 * widget. The title validator trims the text in place, so a paste that is too long still puts in
 * what fits.
 */
#include "core/widgets.h"

#include <QLabel>
#include <QLineEdit>
#include <QMouseEvent>
#include <QPainter>
#include <QPixmap>
#include <algorithm>

#include "core/record_values.h"

FilledShape::FilledShape(QWidget* parent, QRect geometry, QColor fill, QColor border, double borderWidth)
    : QWidget(parent), fill_(fill), border_(border), borderWidth_(borderWidth)
{
    setGeometry(geometry);
}

void FilledShape::setFillColor(QColor color)
{
    fill_ = color;
    update();
}

void FilledShape::setBorderColor(QColor color)
{
    border_ = color;
    update();
}

void FilledShape::paintEvent(QPaintEvent*)
{
    QPainter painter(this);
    painter.setRenderHint(QPainter::Antialiasing, true);
    if (borderWidth_ > 0) {
        QPen pen(border_);
        pen.setWidthF(borderWidth_);
        painter.setPen(pen);
    } else {
        // A pen of width 0 would still draw a one-pixel line, so a shape without a border needs no
        // pen at all.
        painter.setPen(Qt::NoPen);
    }
    painter.setBrush(fill_);
    // The pen is centred on the outline, so without the inset half of it would be clipped at the
    // widget's edge. A border of 3 moves each side in by 1.5.
    const double half = borderWidth_ / 2.0;
    drawOutline(painter, QRectF(rect()).adjusted(half, half, -half, -half));
}

void FilledShape::mousePressEvent(QMouseEvent* event)
{
    emit mouseDown();
    event->accept();
}

// Callers give the full corner width and height; the painter wants radii, hence the halves.
RoundRect::RoundRect(QWidget* parent, QRect geometry, QColor fill, QColor border, double borderWidth,
                     double cornerWidth, double cornerHeight)
    : FilledShape(parent, geometry, fill, border, borderWidth), radiusX_(cornerWidth / 2.0),
      radiusY_(cornerHeight / 2.0)
{
}

void RoundRect::drawOutline(QPainter& painter, const QRectF& inside) { painter.drawRoundedRect(inside, radiusX_, radiusY_); }

void OvalShape::drawOutline(QPainter& painter, const QRectF& inside) { painter.drawEllipse(inside); }

Canvas::Canvas(QWidget* parent, QRect geometry) : QWidget(parent)
{
    setGeometry(geometry);
    setFocusPolicy(Qt::NoFocus);
}

void Canvas::setBackdrop(const QPixmap* picture)
{
    backdrop_ = picture;
    update();
}

void Canvas::paintEvent(QPaintEvent*)
{
    if (!backdrop_ || backdrop_->isNull())
        return;
    QPainter painter(this);
    painter.drawPixmap(0, 0, *backdrop_);
}

void Canvas::mousePressEvent(QMouseEvent* event)
{
    const QPoint p = event->position().toPoint();
    emit mouseDown(p.x(), p.y());
    event->accept();
}

// Qt sends this in place of the second press, so a double click emits mouseDown once and then
// doubleClick.
void Canvas::mouseDoubleClickEvent(QMouseEvent* event)
{
    const QPoint p = event->position().toPoint();
    emit doubleClick(p.x(), p.y());
    event->accept();
}

// The parent owns the label and deletes it.
QLabel* makeWhiteLabel(QWidget* parent, const QString& text, QRect geometry, const QFont& font, Qt::Alignment align)
{
    auto* label = new QLabel(text, parent);
    label->setGeometry(geometry);
    label->setFont(font);
    label->setAlignment(align);
    QPalette palette = label->palette();
    palette.setColor(QPalette::WindowText, Qt::white);
    label->setPalette(palette);
    return label;
}

namespace {
// UTF-16 units of the character that ends at index end: two for a surrogate pair.
qsizetype unitsBefore(const QString& text, qsizetype end)
{
    // Needs end to be at least 1; at 1 the size test stops the reads before the text's start.
    return end >= 2 && text[end - 1].isLowSurrogate() && text[end - 2].isHighSurrogate() ? 2 : 1;
}
} // namespace

// Starts from the field's present text, so that the first edit that does not fit is recognised as
// leaving it unchanged.
TitleLimit::TitleLimit(QLineEdit* field) : QValidator(field), accepted_(field->text()) {}

QValidator::State TitleLimit::validate(QString& input, int& pos) const
{
    qsizetype excess = values::titleCharacters(input) - values::kTitleBytes;
    if (excess > 0) {
        // The cursor stands after what was just typed or pasted: its end is what does not fit.
        const qsizetype end = std::clamp<qsizetype>(pos, 0, input.size());
        // Typing X after the C of "ABCDEFGHIJKL" gives 13 characters and pos 4: from steps back to
        // 3, X is removed and the cursor returns to 3.
        qsizetype from = end;
        for (; excess > 0 && from > 0; --excess)
            from -= unitsBefore(input, from);
        input.remove(from, end - from);
        pos = static_cast<int>(from);
        // A text set with the cursor near its start: keep its first 12 characters.
        for (; excess > 0; --excess)
            input.chop(unitsBefore(input, input.size()));
        pos = std::min(pos, static_cast<int>(input.size()));
        // Nothing of the edit fitted, so Invalid lets the field take it back; a partly fitting
        // paste differs from accepted_ and goes through trimmed.
        if (input == accepted_)
            return Invalid;
    }
    accepted_ = input;
    return Acceptable;
}

// The field is the validator's parent and deletes it with itself.
void limitTitleField(QLineEdit* field) { field->setValidator(new TitleLimit(field)); }

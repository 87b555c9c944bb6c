/*
 * Paints the custom widgets and turns mouse presses on them into signals.
 * FilledShape::paintEvent() prepares pen, brush and area, then leaves the outline to the
 * subclass's drawOutline(), while Canvas paints a pixmap it does not own. The setters store a
 * value and call update(), so the change appears at the next paint event.
 */
#include "widgets/shapes.h"

#include <QLabel>
#include <QMouseEvent>
#include <QPainter>
#include <QPixmap>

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
    // A pen of width 0 would still draw a one-pixel line in Qt, so no border needs NoPen.
    if (borderWidth_ > 0) {
        QPen pen(border_);
        pen.setWidthF(borderWidth_);
        painter.setPen(pen);
    } else {
        painter.setPen(Qt::NoPen);
    }
    painter.setBrush(fill_);
    // The pen is centred on the outline, so half its width would be cut off at the widget's edge.
    // With a border of 2, a 100 by 40 widget gets an outline of 98 by 38 starting at (1, 1).
    const double half = borderWidth_ / 2.0;
    drawOutline(painter, QRectF(rect()).adjusted(half, half, -half, -half));
}

void FilledShape::mousePressEvent(QMouseEvent* event)
{
    emit mouseDown();
    event->accept();
}

// The corner sizes are full widths and heights, while drawRoundedRect() takes radii: 16 becomes 8.
RoundRect::RoundRect(QWidget* parent, QRect geometry, QColor fill, QColor border, double borderWidth,
                     double cornerWidth, double cornerHeight)
    : FilledShape(parent, geometry, fill, border, borderWidth), radiusX_(cornerWidth / 2.0),
      radiusY_(cornerHeight / 2.0)
{
}

void RoundRect::drawOutline(QPainter& painter, const QRectF& inside)
{
    painter.drawRoundedRect(inside, radiusX_, radiusY_);
}

void OvalShape::drawOutline(QPainter& painter, const QRectF& inside) { painter.drawEllipse(inside); }

Canvas::Canvas(QWidget* parent, QRect geometry) : QWidget(parent)
{
    setGeometry(geometry);
    setFocusPolicy(Qt::NoFocus);
}

void Canvas::setBackdrop(const QPixmap* picture)
{
    // Only the pointer is kept, so the pixmap must outlive its use here.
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
    // Widget coordinates, rounded to whole pixels: (10.6, 4.2) gives (11, 4).
    const QPoint p = event->position().toPoint();
    emit mouseDown(p.x(), p.y());
    event->accept();
}

// QWidget's own handler would call mousePressEvent(); this one does not, so a double click emits
// mouseDown for its first press and doubleClick for its second.
void Canvas::mouseDoubleClickEvent(QMouseEvent* event)
{
    const QPoint p = event->position().toPoint();
    emit doubleClick(p.x(), p.y());
    event->accept();
}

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

#include "core/widgets.h"

#include <QMouseEvent>
#include <QPainter>
#include <QPixmap>

static QRectF inset(const QRect& r, double penWidth)
{
    const double half = penWidth / 2.0;
    return QRectF(r).adjusted(half, half, -half, -half);
}

static void preparePen(QPainter& painter, QColor border, double width)
{
    painter.setRenderHint(QPainter::Antialiasing, true);
    if (width > 0) {
        QPen pen(border);
        pen.setWidthF(width);
        painter.setPen(pen);
    } else {
        painter.setPen(Qt::NoPen);
    }
}

RoundRect::RoundRect(QWidget* parent, QRect geometry, QColor fill, QColor border, double borderWidth,
                     double cornerWidth, double cornerHeight)
    : QWidget(parent), fill_(fill), border_(border), borderWidth_(borderWidth),
      radiusX_(cornerWidth / 2.0), radiusY_(cornerHeight / 2.0)
{
    setGeometry(geometry);
}

void RoundRect::setFillColor(QColor color)
{
    fill_ = color;
    update();
}

void RoundRect::setBorderColor(QColor color)
{
    border_ = color;
    update();
}

void RoundRect::paintEvent(QPaintEvent*)
{
    QPainter painter(this);
    preparePen(painter, border_, borderWidth_);
    painter.setBrush(fill_);
    painter.drawRoundedRect(inset(rect(), borderWidth_), radiusX_, radiusY_);
}

void RoundRect::mousePressEvent(QMouseEvent* event)
{
    emit mouseDown();
    event->accept();
}

OvalShape::OvalShape(QWidget* parent, QRect geometry, QColor fill, QColor border, double borderWidth)
    : QWidget(parent), fill_(fill), border_(border), borderWidth_(borderWidth)
{
    setGeometry(geometry);
}

void OvalShape::setFillColor(QColor color)
{
    fill_ = color;
    update();
}

void OvalShape::setBorderColor(QColor color)
{
    border_ = color;
    update();
}

void OvalShape::paintEvent(QPaintEvent*)
{
    QPainter painter(this);
    preparePen(painter, border_, borderWidth_);
    painter.setBrush(fill_);
    painter.drawEllipse(inset(rect(), borderWidth_));
}

void OvalShape::mousePressEvent(QMouseEvent* event)
{
    emit mouseDown();
    event->accept();
}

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

void Canvas::mouseDoubleClickEvent(QMouseEvent* event)
{
    const QPoint p = event->position().toPoint();
    emit doubleClick(p.x(), p.y());
    event->accept();
}

#pragma once
// The few shapes the pages draw themselves: rounded rectangle, oval and picture canvas; and the
// white labels every page and window places.
#include <QColor>
#include <QWidget>

class QLabel;
class QPainter;
class QPixmap;

// A filled outline with a border; the two kinds differ only in the outline.
class FilledShape : public QWidget {
    Q_OBJECT
public:
    FilledShape(QWidget* parent, QRect geometry, QColor fill, QColor border, double borderWidth);
    void setFillColor(QColor color);
    QColor fillColor() const { return fill_; }
    void setBorderColor(QColor color);
    QColor borderColor() const { return border_; }

signals:
    void mouseDown();

protected:
    virtual void drawOutline(QPainter& painter, const QRectF& inside) = 0;
    void paintEvent(QPaintEvent*) override;
    void mousePressEvent(QMouseEvent* event) override;

private:
    QColor fill_;
    QColor border_;
    double borderWidth_;
};

class RoundRect : public FilledShape {
    Q_OBJECT
public:
    RoundRect(QWidget* parent, QRect geometry, QColor fill, QColor border, double borderWidth, double cornerWidth,
              double cornerHeight);

protected:
    void drawOutline(QPainter& painter, const QRectF& inside) override;

private:
    double radiusX_;
    double radiusY_;
};

class OvalShape : public FilledShape {
    Q_OBJECT
public:
    using FilledShape::FilledShape;

protected:
    void drawOutline(QPainter& painter, const QRectF& inside) override;
};

// Shows one shared picture as its backdrop; an empty backdrop shows nothing.
class Canvas : public QWidget {
    Q_OBJECT
public:
    Canvas(QWidget* parent, QRect geometry);
    void setBackdrop(const QPixmap* picture);
    const QPixmap* backdrop() const { return backdrop_; }

signals:
    void mouseDown(int x, int y);
    void doubleClick(int x, int y);

protected:
    void paintEvent(QPaintEvent*) override;
    void mousePressEvent(QMouseEvent* event) override;
    void mouseDoubleClickEvent(QMouseEvent* event) override;

private:
    const QPixmap* backdrop_ = nullptr;
};

// A label in white at fixed geometry, as every page and window uses them.
QLabel* makeWhiteLabel(QWidget* parent, const QString& text, QRect geometry, const QFont& font, Qt::Alignment align);

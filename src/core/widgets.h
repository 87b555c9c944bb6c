/*
 * Declares small painted widgets that take their place and colours at construction and report
 * mouse presses as signals. The colour setters also schedule a repaint, so a change shows without
 * further calls. Canvas borrows its picture instead of holding colours, and its signals carry the
 * position.
 */
#pragma once
// The few shapes the pages draw themselves: rounded rectangle, oval and picture canvas.
#include <QColor>
#include <QWidget>

class QPixmap;

class RoundRect : public QWidget {
    Q_OBJECT
public:
    RoundRect(QWidget* parent, QRect geometry, QColor fill, QColor border, double borderWidth,
              double cornerWidth, double cornerHeight);
    void setFillColor(QColor color);
    QColor fillColor() const { return fill_; }
    void setBorderColor(QColor color);
    QColor borderColor() const { return border_; }

signals:
    void mouseDown();

protected:
    void paintEvent(QPaintEvent*) override;
    void mousePressEvent(QMouseEvent* event) override;

private:
    QColor fill_;
    QColor border_;
    // At 0 or below no border is drawn; a wider one lies wholly inside the widget's rectangle.
    double borderWidth_;
    // Half the corner width and height given to the constructor.
    double radiusX_;
    double radiusY_;
};

// The ellipse fills the widget's rectangle, but a press in a corner outside it also emits
// mouseDown.
class OvalShape : public QWidget {
    Q_OBJECT
public:
    OvalShape(QWidget* parent, QRect geometry, QColor fill, QColor border, double borderWidth);
    void setFillColor(QColor color);
    QColor fillColor() const { return fill_; }
    void setBorderColor(QColor color);
    QColor borderColor() const { return border_; }

signals:
    void mouseDown();

protected:
    void paintEvent(QPaintEvent*) override;
    void mousePressEvent(QMouseEvent* event) override;

private:
    QColor fill_;
    QColor border_;
    double borderWidth_;
};

// Shows one shared picture as its backdrop; an empty backdrop shows nothing.
class Canvas : public QWidget {
    Q_OBJECT
public:
    Canvas(QWidget* parent, QRect geometry);
    // Keeps the pointer, not a copy: the picture must outlive its use here, and null removes it.
    // Call again after changing the picture's contents, to have it repainted.
    void setBackdrop(const QPixmap* picture);
    const QPixmap* backdrop() const { return backdrop_; }

signals:
    // Pixels from the canvas's top left corner, as for doubleClick.
    void mouseDown(int x, int y);
    void doubleClick(int x, int y);

protected:
    void paintEvent(QPaintEvent*) override;
    void mousePressEvent(QMouseEvent* event) override;
    void mouseDoubleClickEvent(QMouseEvent* event) override;

private:
    const QPixmap* backdrop_ = nullptr;
};

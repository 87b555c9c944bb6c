#include "resources/picture_art.h"

#include <QFontMetricsF>
#include <QPainter>
#include <QPainterPath>
#include <QStringList>
#include <vector>

#include "widgets/look.h"

// Every routing picture carries its signal line through its vertical middle, so neighbouring
// canvases join up: y 25 on a 36 x 50 loop canvas, y 35 on a 24 x 70 signal canvas. Links
// between the two rows run vertically at x 12 of the signal canvases and meet at their shared
// edge. A stereo line is two lines 4 px apart around that middle.

namespace {

constexpr int kLoopW = 36;
constexpr int kLoopH = 50;
constexpr int kSegW = 24;
constexpr int kSegH = 70;

constexpr double kMid = 35.0;  // signal line of a segment
constexpr double kLink = 12.0; // vertical link between the rows
constexpr double kHalf = 2.0;  // half the spacing of a stereo pair
constexpr double kLineWidth = 2.0;
constexpr double kDot = 3.0; // covers both lines of a stereo pair

const QColor kLine = look::rgb(0xC8C8C8);
const QColor kLineSelected = look::rgb(0xFFFFFF);
const QColor kSelectFill = look::rgb(0x0080FF);
const QColor kSelectEdge = look::rgb(0x8CC6FF);
const QColor kCarryMark = look::kOrange;

QPixmap blank(int width, int height)
{
    QPixmap picture(width, height);
    picture.fill(Qt::transparent);
    return picture;
}

void prepare(QPainter& p)
{
    p.setRenderHint(QPainter::Antialiasing, true);
    p.setRenderHint(QPainter::TextAntialiasing, true);
}

QPen linePen(QColor color, double width = kLineWidth)
{
    QPen pen(color);
    pen.setWidthF(width);
    pen.setCapStyle(Qt::FlatCap);
    pen.setJoinStyle(Qt::RoundJoin);
    return pen;
}

// ---- loop blocks ---------------------------------------------------------------------------

struct Tint {
    QColor fill;
    QColor edge;
};

Tint tintOf(const QString& element)
{
    if (element == QLatin1String("BM"))
        return {look::rgb(0x352C45), look::rgb(0xA994D6)};
    if (element.startsWith(QLatin1Char('V')))
        return {look::rgb(0x1E3832), look::rgb(0x62BFA0)};
    if (element.startsWith(QLatin1Char('O')))
        return {look::rgb(0x432A30), look::rgb(0xD98C98)};
    return {look::rgb(0x2A333E), look::rgb(0x93A6BD)};
}

const QRectF kBox(3.5, 10.5, 29.0, 29.0);
constexpr double kBoxRadius = 5.0;

void drawStub(QPainter& p, double fromX, double toX)
{
    p.setPen(linePen(kLine));
    p.drawLine(QPointF(fromX, kLoopH / 2.0), QPointF(toX, kLoopH / 2.0));
}

QPixmap drawBlock(const QString& element, bool selected, bool carry)
{
    QPixmap picture = blank(kLoopW, kLoopH);
    QPainter p(&picture);
    prepare(p);
    const bool output = element.startsWith(QLatin1Char('O'));
    const Tint tint = tintOf(element);

    // An output ends the chain: its right side is an arrow instead of a line leaving it.
    QRectF box = kBox;
    drawStub(p, 0, box.left());
    if (output)
        box.setRight(box.right() - 3);
    else
        drawStub(p, box.right(), kLoopW);

    // The wider selected border sits on whole pixels to stay sharp.
    if (selected)
        box.adjust(0.5, 0.5, -0.5, -0.5);
    QPainterPath shape;
    shape.addRoundedRect(box, kBoxRadius, kBoxRadius);
    p.fillPath(shape, selected ? kSelectFill : tint.fill);

    if (carry) {
        // A folded top right corner in orange, which still shows on the selected fill.
        const double size = 11.0;
        QPainterPath corner;
        corner.moveTo(box.right() - size, box.top());
        corner.lineTo(box.right(), box.top());
        corner.lineTo(box.right(), box.top() + size);
        corner.closeSubpath();
        p.fillPath(corner.intersected(shape), kCarryMark);
    }
    p.strokePath(shape, QPen(selected ? kSelectEdge : tint.edge, selected ? 2.0 : 1.0));

    if (output) {
        const double y = kLoopH / 2.0;
        QPainterPath arrow;
        arrow.moveTo(box.right() + 1.5, y - 5);
        arrow.lineTo(kLoopW - 0.5, y);
        arrow.lineTo(box.right() + 1.5, y + 5);
        arrow.closeSubpath();
        p.setPen(Qt::NoPen);
        p.setBrush(selected ? kSelectEdge : tint.edge);
        p.drawPath(arrow);
    }

    p.setFont(look::arial(13, true));
    p.setPen(look::rgb(0xF4F4F4));
    p.drawText(box.translated(0, 0.5), Qt::AlignCenter, element);
    return picture;
}

QPixmap drawFiller(bool stereo)
{
    QPixmap picture = blank(kLoopW, kLoopH);
    QPainter p(&picture);
    prepare(p);
    p.setPen(linePen(kLine));
    const double y = kLoopH / 2.0;
    if (stereo) {
        p.drawLine(QPointF(0, y - kHalf), QPointF(kLoopW, y - kHalf));
        p.drawLine(QPointF(0, y + kHalf), QPointF(kLoopW, y + kHalf));
    } else {
        p.drawLine(QPointF(0, y), QPointF(kLoopW, y));
    }
    return picture;
}

// An empty cell only hints at its place in the grid.
QPixmap drawEmpty()
{
    QPixmap picture = blank(kLoopW, kLoopH);
    QPainter p(&picture);
    prepare(p);
    QPen pen(look::rgb(0x343434), 1.0);
    pen.setDashPattern({2.0, 3.0});
    p.setPen(pen);
    p.setBrush(Qt::NoBrush);
    p.drawRoundedRect(kBox, kBoxRadius, kBoxRadius);
    return picture;
}

QPixmap drawInput()
{
    QPixmap picture = blank(kLoopW, kLoopH);
    QPainter p(&picture);
    prepare(p);
    const double y = kLoopH / 2.0;
    const QPointF centre(15.5, y);
    const double radius = 11.0;
    p.setPen(linePen(kLine));
    p.drawLine(QPointF(centre.x() + radius, y), QPointF(kLoopW, y));
    p.setPen(QPen(look::rgb(0xE0E0E0), 1.5));
    p.setBrush(look::rgb(0x2E2E2E));
    p.drawEllipse(centre, radius, radius);
    p.setFont(look::arial(10, true));
    p.setPen(look::rgb(0xF4F4F4));
    p.drawText(QRectF(centre.x() - radius, y - radius, 2 * radius, 2 * radius).translated(0, 0.5), Qt::AlignCenter,
               QStringLiteral("IN"));
    return picture;
}

// ---- signal segments -----------------------------------------------------------------------

struct Shape {
    std::vector<QPainterPath> lines;
    std::vector<QPointF> dots; // junctions where a link leaves or joins a line
};

QPainterPath straight(double y)
{
    QPainterPath path;
    path.moveTo(0, y);
    path.lineTo(kSegW, y);
    return path;
}

void addMono(Shape& s) { s.lines.push_back(straight(kMid)); }

void addStereo(Shape& s)
{
    s.lines.push_back(straight(kMid - kHalf));
    s.lines.push_back(straight(kMid + kHalf));
}

// From the bottom edge up at x, turning right at y.
QPainterPath upAndRight(double x, double y, double radius)
{
    QPainterPath path;
    path.moveTo(x, kSegH);
    path.lineTo(x, y + radius);
    path.quadTo(x, y, x + radius, y);
    path.lineTo(kSegW, y);
    return path;
}

// From the left edge at y, turning down at x to the bottom edge.
QPainterPath rightAndDown(double y, double x, double radius)
{
    QPainterPath path;
    path.moveTo(0, y);
    path.lineTo(x - radius, y);
    path.quadTo(x, y, x, y + radius);
    path.lineTo(x, kSegH);
    return path;
}

QPainterPath fromLeft(double y, double toX)
{
    QPainterPath path;
    path.moveTo(0, y);
    path.lineTo(toX, y);
    return path;
}

QPainterPath toRight(double y, double fromX)
{
    QPainterPath path;
    path.moveTo(fromX, y);
    path.lineTo(kSegW, y);
    return path;
}

QPainterPath linkUp(double x, double fromY)
{
    QPainterPath path;
    path.moveTo(x, fromY);
    path.lineTo(x, 0);
    return path;
}

Shape segmentShape(int number)
{
    Shape s;
    switch (number) {
    case 0: // mono line with a link to the upper row: a split, or a join back
        addMono(s);
        s.lines.push_back(linkUp(kLink, kMid));
        s.dots.push_back({kLink, kMid});
        break;
    case 1: // a stereo line parting: one side goes on, the other goes up
        s.lines.push_back(fromLeft(kMid - kHalf, kLink));
        s.lines.push_back(fromLeft(kMid + kHalf, kLink));
        s.lines.push_back(toRight(kMid, kLink));
        s.lines.push_back(linkUp(kLink, kMid));
        s.dots.push_back({kLink, kMid});
        break;
    case 2: // stereo line going on, a mono link up
    case 8: // stereo line going on, a mono link joining from above
        addStereo(s);
        s.lines.push_back(linkUp(kLink, kMid + kHalf));
        s.dots.push_back({kLink, kMid});
        break;
    case 3: // stereo line going on, a stereo link up
        addStereo(s);
        s.lines.push_back(linkUp(kLink - kHalf, kMid - kHalf));
        s.lines.push_back(linkUp(kLink + kHalf, kMid + kHalf));
        break;
    case 4: // upper row: from below, on to the right
        s.lines.push_back(upAndRight(kLink, kMid, 6));
        break;
    case 5: // the same in stereo
        s.lines.push_back(upAndRight(kLink - kHalf, kMid - kHalf, 8));
        s.lines.push_back(upAndRight(kLink + kHalf, kMid + kHalf, 4));
        break;
    case 6: // a mono line and the link from above merge into a stereo line
        s.lines.push_back(fromLeft(kMid, kLink));
        s.lines.push_back(linkUp(kLink, kMid));
        s.lines.push_back(toRight(kMid - kHalf, kLink));
        s.lines.push_back(toRight(kMid + kHalf, kLink));
        s.dots.push_back({kLink, kMid});
        break;
    case 9:  // upper row: from the left, down into the main row
    case 10: // the same, ending a mix block into VS
        s.lines.push_back(rightAndDown(kMid, kLink, 6));
        break;
    case 11: { // a stereo upper line turning down into the mono link of the main row
        s.lines.push_back(fromLeft(kMid - kHalf, kLink));
        s.lines.push_back(fromLeft(kMid + kHalf, kLink));
        QPainterPath down;
        down.moveTo(kLink, kMid);
        down.lineTo(kLink, kSegH);
        s.lines.push_back(down);
        s.dots.push_back({kLink, kMid});
        break;
    }
    case 13:
        addStereo(s);
        break;
    case 7: // never chosen by the display; shown as a plain line
    case 12:
    default:
        addMono(s);
        break;
    }
    return s;
}

QPixmap drawSegment(int number, bool selected)
{
    QPixmap picture = blank(kSegW, kSegH);
    QPainter p(&picture);
    prepare(p);
    if (selected) {
        QColor glow = kSelectFill;
        glow.setAlpha(90);
        p.setPen(QPen(kSelectFill, 1.0));
        p.setBrush(glow);
        p.drawRoundedRect(QRectF(0.5, 0.5, kSegW - 1, kSegH - 1), 4, 4);
    }
    const Shape shape = segmentShape(number);
    const QColor color = selected ? kLineSelected : kLine;
    p.setPen(linePen(color));
    p.setBrush(Qt::NoBrush);
    for (const QPainterPath& path : shape.lines)
        p.drawPath(path);
    p.setPen(Qt::NoPen);
    p.setBrush(color);
    for (const QPointF& dot : shape.dots)
        p.drawEllipse(dot, kDot, kDot);
    return picture;
}

// ---- logo ----------------------------------------------------------------------------------

QPixmap drawLogo()
{
    constexpr int kWidth = 324;
    constexpr int kHeight = 40;
    QPixmap picture = blank(kWidth, kHeight);
    QPainter p(&picture);
    prepare(p);
    QFont font = look::arial(32, true, true);
    font.setLetterSpacing(QFont::AbsoluteSpacing, 2.0);
    const QString word = QStringLiteral("TAVRON");
    const QString mark = QStringLiteral("II");
    const QFontMetricsF metrics(font);
    const double gap = 10;
    const double wordWidth = metrics.horizontalAdvance(word);
    const double width = wordWidth + gap + metrics.horizontalAdvance(mark);
    const double right = kWidth - 6;
    const double x = right - width;
    const double baseline = 30;

    // A thin rule runs in from the left and brightens towards the name.
    QLinearGradient fade(4, 0, x - 6, 0);
    QColor clear = look::kOrange;
    clear.setAlpha(0);
    fade.setColorAt(0, clear);
    fade.setColorAt(1, look::kOrange);
    p.setPen(Qt::NoPen);
    p.setBrush(fade);
    p.drawRect(QRectF(4, baseline - 12, x - 10, 3));

    p.setFont(font);
    p.setPen(look::rgb(0xFFFFFF));
    p.drawText(QPointF(x, baseline), word);
    p.setPen(look::kOrange);
    p.drawText(QPointF(x + wordWidth + gap, baseline), mark);
    return picture;
}

// ---- names ---------------------------------------------------------------------------------

bool isElement(const QString& element)
{
    static const QStringList elements = {
        QStringLiteral("L1"), QStringLiteral("L2"), QStringLiteral("L3"), QStringLiteral("L4"), QStringLiteral("L5"),
        QStringLiteral("L6"), QStringLiteral("L7"), QStringLiteral("VL"), QStringLiteral("OL"), QStringLiteral("OR"),
        QStringLiteral("BM"), QStringLiteral("VA"), QStringLiteral("VB"), QStringLiteral("VS")};
    return elements.contains(element);
}

// The two digits 00-13 after a segment prefix, or -1.
int segmentNumber(const QString& name, int prefixLength)
{
    if (name.size() != prefixLength + 2)
        return -1;
    const QChar tens = name.at(prefixLength);
    const QChar ones = name.at(prefixLength + 1);
    const auto digit = [](QChar c) { return c.unicode() >= '0' && c.unicode() <= '9'; };
    if (!digit(tens) || !digit(ones))
        return -1;
    const int number = (tens.unicode() - '0') * 10 + (ones.unicode() - '0');
    return number <= 13 ? number : -1;
}

} // namespace

QPixmap drawPicture(const QString& name)
{
    if (name == QLatin1String("Logo"))
        return drawLogo();
    if (name == QLatin1String("nMN"))
        return drawFiller(false);
    if (name == QLatin1String("nST"))
        return drawFiller(true);
    if (name == QLatin1String("nEM"))
        return drawEmpty();
    if (name == QLatin1String("nIN"))
        return drawInput();
    if (name == QLatin1String("sg14"))
        return blank(kSegW, kSegH);
    if (name.startsWith(QLatin1String("SgP"))) {
        const int number = segmentNumber(name, 3);
        return number < 0 ? QPixmap() : drawSegment(number, true);
    }
    if (name.startsWith(QLatin1String("Sg"))) {
        const int number = segmentNumber(name, 2);
        return number < 0 ? QPixmap() : drawSegment(number, false);
    }
    if (name.startsWith(QLatin1String("cp")) && isElement(name.mid(2)))
        return drawBlock(name.mid(2), true, true);
    if (name.size() == 3 && isElement(name.mid(1))) {
        switch (name.at(0).unicode()) {
        case 'n':
            return drawBlock(name.mid(1), false, false);
        case 'p':
            return drawBlock(name.mid(1), true, false);
        case 'c':
            return drawBlock(name.mid(1), false, true);
        default:
            break;
        }
    }
    return QPixmap();
}

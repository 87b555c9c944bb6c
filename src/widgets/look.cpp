/*
 * Builds fonts by passing a base font through sized(), which alters and returns its own copy.
 */
#include "widgets/look.h"

#include <QApplication>

namespace look {

static QFont sized(QFont font, int pixels, bool bold, bool italic)
{
    // Zero keeps the base font's size; setPixelSize() accepts only positive values.
    if (pixels > 0)
        font.setPixelSize(pixels);
    font.setBold(bold);
    font.setItalic(italic);
    return font;
}

QFont arial(int pixels, bool bold, bool italic)
{
    return sized(QFont(QStringLiteral("Liberation Sans")), pixels, bold, italic);
}

QFont system(int pixels, bool bold) { return sized(QApplication::font(), pixels, bold, false); }

QFont mono(int pixels)
{
    QFont font(QStringLiteral("DejaVu Sans Mono"));
    // Guides Qt's substitute when the family is not installed.
    font.setStyleHint(QFont::Monospace);
    return sized(font, pixels, false, false);
}

} // namespace look

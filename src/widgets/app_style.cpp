/*
 * Sets the application's names, widget style, default font and palette, all of them
 * application-wide.
 */
#include "widgets/app_style.h"

#include <QApplication>
#include <QFont>
#include <QPalette>
#include <QStyleFactory>

#include "widgets/look.h"

void applyEditorStyle(QApplication& app)
{
    // QSettings objects built without names use these two, so changing either makes such settings
    // look empty.
    QApplication::setOrganizationName(QStringLiteral("ZIVIRIVE"));
    QApplication::setApplicationName(QStringLiteral("ZIVIRIVE Editor"));
    QApplication::setApplicationVersion(QStringLiteral("1.3.0"));

    // create() returns null when the style is not available; the current style then stays.
    // setStyle() takes ownership.
    if (QStyle* fusion = QStyleFactory::create(QStringLiteral("Fusion")))
        QApplication::setStyle(fusion);

    QFont font(QStringLiteral("DejaVu Sans"));
    // look::system() starts from this font, so its default size is these 12 pixels.
    font.setPixelSize(12);
    QApplication::setFont(font);

    QPalette palette;
    const QColor base = look::rgb(0x262626);
    palette.setColor(QPalette::Window, look::kBackground);
    palette.setColor(QPalette::WindowText, Qt::white);
    palette.setColor(QPalette::Base, base);
    palette.setColor(QPalette::AlternateBase, look::rgb(0x202020));
    palette.setColor(QPalette::Text, Qt::white);
    palette.setColor(QPalette::Button, look::rgb(0x333333));
    palette.setColor(QPalette::ButtonText, Qt::white);
    palette.setColor(QPalette::Highlight, look::kSelected);
    palette.setColor(QPalette::HighlightedText, Qt::white);
    palette.setColor(QPalette::ToolTipBase, base);
    palette.setColor(QPalette::ToolTipText, Qt::white);
    // The calls without a group set a colour for all groups, so the disabled colours must come
    // after them or be overwritten.
    palette.setColor(QPalette::Disabled, QPalette::ButtonText, look::rgb(0x6A6A6A));
    palette.setColor(QPalette::Disabled, QPalette::Text, look::rgb(0x6A6A6A));
    palette.setColor(QPalette::Disabled, QPalette::WindowText, look::rgb(0x6A6A6A));
    palette.setColor(QPalette::Disabled, QPalette::Button, look::rgb(0x242424));
    app.setPalette(palette);
}

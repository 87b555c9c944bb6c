#pragma once
#include <QPixmap>
#include <QString>

// Draws the picture of that name; a null pixmap for a name that has none.
QPixmap drawPicture(const QString& name);

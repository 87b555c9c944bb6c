#pragma once
// The window's colours and fonts, so every page uses the same ones.
#include <QColor>
#include <QFont>
#include <QString>

namespace look {

inline QColor rgb(unsigned value) { return QColor((value >> 16) & 0xFF, (value >> 8) & 0xFF, value & 0xFF); }

inline const QColor kBackground = rgb(0x171717);
inline const QColor kWindowAux = rgb(0x1F1F1F);
inline const QColor kOrange = rgb(0xFF8000);
inline const QColor kSelected = rgb(0x0080FF);
inline const QColor kNotApplicable = rgb(0x2F2F2F);

// "Arial" is Liberation Sans, "System" the application font; sizes are pixel sizes.
QFont arial(int pixels, bool bold = false, bool italic = false);
QFont system(int pixels = 0, bool bold = false);
QFont mono(int pixels = 0);

} // namespace look

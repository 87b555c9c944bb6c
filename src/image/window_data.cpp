/*
 * Keeps the single viewer in a QPointer, which turns null when closing deletes the widget, so the
 * next showWindow call builds a new one.
 */
#include "image/window_data.h"

#include <QPointer>

namespace {
QPointer<Window_Data> openViewer;
}

Window_Data::Window_Data() : QWidget(nullptr)
{
    setAttribute(Qt::WA_DeleteOnClose);
    setWindowTitle(QStringLiteral("Show Data"));
    resize(580, 580);
}

Window_Data* Window_Data::showWindow()
{
    if (!openViewer)
        openViewer = new Window_Data();
    openViewer->show();
    openViewer->raise();
    openViewer->activateWindow();
    return openViewer;
}

Window_Data* Window_Data::current() { return openViewer; }

/*
 * Builds a fixed-size window of instruction lines from a table and keeps at most one instance
 * alive. The show call creates the window when the tracking pointer is empty, otherwise reuses it,
 * and in both cases shows and raises it. Closing deletes the window and so empties the pointer,
 * and the next show call builds a fresh one.
 */
#include "pages/option/window_firmware.h"

#include <QLabel>
#include <QPointer>

#include "widgets/look.h"
#include "widgets/shapes.h"

namespace {
// Tracks the window without owning it. QPointer turns null when the object is deleted, so a closed
// window leaves no dangling pointer behind.
QPointer<Window_Firmware> openWindow;

// One line of text. The left edge is 43 for each line, so the table stores just the top and the
// size.
struct Line {
    const char* name;
    int top;
    int width;
    int height;
    const char* text;
};

// The texts are the device maker's wording, kept as they are.
const Line kLines[] = {
    {"Lb13", 33, 735, 20,
     "1. Click the ' SEARCH ' button. Select your MIDI interface name in the ' MIDI IN ' and ' MIDI OUT ' boxes."},
    {"Lb15", 63, 706, 23, "2. Click the ' FIRMWARE ' button to load the new firmware file."},
    {"Lb16", 93, 750, 23, "3. Plug in power while holding the ' PAGE ', ' BANK DOWN ' and ' BANK UP ' switches down."},
    {"Lb17", 123, 750, 23,
     "4. Connect the INPUT and OUTPUT of the MIDI interface to the MIDI OUT and MIDI IN of the TAVRON II."},
    {"Lb18", 153, 750, 23, "5. Click the ' UPDATE ' button to start updating."},
    {"Lb19", 208, 549, 23, "*  Be carefule not to let your PC or MAC go to ' SLEEP '."},
    {"Lb20", 238, 574, 23, "*  MIDI data is sent slowly to avoid errors.  It takes about 5 minutes."},
};
} // namespace

Window_Firmware::Window_Firmware()
    : QWidget(nullptr, Qt::Window | Qt::WindowTitleHint | Qt::WindowSystemMenuHint | Qt::WindowMinimizeButtonHint |
                           Qt::WindowCloseButtonHint)
{
    // The window has no parent to free it, and this deletion is also what resets openWindow.
    setAttribute(Qt::WA_DeleteOnClose);
    setWindowTitle(QStringLiteral("Firmware Update Procedure"));
    setFixedSize(800, 300);
    QPalette palette = this->palette();
    palette.setColor(QPalette::Window, look::kWindowAux);
    setPalette(palette);
    setAutoFillBackground(true);
    for (const Line& line : kLines) {
        QLabel* label = makeWhiteLabel(this, QString::fromUtf8(line.text), {43, line.top, line.width, line.height},
                                       look::arial(14, true), Qt::AlignLeft | Qt::AlignVCenter);
        label->setObjectName(QString::fromUtf8(line.name));
    }
}

Window_Firmware* Window_Firmware::showWindow()
{
    if (!openWindow)
        openWindow = new Window_Firmware();
    openWindow->show();
    openWindow->raise();
    return openWindow;
}

Window_Firmware* Window_Firmware::current() { return openWindow; }

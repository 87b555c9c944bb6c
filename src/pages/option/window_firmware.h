#pragma once
#include <QWidget>

// "Firmware Update Procedure": the steps of an update; at most one exists.
class Window_Firmware : public QWidget {
    Q_OBJECT
public:
    // Creates and shows the window, or shows the open one again.
    static Window_Firmware* showWindow();
    static Window_Firmware* current();

private:
    Window_Firmware();
};

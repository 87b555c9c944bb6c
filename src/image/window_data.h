#pragma once
#include <QWidget>

// The "Show Data" viewer; at most one exists.
class Window_Data : public QWidget {
    Q_OBJECT
public:
    // Creates and opens the viewer, or brings the open one to the front.
    static Window_Data* showWindow();
    // The open viewer, or nullptr.
    static Window_Data* current();

private:
    Window_Data();
};

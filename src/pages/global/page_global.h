#pragma once
#include <QTimer>
#include <QWidget>

// The "GLOBAL" page. Its controls come with the global page; its copy-progress timer exists now
// because start-up switches it off.
class Page_Global : public QWidget {
    Q_OBJECT
public:
    explicit Page_Global(QWidget* parent);

    QTimer Timer1;

    void FillGlobalControls();
    void IniDisplayGlobalCB();
};

#pragma once
#include <QWidget>
#include <cstdint>

// The "SWITCH" page. Its controls come with the switch page.
class Page_Switch : public QWidget {
    Q_OBJECT
public:
    using Integer = std::int64_t;
    explicit Page_Switch(QWidget* parent);

    void IniDisplaySwitch();
    void DisplaySwitchCB(Integer sw);
};

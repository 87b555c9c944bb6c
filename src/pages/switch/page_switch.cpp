#include "pages/switch/page_switch.h"

Page_Switch::Page_Switch(QWidget* parent) : QWidget(parent)
{
    setGeometry(25, 100, 1150, 675);
}

void Page_Switch::IniDisplaySwitch() {}
void Page_Switch::DisplaySwitchCB(Integer) {}

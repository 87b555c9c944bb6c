#include "pages/preset/page_preset.h"

Page_Preset::Page_Preset(QWidget* parent) : QWidget(parent)
{
    setGeometry(25, 100, 1150, 675);
}

void Page_Preset::DisplayMidiPage(Integer) {}
void Page_Preset::DisplaySwitchTitle(Integer) {}
void Page_Preset::DisplayLoopOrder(Integer) {}
void Page_Preset::IniDisplayPreset() {}

#include "pages/global/page_global.h"

Page_Global::Page_Global(QWidget* parent) : QWidget(parent)
{
    setGeometry(25, 100, 1150, 675);
    Timer1.setInterval(100);
}

void Page_Global::FillGlobalControls() {}
void Page_Global::IniDisplayGlobalCB() {}

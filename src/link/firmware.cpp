// The firmware update box.
#include "link/page_connect.h"

void Page_Connect::Btn_Show_Action() {}
void Page_Connect::Btn_Firmware_Action() {}
void Page_Connect::Btn_Update_Action() {}

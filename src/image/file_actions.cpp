// NEW, OPEN and SAVE, and the image methods of the connection page.
#include "core/module1.h"
#include "link/page_connect.h"

void Page_Connect::Btn_Open_Action() {}
void Page_Connect::Btn_New_Action() {}
void Page_Connect::Btn_Save_Action() {}
void Page_Connect::FileSave() {}
void Page_Connect::LoadNewCv() {}
void Page_Connect::FileMake() {}
Page_Connect::Integer Page_Connect::FileCheck() { return 1; }

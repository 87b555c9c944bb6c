// The transfer engine: start, send, receive, time-out and status reset.
#include "core/module1.h"
#include "link/page_connect.h"

void Page_Connect::TmrRun1() {}
void Page_Connect::Tmr_Rx_Action() {}
void Page_Connect::Tmr_Tx_Action() {}
void Page_Connect::Tmr_Err_Action() {}
Page_Connect::Integer Page_Connect::GetMidiCheck() { return 0; }
void Page_Connect::Btn_Load_Action() {}
void Page_Connect::Btn_Dump_Action() {}

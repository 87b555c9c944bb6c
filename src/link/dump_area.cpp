// The dump-area choice and the interface lock.
#include "core/module1.h"
#include "link/page_connect.h"

void Page_Connect::CB_Area1_TextChanged() {}
void Page_Connect::CB_Area2_TextChanged() {}
void Page_Connect::CB_Area3_TextChanged() {}
void Page_Connect::ControlArea(Integer) {}
void Page_Connect::EnabledStore() {}
void Page_Connect::EnabledRecall() {}

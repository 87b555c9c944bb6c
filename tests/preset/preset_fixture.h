#pragma once
// The editor on screen with the preset page one click away.
#include <QListWidget>
#include <QTest>

#include "core/module1.h"
#include "link/page_connect.h"
#include "pages/preset/page_preset.h"
#include "support/app_fixture.h"

class PresetPage : public AppFixture {
protected:
    void SetUp() override
    {
        AppFixture::SetUp();
        window->show();
    }
    Page_Preset& page() { return *window->Page_Preset1; }
    // NEW, then the PRESET tab, as a player would.
    void newAndPreset()
    {
        window->Page_Connect1->Btn_New_Action();
        window->Btn_Preset_Action();
    }
    void pickPreset(int n) { page().LB_PresetList->setCurrentRow(n); }
    static Module1::Byte* record(int n) { return Module1::DataPreset[n]; }
};

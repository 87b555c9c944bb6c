#pragma once
// The editor on screen with the preset page one click away.
#include <QListWidget>
#include <QTest>

#include "core/module1.h"
#include "pages/option/page_connect.h"
#include "pages/preset/page_preset.h"
#include "support/app_fixture.h"

// Preset record n of the data areas.
inline Module1::Byte* record(int n) { return Module1::DataPreset[n]; }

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
    // Picks preset n afresh, also when it is the one shown.
    void reshow(int n)
    {
        pickPreset(n == 0 ? 1 : 0);
        pickPreset(n);
    }
};

#pragma once
// The editor after NEW with the SWITCH tab shown.
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QTest>
#include <cstring>

#include "core/module1.h"
#include "pages/option/page_connect.h"
#include "pages/switch/page_switch.h"
#include "support/app_fixture.h"
#include "support/user_actions.h"
#include "widgets/registries.h"
#include "widgets/shapes.h"

class SwitchPage : public AppFixture {
protected:
    void SetUp() override
    {
        AppFixture::SetUp();
        window->Page_Connect1->Btn_New_Action();
        window->Btn_Switch_Action();
    }

    Page_Switch& page() { return *window->Page_Switch1; }
    static Module1::Byte* record(int n) { return Module1::DataSwitch[n]; }
    static QComboBox* mainBox(int n) { return Module1::SelectSwType_CB[n]; }
    static QLabel* mainCaption(int n) { return Module1::SelectSwType_LL[n]; }

    // Every byte of the two areas the page edits.
    struct Snapshot {
        Module1::Byte switches[61][65];
        Module1::Byte titles[129];
        bool operator==(const Snapshot& o) const
        {
            return std::memcmp(switches, o.switches, sizeof switches) == 0 &&
                   std::memcmp(titles, o.titles, sizeof titles) == 0;
        }
    };
    static Snapshot snapshot()
    {
        Snapshot s;
        std::memcpy(s.switches, Module1::DataSwitch, sizeof s.switches);
        std::memcpy(s.titles, Module1::DataPageTitle, sizeof s.titles);
        return s;
    }
    static bool white(QLabel* label) { return label->palette().color(QPalette::WindowText) == QColor(Qt::white); }
    static bool grey(QLabel* label) { return label->palette().color(QPalette::WindowText) == QColor(0x2F, 0x2F, 0x2F); }
};

// The same, on screen in the active window, so clicks and keys move the focus as for a player.
class ActiveSwitchPage : public SwitchPage {
protected:
    void SetUp() override
    {
        SwitchPage::SetUp();
        window->show();
        window->activateWindow();
        ASSERT_TRUE(QTest::qWaitForWindowActive(window.get()));
    }
};

#pragma once
// A fresh editor per test: state reset, test ports and scripted dialogs installed, then the window.
#include <gtest/gtest.h>

#include <memory>

#include "app/main_window.h"
#include "core/module1.h"
#include "support/dialog_script.h"
#include "support/test_ports.h"
#include "widgets/registries.h"

class AppFixture : public ::testing::Test {
protected:
    void SetUp() override
    {
        Module1::reset();
        ports = &installTestPorts();
        setUpDevices();
        dialogs = std::make_unique<DialogScript>();
        window = std::make_unique<Main>();
    }
    void TearDown() override
    {
        window.reset();
        dialogs.reset();
        Module1::reset();
    }
    // Runs before the window exists: override to give the start-up a device table.
    virtual void setUpDevices() {}

    TestPortLayer* ports = nullptr;
    std::unique_ptr<DialogScript> dialogs;
    std::unique_ptr<Main> window;
};

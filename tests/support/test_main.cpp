// Every test program runs inside one offscreen application with the editor's look.
#include <gtest/gtest.h>

#include <QApplication>
#include <cstdlib>

#include "core/app_style.h"

int main(int argc, char** argv)
{
    if (!std::getenv("QT_QPA_PLATFORM"))
        setenv("QT_QPA_PLATFORM", "offscreen", 1);
    QApplication app(argc, argv);
    applyEditorStyle(app);
    ::testing::InitGoogleTest(&argc, argv);
    return RUN_ALL_TESTS();
}

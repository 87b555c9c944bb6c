// Start-up only: the shared state exists already (static storage); then the application, then the window.
#include <QApplication>
#include <cstdio>
#include <cstdlib>

#include "app/main_window.h"
#include "widgets/app_style.h"

static bool hasDisplay()
{
    auto set = [](const char* name) {
        const char* value = std::getenv(name);
        return value && *value;
    };
    return set("QT_QPA_PLATFORM") || set("DISPLAY") || set("WAYLAND_DISPLAY");
}

int main(int argc, char** argv)
{
    if (!hasDisplay()) {
        std::fprintf(stderr, "No display to open the editor's window on (DISPLAY is not set).\n");
        return 1;
    }
    QApplication app(argc, argv);
    applyEditorStyle(app);
    Main window;
    window.show();
    return app.exec();
}

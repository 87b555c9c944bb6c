// Saves a picture of each of the five pages as a player sees them after NEW, for the README.
// Usage: page_pictures FOLDER (scripts/pictures.sh runs it offscreen into docs/pictures).
#include <QApplication>
#include <QDir>
#include <QElapsedTimer>
#include <QLabel>
#include <QPixmap>
#include <QPushButton>
#include <cstdio>
#include <functional>

#include "app/main_window.h"
#include "widgets/app_style.h"
#include "widgets/dialogs.h"

namespace {

// A box would wait for a click nobody gives: each one is refused and makes the run fail.
class NoDialogs : public Dialogs::Backend {
public:
    int shown = 0;
    void message(const QString& text) override { note(text); }
    bool question(const QString& text) override
    {
        note(text);
        return false;
    }
    QString openFileName(const QString&) override
    {
        note(QStringLiteral("open file dialog"));
        return {};
    }
    QString saveFileName(const QString&) override
    {
        note(QStringLiteral("save file dialog"));
        return {};
    }

private:
    void note(const QString& text)
    {
        ++shown;
        std::fprintf(stderr, "unexpected dialog: %s\n", qPrintable(text));
    }
};

// Runs the event loop until `done` holds or `ms` have passed.
bool waitFor(const std::function<bool()>& done, int ms)
{
    QElapsedTimer clock;
    clock.start();
    while (!done()) {
        if (clock.elapsed() > ms)
            return false;
        QApplication::processEvents(QEventLoop::AllEvents, 20);
    }
    return true;
}

// The window's NEW button, found by its caption so only the window's header is needed.
QPushButton* newButton(Main& window)
{
    QPushButton* found = nullptr;
    for (QPushButton* button : window.findChildren<QPushButton*>()) {
        if (button->text() != QStringLiteral("NEW"))
            continue;
        if (found)
            return nullptr;
        found = button;
    }
    return found;
}

} // namespace

int main(int argc, char** argv)
{
    if (argc != 2) {
        std::fprintf(stderr, "usage: %s FOLDER\n", argv[0]);
        return 2;
    }
    QApplication app(argc, argv);
    applyEditorStyle(app);
    NoDialogs dialogs;
    Dialogs::setBackend(&dialogs);

    const QDir folder(QString::fromLocal8Bit(argv[1]));
    if (!folder.mkpath(QStringLiteral("."))) {
        std::fprintf(stderr, "cannot make %s\n", argv[1]);
        return 1;
    }

    Main window;
    window.show();
    waitFor([] { return false; }, 200);

    QPushButton* newAction = newButton(window);
    if (!newAction) {
        std::fprintf(stderr, "no single NEW button in the window\n");
        return 1;
    }
    newAction->click();
    // NEW's status text and percentage go after 2 s; the pictures show the window once they have.
    const bool settled = waitFor([&] { return window.Label_Percent->text().isEmpty(); }, 5000);
    if (dialogs.shown > 0 || !settled || !window.Btn_Preset->isEnabled()) {
        std::fprintf(stderr, "NEW did not leave the window ready to edit\n");
        return 1;
    }

    struct Shot {
        const char* file;
        void (Main::*show)();
    };
    const Shot shots[] = {{"option.png", &Main::Btn_Option_Action},
                          {"preset.png", &Main::Btn_Preset_Action},
                          {"songset.png", &Main::Btn_SongSet_Action},
                          {"switch.png", &Main::Btn_Switch_Action},
                          {"global.png", &Main::Btn_Global_Action}};
    for (const Shot& shot : shots) {
        (window.*shot.show)();
        waitFor([] { return false; }, 100);
        const QString path = folder.filePath(QString::fromUtf8(shot.file));
        if (!window.grab().save(path, "PNG")) {
            std::fprintf(stderr, "cannot write %s\n", qPrintable(path));
            return 1;
        }
        std::printf("%s\n", qPrintable(path));
    }
    Dialogs::setBackend(nullptr);
    return dialogs.shown > 0 ? 1 : 0;
}

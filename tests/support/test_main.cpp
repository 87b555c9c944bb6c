// Every test program runs inside one offscreen application with the editor's look.
#include <gtest/gtest.h>

#include <QApplication>
#include <cstdio>
#include <cstdlib>

#include "widgets/app_style.h"
#include "widgets/dialogs.h"

namespace {
// No test may wait on a real dialog: one that is not scripted fails the run at once.
class NoDialogs : public Dialogs::Backend {
    [[noreturn]] static void fail(const QString& what)
    {
        std::fprintf(stderr, "unscripted dialog: %s\n", qPrintable(what));
        std::abort();
    }

public:
    void message(const QString& text) override { fail(text); }
    bool question(const QString& text) override { fail(text); }
    QString openFileName(const QString& filter) override { fail(filter); }
    QString saveFileName(const QString& filter) override { fail(filter); }
};
} // namespace

int main(int argc, char** argv)
{
    if (!std::getenv("QT_QPA_PLATFORM"))
        setenv("QT_QPA_PLATFORM", "offscreen", 1);
    QApplication app(argc, argv);
    applyEditorStyle(app);
    NoDialogs noDialogs;
    Dialogs::setBackend(&noDialogs);
    ::testing::InitGoogleTest(&argc, argv);
    return RUN_ALL_TESTS();
}

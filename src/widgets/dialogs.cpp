/*
 * Sends messages, questions and file choices to the backend that current points to, at first the
 * one showing real Qt dialogs. The static methods of Dialogs forward to it, and confirmWhenData()
 * puts a data check in front of question(). The real backend runs its dialogs modally, so a call
 * returns only once the user has answered.
 */
#include "widgets/dialogs.h"

#include <QAbstractButton>
#include <QApplication>
#include <QFileDialog>
#include <QIcon>
#include <QMessageBox>

#include "core/module1.h"

namespace {

// Null when no window of the program is active; the dialog then opens without a parent.
QWidget* dialogParent() { return QApplication::activeWindow(); }

class RealDialogs : public Dialogs::Backend {
public:
    // The temporary unique_ptr lives to the end of the statement, so the box outlasts exec() and
    // is then deleted.
    void message(const QString& text) override { Dialogs::makeBox(text, false)->exec(); }

    bool question(const QString& text) override { return Dialogs::makeBox(text, true)->exec() == QMessageBox::Ok; }

    QString openFileName(const QString& filter) override
    {
        return QFileDialog::getOpenFileName(dialogParent(), QString(), QString(), filter);
    }

    QString saveFileName(const QString& filter) override
    {
        QFileDialog dialog(dialogParent(), QString(), QString(), filter);
        dialog.setAcceptMode(QFileDialog::AcceptSave);
        dialog.setFileMode(QFileDialog::AnyFile);
        // Appended only to a name typed without a suffix: "bank" becomes "bank.syx", while
        // "bank.bin" stays.
        dialog.setDefaultSuffix(QStringLiteral("syx"));
        if (dialog.exec() != QDialog::Accepted || dialog.selectedFiles().isEmpty())
            return {};
        return dialog.selectedFiles().first();
    }
};

RealDialogs realDialogs;
Dialogs::Backend* current = &realDialogs;

} // namespace

std::unique_ptr<QMessageBox> Dialogs::makeBox(const QString& text, bool question)
{
    const QMessageBox::StandardButtons buttons = question ? QMessageBox::Ok | QMessageBox::Cancel : QMessageBox::Ok;
    // An empty title would be replaced by the program's name in the title bar; a blank shows nothing.
    auto box = std::make_unique<QMessageBox>(QMessageBox::NoIcon, QStringLiteral(" "), text, buttons, dialogParent());
    // Stock button icons do not belong to the window's flat style.
    for (QAbstractButton* button : box->buttons())
        button->setIcon(QIcon());
    return box;
}

void Dialogs::message(const QString& text) { current->message(text); }
bool Dialogs::question(const QString& text) { return current->question(text); }
QString Dialogs::openFileName(const QString& filter) { return current->openFileName(filter); }
QString Dialogs::saveFileName(const QString& filter) { return current->saveFileName(filter); }
// Any value other than 1 returns true at once and shows no question.
bool Dialogs::confirmWhenData() { return Module1::ChkBitData != 1 || question(kContinueQuestion); }
// The backend is not owned: it must stay alive until another one, or nullptr, replaces it.
void Dialogs::setBackend(Backend* backend) { current = backend ? backend : &realDialogs; }
Dialogs::Backend* Dialogs::backend() { return current; }

/*
 * Sends dialog requests through one replaceable backend pointer, which starts at the Qt
 * implementation. The static functions forward to it; confirmWhenData first checks Module1's data
 * flag.
 */
#include "core/dialogs.h"

#include <QApplication>
#include <QFileDialog>
#include <QMessageBox>

#include "core/module1.h"

namespace {

// Looked up at each call, so a dialog belongs to the window in use; with no active window it is
// null and the dialog has no parent.
QWidget* dialogParent()
{
    return QApplication::activeWindow();
}

class RealDialogs : public Dialogs::Backend {
public:
    void message(const QString& text) override
    {
        QMessageBox box(QMessageBox::NoIcon, QString(), text, QMessageBox::Ok, dialogParent());
        box.exec();
    }

    bool question(const QString& text) override
    {
        QMessageBox box(QMessageBox::NoIcon, QString(), text, QMessageBox::Ok | QMessageBox::Cancel,
                        dialogParent());
        return box.exec() == QMessageBox::Ok;
    }

    QString openFileName(const QString& filter) override
    {
        return QFileDialog::getOpenFileName(dialogParent(), QString(), QString(), filter);
    }

    QString saveFileName(const QString& filter) override
    {
        QFileDialog dialog(dialogParent(), QString(), QString(), filter);
        dialog.setAcceptMode(QFileDialog::AcceptSave);
        dialog.setFileMode(QFileDialog::AnyFile);
        // A name typed without an extension gets this one: "bank" comes back as "bank.syx".
        dialog.setDefaultSuffix(QStringLiteral("syx"));
        if (dialog.exec() != QDialog::Accepted || dialog.selectedFiles().isEmpty())
            return {};
        return dialog.selectedFiles().first();
    }
};

RealDialogs realDialogs;
Dialogs::Backend* current = &realDialogs;

}  // namespace

void Dialogs::message(const QString& text) { current->message(text); }
bool Dialogs::question(const QString& text) { return current->question(text); }
QString Dialogs::openFileName(const QString& filter) { return current->openFileName(filter); }
QString Dialogs::saveFileName(const QString& filter) { return current->saveFileName(filter); }
// Only a flag of exactly 1 leads to the question; otherwise the answer is true and no box opens.
bool Dialogs::confirmWhenData() { return Module1::ChkBitData != 1 || question(kContinueQuestion); }
// The backend is not owned and must outlive its use. Null selects realDialogs, so current is never
// null and the forwarders need no check.
void Dialogs::setBackend(Backend* backend) { current = backend ? backend : &realDialogs; }
Dialogs::Backend* Dialogs::backend() { return current; }

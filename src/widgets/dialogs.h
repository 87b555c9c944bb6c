#pragma once
// Every message box, OK/Cancel question and file dialog goes through here, so tests can answer them.
#include <QString>
#include <memory>

class QMessageBox;

class Dialogs {
public:
    class Backend {
    public:
        virtual ~Backend() = default;
        virtual void message(const QString& text) = 0;
        // true for OK.
        virtual bool question(const QString& text) = 0;
        // Empty when cancelled.
        virtual QString openFileName(const QString& filter) = 0;
        virtual QString saveFileName(const QString& filter) = 0;
    };

    static void message(const QString& text);
    static bool question(const QString& text);
    static QString openFileName(const QString& filter);
    static QString saveFileName(const QString& filter);

    // " Do you want to continue?" before replacing data, asked only while a data image exists.
    static bool confirmWhenData();

    // The box the real dialogs show for a message (OK) or a question (OK and Cancel), built apart
    // from showing it so its look can be checked.
    static std::unique_ptr<QMessageBox> makeBox(const QString& text, bool question);

    // Tests install a scripted backend; nullptr puts the real dialogs back.
    static void setBackend(Backend* backend);
    static Backend* backend();
};

// The file type of data and firmware files.
inline const QString kSyxFilter = QStringLiteral("Syx File (*.syx)");
inline const QString kContinueQuestion = QStringLiteral(" Do you want to continue?");

#pragma once
// Every message box, OK/Cancel question and file dialog goes through here, so tests can answer them.
#include <QString>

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

    // Tests install a scripted backend; nullptr puts the real dialogs back.
    static void setBackend(Backend* backend);
    static Backend* backend();
};

// The file type of data and firmware files.
inline const QString kSyxFilter = QStringLiteral("Syx File (*.syx)");
inline const QString kContinueQuestion = QStringLiteral(" Do you want to continue?");

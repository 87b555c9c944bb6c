#pragma once
// Answers the editor's dialogs from a script and records every text shown.
#include <QString>
#include <QStringList>
#include <deque>

#include "widgets/dialogs.h"

class DialogScript : public Dialogs::Backend {
public:
    DialogScript() : previous_(Dialogs::backend()) { Dialogs::setBackend(this); }
    ~DialogScript() override
    {
        if (Dialogs::backend() == this)
            Dialogs::setBackend(previous_);
    }

    // Next answers; a question with no scripted answer is answered OK, a file dialog with Cancel.
    std::deque<bool> answers;
    std::deque<QString> openNames;
    std::deque<QString> saveNames;

    QStringList messages;
    QStringList questions;
    QStringList filters;

    void message(const QString& text) override { messages << text; }
    bool question(const QString& text) override
    {
        questions << text;
        if (answers.empty())
            return true;
        const bool ok = answers.front();
        answers.pop_front();
        return ok;
    }
    QString openFileName(const QString& filter) override { return next(openNames, filter); }
    QString saveFileName(const QString& filter) override { return next(saveNames, filter); }

private:
    Dialogs::Backend* previous_;
    QString next(std::deque<QString>& names, const QString& filter)
    {
        filters << filter;
        if (names.empty())
            return {};
        QString name = names.front();
        names.pop_front();
        return name;
    }
};

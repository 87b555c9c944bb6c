#pragma once
// The Tab key's order of a page as Qt keeps it: every control of the page that takes Tab focus.
#include <QComboBox>
#include <QString>
#include <QWidget>
#include <string>
#include <vector>

namespace focus {

// Whether w is part of a combo box inside page (the line edit of an editable box): the box is
// the control, its parts are no stop of their own.
inline bool insideComboBox(const QWidget* w, const QWidget* page)
{
    for (const QWidget* up = w->parentWidget(); up && up != page; up = up->parentWidget()) {
        if (qobject_cast<const QComboBox*>(up))
            return true;
    }
    return false;
}

// Walks the focus chain once round from first and collects, in that order, every widget inside
// page (at any depth: a control on a panel too) that takes Tab focus.
inline std::vector<QWidget*> tabChain(const QWidget* page, QWidget* first)
{
    std::vector<QWidget*> chain;
    QWidget* w = first;
    for (int step = 0; step < 100000; ++step) {
        if (page->isAncestorOf(w) && (w->focusPolicy() & Qt::TabFocus) && !insideComboBox(w, page))
            chain.push_back(w);
        w = w->nextInFocusChain();
        if (w == first)
            break;
    }
    return chain;
}

// Names the widgets for a failure message: the object name, else the class and the place.
inline std::string describe(const std::vector<QWidget*>& widgets)
{
    QString all;
    for (const QWidget* w : widgets) {
        const QRect g = w->geometry();
        all += w->objectName().isEmpty()
                   ? QStringLiteral("%1@%2,%3").arg(w->metaObject()->className()).arg(g.x()).arg(g.y())
                   : w->objectName();
        all += QLatin1Char(' ');
    }
    return all.toStdString();
}

} // namespace focus

#pragma once
// What a user does to a combo box, as the box reports it, and to lists, fields and buttons.
#include <QComboBox>
#include <QLineEdit>
#include <QListWidget>
#include <QMimeData>
#include <QStringList>
#include <QTest>

namespace user {

// Picks a row from the list.
inline void pick(QComboBox* box, int row)
{
    box->setCurrentIndex(row);
    emit box->activated(row);
}

// Types a text into an editable box and leaves it.
inline void type(QComboBox* box, const QString& text)
{
    box->lineEdit()->clear();
    QTest::keyClicks(box->lineEdit(), text);
    emit box->lineEdit()->editingFinished();
}

// Drags a text onto an editable box and drops it there; the box does not take the focus.
inline void drop(QComboBox* box, const QString& text)
{
    QMimeData data;
    data.setText(text);
    const QPoint at(5, 5);
    QDragEnterEvent enter(at, Qt::CopyAction, &data, Qt::LeftButton, Qt::NoModifier);
    QDragMoveEvent move(at, Qt::CopyAction, &data, Qt::LeftButton, Qt::NoModifier);
    QDropEvent dropped(at, Qt::CopyAction, &data, Qt::LeftButton, Qt::NoModifier);
    for (QEvent* event : {static_cast<QEvent*>(&enter), static_cast<QEvent*>(&move), static_cast<QEvent*>(&dropped)})
        QCoreApplication::sendEvent(box->lineEdit(), event);
}

// Clicks a row of a list, scrolled into view first.
inline void clickRow(QListWidget* list, int row, Qt::KeyboardModifiers modifiers = {})
{
    list->scrollToItem(list->item(row));
    QTest::mouseClick(list->viewport(), Qt::LeftButton, modifiers, list->visualItemRect(list->item(row)).center());
}

// Clicks a control (a button, an oval, a tab) in its middle.
inline void click(QWidget* control) { QTest::mouseClick(control, Qt::LeftButton); }

// Selects all of a field's text and types over it, key by key.
inline void retype(QLineEdit* field, const QString& text)
{
    field->setFocus();
    field->selectAll();
    QTest::keyClick(field, Qt::Key_Delete);
    QTest::keyClicks(field, text);
}

inline QStringList rows(QComboBox* box)
{
    QStringList all;
    for (int i = 0; i < box->count(); ++i)
        all << box->itemText(i);
    return all;
}

} // namespace user

#pragma once
// What a user does to a combo box, as the box reports it.
#include <QComboBox>
#include <QLineEdit>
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

inline QStringList rows(QComboBox* box)
{
    QStringList all;
    for (int i = 0; i < box->count(); ++i)
        all << box->itemText(i);
    return all;
}

} // namespace user

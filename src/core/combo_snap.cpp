#include "core/combo_snap.h"

#include <QComboBox>
#include <QLineEdit>

namespace combo {

void makeEditable(QComboBox* box)
{
    box->setEditable(true);
    box->setInsertPolicy(QComboBox::NoInsert);
    box->setCompleter(nullptr);
}

QComboBox* newEditable(QWidget* parent, QRect geometry)
{
    auto* box = new QComboBox(parent);
    makeEditable(box);
    box->setGeometry(geometry);
    return box;
}

int snapToList(QComboBox* box)
{
    if (box->count() == 0)
        return -1;
    const QString text = box->currentText();
    for (int row = 0; row < box->count(); ++row) {
        if (box->itemText(row) == text) {
            box->setCurrentIndex(row);
            return row;
        }
    }
    box->setCurrentIndex(0);
    box->setEditText(box->itemText(0));
    return 0;
}

void onCommit(QComboBox* box, std::function<void()> store)
{
    // Typed since the last commit: only then does leaving the box commit.
    auto typed = std::make_shared<bool>(false);
    auto commit = [box, store, typed] {
        *typed = false;
        snapToList(box);
        store();
    };
    QObject::connect(box, &QComboBox::activated, box, [commit](int) { commit(); });
    if (QLineEdit* edit = box->lineEdit()) {
        QObject::connect(edit, &QLineEdit::textEdited, box, [typed](const QString&) { *typed = true; });
        QObject::connect(edit, &QLineEdit::editingFinished, box, [commit, typed] {
            if (*typed)
                commit();
        });
    }
}

void onChoice(QComboBox* box, std::function<void()> handler)
{
    QObject::connect(box, &QComboBox::activated, box, [handler](int) { handler(); });
}

}  // namespace combo

/*
 * Tells a user's edit of a combo box from a change made by the program. A box gets a child object
 * that records the row and text last shown and whether the user has typed; the commit and choice
 * handlers check that record before they run a callback. show and setRows change the box with its
 * signals blocked and then renew the record. A box must be made editable before onCommit, which
 * connects the typing signals only if a line edit exists.
 */
#include "core/combo_snap.h"

#include <QComboBox>
#include <QEvent>
#include <QLineEdit>
#include <QSignalBlocker>

namespace combo {

namespace {

// What the box showed when the program or the last commit left it, and whether the user has
// typed since. Also keeps the wheel off a box that has no focus.
class SnapState : public QObject {
public:
    explicit SnapState(QComboBox* box) : QObject(box), box_(box)
    {
        box->setFocusPolicy(Qt::StrongFocus);
        box->installEventFilter(this);
        remember();
    }

    void remember()
    {
        shownRow = box_->currentIndex();
        shownText = box_->currentText();
        typed = false;
    }

    // A pick changes something only when the text differs from the one shown (or typing is
    // pending, which the pick replaces).
    bool pickChanges(int row) const
    {
        if (typed)
            return true;
        if (box_->isEditable())
            return box_->itemText(row) != shownText;
        // A plain menu compares rows, so two entries with the same text still count as different
        // choices.
        return row != shownRow;
    }

    int shownRow = -1;
    QString shownText;
    bool typed = false;

protected:
    bool eventFilter(QObject* watched, QEvent* event) override
    {
        if (watched == box_ && event->type() == QEvent::Wheel && !box_->hasFocus()) {
            // Ignoring the event while filtering it out lets Qt offer the wheel to the parent, so
            // a surrounding scroll area can still scroll.
            event->ignore();
            return true;
        }
        return false;
    }

private:
    QComboBox* box_;
};

SnapState* stateOf(QComboBox* box)
{
    for (QObject* child : box->children()) {
        if (auto* state = dynamic_cast<SnapState*>(child))
            return state;
    }
    return new SnapState(box);
}

}  // namespace

void makeEditable(QComboBox* box)
{
    box->setEditable(true);
    box->setInsertPolicy(QComboBox::NoInsert);
    // setEditable brings a completer of its own, so it is removed afterwards; it could otherwise
    // alter the text that snapToList compares exactly.
    box->setCompleter(nullptr);
    stateOf(box);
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

void show(QComboBox* box, int row)
{
    SnapState* state = stateOf(box);
    const QSignalBlocker block(box);
    if (row < 0 || row >= box->count())
        row = -1;
    box->setCurrentIndex(row);
    if (box->isEditable())
        box->setEditText(row >= 0 ? box->itemText(row) : QString());
    state->remember();
}

void setRows(QComboBox* box, const QStringList& rows, int row)
{
    {
        const QSignalBlocker block(box);
        box->clear();
        box->addItems(rows);
    }
    show(box, row);
}

void onCommit(QComboBox* box, std::function<void()> store)
{
    SnapState* state = stateOf(box);
    // The store runs last, so it reads the snapped row. typed is already false by then: once
    // Return has committed "7", leaving the box does not store it again.
    auto commit = [box, store, state] {
        snapToList(box);
        state->remember();
        store();
    };
    QObject::connect(box, &QComboBox::activated, box, [state, commit](int row) {
        if (state->pickChanges(row))
            commit();
    });
    if (QLineEdit* edit = box->lineEdit()) {
        QObject::connect(edit, &QLineEdit::textEdited, box, [state](const QString&) { state->typed = true; });
        QObject::connect(edit, &QLineEdit::editingFinished, box, [state, commit] {
            if (state->typed)
                commit();
        });
    }
}

void onChoice(QComboBox* box, std::function<void()> handler)
{
    SnapState* state = stateOf(box);
    QObject::connect(box, &QComboBox::activated, box, [state, handler](int row) {
        if (!state->pickChanges(row))
            return;
        // Recorded before the handler runs, so a handler that calls show on this box leaves the
        // newer record in place.
        state->remember();
        handler();
    });
}

}  // namespace combo

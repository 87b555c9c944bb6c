#include "widgets/combo_snap.h"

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

    // Forgets uncommitted typing: the box shows again what it showed before it.
    void drop()
    {
        if (!typed)
            return;
        typed = false;
        const QSignalBlocker blockBox(box_);
        box_->setCurrentIndex(shownRow);
        if (QLineEdit* edit = box_->lineEdit()) {
            const QSignalBlocker blockEdit(edit);
            edit->setText(shownText);
        }
    }

    // Typing is committed only from a box the user can still edit. Qt moves the focus out of a
    // box the program disables or hides, and that focus-out would otherwise store the text into
    // whatever record the page shows by then. A hidden box has dropped its typing already (the
    // hide event comes before the focus moves); a disabled one is told by its state.
    bool commitAllowed() const { return box_->isEnabled(); }

    // A pick changes something only when the text differs from the one shown (or typing is
    // pending, which the pick replaces).
    bool pickChanges(int row) const
    {
        if (typed)
            return true;
        if (box_->isEditable())
            return box_->itemText(row) != shownText;
        return row != shownRow;
    }

    int shownRow = -1;
    QString shownText;
    bool typed = false;

protected:
    bool eventFilter(QObject* watched, QEvent* event) override
    {
        if (watched != box_)
            return false;
        if (event->type() == QEvent::Wheel && !box_->hasFocus()) {
            event->ignore();
            return true;
        }
        // The program hiding or disabling the box (a minimised window is not that).
        const bool hidden = event->type() == QEvent::Hide && !event->spontaneous();
        if (hidden || (event->type() == QEvent::EnabledChange && !box_->isEnabled()))
            drop();
        return false;
    }

private:
    QComboBox* box_;
};

SnapState* existingState(const QComboBox* box)
{
    for (QObject* child : box->children()) {
        if (auto* state = dynamic_cast<SnapState*>(child))
            return state;
    }
    return nullptr;
}

SnapState* stateOf(QComboBox* box)
{
    if (SnapState* state = existingState(box))
        return state;
    return new SnapState(box);
}

} // namespace

void makeEditable(QComboBox* box)
{
    box->setEditable(true);
    box->setInsertPolicy(QComboBox::NoInsert);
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
    auto commit = [box, store, state] {
        snapToList(box);
        state->remember();
        store();
    };
    // A focus-out can reach here too: the box reports typing that matches a row as activated.
    QObject::connect(box, &QComboBox::activated, box, [state, commit](int row) {
        if (state->typed && !state->commitAllowed())
            state->drop();
        else if (state->pickChanges(row))
            commit();
    });
    if (QLineEdit* edit = box->lineEdit()) {
        QObject::connect(edit, &QLineEdit::textEdited, box, [state](const QString&) { state->typed = true; });
        QObject::connect(edit, &QLineEdit::editingFinished, box, [state, commit] {
            if (!state->typed)
                return;
            if (state->commitAllowed())
                commit();
            else
                state->drop();
        });
    }
}

void dropTyping(const QWidget* scope)
{
    for (const QComboBox* box : scope->findChildren<QComboBox*>()) {
        if (SnapState* state = existingState(box))
            state->drop();
    }
}

void onChoice(QComboBox* box, std::function<void()> handler)
{
    SnapState* state = stateOf(box);
    QObject::connect(box, &QComboBox::activated, box, [state, handler](int row) {
        if (!state->pickChanges(row))
            return;
        state->remember();
        handler();
    });
}

} // namespace combo

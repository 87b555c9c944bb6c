#pragma once
// The one snap rule of every combo box. A committed text that is no row text puts the box on
// row 0 before its store runs; re-picking the row the box shows runs nothing; the program sets
// boxes only through show() or setRows(), which drop text typed and not committed. Typing is
// committed only from an enabled box the user leaves or confirms: a box the program disables
// or hides drops it, and so does every box of a page whose display calls dropTyping().
#include <functional>

#include <QRect>
#include <QStringList>

class QComboBox;
class QWidget;

namespace combo {

// Editable box without completer that inserts nothing.
void makeEditable(QComboBox* box);
QComboBox* newEditable(QWidget* parent, QRect geometry);

// Selects the first row whose text equals the box's whole text (blanks and case count);
// with none, row 0 and its text. Returns the selected row, -1 when the box has no rows.
int snapToList(QComboBox* box);

// Display side, signals blocked: selects row (outside the list: no row and, when editable, an
// empty text) and forgets any uncommitted typing.
void show(QComboBox* box, int row);
// Replaces the rows and shows row, signals blocked.
void setRows(QComboBox* box, const QStringList& rows, int row);

// Drops the uncommitted typing of every box inside scope. A display that leaves boxes of its
// page as they are calls it before it enables, disables or sets any box, so no typing outlives
// the display; one that sets every box has show() and setRows() for that.
// (A box the program disables or hides drops its own typing: only an editable box commits.)
void dropTyping(const QWidget* scope);

// Runs snap-then-store when the user commits: picks a row whose text differs from the one
// shown, presses Return, or leaves the box after typing. Never at every keystroke, never for a
// row the program selects.
void onCommit(QComboBox* box, std::function<void()> store);

// Pop-up menu: a non-editable box whose handler runs only on the user's choice of another row.
void onChoice(QComboBox* box, std::function<void()> handler);

} // namespace combo

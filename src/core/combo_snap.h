#pragma once
// The one snap rule of every editable combo box: a committed text that is no row
// text puts the box on row 0 before its store runs.
#include <functional>

#include <QRect>

class QComboBox;
class QWidget;

namespace combo {

// Editable box without completer that inserts nothing.
void makeEditable(QComboBox* box);
QComboBox* newEditable(QWidget* parent, QRect geometry);

// Selects the first row whose text equals the box's whole text (blanks and case count);
// with none, row 0 and its text. Returns the selected row, -1 when the box has no rows.
int snapToList(QComboBox* box);

// Runs snap-then-store when the user commits: picks a row, presses Return, or leaves
// the box after typing. Never at every keystroke, never for a row the program selects.
void onCommit(QComboBox* box, std::function<void()> store);

// Pop-up menu: a non-editable box whose handler runs only on the user's choice.
void onChoice(QComboBox* box, std::function<void()> handler);

}  // namespace combo

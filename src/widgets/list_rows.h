#pragma once
// Rewriting one row of a list box, as the display code of every page does it.
class QListWidget;
class QString;

namespace lists {

// Sets the text of row of list with its signals blocked; nothing when the list is absent or
// has no such row.
void setRowText(QListWidget* list, int row, const QString& text);

} // namespace lists

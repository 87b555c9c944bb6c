/*
 * Changes one list row's text while the list's signals are blocked, so itemChanged handlers do not
 * run.
 */
#include "widgets/list_rows.h"

#include <QListWidget>
#include <QSignalBlocker>

namespace lists {

void setRowText(QListWidget* list, int row, const QString& text)
{
    if (!list)
        return;
    if (QListWidgetItem* item = list->item(row)) {
        const QSignalBlocker block(list);
        item->setText(text);
    }
}

} // namespace lists

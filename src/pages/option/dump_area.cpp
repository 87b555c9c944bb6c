// The dump-area choice (DUMP AREA, FROM, TO) and the interface lock during transfers.
#include <QComboBox>
#include <QPushButton>

#include "core/host_window.h"
#include "core/module1.h"
#include "pages/option/page_connect.h"
#include "widgets/combo_snap.h"
#include "widgets/registries.h"

namespace {

// Filling and clearing the boxes never runs their own handlers.
void setRows(QComboBox* box, const QStringList& rows) { combo::setRows(box, rows, rows.isEmpty() ? -1 : 0); }

// The rows with a FROM-TO range; rows 0-4 of DUMP AREA are their area codes.
bool hasRange(int areaRow)
{
    return areaRow >= Page_Connect::kAreaPresets && areaRow <= Page_Connect::kAreaSwitchPages;
}

} // namespace

// `first` counts the leading entries to leave out, so numbering starts at first + 1: songs with
// first = 477 give " SONG 478" to " SONG 480". An area without a range gives an empty list.
QStringList Page_Connect::areaRangeRows(int areaRow, int first)
{
    QStringList rows;
    auto numbered = [&](const char* prefix, int count, int width) {
        for (int n = first + 1; n <= count; ++n)
            rows << QString::fromUtf8(prefix) + QStringLiteral("%1").arg(n, width, 10, QChar('0'));
    };
    switch (areaRow) {
    case kAreaPresets:
        numbered("PRESET ", 640, 3);
        // Added after the loop and so present for any `first`: it is row 640 of the full list, and
        // choosing it in FROM leaves it as the one row in TO.
        rows << QStringLiteral("GLOBAL PST");
        break;
    case kAreaSongs:
        numbered(" SONG ", 480, 3);
        break;
    case kAreaSets:
        numbered("  SET ", 60, 2);
        break;
    case kAreaSwitchPages:
        numbered("  PAGE ", 6, 1);
        break;
    default:
        break;
    }
    return rows;
}

// Both lists are emptied before the range test, so an area without a range leaves FROM and TO
// blank as well as disabled. Otherwise both get the full list and stand on its first row.
void Page_Connect::CB_Area1_TextChanged()
{
    setRows(CB_Area2, {});
    setRows(CB_Area3, {});
    const int row = CB_Area1->currentIndex();
    if (!hasRange(row)) {
        CB_Area2->setEnabled(false);
        CB_Area3->setEnabled(false);
        return;
    }
    const QStringList rows = areaRangeRows(row, 0);
    setRows(CB_Area2, rows);
    setRows(CB_Area3, rows);
    CB_Area2->setEnabled(true);
    CB_Area3->setEnabled(true);
}

// TO is rebuilt to start at the FROM entry, so a range can't run backwards, and its earlier choice
// is lost. Its row then counts from FROM: FROM row 9 (PRESET 010) with TO row 2 means PRESET 012.
void Page_Connect::CB_Area2_TextChanged()
{
    const int from = CB_Area2->currentIndex();
    // Without a selected row, from is -1 and the list would begin at number 0.
    if (!hasRange(CB_Area1->currentIndex()) || from < 0)
        return;
    setRows(CB_Area3, areaRangeRows(CB_Area1->currentIndex(), from));
}

void Page_Connect::CB_Area3_TextChanged()
{
    // The snap rule has run; DUMP reads the selected row.
}

void Page_Connect::ControlArea(Integer flag)
{
    setRows(CB_Area2, {});
    setRows(CB_Area3, {});
    combo::show(CB_Area1, 0);
    CB_Area1->setEnabled(flag != 0);
    CB_Area2->setEnabled(false);
    CB_Area3->setEnabled(false);
}

// Changes only the enabled states and keeps rows and choices, so the range chosen before a
// transfer is still there after the lock is lifted.
void Page_Connect::EnableAreaByRow()
{
    const bool range = hasRange(Module1::SelectArea_CB[0]->currentIndex());
    Module1::SelectArea_CB[0]->setEnabled(true);
    Module1::SelectArea_CB[1]->setEnabled(range);
    Module1::SelectArea_CB[2]->setEnabled(range);
}

namespace {
// The ten action buttons of the lock, in the order of ControlEnabled.
std::array<QPushButton*, 10> lockedButtons(Page_Connect& p)
{
    return {p.Btn_Search, p.Btn_Connect,  p.Btn_New,    p.Btn_Open, p.Btn_Load,
            p.Btn_Show,   p.Btn_Firmware, p.Btn_Update, p.Btn_Save, p.Btn_Dump};
}

} // namespace

// The states are saved before anything is disabled. Each call needs its EnabledRecall before the
// next one: a second store in a row would save ten disabled buttons.
void Page_Connect::EnabledStore()
{
    const auto buttons = lockedButtons(*this);
    for (size_t i = 0; i < buttons.size(); ++i)
        ControlEnabled[i] = buttons[i]->isEnabled();
    for (QPushButton* button : buttons)
        button->setEnabled(false);
    for (QComboBox* box : Module1::SelectArea_CB)
        box->setEnabled(false);
    host().setEditingTabsEnabled(false);
    host().setOptionTabEnabled(false);
}

void Page_Connect::EnabledRecall()
{
    const auto buttons = lockedButtons(*this);
    for (size_t i = 0; i < buttons.size(); ++i)
        buttons[i]->setEnabled(ControlEnabled[i]);
    // Needs the buttons restored first, because the area boxes have no saved state of their own
    // and follow DUMP.
    if (Btn_Dump->isEnabled())
        EnableAreaByRow();
    if (Module1::ChkBitData == 1)
        host().setEditingTabsEnabled(true);
    host().setOptionTabEnabled(true);
}

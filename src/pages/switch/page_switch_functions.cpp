// The switch functions of the SWITCH page: the AUDIO panel's four audio functions and the MIDI
// grid's four messages of the shown switch, their displays and their stores.
#include <QComboBox>
#include <QLabel>
#include <QSignalBlocker>

#include "core/module1.h"
#include "core/record_layout.h"
#include "pages/switch/page_switch.h"
#include "pages/switch/switch_functions.h"
#include "pages/switch/switch_values.h"
#include "widgets/combo_snap.h"
#include "widgets/look.h"
#include "widgets/registries.h"

namespace {

using P = Page_Switch;

} // namespace

void Page_Switch::paintCaption(QLabel* label, bool applies)
{
    const QColor colour = applies ? QColor(Qt::white) : look::kNotApplicable;
    // Most displays leave a caption's colour as it was; a new palette costs more than the test.
    if (label->palette().color(QPalette::WindowText) == colour)
        return;
    QPalette palette = label->palette();
    palette.setColor(QPalette::WindowText, colour);
    label->setPalette(palette);
}

namespace {

Module1::Byte* recordOf(P::Integer sw) { return Page_Switch::SwitchRecord(sw); }

QComboBox* gridBox(int r, int c) { return Module1::SelectSwMidi_CB[swpage::kColumns * r + c]; }
QLabel* gridCaption(int r, int c) { return Module1::SelectSwMidi2_LL[swpage::kColumns * r + c]; }

// Brings message r's three value lists to the numbering its type and PC OFFSET ask for. The TYPE
// store and every display use this one routine; lists that already read right are not touched.
void numberValueLists(const Module1::Byte* record, int r)
{
    QComboBox* lists[3] = {gridBox(r, 2), gridBox(r, 3), gridBox(r, 4)};
    // Only the value lists as FillSwitchCB builds them (or a renumbering left them).
    if (lists[0]->count() != swpage::kValueRows || lists[1]->count() != swpage::kValueRows + 1 ||
        lists[2]->count() != swpage::kValueRows + 1)
        return;
    const bool oneBased = swpage::oneBased(Module1::DataGlobal[layout::kGlobalPcOffsetByte],
                                           record[swpage::messageByte(r) + layout::kMessageType]);
    const std::optional<swpage::RowEdit> edit = swpage::renumberEdit(lists[0]->itemText(0), oneBased);
    if (!edit)
        return;
    // Through setRows like every other list change, so typing left in a box goes with its rows.
    for (QComboBox* box : lists) {
        QStringList rows;
        for (int i = 0; i < box->count(); ++i)
            rows << box->itemText(i);
        swpage::applyEdit(rows, *edit);
        combo::setRows(box, rows, -1);
    }
}

} // namespace

void Page_Switch::wireFunctionHandlers()
{
    QComboBox* loops[] = {ComboBox7, ComboBox8, ComboBox9, ComboBox10};
    QComboBox* polarities[] = {ComboBox11, ComboBox12, ComboBox13, ComboBox14};
    for (int n = 0; n < swpage::kAudioFunctions; ++n) {
        QComboBox* loop = loops[n];
        combo::onCommit(loop, [this, n, loop] {
            // " NULL" is listed but refused: the box goes back to " NONE", and that is stored.
            const int row = loop->currentIndex();
            if (row >= 0 && swpage::refuseNull(row) != row)
                combo::show(loop, swpage::refuseNull(row));
            ChangedAudioCB(n, 0);
        });
        combo::onCommit(polarities[n], [this, n] { ChangedAudioCB(n, 1); });
    }

    // ComboBox(15 + r + 4c) is cell (r, c): the numbers run down the columns.
    const std::pair<QComboBox * P::*, int> grid[] = {
        {&P::ComboBox15, 15}, {&P::ComboBox16, 16}, {&P::ComboBox17, 17}, {&P::ComboBox18, 18}, {&P::ComboBox19, 19},
        {&P::ComboBox20, 20}, {&P::ComboBox21, 21}, {&P::ComboBox22, 22}, {&P::ComboBox23, 23}, {&P::ComboBox24, 24},
        {&P::ComboBox25, 25}, {&P::ComboBox26, 26}, {&P::ComboBox27, 27}, {&P::ComboBox28, 28}, {&P::ComboBox29, 29},
        {&P::ComboBox30, 30}, {&P::ComboBox31, 31}, {&P::ComboBox32, 32}, {&P::ComboBox33, 33}, {&P::ComboBox34, 34}};
    for (auto [member, number] : grid) {
        const int r = (number - 15) % swpage::kMessages;
        const int c = (number - 15) / swpage::kMessages;
        combo::onCommit(this->*member, [this, r, c] { ChangedMidiCB(r, c); });
    }
}

// --- Audio functions -------------------------------------------------------------------------

void Page_Switch::DisplayChangeAudio(Integer sw)
{
    using namespace Module1;
    if (sw < 0 || sw >= swpage::kSwitches)
        return;
    SwitchSelectedSw = sw;
    const Byte* record = recordOf(sw);
    for (int n = 0; n < swpage::kAudioFunctions; ++n) {
        const swpage::AudioRows rows = swpage::audioRows(record[swpage::kAudioByte + n]);
        combo::show(SelectSwAudio2_CB[n], rows.polarity);
        combo::show(SelectSwAudio1_CB[n], rows.loop);
        // The row and LOOP captions and the LOOP box stay as the type configuration set them.
        paintCaption(SelectSwAudio2_LL[n + 4], rows.polarityOn);
        SelectSwAudio2_CB[n]->setEnabled(rows.polarityOn);
    }
}

void Page_Switch::ChangedAudioCB(Integer n, Integer kind)
{
    using namespace Module1;
    if (n < 0 || n >= swpage::kAudioFunctions)
        return;
    const int row = (kind == 0 ? SelectSwAudio1_CB[n] : SelectSwAudio2_CB[n])->currentIndex();
    if (row < 0)
        return;
    swpage::storeAudio(recordOf(SwitchSelectedSw), static_cast<int>(n), kind == 0 ? 0 : 1, row);
    DisplaySwitchCB(SwitchSelectedSw);
}

// --- MIDI messages ---------------------------------------------------------------------------

void Page_Switch::DisplayChangeMidi(Integer sw)
{
    using namespace Module1;
    if (sw < 0 || sw >= swpage::kSwitches)
        return;
    SwitchSelectedSw = sw;
    const Byte* record = recordOf(sw);
    const int type = record[layout::kSwitchTypeByte];

    for (int r = 0; r < swpage::kMessages; ++r)
        numberValueLists(record, r);
    // Every row is selected anew from the bytes, so a renumbered list shows no stale row.
    for (int r = 0; r < swpage::kMessages; ++r) {
        const swpage::MidiRows rows = swpage::midiRows(record, r);
        for (int c = 0; c < swpage::kColumns; ++c)
            combo::show(gridBox(r, c), rows[c]);
    }

    if (swpage::gridOff(type)) {
        for (int r = 0; r < swpage::kMessages; ++r) {
            for (int c = 0; c < swpage::kColumns; ++c) {
                gridBox(r, c)->setEnabled(false);
                paintCaption(gridCaption(r, c), false);
                if (c >= 2)
                    gridCaption(r, c)->setText(QStringLiteral("NULL"));
            }
        }
        return;
    }
    // The TYPE column and the row captions stay as the type configuration set them.
    for (int r = 0; r < swpage::kMessages; ++r) {
        const swpage::GridRowLook look =
            swpage::gridRowLook(type, record[swpage::messageByte(r) + layout::kMessageType]);
        for (int i = 0; i < 4; ++i)
            gridBox(r, i + 1)->setEnabled(look.enabled[i]);
        for (int i = 0; i < 3; ++i)
            gridCaption(r, i + 2)->setText(look.values[i]);
        for (int i = 0; i < 4; ++i)
            paintCaption(gridCaption(r, i + 1), look.enabled[i]);
    }
}

void Page_Switch::ChangedMidiCB(Integer r, Integer c)
{
    using namespace Module1;
    if (r < 0 || r >= swpage::kMessages || c < 0 || c >= swpage::kColumns)
        return;
    Byte* record = recordOf(SwitchSelectedSw);
    const int row = gridBox(static_cast<int>(r), static_cast<int>(c))->currentIndex();
    if (!swpage::storeMidi(record, static_cast<int>(r), static_cast<int>(c), row))
        return;
    if (c == 0)
        numberValueLists(record, static_cast<int>(r));
    DisplaySwitchCB(SwitchSelectedSw);
}

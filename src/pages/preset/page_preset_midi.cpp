// The preset page's MIDI grid: its lists, the message and pedal tabs, and the stores of the
// twenty boxes. The value rules are in preset_midi_values; this file only shows and stores.
#include <QComboBox>
#include <QLabel>
#include <QSignalBlocker>
#include <algorithm>

#include "core/module1.h"
#include "core/record_layout.h"
#include "pages/preset/page_preset.h"
#include "pages/preset/preset_midi_values.h"
#include "pages/preset/preset_values.h"
#include "widgets/combo_snap.h"
#include "widgets/look.h"
#include "widgets/registries.h"

using P = Page_Preset;

namespace {

using Module1::Byte;
constexpr int kBoxes = 20;

bool gridReady()
{
    using namespace Module1;
    return SelectPsMidi_CB.size() == kBoxes && SelectPsMidi2_LL.size() == kBoxes && SelectPsMidi1_LL.size() == 4;
}

Byte* editedRecord() { return Page_Preset::EditedRecord(); }

QComboBox* box(int element) { return Module1::SelectPsMidi_CB[element]; }
QLabel* caption(int element) { return Module1::SelectPsMidi2_LL[element]; }

void setCaption(int element, const char* text)
{
    QLabel* label = caption(element);
    const QSignalBlocker block(label);
    label->setText(QString::fromLatin1(text));
}

// Enables the box and whitens its caption, or disables it and greys the caption.
void setApplies(int element, bool applies)
{
    {
        const QSignalBlocker block(box(element));
        box(element)->setEnabled(applies);
    }
    QLabel* label = caption(element);
    const QSignalBlocker block(label);
    QPalette palette = label->palette();
    palette.setColor(QPalette::WindowText, applies ? Qt::white : look::kNotApplicable);
    label->setPalette(palette);
}

void setShown(int element, bool shown)
{
    QComboBox* b = box(element);
    {
        const QSignalBlocker block(b);
        b->setVisible(shown);
    }
    const QSignalBlocker block(caption(element));
    caption(element)->setVisible(shown);
}

// Brings a number or value list into the shape wanted, reading its present shape back from
// the list; a list in no known shape is left as it is.
void reshape(int element, psmidi::Reshape wanted)
{
    QComboBox* b = box(element);
    if (!wanted || b->count() == 0)
        return;
    const std::optional<psmidi::Shape> shape = psmidi::shapeOf(b->itemText(0), b->count() - 1);
    if (shape && *shape != *wanted)
        combo::setRows(b, psmidi::rowsOf(*wanted), -1);
}

// PsM_CB1 lists the types on a message tab and SELECT's two rows on the pedal tab. A list that
// already reads so is left alone: a redraw after a pick in this box need not empty it.
void setTypeList(const QStringList& rows)
{
    QComboBox* b = box(0);
    bool same = b->count() == rows.size();
    for (int i = 0; same && i < b->count(); ++i)
        same = b->itemText(i) == rows[i];
    if (!same)
        combo::setRows(b, rows, -1);
}

void setRowCaptions(const QString (&texts)[4])
{
    for (int r = 0; r < 4; ++r) {
        QLabel* label = Module1::SelectPsMidi1_LL[r];
        const QSignalBlocker block(label);
        label->setText(texts[r]);
    }
}

void showMessageTab(int tab, const Byte* record)
{
    const QString rowCaptions[4] = {
        QStringLiteral("MIDI.%1").arg(4 * tab + 1, 2, 10, QChar('0')),
        QStringLiteral("MIDI.%1").arg(4 * tab + 2, 2, 10, QChar('0')),
        QStringLiteral("MIDI.%1").arg(4 * tab + 3, 2, 10, QChar('0')),
        QStringLiteral("MIDI.%1").arg(4 * tab + 4, 2, 10, QChar('0')),
    };
    setRowCaptions(rowCaptions);
    for (int r = 0; r < 4; ++r) {
        const char* const texts[5] = {"TYPE", "CH", "NULL", "NULL", "NULL"};
        for (int c = 0; c < 5; ++c)
            setCaption(5 * r + c, texts[c]);
    }
    for (int i = 5; i < kBoxes; ++i)
        setShown(i, true);
    setTypeList(psmidi::typeRows());

    // Every list change before the first row selection.
    psmidi::MessageView views[4];
    const int pcOffset = Module1::DataGlobal[layout::kGlobalPcOffsetByte];
    for (int r = 0; r < 4; ++r) {
        const int k = 5 * r;
        const psmidi::MessageView& v = views[r] = psmidi::messageView(record + psmidi::messageByte(tab, r), pcOffset);
        reshape(k + 2, v.numberList);
        for (int c = 1; c <= 4; ++c)
            setApplies(k + c, v.applies[c - 1]);
        for (int c = 2; c <= 4; ++c)
            setCaption(k + c, v.captions[c - 2]);
        reshape(k + 3, v.value1List);
        reshape(k + 4, v.value2List);
    }
    for (int r = 0; r < 4; ++r) {
        const int k = 5 * r;
        combo::show(box(k), views[r].typeRow);
        combo::show(box(k + 2), views[r].numberRow);
        combo::show(box(k + 3), views[r].value1Row);
        combo::show(box(k + 4), views[r].value2Row);
        combo::show(box(k + 1), views[r].channelRow);
    }
}

void showPedalTab(const Byte* record)
{
    setRowCaptions({QStringLiteral("XPDL"), QString(), QString(), QString()});
    const char* const texts[5] = {"SELECT", "CH", "CC#", "BEG VALUE", "MAX VALUE"};
    for (int c = 0; c < 5; ++c)
        setCaption(c, texts[c]);
    for (int i = 5; i < 9; ++i)
        setShown(i, false);
    setCaption(9, "MIN VALUE");
    for (int i = 10; i < kBoxes; ++i)
        setShown(i, false);
    setTypeList(psmidi::selectRows());

    const psmidi::PedalView v = psmidi::pedalView(record + psmidi::kFirstByte);
    for (int element : {1, 2, 3, 4, 9})
        setApplies(element, v.applies);
    reshape(2, psmidi::kPedalCcList);
    reshape(3, psmidi::kPedalBeginList);
    reshape(4, psmidi::kPedalMaxList);
    reshape(9, psmidi::kPedalMinList);

    combo::show(box(0), v.selectRow);
    combo::show(box(4), v.maxRow);
    combo::show(box(9), v.minRow);
    combo::show(box(2), v.ccRow);
    combo::show(box(3), v.beginRow);
    combo::show(box(1), v.channelRow);
}

using Handler = void (P::*)();
const std::array<Handler, kBoxes> kHandlers = {
    &P::PsM_CB1_TextChanged,  &P::PsM_CB2_TextChanged,  &P::PsM_CB3_TextChanged,  &P::PsM_CB4_TextChanged,
    &P::PsM_CB5_TextChanged,  &P::PsM_CB6_TextChanged,  &P::PsM_CB7_TextChanged,  &P::PsM_CB8_TextChanged,
    &P::PsM_CB9_TextChanged,  &P::PsM_CB10_TextChanged, &P::PsM_CB11_TextChanged, &P::PsM_CB12_TextChanged,
    &P::PsM_CB13_TextChanged, &P::PsM_CB14_TextChanged, &P::PsM_CB15_TextChanged, &P::PsM_CB16_TextChanged,
    &P::PsM_CB17_TextChanged, &P::PsM_CB18_TextChanged, &P::PsM_CB19_TextChanged, &P::PsM_CB20_TextChanged,
};

} // namespace

// Steps 1-5 of FillCB: types, channels, numbers, and the value lists with their "OFF" rows.
void Page_Preset::FillMidiGridCB()
{
    if (Module1::SelectPsMidi_CB.size() != kBoxes)
        return;
    for (int k = 0; k < 20; k += 5) {
        combo::setRows(box(k), psmidi::typeRows(), -1);
        combo::setRows(box(k + 1), psmidi::channelRows(), -1);
        combo::setRows(box(k + 2), psmidi::rowsOf(psmidi::Shape::Zero), -1);
        combo::setRows(box(k + 3), psmidi::rowsOf(psmidi::Shape::ZeroOff), -1);
        combo::setRows(box(k + 4), psmidi::rowsOf(psmidi::Shape::ZeroOff), -1);
    }
}

// Tabs 0-2 show four messages each, any tab above them the pedal block.
void Page_Preset::DisplayMidiTab(Integer tab)
{
    const Byte* record = editedRecord();
    if (!record || tab < 0 || !gridReady())
        return;
    combo::dropTyping(this); // BPM and the volumes are not set below
    if (tab < psmidi::kPedalTab)
        showMessageTab(static_cast<int>(tab), record);
    else
        showPedalTab(record);
}

// Stores the pick of the box in grid row `row`, column `column` into the edited preset, keeps
// the row's lists in step with a new type, and draws the tab again from the record.
void Page_Preset::ChangedPsMidiCB(Integer row, Integer column)
{
    using namespace Module1;
    Byte* record = editedRecord();
    if (record && gridReady() && row >= 0 && row < 4 && column >= 0 && column < 5) {
        const bool pedal = PresetMidiPage >= psmidi::kPedalTab;
        // On the pedal tab a field is told by its column; MIN VALUE stands in row 1.
        const int element =
            pedal ? (column == 4 && row > 0 ? 9 : static_cast<int>(column)) : static_cast<int>(5 * row + column);
        psmidi::Part part;
        std::copy_n(record + psmidi::kFirstByte, psmidi::kBytes, part.begin());
        const psmidi::Store s =
            psmidi::storePick(part, static_cast<int>(PresetMidiPage), static_cast<int>(row), static_cast<int>(column),
                              box(element)->currentIndex(), DataGlobal[layout::kGlobalPcOffsetByte]);
        std::copy(s.bytes.begin(), s.bytes.end(), record + psmidi::kFirstByte);
        if (s.typeStored) {
            const int k = static_cast<int>(5 * row);
            reshape(k + 2, s.numberList);
            reshape(k + 3, s.value1List);
            reshape(k + 4, s.value2List);
        }
    }
    DisplayMidiPage(PresetMidiPage);
}

void Page_Preset::PsM_CB1_TextChanged() { ChangedPsMidiCB(0, 0); }
void Page_Preset::PsM_CB2_TextChanged() { ChangedPsMidiCB(0, 1); }
void Page_Preset::PsM_CB3_TextChanged() { ChangedPsMidiCB(0, 2); }
void Page_Preset::PsM_CB4_TextChanged() { ChangedPsMidiCB(0, 3); }
void Page_Preset::PsM_CB5_TextChanged() { ChangedPsMidiCB(0, 4); }
void Page_Preset::PsM_CB6_TextChanged() { ChangedPsMidiCB(1, 0); }
void Page_Preset::PsM_CB7_TextChanged() { ChangedPsMidiCB(1, 1); }
void Page_Preset::PsM_CB8_TextChanged() { ChangedPsMidiCB(1, 2); }
void Page_Preset::PsM_CB9_TextChanged() { ChangedPsMidiCB(1, 3); }
void Page_Preset::PsM_CB10_TextChanged() { ChangedPsMidiCB(1, 4); }
void Page_Preset::PsM_CB11_TextChanged() { ChangedPsMidiCB(2, 0); }
void Page_Preset::PsM_CB12_TextChanged() { ChangedPsMidiCB(2, 1); }
void Page_Preset::PsM_CB13_TextChanged() { ChangedPsMidiCB(2, 2); }
void Page_Preset::PsM_CB14_TextChanged() { ChangedPsMidiCB(2, 3); }
void Page_Preset::PsM_CB15_TextChanged() { ChangedPsMidiCB(2, 4); }
void Page_Preset::PsM_CB16_TextChanged() { ChangedPsMidiCB(3, 0); }
void Page_Preset::PsM_CB17_TextChanged() { ChangedPsMidiCB(3, 1); }
void Page_Preset::PsM_CB18_TextChanged() { ChangedPsMidiCB(3, 2); }
void Page_Preset::PsM_CB19_TextChanged() { ChangedPsMidiCB(3, 3); }
void Page_Preset::PsM_CB20_TextChanged() { ChangedPsMidiCB(3, 4); }

// Snap, then store: only a commit by the player reaches a handler.
void Page_Preset::wireMidiGrid()
{
    for (int i = 0; i < kBoxes; ++i)
        combo::onCommit(this->*kMidiCombos[i], [this, i] { (this->*kHandlers[i])(); });
}

/*
 * Builds the page that edits songs and set lists, and keeps its controls in step with the records
 * in Module1. The constructor creates and connects the controls; IniDisplaySongSet then fills the
 * lists and shows song 0 and set 0. A new selection then travels from song or set to slot rows and
 * on to the available row, while edits and double-clicks write into the selected record and
 * rewrite the rows quoting it. Display helpers block signals, so showing data starts no handler.
 * Until the registries hold the controls, display methods and handlers do nothing.
 */
#include "pages/songset/page_songset.h"

#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QSignalBlocker>
#include <optional>
#include <variant>

#include "core/module1.h"
#include "core/record_values.h"
#include "pages/preset/preset_values.h"
#include "pages/songset/songset_values.h"
#include "widgets/combo_snap.h"
#include "widgets/list_rows.h"
#include "widgets/look.h"
#include "widgets/registries.h"
#include "widgets/shapes.h"
#include "widgets/title_field.h"

namespace {

using songset::Byte;

// One row of the control table: the member it fills (its type gives the kind), its place and,
// for captions, text and pixel size. Lists, the combo box and the title fields share one look.
struct ControlEntry {
    // makeControl visits this variant, so a further kind of control needs both an alternative here
    // and a matching overload in Maker; without the overload the visit does not compile.
    std::variant<RoundRect * Page_SongSet::*, QListWidget * Page_SongSet::*, QComboBox * Page_SongSet::*,
                 QLineEdit * Page_SongSet::*, QLabel * Page_SongSet::*>
        member;
    const char* name;
    QRect geometry;
    // Read for labels alone; the other kinds leave it null, and their overloads in Maker do not
    // look at it.
    const char* text = nullptr;
    int size = 0;
};

// Creation order is stacking order.
const ControlEntry kControls[] = {
    {&Page_SongSet::RoundRectangle1, "RoundRectangle1", {0, 20, 1150, 300}},
    {&Page_SongSet::LB_Songlist, "LB_Songlist", {30, 60, 330, 241}},
    {&Page_SongSet::LB_PresetInSong, "LB_PresetInSong", {410, 60, 330, 88}},
    {&Page_SongSet::CB_BpmSong, "CB_BpmSong", {620, 233, 120, 22}},
    {&Page_SongSet::TF_SongTitle, "TF_SongTitle", {595, 278, 145, 22}},
    {&Page_SongSet::Lb3, "Lb3", {60, 38, 100, 20}, "SONG LISTS", 14},
    {&Page_SongSet::Lb4, "Lb4", {440, 38, 150, 20}, "PRESETS IN SONG", 14},
    {&Page_SongSet::Lb5, "Lb5", {820, 38, 272, 19}, "AVAILABLE  PRESETS (Double-Click)", 14},
    {&Page_SongSet::LB_AvPreset, "LB_AvPreset", {790, 60, 330, 241}},
    {&Page_SongSet::Lb9, "Lb9", {428, 237, 182, 20}, "PRESET BPM IN SONG", 14},
    {&Page_SongSet::Lb10, "Lb10", {478, 280, 100, 20}, "SONG TITLE", 14},
    {&Page_SongSet::RoundRectangle2, "RoundRectangle2", {0, 375, 1150, 300}},
    {&Page_SongSet::LB_Setlist, "LB_Setlist", {30, 415, 330, 241}},
    {&Page_SongSet::LB_SongInSet, "LB_SongInSet", {410, 415, 330, 189}},
    {&Page_SongSet::LB_AvSong, "LB_AvSong", {790, 415, 330, 241}},
    {&Page_SongSet::TF_SetTitle, "TF_SetTitle", {595, 634, 145, 22}},
    {&Page_SongSet::Lb6, "Lb6", {60, 393, 100, 20}, "SETLISTS", 14},
    {&Page_SongSet::Lb7, "Lb7", {440, 393, 150, 20}, "SONGS IN SETLIST", 14},
    {&Page_SongSet::Lb8, "Lb8", {820, 393, 272, 19}, "AVAILABLE  SONGS (Double-Click)", 14},
    {&Page_SongSet::Lb11, "Lb11", {490, 637, 88, 20}, "SET TITLE", 14},
    {&Page_SongSet::Lb1, "Lb1", {30, 0, 100, 20}, "SONGS", 18},
    {&Page_SongSet::Lb2, "Lb2", {30, 350, 100, 20}, "SETS", 18},
};

// Unselected rows white on the panel colour, the selected row in the panel colour on the highlight.
QListWidget* makeList(QWidget* page, QRect geometry)
{
    // The page is the parent and so owns the list; the pointer kept in the page's member is not
    // for deleting.
    auto* list = new QListWidget(page);
    list->setGeometry(geometry);
    list->setFont(look::mono(14));
    // With at most one row selected, selectedRow may take the first selected item as the answer.
    list->setSelectionMode(QAbstractItemView::SingleSelection);
    list->setDragDropMode(QAbstractItemView::NoDragDrop);
    list->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    list->setVerticalScrollBarPolicy(Qt::ScrollBarAsNeeded);
    // Rows share one font and one line, so the view can measure a single item instead of hundreds.
    list->setUniformItemSizes(true);
    QPalette palette = list->palette();
    palette.setColor(QPalette::Base, look::kBackground);
    palette.setColor(QPalette::Text, Qt::white);
    palette.setColor(QPalette::HighlightedText, look::kBackground);
    list->setPalette(palette);
    return list;
}

QLineEdit* makeTitleField(QWidget* page, QRect geometry)
{
    // Colours are set without naming a colour group, which covers active, inactive and disabled
    // alike, so the field stays black on white whatever palette it inherits.
    auto* field = new QLineEdit(page);
    field->setGeometry(geometry);
    field->setFont(look::mono(14));
    limitTitleField(field);
    field->setAlignment(Qt::AlignCenter);
    QPalette palette = field->palette();
    palette.setColor(QPalette::Base, Qt::white);
    palette.setColor(QPalette::Text, Qt::black);
    field->setPalette(palette);
    return field;
}

// Creates the control for one table entry and stores it in the page member the entry names. The
// pointer type held by the variant selects the overload, so the table needs no separate kind
// column.
QWidget* makeControl(Page_SongSet& page, const ControlEntry& entry)
{
    struct Maker {
        Page_SongSet& page;
        const ControlEntry& entry;
        // The overloads return QWidget* because std::visit needs one common result type; the
        // assignment inside each return still stores the exact type in the member.
        QWidget* operator()(RoundRect* Page_SongSet::*m) const
        {
            return page.*m = new RoundRect(&page, entry.geometry, look::kBackground, Qt::white, 0.5, 16, 16);
        }
        QWidget* operator()(QListWidget* Page_SongSet::*m) const { return page.*m = makeList(&page, entry.geometry); }
        QWidget* operator()(QComboBox* Page_SongSet::*m) const
        {
            QComboBox* box = combo::newEditable(&page, entry.geometry);
            box->setFont(look::mono(14));
            return page.*m = box;
        }
        QWidget* operator()(QLineEdit* Page_SongSet::*m) const
        {
            return page.*m = makeTitleField(&page, entry.geometry);
        }
        QWidget* operator()(QLabel* Page_SongSet::*m) const
        {
            return page.*m = makeWhiteLabel(&page, QString::fromUtf8(entry.text), entry.geometry,
                                            look::arial(entry.size, true), Qt::AlignLeft | Qt::AlignVCenter);
        }
    };
    QWidget* widget = std::visit(Maker{page, entry}, entry.member);
    // The object name comes from the table's string, which has to be kept equal to the member's
    // name by hand.
    widget->setObjectName(QString::fromUtf8(entry.name));
    return widget;
}

// The page's controls as the registries give them; nothing when they are not filled.
struct Controls {
    // Plain pointers to widgets the page owns; a Controls value is fetched afresh in each call and
    // not kept.
    QListWidget* songs;
    QListWidget* presetSlots;
    QListWidget* avPresets;
    QListWidget* sets;
    QListWidget* songSlots;
    QListWidget* avSongs;
    QLineEdit* songTitle;
    QLineEdit* setTitle;
    QComboBox* bpm;
};

std::optional<Controls> registered()
{
    using namespace Module1;
    // The sizes are one above the highest index read below: list 6, title 2 and tempo box 1. Entry
    // 0 of these registries is not used here.
    if (SelectPssList_LB.size() < 7 || SelectPssTitle_TF.size() < 3 || SelectBpm_CB.size() < 2)
        return std::nullopt;
    // Filled by position, so the order must match the members of Controls. Six neighbours have the
    // same type, and swapping two of them would still compile.
    Controls c{SelectPssList_LB[1],  SelectPssList_LB[2],  SelectPssList_LB[3],
               SelectPssList_LB[4],  SelectPssList_LB[5],  SelectPssList_LB[6],
               SelectPssTitle_TF[1], SelectPssTitle_TF[2], SelectBpm_CB[1]};
    // One missing pointer rejects the whole set, which lets callers use the members without
    // testing them.
    for (QWidget* w : std::initializer_list<QWidget*>{c.songs, c.presetSlots, c.avPresets, c.sets, c.songSlots,
                                                      c.avSongs, c.songTitle, c.setTitle, c.bpm})
        if (!w)
            return std::nullopt;
    return c;
}

// The list's selected row, -1 with none.
int selectedRow(const QListWidget* list)
{
    // Asks for the selection and not the current row, because a list can keep a current row after
    // its selection was cleared.
    const QList<QListWidgetItem*> items = list->selectedItems();
    return items.isEmpty() ? -1 : list->row(items.first());
}

// The upper bound is exclusive: with a count of 480, row 479 passes while 480 and -1 fail.
bool within(int value, int count) { return value >= 0 && value < count; }

// Selects row (outside the list: no row), signals blocked, and brings it into view.
void showRow(QListWidget* list, int row)
{
    // Holds back the list's own signals, such as itemSelectionChanged, until the function returns.
    // The model and selection model are separate objects, so the view still repaints.
    const QSignalBlocker block(list);
    if (!within(row, list->count())) {
        // Clearing the selection leaves the current item in place, so that is reset as well.
        list->clearSelection();
        list->setCurrentItem(nullptr);
        return;
    }
    QListWidgetItem* item = list->item(row);
    list->setCurrentItem(item);
    item->setSelected(true);
    list->scrollToItem(item);
}

// A list that already has the rows keeps its items and takes the new texts: the same rows, no
// duplicates, at a fraction of removing and adding them again.
void fillRows(QListWidget* list, const QStringList& rows)
{
    const QSignalBlocker block(list);
    // Different counts mean a rebuild, which also drops the selection; with equal counts the
    // items, and with them the selection and scroll position, survive.
    if (list->count() != rows.size()) {
        list->clear();
        list->addItems(rows);
        return;
    }
    for (int i = 0; i < rows.size(); ++i) {
        QListWidgetItem* item = list->item(i);
        if (item->text() != rows[i])
            item->setText(rows[i]);
    }
}

// Exactly count rows, whatever their texts.
void keepRows(QListWidget* list, int count)
{
    // Rows added here are empty placeholders that showSongSlots or showSetSlots fills in. A list
    // that already has the right count is left untouched, texts included.
    if (list->count() != count)
        fillRows(list, QStringList(count, QString()));
}

void showTitle(QLineEdit* field, const Byte* titleBytes)
{
    // The title handlers listen to textEdited, which setText does not emit; the blocker also
    // silences textChanged.
    const QSignalBlocker block(field);
    field->setText(values::titleText(titleBytes));
}

// The record a preset slot names (the global preset included), null past it.
const Byte* presetRecord(int preset)
{
    // A slot can hold a number beyond the last record, so it is checked before it is used as an
    // index.
    return within(preset, preset::kRecords) ? Module1::DataPreset[preset] : nullptr;
}
const Byte* songRecord(int song) { return within(song, songset::kSongs) ? Module1::DataSong[song] : nullptr; }

QString presetSlotRow(int s, int k)
{
    // Indexes the record without a check: callers pass a song and slot already known to be in
    // range. Only the preset number read from the slot is tested, by presetRecord.
    const int p = songset::slotPreset(Module1::DataSong[s], k);
    return songset::presetSlotRowText(k, p, presetRecord(p));
}

QString songSlotRow(int t, int m)
{
    // The set and slot must be in range here too; a song number that names no record gives a row
    // with a blank title.
    const int s = songset::slotSong(Module1::DataSet[t], m);
    return songset::songSlotRowText(m, s, songRecord(s));
}

// Slot rows, available list and tempo of song s, showing slot k's tempo; slot row 0 selected.
void showSongSlots(const Controls& c, int s, int k)
{
    // Rewrites rows in place, so the list must already have its kSongSlots rows from keepRows.
    for (int slot = 0; slot < songset::kSongSlots; ++slot)
        lists::setRowText(c.presetSlots, slot, presetSlotRow(s, slot));
    showRow(c.presetSlots, 0);
    // A slot whose preset has no row in the available list yields -1, and showRow then leaves that
    // list with nothing selected.
    showRow(c.avPresets, songset::avPresetRow(songset::slotPreset(Module1::DataSong[s], 0)));
    combo::show(c.bpm, values::bpmRowOfValue(songset::slotTempo(Module1::DataSong[s], k)));
}

void showSetSlots(const Controls& c, int t)
{
    // The 48 rows must exist already. After the texts, the first slot is selected and its song is
    // marked in the available list.
    for (int slot = 0; slot < songset::kSetSlots; ++slot)
        lists::setRowText(c.songSlots, slot, songSlotRow(t, slot));
    showRow(c.songSlots, 0);
    showRow(c.avSongs, songset::avSongRow(songset::slotSong(Module1::DataSet[t], 0)));
}

// The selected row of list, or its last row (then selected) when none is.
int selectedOrLast(QListWidget* list, int count)
{
    // Covers a selection the user has cleared: for 480 songs the fallback is row 479. showRow
    // blocks signals, so choosing it does not call the change handler again.
    const int row = selectedRow(list);
    if (within(row, count))
        return row;
    showRow(list, count - 1);
    return count - 1;
}

} // namespace

Page_SongSet::Page_SongSet(QWidget* parent) : QWidget(parent)
{
    // buildControls has to come first, since wireHandlers connects through the member pointers it
    // fills. No record is read here; the data appears with IniDisplaySongSet.
    setGeometry(25, 100, 1150, 675);
    buildControls();
    wireHandlers();
}

void Page_SongSet::buildControls()
{
    for (const ControlEntry& entry : kControls)
        makeControl(*this, entry);
    // Upper panel before the lower; the available list comes before the tempo and the title.
    QWidget* const focusChain[] = {LB_Songlist, LB_PresetInSong, LB_AvPreset, CB_BpmSong, TF_SongTitle,
                                   LB_Setlist,  LB_SongInSet,    LB_AvSong,   TF_SetTitle};
    // Nine widgets give eight links. Each call places the second widget after the first, so the
    // chain has to be linked from front to back.
    for (std::size_t i = 1; i < std::size(focusChain); ++i)
        QWidget::setTabOrder(focusChain[i - 1], focusChain[i]);
}

void Page_SongSet::wireHandlers()
{
    // The lambdas drop signal arguments; handlers read the selection from the registered controls
    // instead.
    connect(LB_Songlist, &QListWidget::itemSelectionChanged, this, [this] { LB_Songlist_Change(); });
    connect(LB_PresetInSong, &QListWidget::itemSelectionChanged, this, [this] { LB_PresetInSong_Change(); });
    combo::onCommit(CB_BpmSong, [this] { CB_BpmSong_TextChanged(); });
    // textEdited: every edit of the user's (typing, paste, cut, delete), never a key that changes nothing.
    connect(TF_SongTitle, &QLineEdit::textEdited, this, [this] { TF_SongTitle_KeyUp(); });
    // The first press of a double-click has already selected the row, so the handler can rely on
    // the list's selection.
    connect(LB_AvPreset, &QListWidget::itemDoubleClicked, this, [this] { LB_AvPreset_DoubleClick(); });
    connect(LB_Setlist, &QListWidget::itemSelectionChanged, this, [this] { LB_Setlist_Change(); });
    connect(LB_SongInSet, &QListWidget::itemSelectionChanged, this, [this] { LB_SongInSet_Change(); });
    connect(LB_AvSong, &QListWidget::itemDoubleClicked, this, [this] { LB_AvSong_DoubleClick(); });
    connect(TF_SetTitle, &QLineEdit::textEdited, this, [this] { TF_SetTitle_KeyUp(); });
}

void Page_SongSet::IniDisplaySongSet()
{
    using namespace Module1;
    // Registration has to precede this call; otherwise it returns before building any text.
    const auto c = registered();
    if (!c)
        return;

    // Row numbers equal record numbers in these lists, from 0. avPresetRow, avSongRow and the
    // handlers depend on that and convert nothing.
    QStringList presets;
    presets.reserve(songset::kAvPresets);
    for (int p = 0; p < songset::kAvPresets; ++p)
        presets << preset::presetRowText(DataPreset[p], p);
    QStringList songs;
    songs.reserve(songset::kSongs);
    for (int s = 0; s < songset::kSongs; ++s)
        songs << songset::songRowText(DataSong[s], s);
    QStringList sets;
    sets.reserve(songset::kSets);
    for (int t = 0; t < songset::kSets; ++t)
        sets << songset::setRowText(DataSet[t], t);

    // The tempo rows and both available lists are filled before the slots are shown, because
    // showing a slot selects rows in them. -1 leaves the box without a row for now.
    combo::setRows(c->bpm, values::bpmRows(), -1);
    fillRows(c->avPresets, presets);
    // Slot rows exist from here on; their texts come with the selected song and set list below.
    keepRows(c->presetSlots, songset::kSongSlots);
    keepRows(c->songSlots, songset::kSetSlots);
    // Both song lists take the same texts, which is why a later title edit has to update the two
    // together.
    fillRows(c->songs, songs);
    fillRows(c->avSongs, songs);
    // Signals are blocked in showRow, so LB_Songlist_Change does not run; the title and the slots
    // are shown by explicit calls instead.
    showRow(c->songs, 0);
    DisplaySongTitle(0);
    fillRows(c->sets, sets);
    showRow(c->sets, 0);
    DisplaySetTitle(0);
    // Comes after the fills and the title calls, and completes the state a click on the first song
    // and first set would give.
    showSongSlots(*c, 0, 0);
    showSetSlots(*c, 0);
}

void Page_SongSet::DisplaySongTitle(Integer n)
{
    // An out-of-range number leaves the field as it was instead of clearing it.
    const auto c = registered();
    if (c && within(static_cast<int>(n), songset::kSongs))
        showTitle(c->songTitle, Module1::DataSong[n] + songset::kSongTitleByte);
}

void Page_SongSet::DisplaySetTitle(Integer n)
{
    // The number is given by the caller and need not be the selected row; outside the set lists
    // nothing changes.
    const auto c = registered();
    if (c && within(static_cast<int>(n), songset::kSets))
        showTitle(c->setTitle, Module1::DataSet[n] + songset::kSetTitleByte);
}

void Page_SongSet::FillPresetInSong()
{
    const auto c = registered();
    if (!c)
        return;
    // Needs a selected song and a selected slot; with either missing, the slot rows and tempo stay
    // as they are. LB_Songlist_Change selects slot 0 beforehand for this reason.
    const int s = selectedRow(c->songs);
    const int k0 = selectedRow(c->presetSlots);
    if (!within(s, songset::kSongs) || !within(k0, songset::kSongSlots))
        return;
    showSongSlots(*c, s, k0);
}

void Page_SongSet::FillSongInSet()
{
    const auto c = registered();
    if (!c)
        return;
    // The set list alone decides what is shown, since showSetSlots starts from slot 0 itself.
    const int t = selectedRow(c->sets);
    if (within(t, songset::kSets))
        showSetSlots(*c, t);
}

void Page_SongSet::LB_Songlist_Change()
{
    // A list with fewer than kSongs rows is not filled yet, and the last-row fallback would name a
    // row that does not exist.
    const auto c = registered();
    if (!c || c->songs->count() < songset::kSongs)
        return;
    const int s = selectedOrLast(c->songs, songset::kSongs);
    // Must precede FillPresetInSong, which reads the slot selection. The change of song thereby
    // returns to slot 0 and shows that slot's preset and tempo.
    showRow(c->presetSlots, 0);
    DisplaySongTitle(s);
    FillPresetInSong();
}

void Page_SongSet::LB_PresetInSong_Change()
{
    const auto c = registered();
    if (!c || c->presetSlots->count() < songset::kSongSlots)
        return;
    // The last-row fallback applies to the slot list, whose selection changed; with no song
    // selected there is no record to read, so nothing happens.
    const int s = selectedRow(c->songs);
    if (!within(s, songset::kSongs))
        return;
    const int k = selectedOrLast(c->presetSlots, songset::kSongSlots);
    const Byte* song = Module1::DataSong[s];
    // Moves the available list and the tempo box to what slot k holds. Both are only shown, so
    // nothing is written back to the song.
    showRow(c->avPresets, songset::avPresetRow(songset::slotPreset(song, k)));
    combo::show(c->bpm, values::bpmRowOfValue(songset::slotTempo(song, k)));
}

void Page_SongSet::CB_BpmSong_TextChanged()
{
    const auto c = registered();
    if (!c)
        return;
    const int s = selectedRow(c->songs);
    const int k = selectedRow(c->presetSlots);
    // -1 when no tempo row is current; the range test then keeps it from being stored.
    const int r = c->bpm->currentIndex();
    if (!within(s, songset::kSongs) || !within(k, songset::kSongSlots) || !within(r, values::kBpmRows))
        return;
    // The row is translated to the tempo value the record holds. No list text contains the tempo,
    // so no row needs rewriting.
    songset::storeSlotTempo(Module1::DataSong[s], k, values::bpmValueOfRow(r));
}

void Page_SongSet::TF_SongTitle_KeyUp()
{
    const auto c = registered();
    if (!c)
        return;
    const int s = selectedRow(c->songs);
    if (!within(s, songset::kSongs))
        return;
    Byte* song = Module1::DataSong[s];
    // Stored first, so the row texts below are built from the record and show the title as it was
    // kept.
    values::storeTitle(song + songset::kSongTitleByte, c->songTitle->text());
    const QString row = songset::songRowText(song, s);
    lists::setRowText(c->songs, s, row);
    lists::setRowText(c->avSongs, s, row);
    const int t = selectedRow(c->sets);
    if (!within(t, songset::kSets))
        return;
    // The loop does not stop at a match, because a song may fill several slots: song 4 in slots 0
    // and 7 changes two rows. Rows of other set lists are built from the records when those are
    // selected.
    for (int m = 0; m < songset::kSetSlots; ++m)
        if (songset::slotSong(Module1::DataSet[t], m) == s)
            lists::setRowText(c->songSlots, m, songset::songSlotRowText(m, s, song));
}

void Page_SongSet::LB_AvPreset_DoubleClick()
{
    const auto c = registered();
    if (!c || c->avPresets->count() < songset::kAvPresets)
        return;
    // p is at most 639 here, so the direct use of DataPreset[p] below needs no further test.
    const int p = selectedOrLast(c->avPresets, songset::kAvPresets);
    const int s = selectedRow(c->songs);
    const int k = selectedRow(c->presetSlots);
    if (!within(s, songset::kSongs) || !within(k, songset::kSongSlots))
        return;
    // Replaces the preset number alone; the slot's tempo lies in separate bytes and stays, so the
    // tempo box is still right.
    songset::storeSlotPreset(Module1::DataSong[s], k, p);
    lists::setRowText(c->presetSlots, k, songset::presetSlotRowText(k, p, Module1::DataPreset[p]));
    // Keeps slot k selected and in view without running LB_PresetInSong_Change; the available list
    // already stands on the chosen preset.
    showRow(c->presetSlots, k);
}

void Page_SongSet::LB_Setlist_Change()
{
    const auto c = registered();
    if (!c || c->sets->count() < songset::kSets)
        return;
    // Works like the song list's handler: slot 0 is selected, then the title and the slots of the
    // set list are shown.
    const int t = selectedOrLast(c->sets, songset::kSets);
    showRow(c->songSlots, 0);
    DisplaySetTitle(t);
    FillSongInSet();
}

void Page_SongSet::LB_SongInSet_Change()
{
    const auto c = registered();
    if (!c || c->songSlots->count() < songset::kSetSlots)
        return;
    const int t = selectedRow(c->sets);
    if (!within(t, songset::kSets))
        return;
    // Marks the song of the chosen slot in the available list, or no row if the stored number
    // names none.
    const int m = selectedOrLast(c->songSlots, songset::kSetSlots);
    showRow(c->avSongs, songset::avSongRow(songset::slotSong(Module1::DataSet[t], m)));
}

void Page_SongSet::LB_AvSong_DoubleClick()
{
    const auto c = registered();
    if (!c || c->avSongs->count() < songset::kSongs)
        return;
    const int s = selectedOrLast(c->avSongs, songset::kSongs);
    const int t = selectedRow(c->sets);
    const int m = selectedRow(c->songSlots);
    if (!within(t, songset::kSets) || !within(m, songset::kSetSlots))
        return;
    // Writes to the selected slot only, then renews that row's text from the chosen song's record.
    songset::storeSlotSong(Module1::DataSet[t], m, s);
    lists::setRowText(c->songSlots, m, songset::songSlotRowText(m, s, Module1::DataSong[s]));
    showRow(c->songSlots, m);
}

void Page_SongSet::TF_SetTitle_KeyUp()
{
    const auto c = registered();
    if (!c)
        return;
    const int t = selectedRow(c->sets);
    if (!within(t, songset::kSets))
        return;
    Byte* set = Module1::DataSet[t];
    values::storeTitle(set + songset::kSetTitleByte, c->setTitle->text());
    // Set titles appear in this one list, so a single row is renewed.
    lists::setRowText(c->sets, t, songset::setRowText(set, t));
}

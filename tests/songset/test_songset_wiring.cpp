// Which control of the SONG/SET page, found where the player sees it, reaches which bytes of the
// song and set list shown: one row per control that edits data or chooses the record.
#include <gtest/gtest.h>

#include <QListWidget>
#include <cstring>
#include <string>
#include <vector>

#include "core/module1.h"
#include "core/record_layout.h"
#include "core/record_values.h"
#include "pages/songset/songset_values.h"
#include "songset_fixture.h"
#include "support/wiring.h"

namespace {

using Module1::Byte;
using wiring::clickRowAt;
using wiring::pickAt;
using wiring::Place;
using wiring::retypeAt;
using wiring::Row;
using wiring::typeAt;

constexpr int kShownSong = 7;   // SONG 008, where the slot and title rows edit
constexpr int kChosenSong = 12; // the row the song list's row clicks
constexpr int kShownSet = 3;    // SET 04
constexpr int kChosenSet = 9;

// Points inside the controls, in page coordinates.
const QPoint kSongList(195, 180);
const QPoint kPresetSlots(575, 104);
const QPoint kBpm(680, 244);
const QPoint kSongTitle(667, 289);
const QPoint kAvPresets(955, 180);
const QPoint kSetList(195, 535);
const QPoint kSongSlots(575, 509);
const QPoint kAvSongs(955, 535);
const QPoint kSetTitle(667, 645);

// What the slot rows store: preset and song 301 (two bytes 2, 44), 209 BPM (row 170; 1, 81).
constexpr int kPickedRow = 300;
constexpr int kBpmRow = 170;
constexpr int kBpm209 = 209;

void doubleClickRowAt(QWidget* page, QPoint p, int row)
{
    if (QListWidget* list = wiring::enabledAt<QListWidget>(page, p)) {
        EXPECT_NE(list->currentRow(), row) << "the row shown";
        doubleClickRow(list, row);
    }
}

class SongSetWiring : public SongSetPage {
protected:
    // NEW, then the shown song's five slots given presets 11-15 and tempi 61-65 and the shown set
    // list's 48 slots songs 101-148, so a store into a neighbour's slot changes both its bytes;
    // the image kept to start every row from.
    void SetUp() override
    {
        SongSetPage::SetUp();
        Byte* song = Module1::DataSong[kShownSong];
        for (int k = 0; k < songset::kSongSlots; ++k) {
            values::storeTwoByte(song + layout::songSlotByte(k) + layout::kSongSlotPreset, 10 + k);
            values::storeTwoByte(song + layout::songSlotByte(k) + layout::kSongSlotTempo, 61 + k);
        }
        for (int m = 0; m < songset::kSetSlots; ++m)
            values::storeTwoByte(Module1::DataSet[kShownSet] + layout::setSlotByte(m), 100 + m);
        std::memcpy(songs, Module1::DataSong, sizeof songs);
        std::memcpy(sets, Module1::DataSet, sizeof sets);
    }

    // The kept image, displayed, with the shown song and set list clicked as a player would.
    void showRecords()
    {
        std::memcpy(Module1::DataSong, songs, sizeof songs);
        std::memcpy(Module1::DataSet, sets, sizeof sets);
        redisplay();
        clickRowAt(&page(), kSongList, kShownSong);
        clickRowAt(&page(), kSetList, kShownSet);
    }

    Byte songs[sizeof Module1::DataSong / sizeof Module1::DataSong[0]][sizeof Module1::DataSong[0]];
    Byte sets[sizeof Module1::DataSet / sizeof Module1::DataSet[0]][sizeof Module1::DataSet[0]];
};

} // namespace

TEST_F(SongSetWiring, WiringTable)
{
    QWidget* p = &page();
    const auto songSlot = [](int song, int k, int field) {
        return wiring::song(song, layout::songSlotByte(k) + field);
    };
    std::vector<Row> rows = {
        // Choosing a song shows its first slot: from slot 3 of the song shown, a double-click fills
        // slot 1 of the chosen song.
        {"song list",
         [&] {
             clickRowAt(p, kPresetSlots, 2);
             clickRowAt(p, kSongList, kChosenSong);
             doubleClickRowAt(p, kAvPresets, kPickedRow);
         },
         wiring::numberTo(songSlot(kChosenSong, 0, layout::kSongSlotPreset), kPickedRow)},
        {"set list",
         [&] {
             clickRowAt(p, kSongSlots, 5);
             clickRowAt(p, kSetList, kChosenSet);
             doubleClickRowAt(p, kAvSongs, kPickedRow);
         },
         wiring::numberTo(wiring::set(kChosenSet, layout::setSlotByte(0)), kPickedRow)},
        {"BPM typed",
         [&] {
             clickRowAt(p, kPresetSlots, 3);
             typeAt(p, kBpm, "    200");
         },
         wiring::numberTo(songSlot(kShownSong, 3, layout::kSongSlotTempo), 200)},
        {"song title", [&] { retypeAt(p, kSongTitle, "ABCDEFGHIJKL"); },
         wiring::titleTo(wiring::song(kShownSong, layout::kSongTitleByte), "ABCDEFGHIJKL")},
        {"set title", [&] { retypeAt(p, kSetTitle, "abcdefghijkl"); },
         wiring::titleTo(wiring::set(kShownSet, layout::kSetTitleByte), "abcdefghijkl")},
    };
    for (int k = 0; k < songset::kSongSlots; ++k) {
        rows.push_back({"preset slot " + std::to_string(k + 1),
                        [&, k] {
                            clickRowAt(p, kPresetSlots, k);
                            doubleClickRowAt(p, kAvPresets, kPickedRow);
                        },
                        wiring::numberTo(songSlot(kShownSong, k, layout::kSongSlotPreset), kPickedRow)});
        rows.push_back({"BPM of slot " + std::to_string(k + 1),
                        [&, k] {
                            clickRowAt(p, kPresetSlots, k);
                            pickAt(p, kBpm, kBpmRow);
                        },
                        wiring::numberTo(songSlot(kShownSong, k, layout::kSongSlotTempo), kBpm209)});
    }
    for (int m = 0; m < songset::kSetSlots; ++m)
        rows.push_back({"set-list slot " + std::to_string(m + 1),
                        [&, m] {
                            clickRowAt(p, kSongSlots, m);
                            doubleClickRowAt(p, kAvSongs, kPickedRow);
                        },
                        wiring::numberTo(wiring::set(kShownSet, layout::setSlotByte(m)), kPickedRow)});

    wiring::run(rows, [this] { showRecords(); });
}

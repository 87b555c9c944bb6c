// Which control of the SWITCH page, found where the player sees it, reaches which bytes of the
// image, of which switch record.
#include <gtest/gtest.h>

#include <QPushButton>
#include <algorithm>
#include <string>
#include <utility>
#include <vector>

#include "core/record_layout.h"
#include "support/data_snapshot.h"
#include "support/wiring.h"
#include "switch_fixture.h"
#include "widgets/look.h"

namespace {

using namespace layout;
using Module1::Byte;

// Every row starts on switch 4 of page 2: neither the first record nor the first of its page.
constexpr int kPage = 1;
constexpr int kSwitch = 3;
constexpr int kShown = 10 * kPage + kSwitch;

// Places on the page, as the player sees them.
constexpr QPoint kBtnDec{95, 14};
constexpr QPoint kBtnInc{274, 14};
constexpr QPoint kPageTitle{186, 102};
constexpr QPoint kOvals[10] = {{93, 240},  {279, 240}, {465, 240}, {651, 240},  {837, 240},
                               {465, 120}, {651, 120}, {837, 120}, {1050, 240}, {1050, 120}};
constexpr QPoint kTitles[10] = {{93, 189}, {279, 189}, {465, 189}, {651, 189},  {837, 189},
                                {465, 69}, {651, 69},  {837, 69},  {1050, 189}, {1050, 69}};
constexpr QPoint kType{182, 386};
constexpr QPoint kLed{182, 436};
constexpr QPoint kThird{182, 486};
constexpr QPoint kChange{182, 536};
constexpr QPoint kGroup{182, 586};
constexpr QPoint kMidiIn{182, 636};
// AUDIO.1-4 and MIDI.1-4 share their rows; the LOOP and POLARITY columns, then the grid's TYPE,
// CH and value 1-3 columns.
constexpr int kRowY[4] = {401, 461, 521, 581};
constexpr int kLoopX = 431;
constexpr int kPolarityX = 536;
constexpr int kGridX[5] = {759, 857, 937, 1017, 1097};

// A byte a control owns, and the bits of it that control may change (several controls share a
// byte: the IA fields, LOOP and POLARITY, a message's channel and its OFF flags).
struct Owned {
    wiring::Place place;
    Byte bits = 0x7F;
};

Owned whole(int record, int byte) { return {wiring::sw(record, byte)}; }
Owned bitsOf(int record, int byte, int bits) { return {wiring::sw(record, byte), static_cast<Byte>(bits)}; }

std::vector<Owned> spanOf(int record, int first, int last)
{
    std::vector<Owned> all;
    for (const wiring::Place& p : wiring::span(wiring::Area::Switch, record, {first, last}))
        all.push_back({p});
    return all;
}

std::vector<Owned> titleOf(wiring::Area area, int record, int titleByte)
{
    std::vector<Owned> all;
    for (const wiring::Place& p : wiring::title(area, record, titleByte))
        all.push_back({p});
    return all;
}

// A TYPE pick clears bytes 1-47: the record's bytes before its title.
std::vector<Owned> typeStore(int record) { return spanOf(record, kSwitchTypeByte, kSwitchTitleByte - 1); }

enum class Edit {
    Pick,   // a row of the box at `at[0]`
    Retype, // kTyped into the field at `at[0]`
    Choose, // click the controls at `at` in order, the last an oval, then pick another TYPE
};

struct Row {
    std::string name;
    int type; // the TYPE row a player picks first, followed by the shown record's own bytes; -1 none
    Edit edit;
    std::vector<QPoint> at;
    int row; // of a pick
    std::vector<Owned> owned;
};

Row pickRow(std::string name, int type, QPoint at, int row, std::vector<Owned> owned)
{
    return {std::move(name), type, Edit::Pick, {at}, row, std::move(owned)};
}
Row retypeRow(std::string name, QPoint at, std::vector<Owned> owned)
{
    return {std::move(name), -1, Edit::Retype, {at}, 0, std::move(owned)};
}
// The edit after the choice lands in `record`.
Row chooseRow(std::string name, std::vector<QPoint> clicks, int record)
{
    return {std::move(name), -1, Edit::Choose, std::move(clicks), 0, typeStore(record)};
}

// Typed into every title field: each of its twelve characters differs from the one it replaces.
const QString kTyped = QStringLiteral("wiring/typed");

constexpr int kMomentary = 1 << kSwitchMomentaryBit;
constexpr int kChangeBits = 1 << kSwitchClearBit | 1 << kSwitchNoChangeBit;
constexpr int kGroupBits = 1 << kSwitchGroupLowBit | 1 << kSwitchGroupHighBit;

std::vector<Row> table()
{
    const int s = kShown;
    std::vector<Row> rows = {
        chooseRow("Btn_Inc", {kBtnInc, kOvals[kSwitch]}, 10 * (kPage + 1) + kSwitch),
        // From page 3 back to page 2.
        chooseRow("Btn_Dec", {kBtnInc, kBtnDec, kOvals[kSwitch]}, s),
        retypeRow("TF_PgTitle", kPageTitle, titleOf(wiring::Area::PageTitle, 0, pageTitleByte(kPage))),
        pickRow("TYPE", kSwitchIa, kType, kSwitchPageUpMute, typeStore(s)),
        pickRow("LED COLOR", kSwitchIa, kLed, 3, {whole(s, kSwitchLedByte)}),
        // The third row stores the slot on a PRESET switch, one bit of the byte on an IA switch.
        pickRow("PRESET #", kSwitchPreset, kThird, 4, {whole(s, kSwitchParameterByte)}),
        pickRow("SWITCH.FUNC", kSwitchIa, kThird, 0, {bitsOf(s, kSwitchParameterByte, kMomentary)}),
        pickRow("CHANGE", kSwitchIa, kChange, 0, {bitsOf(s, kSwitchParameterByte, kChangeBits)}),
        pickRow("GROUP", kSwitchIa, kGroup, 0, {bitsOf(s, kSwitchParameterByte, kGroupBits)}),
        pickRow("MIDI IN", kSwitchIa, kMidiIn, 0, {whole(s, kSwitchMidiInByte)}),
    };
    for (int k = 0; k < 10; ++k) {
        const std::string n = std::to_string(k + 1);
        rows.push_back(chooseRow("Sw" + n, {kOvals[k]}, 10 * kPage + k));
        rows.push_back(
            retypeRow("TF_SwTitle" + n, kTitles[k], titleOf(wiring::Area::Switch, 10 * kPage + k, kSwitchTitleByte)));
    }
    for (int n = 0; n < kSwitchAudioFunctions; ++n) {
        const std::string what = "AUDIO." + std::to_string(n + 1);
        const int audio = kSwitchAudioByte + n;
        // The LOOP row is the whole byte, POLARITY its bit 6.
        rows.push_back(pickRow(what + " LOOP", kSwitchIa, {kLoopX, kRowY[n]}, 10 + n, {whole(s, audio)}));
        rows.push_back(
            pickRow(what + " POLARITY", kSwitchIa, {kPolarityX, kRowY[n]}, 1, {bitsOf(s, audio, kSwitchReverse)}));
    }
    const char* columns[5] = {" TYPE", " CH", " value 1", " value 2", " value 3"};
    for (int r = 0; r < kSwitchMessages; ++r) {
        const int m = switchMessageByte(r);
        const int channel = m + kMessageChannel;
        // NOTE, channel 16, 100, and OFF twice: rows no box of the grid shows.
        const int picks[5] = {kMessageNote, 15, 100, 128, 128};
        const std::vector<Owned> owned[5] = {
            // A new type: channel byte and values cleared, bytes +5 to +7 kept.
            spanOf(s, m + kMessageType, m + kSwitchMessageValue3),
            {bitsOf(s, channel, kChannelMask)},
            {whole(s, m + kSwitchMessageValue1)},
            {whole(s, m + kSwitchMessageValue2), bitsOf(s, channel, 1 << kSwitchValue2OffBit)},
            {whole(s, m + kSwitchMessageValue3), bitsOf(s, channel, 1 << kSwitchValue3OffBit)},
        };
        for (int c = 0; c < 5; ++c) {
            const std::string what = "MIDI." + std::to_string(r + 1) + columns[c];
            rows.push_back(pickRow(what, kSwitchIa, {kGridX[c], kRowY[r]}, picks[c], owned[c]));
        }
    }
    return rows;
}

// Every switch record differs from every other, no byte of it 0 (so a TYPE pick clears each of
// bytes 1-47); a title differs from its neighbours' in one character only, so a title stored from
// the wrong field fails the check as well.
void writeBackground()
{
    for (int r = 0; r < 60; ++r) {
        Byte* record = Module1::DataSwitch[r];
        for (int b = 0; b < kSwitchBytes; ++b)
            record[b] = static_cast<Byte>(1 + (r + b) % 100);
        record[kSwitchTypeByte] = static_cast<Byte>(r % kSwitchTypes);
        const QByteArray title =
            QStringLiteral("SW.TITLE%1-%2").arg(r / 10 + 1).arg(r % 10 + 1, 2, 10, QChar('0')).toLatin1();
        std::copy(title.begin(), title.end(), record + kSwitchTitleByte);
    }
    for (int p = 0; p < kPageTitlePages; ++p) {
        const QByteArray title = QStringLiteral("PAGE TITLE %1").arg(p + 1).toLatin1();
        std::copy(title.begin(), title.end(), Module1::DataPageTitle + pageTitleByte(p));
    }
}

// The shown record's bytes after its type was picked: every control of the type enabled, no byte
// 0, the free bits of the parameter byte and of the channel bytes set. No box shows the row another
// box's row of the table picks (an IA switch's MAIN boxes show MOMENTARY, N.C/PRESET, GROUP 2, RED
// and CC), so a store that reads another box's row shows a row other than the one picked.
void writeShownRecord(Byte* record, int type)
{
    record[kSwitchParameterByte] =
        type == kSwitchPreset ? Byte{2}
                              : static_cast<Byte>((kSwitchParameterFreeBits & 0x7F) | 1 << kSwitchMomentaryBit |
                                                  1 << kSwitchNoChangeBit | 1 << kSwitchGroupHighBit);
    record[kSwitchMidiInByte] = 1;
    record[kSwitchLedByte] = 2;
    // NORMAL: a LOOP store of the row shown would change no byte.
    for (int n = 0; n < kSwitchAudioFunctions; ++n)
        record[kSwitchAudioByte + n] = static_cast<Byte>(1 + n);
    for (int r = 0; r < kSwitchMessages; ++r) {
        Byte* m = record + switchMessageByte(r);
        const int bytes[8] = {
            kMessageCc, (kSwitchMessageFreeBits & 0x7F) | (5 + r), 10 + r, 20 + r, 30 + r, 40 + r, 44 + r, 48 + r};
        for (int i = 0; i < 8; ++i)
            m[i] = static_cast<Byte>(bytes[i]);
    }
    for (int b = switchMessageByte(kSwitchMessages); b < kSwitchTitleByte; ++b)
        record[b] = static_cast<Byte>(b + 10);
}

// No bit outside the ones each owned byte's control may change changed.
::testing::AssertionResult changedWithinBits(const std::vector<std::uint8_t>& before,
                                             const std::vector<std::uint8_t>& after, const std::vector<Owned>& owned)
{
    for (const Owned& o : owned) {
        const std::size_t i = wiring::indexOf(o.place);
        const int stray = (before[i] ^ after[i]) & ~o.bits;
        if (stray != 0)
            return ::testing::AssertionFailure() << wiring::name(o.place) << ": bits " << stray << " changed, from "
                                                 << int(before[i]) << " to " << int(after[i]);
    }
    return ::testing::AssertionSuccess();
}

class SwitchWiring : public ActiveSwitchPage {
protected:
    template <class T> T* at(QPoint p) { return wiring::at<T>(&page(), p); }

    // A page button or an oval.
    void click(QPoint p)
    {
        if (at<QPushButton>(p))
            wiring::clickAt<QPushButton>(&page(), p);
        else
            wiring::clickAt<OvalShape>(&page(), p);
    }

    void pick(QPoint p, int row)
    {
        if (QComboBox* box = at<QComboBox>(p)) {
            ASSERT_LT(row, box->count());
        }
        wiring::pickAt(&page(), p, row);
    }

    // The image as new data shows it, then page 2 and its switch 4 as a player reaches them;
    // with a type, that type picked and the record's own bytes shown.
    void start(int type)
    {
        writeBackground();
        window->DisplayFull();
        click(kBtnInc);
        click(kOvals[kSwitch]);
        ASSERT_EQ(Module1::SwitchPgNr, kPage);
        ASSERT_EQ(Module1::SwitchSelectedSw, kSwitch);
        if (type < 0)
            return;
        pick(kType, type);
        ASSERT_EQ(record(kShown)[kSwitchTypeByte], type);
        writeShownRecord(record(kShown), type);
        click(kOvals[kSwitch]);
    }
};

} // namespace

TEST_F(SwitchWiring, EveryControlStoresIntoItsOwnBytes)
{
    for (const Row& r : table()) {
        SCOPED_TRACE(r.name);
        start(r.type);
        if (HasFatalFailure())
            return;
        const auto before = dataSnapshot();
        // The box picked in, its row, and the oval of the switch shown.
        QPoint place = r.at[0];
        int picked = r.row;
        QPoint shown = kOvals[kSwitch];
        switch (r.edit) {
        case Edit::Pick:
            pick(place, picked);
            break;
        case Edit::Retype:
            wiring::retypeAt(&page(), place, kTyped);
            break;
        case Edit::Choose: {
            for (QPoint p : r.at)
                click(p);
            // The oval clicked last is the one lit.
            for (QPoint p : kOvals) {
                OvalShape* oval = at<OvalShape>(p);
                ASSERT_NE(oval, nullptr);
                EXPECT_EQ(oval->fillColor() == look::kSelected, p == r.at.back()) << p.x() << "," << p.y();
            }
            QComboBox* type = at<QComboBox>(kType);
            ASSERT_NE(type, nullptr);
            place = kType;
            picked = (type->currentIndex() + 1) % kSwitchTypes;
            shown = r.at.back();
            pick(kType, picked);
            break;
        }
        }
        if (HasFatalFailure())
            return;
        const auto after = dataSnapshot();
        std::vector<wiring::Place> places;
        for (const Owned& o : r.owned)
            places.push_back(o.place);
        EXPECT_TRUE(wiring::changedExactly(before, after, places));
        EXPECT_TRUE(changedWithinBits(before, after, r.owned));
        if (r.edit == Edit::Retype)
            continue;
        // Shown again, the box shows the row picked: its store read the box the player used.
        click(shown);
        QComboBox* box = at<QComboBox>(place);
        ASSERT_NE(box, nullptr);
        EXPECT_EQ(box->currentIndex(), picked);
    }
}

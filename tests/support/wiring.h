#pragma once
// The ground of the pages' wiring tables: the control a player finds at a place on a page, and
// which bytes of the whole image an edit changed, each named by its area, record and byte.
#include <gtest/gtest.h>

#include <QComboBox>
#include <QLineEdit>
#include <QListWidget>
#include <QWidget>
#include <algorithm>
#include <cstdint>
#include <functional>
#include <string>
#include <vector>

#include "core/module1.h"
#include "core/record_layout.h"
#include "support/data_snapshot.h"
#include "support/user_actions.h"

namespace wiring {

// The control of kind T drawn at point p of `on` (a page or a panel, in its coordinates): the
// widget there, or the control it is part of (the line edit of a combo box, a list's viewport).
// Null when no control of that kind is drawn there.
template <class T> T* at(QWidget* on, QPoint p)
{
    for (QWidget* w = on->childAt(p); w && w != on; w = w->parentWidget()) {
        if (T* control = qobject_cast<T*>(w))
            return control;
    }
    return nullptr;
}

// The data areas in the order dataSnapshot() lays them out.
enum class Area { Preset, Song, Set, Switch, PageTitle, Global };

struct AreaShape {
    Area area;
    const char* name;
    std::size_t records; // as the arrays hold them: one more than the device has
    std::size_t stride;  // bytes per record as the arrays hold them
};

inline const AreaShape kAreas[] = {
    {Area::Preset, "preset", std::size(Module1::DataPreset), std::size(Module1::DataPreset[0])},
    {Area::Song, "song", std::size(Module1::DataSong), std::size(Module1::DataSong[0])},
    {Area::Set, "set list", std::size(Module1::DataSet), std::size(Module1::DataSet[0])},
    {Area::Switch, "switch", std::size(Module1::DataSwitch), std::size(Module1::DataSwitch[0])},
    {Area::PageTitle, "page titles", 1, std::size(Module1::DataPageTitle)},
    {Area::Global, "global", 1, std::size(Module1::DataGlobal)},
};

// One byte of the image: byte `byte` of record `record` of an area (record 0 of the areas of one
// record).
struct Place {
    Area area;
    int record;
    int byte;
    friend bool operator==(const Place&, const Place&) = default;
};

inline Place preset(int record, int byte) { return {Area::Preset, record, byte}; }
inline Place song(int record, int byte) { return {Area::Song, record, byte}; }
inline Place set(int record, int byte) { return {Area::Set, record, byte}; }
inline Place sw(int record, int byte) { return {Area::Switch, record, byte}; }
inline Place pageTitle(int byte) { return {Area::PageTitle, 0, byte}; }
inline Place global(int byte) { return {Area::Global, 0, byte}; }

// The bytes first to last of one record.
inline std::vector<Place> span(Area area, int record, layout::ByteSpan bytes)
{
    std::vector<Place> all;
    for (int b = bytes.first; b <= bytes.last; ++b)
        all.push_back({area, record, b});
    return all;
}

// The 12 title characters of the title area at titleByte.
inline std::vector<Place> title(Area area, int record, int titleByte)
{
    return span(area, record, {titleByte, titleByte + layout::kTitleChars - 1});
}

inline std::size_t indexOf(const Place& p)
{
    std::size_t first = 0;
    for (const AreaShape& a : kAreas) {
        if (a.area == p.area)
            return first + static_cast<std::size_t>(p.record) * a.stride + static_cast<std::size_t>(p.byte);
        first += a.records * a.stride;
    }
    return first;
}

inline Place placeOf(std::size_t index)
{
    for (const AreaShape& a : kAreas) {
        const std::size_t size = a.records * a.stride;
        if (index < size)
            return {a.area, static_cast<int>(index / a.stride), static_cast<int>(index % a.stride)};
        index -= size;
    }
    return {Area::Global, 0, -1};
}

inline std::string name(const Place& p)
{
    for (const AreaShape& a : kAreas) {
        if (a.area != p.area)
            continue;
        const std::string byte = "byte " + std::to_string(p.byte);
        return a.records == 1 ? std::string(a.name) + " " + byte
                              : std::string(a.name) + " " + std::to_string(p.record) + " " + byte;
    }
    return "?";
}

inline std::string names(const std::vector<Place>& places)
{
    std::string all;
    for (const Place& p : places)
        all += (all.empty() ? "" : ", ") + name(p);
    return all.empty() ? "none" : all;
}

// The bytes of the whole image that differ between two snapshots.
inline std::vector<Place> changes(const std::vector<std::uint8_t>& before, const std::vector<std::uint8_t>& after)
{
    std::vector<Place> changed;
    for (std::size_t i = 0; i < before.size() && i < after.size(); ++i) {
        if (before[i] != after[i])
            changed.push_back(placeOf(i));
    }
    return changed;
}

inline bool contains(const std::vector<Place>& places, const Place& p)
{
    return std::find(places.begin(), places.end(), p) != places.end();
}

// The edit changed every one of the bytes `owned` and no other byte of the image.
inline ::testing::AssertionResult changedExactly(const std::vector<std::uint8_t>& before,
                                                 const std::vector<std::uint8_t>& after,
                                                 const std::vector<Place>& owned)
{
    const std::vector<Place> changed = changes(before, after);
    std::vector<Place> stray;
    std::vector<Place> unchanged;
    for (const Place& p : changed) {
        if (!contains(owned, p))
            stray.push_back(p);
    }
    for (const Place& p : owned) {
        if (!contains(changed, p))
            unchanged.push_back(p);
    }
    if (changed.empty())
        return ::testing::AssertionFailure() << "no byte changed; expected " << names(owned);
    if (!stray.empty())
        return ::testing::AssertionFailure()
               << "bytes it does not own changed: " << names(stray) << "; it owns " << names(owned);
    if (!unchanged.empty())
        return ::testing::AssertionFailure() << "bytes it owns stayed: " << names(unchanged);
    return ::testing::AssertionSuccess();
}

// One byte an edit changes, and the value it holds after.
struct Change {
    Place place;
    int value;
};

// A two-byte number at `high`, high 7 bits first.
inline std::vector<Change> numberTo(Place high, int value)
{
    return {{{high.area, high.record, high.byte + layout::kHighByte}, value / 128},
            {{high.area, high.record, high.byte + layout::kLowByte}, value % 128}};
}

// The 12 title characters from `first`, as a typed text of all 12 stores them.
inline std::vector<Change> titleTo(Place first, const char* text)
{
    std::vector<Change> all;
    for (int i = 0; i < layout::kTitleChars; ++i)
        all.push_back({{first.area, first.record, first.byte + i}, text[i]});
    return all;
}

// The edit changed exactly these bytes, each to its value, and no other byte of the image.
inline ::testing::AssertionResult changedTo(const std::vector<std::uint8_t>& before,
                                            const std::vector<std::uint8_t>& after, const std::vector<Change>& changes)
{
    std::vector<Place> owned;
    for (const Change& c : changes)
        owned.push_back(c.place);
    if (::testing::AssertionResult exactly = changedExactly(before, after, owned); !exactly)
        return exactly;
    for (const Change& c : changes) {
        const int held = after[indexOf(c.place)];
        if (held != c.value)
            return ::testing::AssertionFailure() << name(c.place) << " holds " << held << ", not " << c.value;
    }
    return ::testing::AssertionSuccess();
}

// The control of kind T at p, enabled; a test failure, and null, when there is none or it is
// disabled.
template <class T> T* enabledAt(QWidget* page, QPoint p)
{
    T* found = at<T>(page, p);
    if (!found)
        ADD_FAILURE() << "no control at " << p.x() << ", " << p.y();
    else if (!found->isEnabled())
        ADD_FAILURE() << found->objectName().toStdString() << " at " << p.x() << ", " << p.y() << " is disabled";
    return found && found->isEnabled() ? found : nullptr;
}

// The user's edits, each on the control found at p.
template <class T> void clickAt(QWidget* page, QPoint p)
{
    if (T* control = enabledAt<T>(page, p))
        user::click(control);
}

// Picks a row other than the one the box shows.
inline void pickAt(QWidget* page, QPoint p, int row)
{
    if (QComboBox* box = enabledAt<QComboBox>(page, p)) {
        EXPECT_NE(box->currentIndex(), row) << "the row shown";
        user::pick(box, row);
    }
}

inline void pickTextAt(QWidget* page, QPoint p, const QString& text)
{
    if (QComboBox* box = enabledAt<QComboBox>(page, p))
        pickAt(page, p, box->findText(text, Qt::MatchExactly));
}

inline void typeAt(QWidget* page, QPoint p, const QString& text)
{
    if (QComboBox* box = enabledAt<QComboBox>(page, p))
        user::type(box, text);
}

inline void retypeAt(QWidget* page, QPoint p, const QString& text)
{
    if (QLineEdit* field = enabledAt<QLineEdit>(page, p))
        user::retype(field, text);
}

inline void clickRowAt(QWidget* page, QPoint p, int row)
{
    if (QListWidget* list = enabledAt<QListWidget>(page, p))
        user::clickRow(list, row);
}

// A row of a wiring table: the user's edit, and every byte of the image it changes, with its
// new value.
struct Row {
    std::string what;
    std::function<void()> edit;
    std::vector<Change> after;
};

// Runs every row from the state `prepare` gives, each checked against a snapshot taken just
// before its edit.
inline void run(const std::vector<Row>& rows, const std::function<void()>& prepare)
{
    for (const Row& row : rows) {
        SCOPED_TRACE(row.what);
        prepare();
        const auto before = dataSnapshot();
        row.edit();
        EXPECT_TRUE(changedTo(before, dataSnapshot(), row.after));
    }
}

} // namespace wiring

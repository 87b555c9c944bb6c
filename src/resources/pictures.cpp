/*
 * Hands out pointers to pictures that are drawn on demand and kept in one map keyed by name. The
 * accessors generated from EDITOR_PICTURES go through byName(), and fillRegistries() calls them,
 * so filling the registries also draws what they hold. An entry with a picture is neither removed
 * nor redrawn, which keeps the pointers valid. QPixmap needs a running QGuiApplication, so the
 * application object must exist first.
 */
#include "resources/pictures.h"

#include <QPixmap>
#include <map>
#include <memory>

#include "core/module1.h"
#include "resources/picture_art.h"
#include "widgets/registries.h"

namespace Pictures {

namespace {

struct Entry {
    std::unique_ptr<QPixmap> picture;
    int draws = 0;
};

std::map<QString, Entry>& cache()
{
    static std::map<QString, Entry> entries;
    return entries;
}

bool isKnown(const QString& name)
{
    static const QStringList names = {
#define EDITOR_NAME(name) QStringLiteral(#name),
        EDITOR_PICTURES(EDITOR_NAME)
#undef EDITOR_NAME
    };
    return names.contains(name);
}

} // namespace

const QPixmap* byName(const QString& name)
{
    // Inserts an empty entry even for an unknown name; drawCount() still reports 0 for it.
    Entry& entry = cache()[name];
    if (!entry.picture) {
        // A name that yields nothing is asked for again at its next use.
        QPixmap drawn = isKnown(name) ? drawPicture(name) : QPixmap();
        if (drawn.isNull())
            return nullptr;
        ++entry.draws;
        entry.picture = std::make_unique<QPixmap>(std::move(drawn));
    }
    return entry.picture.get();
}

int drawCount(const QString& name)
{
    const auto it = cache().find(name);
    return it == cache().end() ? 0 : it->second.draws;
}

#define EDITOR_DEFINE_PICTURE(name)                                                                                    \
    const QPixmap* name() { return byName(QStringLiteral(#name)); }
EDITOR_PICTURES(EDITOR_DEFINE_PICTURE)
#undef EDITOR_DEFINE_PICTURE

void fillRegistries()
{
// The trailing comma lets further items such as nMN() follow the expanded list.
#define EDITOR_ITEM(name) name(),
    Module1::SelectIN_IMG = {nIN()};
    Module1::SelectLpN_IMG = {EDITOR_ELEMENT_PICTURES(EDITOR_ITEM, n) nMN(), nST(), nEM()};
    Module1::SelectLpP_IMG = {EDITOR_ELEMENT_PICTURES(EDITOR_ITEM, p)};
    Module1::SelectLpC_IMG = {EDITOR_ELEMENT_PICTURES(EDITOR_ITEM, c)};
    Module1::SelectLpCP_IMG = {EDITOR_ELEMENT_PICTURES(EDITOR_ITEM, cp)};
    // Sg00 to Sg13 take indexes 0 to 13, so sg14 lands at 14.
    Module1::SelectSg_IMG = {EDITOR_SEGMENT_PICTURES(EDITOR_ITEM, Sg) sg14()};
    Module1::SelectSgP_IMG = {EDITOR_SEGMENT_PICTURES(EDITOR_ITEM, SgP)};
#undef EDITOR_ITEM
}

} // namespace Pictures

#pragma once
// The 90 named pictures: each is drawn on first use and then shared for the rest of the run.
#include <QString>

class QPixmap;

// The registry order lies in these lines: keep them as written.
// clang-format off
#define EDITOR_ELEMENT_PICTURES(X, prefix) \
    X(prefix##L1) X(prefix##L2) X(prefix##L3) X(prefix##L4) X(prefix##L5) X(prefix##L6) X(prefix##L7) \
    X(prefix##VL) X(prefix##OL) X(prefix##OR) X(prefix##BM) X(prefix##VA) X(prefix##VB) X(prefix##VS)

#define EDITOR_SEGMENT_PICTURES(X, prefix) \
    X(prefix##00) X(prefix##01) X(prefix##02) X(prefix##03) X(prefix##04) X(prefix##05) X(prefix##06) \
    X(prefix##07) X(prefix##08) X(prefix##09) X(prefix##10) X(prefix##11) X(prefix##12) X(prefix##13)

// Every picture name, in registry order, Logo last.
#define EDITOR_PICTURES(X)                                                        \
    X(nIN)                                                                        \
    EDITOR_ELEMENT_PICTURES(X, n) X(nMN) X(nST) X(nEM)                            \
    EDITOR_ELEMENT_PICTURES(X, p) EDITOR_ELEMENT_PICTURES(X, c) EDITOR_ELEMENT_PICTURES(X, cp) \
    EDITOR_SEGMENT_PICTURES(X, Sg) X(sg14) EDITOR_SEGMENT_PICTURES(X, SgP)        \
    X(Logo)
// clang-format on

namespace Pictures {

#define EDITOR_DECLARE_PICTURE(name) const QPixmap* name();
EDITOR_PICTURES(EDITOR_DECLARE_PICTURE)
#undef EDITOR_DECLARE_PICTURE

// The picture of that exact name, or nullptr when there is none.
const QPixmap* byName(const QString& name);

// How often a picture has been drawn (once per name at most); tests read it.
int drawCount(const QString& name);

// Fills the seven picture registries in their fixed orders.
void fillRegistries();

} // namespace Pictures

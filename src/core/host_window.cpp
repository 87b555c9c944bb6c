/*
 * Keeps one non-owning pointer, which host() reads afresh on each call.
 */
#include "core/host_window.h"

namespace {

NoHost noHost;
HostWindow* attached = nullptr;

} // namespace

HostWindow& host() { return attached ? *attached : noHost; }

void attachHost(HostWindow* seam) { attached = seam; }

void detachHost(const HostWindow* seam)
{
    // A window already replaced by another must not detach its successor.
    if (attached == seam)
        attached = nullptr;
}

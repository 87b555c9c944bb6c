#include "core/host_window.h"

namespace {

class NoHost final : public HostWindow {
public:
    QString statusText() const override { return {}; }
    void setStatusText(const QString&) override {}
    void setProgress(int, const QString&) override {}
    void setPercentText(const QString&) override {}
    void setCounterText(const QString&) override {}
    void showCounterLabel(const QString&) override {}
    void setEditingTabsEnabled(bool) override {}
    void setOptionTabEnabled(bool) override {}
    void DisplayFull() override {}
    void redisplayPresets() override {}
    void redisplaySongsAndSets() override {}
};

NoHost noHost;
HostWindow* attached = nullptr;

} // namespace

HostWindow& host() { return attached ? *attached : noHost; }

void attachHost(HostWindow* seam) { attached = seam; }

void detachHost(const HostWindow* seam)
{
    if (attached == seam)
        attached = nullptr;
}

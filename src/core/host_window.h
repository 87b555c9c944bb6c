#pragma once
// What the pages ask of the main window: the status line, the percentage and bar, the counter
// label, the tabs, the full redisplay and the list redisplay after a copy. Main provides it at
// start-up; nothing below the window reaches the window another way. Without a window (a page
// on its own in a test) every call does nothing.
#include <QString>

class HostWindow {
public:
    // The status line.
    virtual QString statusText() const = 0;
    virtual void setStatusText(const QString& text) = 0;
    // The percentage and the bar in one step ("" and 0 when idle), or the percentage alone.
    virtual void setProgress(int value, const QString& percent) = 0;
    virtual void setPercentText(const QString& percent) = 0;
    // The counter label under the bar; showCounterLabel also makes it visible.
    virtual void setCounterText(const QString& text) = 0;
    virtual void showCounterLabel(const QString& text) = 0;
    // PRESET, SONG/SET, SWITCH and GLOBAL; and OPTION, which a transfer locks as well.
    virtual void setEditingTabsEnabled(bool enabled) = 0;
    virtual void setOptionTabEnabled(bool enabled) = 0;
    // Every page shown anew from the data areas.
    virtual void DisplayFull() = 0;
    // The lists a copy on the GLOBAL page changes: the preset page's, the SONG/SET page's.
    virtual void redisplayPresets() = 0;
    virtual void redisplaySongsAndSets() = 0;

protected:
    ~HostWindow() = default;
};

// The stand-in while no window is attached: every call does nothing.
class NoHost : public HostWindow {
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

// The window the pages report to, or the stand-in.
HostWindow& host();
// Main attaches itself at start-up and detaches when it goes.
void attachHost(HostWindow* seam);
void detachHost(const HostWindow* seam);

/*
 * Keeps one saved text behind the status line while activities write over it. Starting an activity
 * ends the other running displays, saves the text then shown and only then shows the new one;
 * saving earlier would keep the text of an activity about to end.
 */
#include "core/status_line.h"

#include <array>
#include <optional>

#include "core/host_window.h"
#include "core/module1.h"

namespace status {

namespace {

struct Display {
    std::function<bool()> running;
    std::function<void()> end;
    bool isRunning() const { return running && running(); }
};

// In the order they end.
std::array<Display, 2> displays;

// The enumerator's value is the index, so Pending and the array must agree in order and size.
Display& displayOf(Pending which) { return displays[static_cast<std::size_t>(which)]; }

void endAllBut(std::optional<Pending> own)
{
    for (std::size_t i = 0; i < displays.size(); ++i) {
        if (own && static_cast<std::size_t>(*own) == i)
            continue;
        if (displays[i].isRunning() && displays[i].end)
            displays[i].end();
    }
}

void beginAfter(const QString& activity, std::optional<Pending> own)
{
    endAllBut(own);
    // While its own display runs, the line still shows an activity text, which must not replace
    // the saved one.
    if (!own || !displayOf(*own).isRunning())
        Module1::Connect_Status = shown();
    show(activity);
}

} // namespace

void setPending(Pending display, std::function<bool()> running, std::function<void()> end)
{
    displayOf(display) = {std::move(running), std::move(end)};
}

void clearPending() { displays = {}; }

void endPending() { endAllBut(std::nullopt); }

void begin(const QString& activity) { beginAfter(activity, std::nullopt); }
void begin(const QString& activity, Pending own) { beginAfter(activity, own); }

void show(const QString& text) { host().setStatusText(text); }
void restore() { show(Module1::Connect_Status); }
QString shown() { return host().statusText(); }

} // namespace status

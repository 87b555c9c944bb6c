#pragma once
// Timing and start-up the benchmarks share.
#include <QApplication>
#include <chrono>
#include <cstdlib>
#include <type_traits>

#include "core/module1.h"
#include "widgets/app_style.h"

namespace bench {

using Clock = std::chrono::steady_clock;

// Seconds per call of work, over reps calls; work may take the call's index.
template <typename Work> double perCall(int reps, Work work)
{
    const auto start = Clock::now();
    for (int i = 0; i < reps; ++i) {
        if constexpr (std::is_invocable_v<Work, int>)
            work(i);
        else
            work();
    }
    return std::chrono::duration<double>(Clock::now() - start).count() / reps;
}

// The application as the editor runs it, offscreen unless a platform is named, with fresh state.
class App {
public:
    App(int& argc, char** argv) : app_(offscreen(argc), argv)
    {
        applyEditorStyle(app_);
        Module1::reset();
    }

private:
    static int& offscreen(int& argc)
    {
        if (!std::getenv("QT_QPA_PLATFORM"))
            setenv("QT_QPA_PLATFORM", "offscreen", 1);
        return argc;
    }
    QApplication app_;
};

} // namespace bench

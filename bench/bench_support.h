#pragma once
// Timing and start-up the benchmarks share.
#include <QApplication>
#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <string>
#include <type_traits>
#include <utility>
#include <vector>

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

// The value at q (0 to 1) of the sorted values, between the two nearest ones.
inline double quantile(std::vector<double> values, double q)
{
    if (values.empty())
        return 0;
    std::sort(values.begin(), values.end());
    const double at = q * static_cast<double>(values.size() - 1);
    const auto below = static_cast<std::size_t>(at);
    const std::size_t above = std::min(below + 1, values.size() - 1);
    return values[below] + (at - static_cast<double>(below)) * (values[above] - values[below]);
}

inline double median(std::vector<double> values) { return quantile(std::move(values), 0.5); }

// Two sides timed in alternating rounds.
struct Paired {
    std::vector<double> a, b; // seconds per call of each side, one per round
    double ratio = 0;         // median of the rounds' a / b
    double low = 0, high = 0; // first and third quartiles of the rounds' a / b
};

// Each round times one batch of each side, timeA() then timeB(), and each returns its batch's
// seconds per call; so both sides of a round see the same machine load, and a round's ratio is its
// a / b. The order is the same every round, so each batch follows one of the other side; swapping it
// every other round would run two batches of a side back to back, and the second of them is faster.
template <typename TimeA, typename TimeB> Paired paired(int rounds, TimeA timeA, TimeB timeB)
{
    Paired result;
    std::vector<double> ratios;
    for (int round = 0; round < rounds; ++round) {
        const double a = timeA();
        const double b = timeB();
        result.a.push_back(a);
        result.b.push_back(b);
        ratios.push_back(a / b);
    }
    result.ratio = median(ratios);
    result.low = quantile(ratios, 0.25);
    result.high = quantile(ratios, 0.75);
    return result;
}

// What follows a printed ratio: how it was found and how far the rounds spread.
inline std::string spread(const Paired& p, int decimals)
{
    char text[120];
    std::snprintf(text, sizeof text, "median of %zu paired rounds, interquartile range %.*f to %.*f", p.a.size(),
                  decimals, p.low, decimals, p.high);
    return text;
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

// Times IniDisplaySwitch (the 34 lists refilled, the first switch configured and shown) as a ratio
// to a bare clear and addItems of the same 34 lists into 34 plain boxes, the two timed in
// alternating rounds of the same run.
#include <QApplication>
#include <QComboBox>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <vector>

#include "app/main_window.h"
#include "bench_support.h"
#include "core/module1.h"
#include "pages/option/page_connect.h"
#include "pages/switch/page_switch.h"
#include "pages/switch/switch_values.h"
#include "support/test_ports.h"
#include "widgets/app_style.h"
#include "widgets/look.h"

using bench::perCall;

int main(int argc, char** argv)
{
    bench::App app(argc, argv);
    installTestPorts();
    Main window;
    window.Page_Connect1->LoadNewCv();
    Page_Switch& page = *window.Page_Switch1;

    // The same kind of boxes, with nothing but their lists.
    QWidget bare;
    std::vector<QComboBox*> boxes;
    for (int i = 0; i < swpage::kBoxes; ++i) {
        auto* box = new QComboBox(&bare);
        box->setEditable(true);
        box->setFont(look::mono(14));
        boxes.push_back(box);
    }
    auto addItems = [&] {
        for (int i = 0; i < swpage::kBoxes; ++i) {
            boxes[i]->clear();
            boxes[i]->addItems(swpage::genericRows(i));
        }
    };
    // An IA switch first, so the display configures a different type each time.
    auto display = [&] {
        Module1::DataSwitch[0][0] =
            Module1::DataSwitch[0][0] == layout::kSwitchIa ? layout::kSwitchPreset : layout::kSwitchIa;
        page.IniDisplaySwitch();
    };

    addItems();
    display();
    const int rounds = 60, batch = 10;
    const bench::Paired time = bench::paired(
        rounds, [&] { return perCall(batch, display); }, [&] { return perCall(batch, addItems); });
    std::printf("bare addItems of %d lists: %.1f us\n", swpage::kBoxes, bench::median(time.b) * 1e6);
    std::printf("IniDisplaySwitch:          %.1f us\n", bench::median(time.a) * 1e6);
    std::printf("IniDisplaySwitch / addItems: %.2f (goal at most 1.5), %s\n", time.ratio,
                bench::spread(time, 2).c_str());
    return 0;
}

// Times the GLOBAL page's full display (FillGlobalControls, then IniDisplayGlobalCB) over a
// factory image, as a ratio to a bare clear and addItems of the same lists (every setting's and
// every copy box's), each into a box of its own.
#include <QApplication>
#include <QComboBox>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <vector>

#include "app/main_window.h"
#include "bench_support.h"
#include "core/module1.h"
#include "core/record_layout.h"
#include "pages/global/global_values.h"
#include "pages/global/page_global.h"
#include "pages/option/page_connect.h"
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
    Page_Global& page = *window.Page_Global1;

    std::vector<QStringList> lists;
    for (int n = 0; n < global::kSettingCount; ++n)
        lists.push_back(global::settingRows(n, Module1::DataGlobal[layout::kGlobalPerBankByte]));
    for (int k = 0; k < global::kCopyBoxes; ++k)
        lists.push_back(global::copyRows(k));
    QWidget holder;
    std::vector<QComboBox*> boxes;
    for (size_t i = 0; i < lists.size(); ++i) {
        auto* box = new QComboBox(&holder);
        box->setEditable(true);
        box->setFont(look::mono(14));
        boxes.push_back(box);
    }

    const auto display = [&] {
        page.FillGlobalControls();
        page.IniDisplayGlobalCB();
    };
    const auto bare = [&] {
        for (size_t i = 0; i < boxes.size(); ++i) {
            boxes[i]->clear();
            boxes[i]->addItems(lists[i]);
        }
    };
    display();
    bare();

    // Interleaved rounds, so both sides see the same machine load.
    double displayTime = 0;
    double bareTime = 0;
    for (int round = 0; round < 5; ++round) {
        displayTime += perCall(20, display);
        bareTime += perCall(20, bare);
    }
    std::printf("full GLOBAL display: %.2f ms, bare addItems of the same lists: %.2f ms\n", displayTime / 5 * 1e3,
                bareTime / 5 * 1e3);
    std::printf("display / addItems: %.2f (goal at most 1.5)\n", displayTime / bareTime);
    return 0;
}

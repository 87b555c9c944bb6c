// Times the preset page's start-up display (IniDisplayPreset) as a ratio to a bare fill of the
// same rows into widgets of the same kinds: the 641 list rows, the 171 BPM and twice 128 volume
// rows, given ready-made.
#include <QApplication>
#include <QComboBox>
#include <QListWidget>
#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <vector>

#include "app/main_window.h"
#include "bench_support.h"
#include "core/module1.h"
#include "core/record_values.h"
#include "pages/option/page_connect.h"
#include "pages/preset/page_preset.h"
#include "pages/preset/preset_values.h"
#include "support/dialog_script.h"
#include "support/test_ports.h"
#include "widgets/app_style.h"
#include "widgets/combo_snap.h"
#include "widgets/dialogs.h"
#include "widgets/look.h"
#include "widgets/registries.h"

using bench::perCall;

int main(int argc, char** argv)
{
    bench::App app(argc, argv);
    installTestPorts();
    DialogScript dialogs;
    Main window;
    window.show();
    window.Page_Connect1->Btn_New_Action();
    window.Btn_Preset_Action();
    Page_Preset& page = *window.Page_Preset1;

    // The bare side: the same rows, built once, into plain widgets set up like the page's.
    QStringList presetRows;
    for (int r = 0; r < preset::kRecords; ++r)
        presetRows << preset::presetRowText(Module1::DataPreset[r], r);
    QWidget holder(&window);
    holder.setGeometry(page.geometry());
    auto* list = new QListWidget(&holder);
    list->setGeometry(page.LB_PresetList->geometry());
    list->setFont(page.LB_PresetList->font());
    list->setUniformItemSizes(true);
    // The page's boxes with the rows FillCB gives them: the MIDI grid, then BPM and the volumes.
    std::vector<QComboBox*> pageBoxes = Module1::SelectPsMidi_CB;
    pageBoxes.insert(pageBoxes.end(), {page.CB_BpmPreset, page.CB_VolA, page.CB_VolB});
    std::vector<QComboBox*> boxes;
    std::vector<QStringList> boxRows;
    for (QComboBox* shown : pageBoxes) {
        QComboBox* box = combo::newEditable(&holder, shown->geometry());
        box->setFont(shown->font());
        boxes.push_back(box);
        QStringList rows;
        for (int i = 0; i < shown->count(); ++i)
            rows << shown->itemText(i);
        boxRows.push_back(rows);
    }
    holder.show();

    auto bareFill = [&] {
        list->clear();
        list->addItems(presetRows);
        list->setCurrentRow(0);
        for (std::size_t i = 0; i < boxes.size(); ++i) {
            boxes[i]->clear();
            boxes[i]->addItems(boxRows[i]);
        }
    };
    // Rounds alternate between the two, and each keeps its best round, so a busy machine
    // weighs on both alike.
    double bare = 1e9, start = 1e9;
    for (int round = 0; round < 9; ++round) {
        bare = std::min(bare, perCall(50, bareFill));
        start = std::min(start, perCall(50, [&] { page.IniDisplayPreset(); }));
    }

    std::printf("bare fill of the same rows: %.1f us\n", bare * 1e6);
    std::printf("IniDisplayPreset: %.1f us\n", start * 1e6);
    std::printf("IniDisplayPreset / bare fill: %.2f (goal at most 1.5)\n", start / bare);
    return 0;
}

// Times IniDisplaySongSet on the shown SONG/SET page after NEW, as a ratio to a bare fill of the
// same rows (texts made beforehand) into lists and a combo box of the same kinds and fonts, the two
// timed in alternating rounds of the same run.
#include <QApplication>
#include <QComboBox>
#include <QListWidget>
#include <QPushButton>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <vector>

#include "app/main_window.h"
#include "bench_support.h"
#include "core/module1.h"
#include "pages/option/page_connect.h"
#include "pages/songset/page_songset.h"
#include "support/test_ports.h"
#include "widgets/app_style.h"
#include "widgets/combo_snap.h"
#include "widgets/dialogs.h"
#include "widgets/look.h"
#include "widgets/registries.h"

namespace {

using bench::Clock;
using bench::perCall;

class AnswerOk : public Dialogs::Backend {
public:
    void message(const QString&) override {}
    bool question(const QString&) override { return true; }
    QString openFileName(const QString&) override { return {}; }
    QString saveFileName(const QString&) override { return {}; }
};

QStringList rowsOf(const QListWidget* list)
{
    QStringList rows;
    for (int i = 0; i < list->count(); ++i)
        rows << list->item(i)->text();
    return rows;
}

} // namespace

int main(int argc, char** argv)
{
    bench::App app(argc, argv);
    AnswerOk dialogs;
    Dialogs::setBackend(&dialogs);
    installTestPorts();
    Main window;
    window.show();
    window.Page_Connect1->Btn_New_Action();
    window.Btn_SongSet->click();
    Page_SongSet& page = *window.Page_SongSet1;

    // The same kinds of widget at the same places, filled with the page's own row texts.
    QWidget bare;
    bare.setFixedSize(1150, 675);
    std::vector<QListWidget*> lists;
    std::vector<QStringList> rows;
    for (QListWidget* shown : {page.LB_Songlist, page.LB_PresetInSong, page.LB_AvPreset, page.LB_Setlist,
                               page.LB_SongInSet, page.LB_AvSong}) {
        auto* list = new QListWidget(&bare);
        list->setGeometry(shown->geometry());
        list->setFont(shown->font());
        list->setUniformItemSizes(true);
        lists.push_back(list);
        rows.push_back(rowsOf(shown));
    }
    QComboBox* box = combo::newEditable(&bare, page.CB_BpmSong->geometry());
    box->setFont(look::mono(14));
    QStringList bpm;
    for (int i = 0; i < page.CB_BpmSong->count(); ++i)
        bpm << page.CB_BpmSong->itemText(i);
    bare.show();

    const int rounds = 40, batch = 10;
    auto fill = [&] {
        for (std::size_t i = 0; i < lists.size(); ++i) {
            lists[i]->clear();
            lists[i]->addItems(rows[i]);
            lists[i]->setCurrentRow(0);
        }
        box->clear();
        box->addItems(bpm);
        box->setCurrentIndex(0);
    };
    auto fillBatch = [&] { return perCall(batch, fill); };

    // The same data again (a redisplay after a copy), every title changed (OPEN of another
    // image: every row text differs), and into empty lists (the first display), each timed in
    // rounds alternating with the bare fill.
    const bench::Paired same = bench::paired(
        rounds, [&] { return perCall(batch, [&] { page.IniDisplaySongSet(); }); }, fillBatch);
    int flip = 0;
    const bench::Paired changed = bench::paired(
        rounds,
        [&] {
            return perCall(batch, [&] {
                const auto mark = static_cast<Module1::Byte>('a' + (++flip % 2));
                for (int p = 0; p < 641; ++p)
                    Module1::DataPreset[p][123] = mark;
                for (int s = 0; s < 480; ++s)
                    Module1::DataSong[s][59] = mark;
                for (int t = 0; t < 60; ++t)
                    Module1::DataSet[t][123] = mark;
                page.IniDisplaySongSet();
            });
        },
        fillBatch);
    const bench::Paired empty = bench::paired(
        rounds,
        [&] {
            double seconds = 0;
            for (int i = 0; i < batch; ++i) {
                for (QListWidget* list : Module1::SelectPssList_LB)
                    if (list)
                        list->clear();
                const auto start = Clock::now();
                page.IniDisplaySongSet();
                seconds += std::chrono::duration<double>(Clock::now() - start).count();
            }
            return seconds / batch;
        },
        fillBatch);

    std::vector<double> fills;
    for (const bench::Paired* p : {&same, &changed, &empty})
        fills.insert(fills.end(), p->b.begin(), p->b.end());
    std::printf("bare fill of %lld rows: %.1f us\n",
                static_cast<long long>(rows[0].size() * 2 + rows[1].size() + rows[2].size() + rows[3].size() +
                                       rows[4].size() + bpm.size()),
                bench::median(fills) * 1e6);
    for (auto [name, time] :
         {std::pair{"same data", &same}, {"every title changed", &changed}, {"empty lists", &empty}})
        std::printf("IniDisplaySongSet, %-20s %7.1f us, ratio to bare fill %.2f (goal at most 1.5), %s\n", name,
                    bench::median(time->a) * 1e6, time->ratio, bench::spread(*time, 2).c_str());
    Dialogs::setBackend(nullptr);
    return 0;
}

// Times a full LOAD and a full DUMP through the event loop, against a simulated device that
// answers at once. Wall time is printed as a ratio to the floor the timers allow (one send tick
// and one receive tick of MidiSpeed per record), CPU time as a share of the wall time.
#include <sys/resource.h>

#include <QApplication>
#include <QEventLoop>
#include <QTimer>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <functional>

#include "core/app_style.h"
#include "core/dialogs.h"
#include "app/main_window.h"
#include "core/module1.h"
#include "link/page_connect.h"
#include "support/sim_device.h"
#include "support/test_ports.h"

namespace {

constexpr int kRecords = 1243;

// Answers every question with OK and ends the wait at the transfer's closing message.
class EndOnMessage : public Dialogs::Backend {
public:
    QEventLoop* loop = nullptr;
    QString last;
    void message(const QString& text) override
    {
        last = text;
        if (loop)
            loop->quit();
    }
    bool question(const QString&) override { return true; }
    QString openFileName(const QString&) override { return {}; }
    QString saveFileName(const QString&) override { return {}; }
};

double cpuSeconds()
{
    rusage usage{};
    getrusage(RUSAGE_SELF, &usage);
    auto seconds = [](const timeval& t) { return static_cast<double>(t.tv_sec) + t.tv_usec / 1e6; };
    return seconds(usage.ru_utime) + seconds(usage.ru_stime);
}

double wallSeconds()
{
    return std::chrono::duration<double>(std::chrono::steady_clock::now().time_since_epoch()).count();
}

bool running(Page_Connect& page) { return page.Tmr_Tx.isActive() || page.Tmr_Rx.isActive() || page.Tmr_Err.isActive(); }

} // namespace

int main(int argc, char** argv)
{
    if (!std::getenv("QT_QPA_PLATFORM"))
        setenv("QT_QPA_PLATFORM", "offscreen", 1);
    QApplication app(argc, argv);
    applyEditorStyle(app);

    Module1::reset();
    TestPortLayer& ports = installTestPorts();
    ports.setDevices({TestPortLayer::both("Interface")});
    EndOnMessage dialogs;
    Dialogs::setBackend(&dialogs);
    Main window;
    window.show();
    SimDevice device(ports);
    Module1::IdMidiIn = 0;
    Module1::IdMidiOut = 0;
    Page_Connect& page = *window.Page_Connect1;

    // CONNECT ends without a message: wait for its timers to stop.
    page.Btn_Connect_Action();
    {
        QEventLoop loop;
        QTimer check;
        QObject::connect(&check, &QTimer::timeout, &loop, [&] {
            if (!running(page))
                loop.quit();
        });
        check.start(20);
        loop.exec();
    }
    if (Module1::ChkBitConnect != 1) {
        std::fprintf(stderr, "connect failed\n");
        return 1;
    }

    const double floor = kRecords * 2 * static_cast<double>(Module1::MidiSpeed) / 1000.0;
    auto measure = [&](const char* name, const std::function<void()>& start, const char* success) {
        QEventLoop loop;
        dialogs.loop = &loop;
        const double wall0 = wallSeconds();
        const double cpu0 = cpuSeconds();
        start();
        loop.exec();
        const double wall = wallSeconds() - wall0;
        const double cpu = cpuSeconds() - cpu0;
        dialogs.loop = nullptr;
        if (dialogs.last != QString::fromUtf8(success)) {
            std::fprintf(stderr, "%s ended with: %s\n", name, dialogs.last.toUtf8().constData());
            std::exit(1);
        }
        std::printf("%-5s wall / floor %.3f   CPU / wall %.2f %%\n", name, wall / floor, 100.0 * cpu / wall);
    };

    std::printf("%d records at MidiSpeed %lld ms: floor %.2f s\n", kRecords, static_cast<long long>(Module1::MidiSpeed),
                floor);
    measure(
        "LOAD", [&] { page.Btn_Load_Action(); }, "The Data has been successfully loaded.");
    measure(
        "DUMP", [&] { page.Btn_Dump_Action(); }, "The Data has been successfully dumped.");
    Dialogs::setBackend(nullptr);
    return 0;
}

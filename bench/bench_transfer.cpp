// Times a full LOAD and a full DUMP through the event loop, first against a simulated device that
// answers at once, then at wire speed (3125 bytes per second each way) at MidiSpeed 10 and 30.
// Wall time is printed as a ratio to the floor the timers allow (one send tick and one receive
// tick of MidiSpeed per record) and, at wire speed, to the wire floor (every byte of the requests
// and replies at 3125 bytes per second); CPU time as a share of the wall time.
#include <sys/resource.h>

#include <QApplication>
#include <QEventLoop>
#include <QTimer>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <functional>

#include "app/main_window.h"
#include "bench_support.h"
#include "core/module1.h"
#include "pages/option/page_connect.h"
#include "support/sim_device.h"
#include "support/test_ports.h"
#include "widgets/app_style.h"
#include "widgets/dialogs.h"

namespace {

constexpr int kRecords = 1243;
constexpr double kImageBytes = 175140;
// LOAD: an 11-byte request per record, the image back. DUMP: the image out, a 6-byte acknowledge
// per record, the 6-byte dump end.
constexpr double kLoadWireBytes = kRecords * 11 + kImageBytes;
constexpr double kDumpWireBytes = kImageBytes + kRecords * 6 + 6;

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
    bench::App app(argc, argv);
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

    auto timerFloor = [] { return kRecords * 2 * static_cast<double>(Module1::MidiSpeed) / 1000.0; };
    // Wall time of one transfer; exits when it does not end with `success`.
    auto measure = [&](const char* name, const std::function<void()>& start, const char* success, double& cpuShare) {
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
        cpuShare = 100.0 * cpu / wall;
        return wall;
    };
    auto load = [&] { page.Btn_Load_Action(); };
    auto dump = [&] { page.Btn_Dump_Action(); };
    const char* loaded = "The Data has been successfully loaded.";
    const char* dumped = "The Data has been successfully dumped.";

    std::printf("%d records at MidiSpeed %lld ms: timer floor %.2f s\n", kRecords,
                static_cast<long long>(Module1::MidiSpeed), timerFloor());
    double cpu = 0;
    double wall = measure("LOAD", load, loaded, cpu);
    std::printf("LOAD  wall / timer floor %.3f   CPU / wall %.2f %%\n", wall / timerFloor(), cpu);
    wall = measure("DUMP", dump, dumped, cpu);
    std::printf("DUMP  wall / timer floor %.3f   CPU / wall %.2f %%\n", wall / timerFloor(), cpu);

    const double loadFloor = kLoadWireBytes / SimDevice::kWireBytesPerSecond;
    const double dumpFloor = kDumpWireBytes / SimDevice::kWireBytesPerSecond;
    std::printf("At wire speed: LOAD wire floor %.2f s, DUMP wire floor %.2f s\n", loadFloor, dumpFloor);
    device.wireSpeed = true;
    for (const Module1::Integer speed : {10, 30}) {
        Module1::MidiSpeed = speed;
        std::printf("MidiSpeed %lld ms: timer floor %.2f s\n", static_cast<long long>(speed), timerFloor());
        wall = measure("LOAD", load, loaded, cpu);
        std::printf("LOAD  wall / wire floor %.3f   wall / timer floor %.3f   CPU / wall %.2f %%\n", wall / loadFloor,
                    wall / timerFloor(), cpu);
        wall = measure("DUMP", dump, dumped, cpu);
        std::printf("DUMP  wall / wire floor %.3f   wall / timer floor %.3f   CPU / wall %.2f %%\n", wall / dumpFloor,
                    wall / timerFloor(), cpu);
        std::fflush(stdout);
    }
    Dialogs::setBackend(nullptr);
    return 0;
}

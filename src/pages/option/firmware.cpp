// The firmware update box: DETAILS, FIRMWARE (read and cut the file), UPDATE.
#include <QComboBox>
#include <QFile>
#include <QFileInfo>
#include <QPushButton>

#include "core/host_window.h"
#include "core/module1.h"
#include "link/sysex.h"
#include "pages/option/page_connect.h"
#include "pages/option/window_firmware.h"
#include "widgets/dialogs.h"

namespace {

// Reads and cuts a firmware file. Only as much as the buffers could hold plus one more row is
// kept; past that, any F7 left in the file closes a message that cannot fit.
std::optional<sysex::FirmwareMessages> readFirmwareFile(const QString& name)
{
    constexpr qint64 kReadLimit = qint64(Page_Connect::kFirmwareRows + 1) * Page_Connect::kFirmwareColumns;
    QFile file(name);
    if (!file.open(QIODevice::ReadOnly))
        return std::nullopt;
    const QByteArray bytes = file.read(kReadLimit);
    if (file.error() != QFileDevice::NoError)
        return std::nullopt;
    auto cut = sysex::cutFirmwareFile(reinterpret_cast<const sysex::Byte*>(bytes.constData()),
                                      static_cast<std::size_t>(bytes.size()));
    if (!cut || cut->ended)
        return cut;
    while (!file.atEnd()) {
        const QByteArray rest = file.read(1 << 16);
        if (file.error() != QFileDevice::NoError || rest.contains(char(sysex::kEnd)))
            return std::nullopt;
        if (rest.isEmpty())
            break;
    }
    return cut;
}

} // namespace

void Page_Connect::Btn_Show_Action() { Window_Firmware::showWindow(); }

void Page_Connect::Btn_Firmware_Action()
{
    if (PMenu_MidiIn->currentIndex() < 0 || PMenu_MidiOut->currentIndex() < 0) {
        Dialogs::message(QStringLiteral("Select MIDI IN and OUT !!!"));
        return;
    }
    const QString name = Dialogs::openFileName(kSyxFilter);
    if (name.isEmpty() || !QFile::exists(name))
        return;

    // A pipe, device, socket or folder could block or never end: only regular files are read.
    std::optional<sysex::FirmwareMessages> cut;
    if (QFileInfo(name).isFile())
        cut = readFirmwareFile(name);
    // A refused file changes nothing: buffers, FirmwareLine and UPDATE stay as they were.
    if (!cut) {
        Dialogs::message(QStringLiteral("Invalid Data !!!"));
        return;
    }

    BeginActivity(QStringLiteral("Firmware Loading..."));
    host().setProgress(0, QStringLiteral("0 %"));
    const auto& messages = cut->messages;
    for (size_t row = 0; row < messages.size(); ++row) {
        std::copy(messages[row].begin(), messages[row].end(), FirmwareBuffer[row].begin());
        FirmwareRow[row] = static_cast<Integer>(messages[row].size()) - 1;
    }
    FirmwareLine = static_cast<Integer>(messages.size()) - 1;
    FirmwareRead = true;
    Btn_Update->setEnabled(true);
    host().setProgress(100, QStringLiteral("100 %"));
    setTimerOn(Tmr_Disp, true);
}

void Page_Connect::Btn_Update_Action()
{
    if (!Dialogs::confirmWhenData())
        return;
    BeginActivity(QStringLiteral("Firmware Updating..."));
    Module1::TmrType = Module1::kFirmwareUpdate;
    TmrRun1();
}

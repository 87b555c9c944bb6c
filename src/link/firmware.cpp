// The firmware update box: DETAILS, FIRMWARE (read and cut the file), UPDATE.
#include <QComboBox>
#include <QFile>
#include <QLabel>
#include <QPushButton>

#include "core/dialogs.h"
#include "app/main_window.h"
#include "core/module1.h"
#include "link/page_connect.h"
#include "link/sysex.h"
#include "link/window_firmware.h"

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

    // Nothing past what the buffers could hold plus one more message is ever needed to judge the file.
    constexpr qint64 kReadLimit = qint64(kFirmwareRows + 1) * kFirmwareColumns;
    QFile file(name);
    std::optional<sysex::FirmwareMessages> cut;
    if (file.open(QIODevice::ReadOnly)) {
        const QByteArray bytes = file.read(kReadLimit);
        if (file.error() == QFileDevice::NoError)
            cut = sysex::cutFirmwareFile(reinterpret_cast<const Byte*>(bytes.constData()),
                                         static_cast<std::size_t>(bytes.size()));
    }
    // A refused file changes nothing: buffers, FirmwareLine and UPDATE stay as they were.
    if (!cut) {
        Dialogs::message(QStringLiteral("Invalid Data !!!"));
        return;
    }

    Main& main = *Main::instance();
    BeginActivity(QStringLiteral("Firmware Loading..."));
    main.setProgress(0, QStringLiteral("0 %"));
    const auto& messages = cut->messages;
    for (size_t row = 0; row < messages.size(); ++row) {
        std::copy(messages[row].begin(), messages[row].end(), FirmwareBuffer[row].begin());
        FirmwareRow[row] = static_cast<Integer>(messages[row].size()) - 1;
    }
    FirmwareLine = static_cast<Integer>(messages.size()) - 1;
    FirmwareRead = true;
    Btn_Update->setEnabled(true);
    main.setProgress(100, QStringLiteral("100 %"));
    setTimerOn(Tmr_Disp, true);
}

void Page_Connect::Btn_Update_Action()
{
    if (!Dialogs::confirmWhenData())
        return;
    BeginActivity(QStringLiteral("Firmware Updating..."));
    Module1::TmrType = 5;
    TmrRun1();
}

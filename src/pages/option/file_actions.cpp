// NEW, OPEN and SAVE, and the image methods of the connection page.
#include <QFile>
#include <QFileInfo>
#include <QPushButton>
#include <QSaveFile>
#include <cstring>

#include "core/host_window.h"
#include "core/module1.h"
#include "image/data_image.h"
#include "image/factory_defaults.h"
#include "pages/option/page_connect.h"
#include "widgets/dialogs.h"

namespace {

const QString kInvalidData = QStringLiteral("Invalid Data !!!");
const QString kCanNotSave = QStringLiteral("Can Not Save !!!");

// Reads a whole data image into `image`. The length is checked before anything is read, and
// nothing past the image is ever read, so a wrong or unreadable file leaves `image` untouched.
bool readImageFile(const QString& name, QByteArray& image)
{
    // A pipe, device, socket or folder could block or never end: only regular files are read.
    if (!QFileInfo(name).isFile())
        return false;
    QFile file(name);
    if (!file.open(QIODevice::ReadOnly) || file.size() != image::kImageBytes)
        return false;
    QByteArray bytes(image::kImageBytes, '\0');
    qint64 done = 0;
    while (done < image::kImageBytes) {
        const qint64 got = file.read(bytes.data() + done, image::kImageBytes - done);
        if (got <= 0)
            return false;
        done += got;
    }
    image = bytes;
    return true;
}

} // namespace

void Page_Connect::Btn_New_Action()
{
    if (!Dialogs::confirmWhenData())
        return;
    Module1::ChkBitData = 1;
    BeginActivity(QStringLiteral("Initializing..."));
    host().setProgress(0, QStringLiteral("0 %"));
    Btn_Save->setEnabled(true);
    host().setEditingTabsEnabled(true);
    LoadNewCv();
    host().DisplayFull();
    host().setProgress(100, QStringLiteral("100 %"));
    setTimerOn(Tmr_Disp, true);
    if (Module1::ChkBitConnect == 1) {
        Btn_Dump->setEnabled(true);
        ControlArea(1);
    }
}

void Page_Connect::Btn_Open_Action()
{
    if (!Dialogs::confirmWhenData())
        return;
    const QString name = Dialogs::openFileName(kSyxFilter);
    Module1::ChkBitError = 0;
    if (name.isEmpty() || !QFileInfo::exists(name))
        return;

    QByteArray image;
    if (!readImageFile(name, image)) {
        Module1::ChkBitError = 1;
        Dialogs::message(kInvalidData);
        return;
    }
    std::memcpy(Module1::BufferIn, image.constData(), image::kImageBytes);

    if (FileCheck() != 0) {
        Dialogs::message(CheckFailureMessage());
        return;
    }

    // FileCheck has imported the image, set ChkBitData and seen to SAVE, DUMP and the area boxes.
    BeginActivity(QStringLiteral("Opening..."));
    host().setProgress(0, QStringLiteral("0 %"));
    host().setEditingTabsEnabled(true);
    host().DisplayFull();
    host().setProgress(100, QStringLiteral("100 %"));
    setTimerOn(Tmr_Disp, true);
}

void Page_Connect::Btn_Save_Action()
{
    FileMake();
    FileSave();
}

void Page_Connect::FileSave()
{
    QString name = Dialogs::saveFileName(kSyxFilter);
    if (name.isEmpty())
        return;
    if (QFileInfo(name).suffix().isEmpty())
        name += QStringLiteral(".syx");

    // Written beside the old file and renamed over it only when complete: a failed save keeps it whole.
    QSaveFile file(name);
    const bool saved =
        file.open(QIODevice::WriteOnly) &&
        file.write(reinterpret_cast<const char*>(Module1::BufferOut), image::kImageBytes) == image::kImageBytes &&
        file.commit();
    if (!saved) {
        file.cancelWriting();
        Dialogs::message(kCanNotSave);
    }
}

void Page_Connect::LoadNewCv() { image::loadFactoryDefaults(Module1::dataAreas()); }

void Page_Connect::FileMake() { image::encodeImage(Module1::dataAreas(), Module1::frameArrays(), Module1::BufferOut); }

Page_Connect::Integer Page_Connect::FileCheck()
{
    Module1::ChkBitError = 0;
    const image::CheckResult check = image::checkAndImportImage(Module1::BufferIn, Module1::dataAreas());
    for (int i = 0; i < 3; ++i)
        ErrorAddress[i] = check.address[i];
    if (check.result != 0) {
        Module1::ChkBitError = 1;
        ErrorString = QString::fromStdString(check.message);
        return 1;
    }
    Module1::ChkBitData = 1;
    Btn_Save->setEnabled(true);
    if (Module1::ChkBitConnect == 1) {
        Btn_Dump->setEnabled(true);
        EnableAreaByRow();
    }
    return 0;
}

QString Page_Connect::CheckFailureMessage() const
{
    image::CheckResult check;
    check.result = 1;
    check.message = ErrorString.toStdString();
    for (int i = 0; i < 3; ++i)
        check.address[i] = ErrorAddress[i];
    return QString::fromStdString(image::checkFailureText(check));
}

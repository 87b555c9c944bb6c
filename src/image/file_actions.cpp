// NEW, OPEN and SAVE, and the image methods of the connection page.
#include <QComboBox>
#include <QPushButton>

#include "core/module1.h"
#include "image/data_image.h"
#include "image/factory_defaults.h"
#include "link/page_connect.h"

void Page_Connect::Btn_Open_Action() {}
void Page_Connect::Btn_New_Action() {}
void Page_Connect::Btn_Save_Action() {}
void Page_Connect::FileSave() {}

void Page_Connect::LoadNewCv() { image::loadFactoryDefaults(Module1::dataAreas()); }

void Page_Connect::FileMake() { image::encodeImage(Module1::dataAreas(), Module1::frameArrays(), Module1::BufferOut); }

// Returns 0 when BufferIn passed and was imported, 1 when it failed.
Page_Connect::Integer Page_Connect::FileCheck()
{
    Module1::ChkBitError = 0;
    const image::CheckResult check = image::checkAndImportImage(Module1::BufferIn, Module1::dataAreas());
    // Copied after a pass as well as a failure, so ErrorAddress describes the latest check.
    for (int i = 0; i < 3; ++i)
        ErrorAddress[i] = check.address[i];
    if (check.result != 0) {
        Module1::ChkBitError = 1;
        ErrorString = QString::fromStdString(check.message);
        // Leaves before ChkBitData and the buttons are touched, so a failed image keeps their
        // earlier state.
        return 1;
    }
    Module1::ChkBitData = 1;
    Btn_Save->setEnabled(true);
    // Dumping needs a connection as well as data, while saving needs data only.
    if (Module1::ChkBitConnect == 1) {
        Btn_Dump->setEnabled(true);
        EnableAreaByRow();
    }
    return 0;
}

// Rebuilds the result from what FileCheck left in ErrorString and ErrorAddress, so call it only
// after a check that returned 1; a pass does not renew ErrorString.
QString Page_Connect::CheckFailureMessage() const
{
    image::CheckResult check;
    check.result = 1;
    check.message = ErrorString.toStdString();
    for (int i = 0; i < 3; ++i)
        check.address[i] = ErrorAddress[i];
    return QString::fromStdString(image::checkFailureText(check));
}

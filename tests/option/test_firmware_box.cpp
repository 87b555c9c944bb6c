/*
 * Drives the firmware part of the connect page: a test writes a .syx file, queues its name for the
 * open dialog and calls the page's action directly. An accepted file fills FirmwareBuffer,
 * FirmwareRow and FirmwareLine, enables UPDATE and starts Tmr_Disp, whose action puts the old
 * status line back. A refused file must leave that state alone, so those tests first load a good
 * file and then compare against it. Both ports have to be chosen before the page opens a file,
 * which SetUp does for each test.
 */
#include <gtest/gtest.h>

#include <QComboBox>
#include <QDir>
#include <QFile>
#include <QLabel>
#include <QPushButton>
#include <QTemporaryDir>

#include "pages/option/page_connect.h"
#include "pages/option/window_firmware.h"
#include "support/app_fixture.h"
#include "support/named_pipe.h"

namespace {

using Bytes = std::vector<std::uint8_t>;

// A firmware message of n bytes: F0, filler, F7; marked as the end message when asked.
Bytes message(int n, bool end = false)
{
    // The filler stays below 0x80, so only the first and last byte look like message borders. An
    // end message needs n of at least 16: with 15, byte 14 would overwrite the closing F7.
    Bytes m(static_cast<size_t>(n), 0x11);
    m.front() = 0xF0;
    m.back() = 0xF7;
    if (end) {
        m[13] = 0x30;
        m[14] = 0x31;
    }
    return m;
}

// Nothing is put between the parts, so the page can find the borders only by F0 and F7.
Bytes join(std::initializer_list<Bytes> parts)
{
    Bytes all;
    for (const Bytes& p : parts)
        all.insert(all.end(), p.begin(), p.end());
    return all;
}

class FirmwareBox : public AppFixture {
protected:
    // One device with both directions gives each list a row 0 that SetUp can choose.
    void setUpDevices() override { ports->setDevices({TestPortLayer::both("Interface")}); }
    void SetUp() override
    {
        // The base class has to run first, because page() goes through window.
        AppFixture::SetUp();
        for (QComboBox* box : {page().PMenu_MidiIn, page().PMenu_MidiOut}) {
            box->setCurrentIndex(0);
            // setCurrentIndex does not emit activated, so the signal is sent by hand to make the
            // page take the choice.
            emit box->activated(0);
        }
    }
    Page_Connect& page() { return *window->Page_Connect1; }

    QString file(const Bytes& bytes)
    {
        // The counter gives every call a new name, fw1.syx, fw2.syx and so on, so no earlier file
        // is overwritten. The QFile closes when it goes out of scope, which flushes the bytes
        // before the page reads them.
        const QString path = dir.filePath(QString("fw%1.syx").arg(++files));
        QFile f(path);
        // EXPECT is used because ASSERT cannot stand in a function that returns a value.
        EXPECT_TRUE(f.open(QIODevice::WriteOnly));
        f.write(reinterpret_cast<const char*>(bytes.data()), static_cast<qint64>(bytes.size()));
        return path;
    }
    void read(const Bytes& bytes)
    {
        // The name must be queued before the action, which asks for it while it runs.
        dialogs->openNames.push_back(file(bytes));
        page().Btn_Firmware_Action();
    }

    QTemporaryDir dir;
    int files = 0;
};

} // namespace

TEST_F(FirmwareBox, CutsTheFileIntoTheBuffers)
{
    Page_Connect& p = page();
    window->Label_Connect->setText("S/N A120834  v2.05 is connected ...");
    read(join({message(10), message(20)}));
    EXPECT_TRUE(dialogs->messages.isEmpty());
    EXPECT_EQ(dialogs->filters.last(), "Syx File (*.syx)");
    // These are last indexes, not counts: two messages give FirmwareLine 1, and their 10 and 20
    // bytes give rows 9 and 19.
    EXPECT_EQ(p.FirmwareLine, 1);
    EXPECT_EQ(p.FirmwareRow[0], 9);
    EXPECT_EQ(p.FirmwareRow[1], 19);
    EXPECT_EQ(p.FirmwareBuffer[1][19], 0xF7);
    EXPECT_TRUE(p.Btn_Update->isEnabled());
    EXPECT_EQ(window->Label_Connect->text(), "Firmware Loading...");
    EXPECT_EQ(window->Label_Percent->text(), "100 %");
    EXPECT_TRUE(p.Tmr_Disp.isActive());
    p.Tmr_Disp_Action();
    EXPECT_EQ(window->Label_Connect->text(), "S/N A120834  v2.05 is connected ...");

    // The end message as the third of five: the rest is not read.
    read(join({message(16), message(30), message(16, true), message(12), message(40)}));
    // Index 2 is the end message, whose 16 bytes give row 15. Reading on would have given 4.
    EXPECT_EQ(p.FirmwareLine, 2);
    EXPECT_EQ(p.FirmwareRow[2], 15);
}

// Past what the buffers could ever hold, the rest of the file is only searched for an F7.
TEST_F(FirmwareBox, LongTrailingRunBeyondTheBuffers)
{
    Page_Connect& p = page();
    // The run holds neither F0 nor F7 and is two rows longer than the whole buffer.
    const Bytes run(static_cast<size_t>(Page_Connect::kFirmwareRows + 2) * Page_Connect::kFirmwareColumns, 0x05);
    read(join({message(10), message(20), run}));
    EXPECT_TRUE(dialogs->messages.isEmpty());
    EXPECT_EQ(p.FirmwareLine, 1);
    EXPECT_EQ(p.FirmwareRow[1], 19);
    EXPECT_EQ(p.FirmwareBuffer[1][19], 0xF7);

    p.Tmr_Disp_Action();
    // Closed by F7, the same run counts as a message that is too long and the file is refused.
    // FirmwareLine stays 1 from the first file; taking the 12-byte message alone would have made
    // it 0.
    read(join({message(12), run, {0xF7}}));
    EXPECT_EQ(dialogs->messages, QStringList{"Invalid Data !!!"});
    EXPECT_EQ(p.FirmwareLine, 1);
}

// A refused file leaves the buffers, FirmwareLine, UPDATE and the status line as they were.
TEST_F(FirmwareBox, RefusedFilesChangeNothing)
{
    Page_Connect& p = page();
    read(join({message(10), message(20)}));
    p.Tmr_Disp_Action();
    // The good file enabled UPDATE, so it is switched off here to show up a refused file that
    // enables it.
    p.Btn_Update->setEnabled(false);
    const QString status = window->Label_Connect->text();

    // The last two entries contain a valid 10-byte message, so one good part does not save a file.
    const Bytes refused[] = {
        {},                                           // empty
        {0xF0, 0x01, 0x02},                           // no complete message
        message(52),                                  // longer than 51 bytes
        join({message(10), Bytes(60, 0x05), {0xF7}}), // a run of more than 51 bytes closed by F7
        join({{0x00, 0x01}, message(10)}),            // does not begin with F0
    };
    for (const Bytes& bytes : refused) {
        dialogs->messages.clear();
        read(bytes);
        EXPECT_EQ(dialogs->messages, QStringList{"Invalid Data !!!"});
        EXPECT_EQ(p.FirmwareLine, 1);
        EXPECT_EQ(p.FirmwareRow[0], 9);
        EXPECT_FALSE(p.Btn_Update->isEnabled());
        EXPECT_EQ(window->Label_Connect->text(), status);
        EXPECT_FALSE(p.Tmr_Disp.isActive());
    }
}

// A pipe, a device or a folder is refused before anything is read from it.
TEST_F(FirmwareBox, SpecialFilesAreRefusedAtOnce)
{
    Page_Connect& p = page();
    read(join({message(10), message(20)}));
    p.Tmr_Disp_Action();
    p.Btn_Update->setEnabled(false);
    const QString status = window->Label_Connect->text();

    // Opening a pipe that has no writer blocks the reader, so the page has to find out what the
    // file is before opening it. The .syx ending keeps the name from being the reason for the
    // refusal.
    NamedPipe pipe(dir.filePath("pipe.syx").toStdString());
    ASSERT_TRUE(pipe.made());
    const QString folder = dir.filePath("folder.syx");
    ASSERT_TRUE(QDir().mkpath(folder));
    for (const QString& name : {QString::fromStdString(pipe.path()), QString("/dev/null"), folder}) {
        SCOPED_TRACE(name.toStdString());
        dialogs->messages.clear();
        dialogs->openNames.push_back(name);
        p.Btn_Firmware_Action();
        EXPECT_EQ(dialogs->messages, QStringList{"Invalid Data !!!"});
        EXPECT_EQ(p.FirmwareLine, 1);
        EXPECT_EQ(p.FirmwareRow[1], 19);
        EXPECT_FALSE(p.Btn_Update->isEnabled());
        EXPECT_EQ(window->Label_Connect->text(), status);
        EXPECT_FALSE(p.Tmr_Disp.isActive());
    }
    EXPECT_FALSE(pipe.readerWasBlocked());
}

TEST_F(FirmwareBox, NeedsBothPortsAndAnExistingFile)
{
    Page_Connect& p = page();
    // SEARCH drops the port choice made in SetUp. The empty filter list then shows that no file
    // dialog was opened.
    p.Btn_Search_Action();
    p.Btn_Firmware_Action();
    EXPECT_EQ(dialogs->messages, QStringList{"Select MIDI IN and OUT !!!"});
    EXPECT_TRUE(dialogs->filters.isEmpty());

    // SetUp is run again to choose the ports, and page() is called anew instead of using p. A
    // missing file is passed over without a message.
    SetUp();
    dialogs->openNames.push_back(dir.filePath("missing.syx"));
    page().Btn_Firmware_Action();
    EXPECT_TRUE(dialogs->messages.isEmpty());
    EXPECT_FALSE(page().Btn_Update->isEnabled());
}

TEST_F(FirmwareBox, UpdateAsksOnlyWhenDataExists)
{
    Module1::ChkBitData = 1;
    // The queued answer declines the question, so no transfer may start and the status line stays.
    dialogs->answers.push_back(false);
    const QString status = window->Label_Connect->text();
    page().Btn_Update_Action();
    EXPECT_EQ(dialogs->questions, QStringList{" Do you want to continue?"});
    EXPECT_EQ(window->Label_Connect->text(), status);
    EXPECT_EQ(Module1::TmrType, Module1::kNoTransfer);
}

TEST_F(FirmwareBox, DetailsShowsOneWindow)
{
    page().Btn_Show_Action();
    Window_Firmware* first = Window_Firmware::current();
    // ASSERT stops the test here, since the pointer is dereferenced below.
    ASSERT_NE(first, nullptr);
    page().Btn_Show_Action();
    EXPECT_EQ(Window_Firmware::current(), first);
    EXPECT_EQ(first->windowTitle(), "Firmware Update Procedure");
    EXPECT_EQ(first->size(), QSize(800, 300));
    const auto* line = first->findChild<QLabel*>("Lb19");
    ASSERT_NE(line, nullptr);
    EXPECT_EQ(line->text(), "*  Be carefule not to let your PC or MAC go to ' SLEEP '.");
    first->close();
}

/*
 * Runs NEW, OPEN and SAVE on the option page against real files in a temporary folder, with the
 * dialogs answered from queues. NEW fills the shared Module1 data areas with defaults, OPEN brings
 * a file through BufferIn into those areas, and SAVE encodes them into BufferOut and writes that.
 * Failure tests take a snapshot of data, buttons and status line before the action and expect it
 * unchanged afterwards. An action leaves its status text standing until Tmr_Disp_Action, which the
 * tests call directly so they need not wait for the timer.
 */
#include <gtest/gtest.h>

#include <QComboBox>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QLabel>
#include <QProgressBar>
#include <QPushButton>
#include <QTemporaryDir>
#include <csignal>
#include <cstring>
#include <sys/resource.h>
#include <unistd.h>
#include <vector>

#include "image/data_image.h"
#include "image/factory_defaults.h"
#include "image/image_arrays.h"
#include "pages/global/global_values.h"
#include "pages/option/page_connect.h"
#include "support/app_fixture.h"
#include "support/named_pipe.h"

using image::Byte;
using image::kAreas;
using image::kImageBytes;

namespace {

// Image offset of frame `counter` of `record` in area `type`.
long frameOffset(int type, int record, int counter)
{
    // Area start, then whole records, then frames. A preset has four frames of 45 bytes, so record
    // 7, frame 2 lies 7 * 180 + 2 * 45 = 1350 bytes into the preset area.
    return kAreas[type].firstByte + static_cast<long>(record) * kAreas[type].frameBytes() +
           counter * image::kFrameBytes;
}

// Every used byte of six data areas, in area order.
std::vector<Byte> usedBytes(const image::AreaSet& areas)
{
    std::vector<Byte> bytes;
    // Copies recordBytes from each row and no more, so bytes a row may have beyond its record do
    // not influence a comparison.
    for (const image::AreaInfo& a : kAreas)
        for (int r = 0; r < a.records; ++r)
            bytes.insert(bytes.end(), areas[a.type].row(r), areas[a.type].row(r) + a.recordBytes);
    return bytes;
}

std::vector<Byte> dataBytes() { return usedBytes(Module1::dataAreas()); }

std::vector<Byte> bufferIn() { return std::vector<Byte>(Module1::BufferIn, Module1::BufferIn + kImageBytes); }

// What a failed OPEN must leave exactly as it was.
struct Observed {
    std::vector<Byte> data;
    Module1::Integer chkBitData;
    std::vector<bool> tabs;
    bool save;
    bool dump;
    QString status;
    QString percent;
    int bar;
    // Compares every member, so a field added later is checked without further work.
    bool operator==(const Observed&) const = default;
};

// Each test gets its own folder. The open and save helpers queue a file name and then call the
// page's action, which takes the name when its dialog would appear; an empty name stands for
// Cancel.
class FileActions : public AppFixture {
protected:
    Page_Connect& page() { return *window->Page_Connect1; }

    QString path(const QString& name) const { return dir.filePath(name); }

    QString writeFile(const QString& name, const QByteArray& bytes) const
    {
        QFile file(path(name));
        EXPECT_TRUE(file.open(QIODevice::WriteOnly));
        file.write(bytes);
        return file.fileName();
    }

    static QByteArray readFile(const QString& name)
    {
        QFile file(name);
        // A file that cannot be opened reads as empty, so it never equals the non-empty contents
        // the tests expect.
        return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
    }

    // A valid image of its own pattern, built by the byte layer, so OPEN has something to import.
    static QByteArray patternImage(int salt)
    {
        auto data = imagetest::makeData();
        auto frames = imagetest::makeFrames();
        imagetest::forEachUsedDataByte(
            data->areas(), [salt](int t, int r, int i, Byte& v) { v = imagetest::patternByte(t, r, i, salt); });
        // Sized before encoding, because encodeImage gets only a raw pointer and writes through
        // it.
        QByteArray image(kImageBytes, '\0');
        image::encodeImage(data->areas(), frames->areas(), reinterpret_cast<Byte*>(image.data()));
        return image;
    }

    // The data areas an image imports to, with the stored maximum bank lowered into its list as
    // the GLOBAL page's display does.
    static std::vector<Byte> importedBytes(const QByteArray& image)
    {
        auto data = imagetest::makeData();
        image::importImage(reinterpret_cast<const Byte*>(image.constData()), data->areas());
        // Entry 5 is the global area. Without this step the expected bytes could differ from what
        // the page holds after its display has been refreshed.
        global::clampBank(data->areas()[5].base);
        return usedBytes(data->areas());
    }

    Observed observe()
    {
        Main& m = *window;
        return {dataBytes(),
                Module1::ChkBitData,
                {m.Btn_Preset->isEnabled(), m.Btn_SongSet->isEnabled(), m.Btn_Switch->isEnabled(),
                 m.Btn_Global->isEnabled()},
                page().Btn_Save->isEnabled(),
                page().Btn_Dump->isEnabled(),
                m.Label_Connect->text(),
                m.Label_Percent->text(),
                m.ProgressBar1->value()};
    }

    void open(const QString& name)
    {
        // Queued first, since the name is taken during the call below.
        dialogs->openNames.push_back(name);
        page().Btn_Open_Action();
    }

    void save(const QString& name)
    {
        dialogs->saveNames.push_back(name);
        page().Btn_Save_Action();
    }

    // A user's pick of a DUMP AREA row.
    void pickArea(int row)
    {
        page().CB_Area1->setCurrentIndex(row);
        // setCurrentIndex alone does not emit activated, which Qt reserves for user choices, so
        // the signal is sent by hand.
        emit page().CB_Area1->activated(row);
    }

    void expectEditingTabs(bool enabled)
    {
        for (QPushButton* tab : {window->Btn_Preset, window->Btn_SongSet, window->Btn_Switch, window->Btn_Global})
            EXPECT_EQ(tab->isEnabled(), enabled) << tab->text().toStdString();
    }

    // Removes the folder and its files when the fixture is destroyed, which needs the folder to be
    // writable by then.
    QTemporaryDir dir;
};

} // namespace

TEST_F(FileActions, NewWritesTheFactoryDefaults)
{
    // Garbage first, so every byte NEW leaves is its own.
    const image::AreaSet areas = Module1::dataAreas();
    for (const image::AreaInfo& a : kAreas)
        for (int r = 0; r < a.records; ++r)
            std::memset(areas[a.type].row(r), 0x55, a.recordBytes);

    page().Btn_New_Action();

    auto expected = imagetest::makeData();
    image::loadFactoryDefaults(expected->areas());
    // The titles are 16 bytes without a terminating zero, so the length is given explicitly.
    const std::string presetTitle(reinterpret_cast<const char*>(&Module1::DataPreset[0][112]), 16);
    const std::string songTitle(reinterpret_cast<const char*>(&Module1::DataSong[479][48]), 16);
    // Fixed values, because the comparison with loadFactoryDefaults further down could not notice
    // a wrong default inside that function itself.
    struct Spot {
        const char* what;
        int actual, wanted;
    } spots[] = {
        {"preset 1 byte 4", Module1::DataPreset[0][4], 19},
        {"global preset BPM", Module1::DataPreset[640][111], 39},
        {"switch 1.5 type", Module1::DataSwitch[4][0], 3},
        {"global byte 0", Module1::DataGlobal[0], 1},
        {"page title 1 digit", Module1::DataPageTitle[11], '1'},
    };
    for (const Spot& s : spots)
        EXPECT_EQ(s.actual, s.wanted) << s.what;
    EXPECT_EQ(presetTitle, "  Preset 001    ");
    EXPECT_EQ(songTitle, "    Song 480    ");
    EXPECT_EQ(dataBytes(), usedBytes(expected->areas()));

    EXPECT_EQ(Module1::ChkBitData, 1);
    EXPECT_TRUE(page().Btn_Save->isEnabled());
    EXPECT_FALSE(page().Btn_Dump->isEnabled()) << "no device connected";
    expectEditingTabs(true);
    // Nothing was loaded before, so NEW has nothing to ask about.
    EXPECT_TRUE(dialogs->questions.isEmpty());
    EXPECT_TRUE(dialogs->messages.isEmpty());
}

TEST_F(FileActions, NewSaveOpenSaveGivesTheSameFile)
{
    page().Btn_New_Action();
    // The song and global edits hit the last byte of their records, where a length error would
    // show first. All values stay at or below 7F, since OPEN refuses higher ones.
    Module1::DataPreset[7][112] = 'X';
    Module1::DataSong[479][63] = 0x7F;
    Module1::DataGlobal[127] = 3;
    const std::vector<Byte> edited = dataBytes();

    save(path("first.syx"));
    ASSERT_EQ(QFileInfo(path("first.syx")).size(), kImageBytes);

    // NEW asks here because data exists; with no answers queued the question counts as OK.
    page().Btn_New_Action(); // different data in memory before the file comes back
    ASSERT_NE(dataBytes(), edited);
    open(path("first.syx"));
    EXPECT_TRUE(dialogs->messages.isEmpty()) << dialogs->messages.join("|").toStdString();
    EXPECT_EQ(dataBytes(), edited);

    save(path("second.syx"));
    const QByteArray first = readFile(path("first.syx"));
    EXPECT_EQ(first.size(), kImageBytes);
    EXPECT_EQ(first, readFile(path("second.syx")));
    // BufferOut still holds the second image, so this also ties the file contents to the buffer.
    EXPECT_EQ(std::memcmp(first.constData(), Module1::BufferOut, kImageBytes), 0);
    // One filter for each dialog: save, open, save.
    EXPECT_EQ(dialogs->filters, QStringList({kSyxFilter, kSyxFilter, kSyxFilter}));
}

TEST_F(FileActions, AsksOnlyWhenDataExistsAndCancelChangesNothing)
{
    // No data yet: neither action asks.
    page().Btn_Open_Action(); // open dialog cancelled
    page().Btn_New_Action();
    EXPECT_TRUE(dialogs->questions.isEmpty());
    // Ends the status display started by NEW, so the timer is idle when the test later checks that
    // a cancelled action did not start it.
    page().Tmr_Disp_Action();

    // An edit that differs from the default 0, so a NEW that ran in spite of Cancel would show.
    Module1::DataPreset[0][0] = 99;
    const Observed before = observe();
    const QString name = writeFile("other.syx", patternImage(1));
    dialogs->openNames.push_back(name);
    // One refusal for each of the two actions below.
    dialogs->answers = {false, false};
    page().Btn_New_Action();
    page().Btn_Open_Action();
    EXPECT_EQ(dialogs->questions, QStringList({kContinueQuestion, kContinueQuestion}));
    EXPECT_EQ(observe(), before);
    EXPECT_EQ(dialogs->openNames.size(), 1u) << "the open dialog came after Cancel";
    EXPECT_FALSE(page().Tmr_Disp.isActive());

    // OK goes on: NEW writes the defaults again over edited data, OPEN imports.
    page().Btn_New_Action();
    // The answers are used up, so this NEW was allowed and has put the default back.
    EXPECT_EQ(Module1::DataPreset[0][0], 0);
    page().Btn_Open_Action();
    EXPECT_EQ(dialogs->questions.size(), 4);
    EXPECT_EQ(dataBytes(), importedBytes(patternImage(1)));
}

TEST_F(FileActions, FailedOpenChangesNothing)
{
    const QByteArray valid = patternImage(2);
    // Changes one byte of a fresh copy, so each bad file has a single defect and the expected
    // message can name its place.
    auto corrupt = [&](long offset, Byte value) {
        QByteArray bytes = valid;
        bytes[static_cast<int>(offset)] = static_cast<char>(value);
        return bytes;
    };
    // The last frame of the image, so its error is reached only if the check runs to the very end.
    const long lastFrame = frameOffset(5, 0, 3);
    struct Case {
        const char* name;
        QByteArray bytes; // names below without ".syx": a folder, a named pipe, a device
        QString message;
        bool keepsBufferIn;
    };
    // Anything that is not a regular file of exactly kImageBytes is refused before BufferIn is
    // touched. The other files are read first and then fail on content, so BufferIn holds their
    // bytes. Messages give area, record and frame: byte 10 of preset 7, frame 2 is the counter,
    // and setting it to 3 yields "0 - 007 - 2". The changed checksum is masked with 7F so that it
    // fails as a checksum and not as a high value.
    const std::vector<Case> cases = {
        {"empty.syx", QByteArray(), "Invalid Data !!!", true},
        {"short.syx", valid.left(kImageBytes - 1), "Invalid Data !!!", true},
        {"long.syx", valid + QByteArray(1, '\0'), "Invalid Data !!!", true},
        {"folder", QByteArray(), "Invalid Data !!!", true},
        {"pipe", QByteArray(), "Invalid Data !!!", true},
        {"/dev/null", QByteArray(), "Invalid Data !!!", true},
        {"header.syx", corrupt(1, 0x01), "Invalid - SysEx Header !!!\n0 - 000 - 0", false},
        {"last.syx", corrupt(lastFrame + 43, (valid[static_cast<int>(lastFrame + 43)] + 1) & 0x7F),
         "Invalid - Checksum !!!\n5 - 000 - 3", false},
        {"preset7.syx", corrupt(frameOffset(0, 7, 2) + 10, 3), "Invalid - Counter !!!\n0 - 007 - 2", false},
        {"preset640.syx", corrupt(frameOffset(0, 640, 1) + 20, 0x80), "Invalid - High Value !!!\n0 - 640 - 1", false},
    };

    // Once with no data (tabs and SAVE stay off), once over data with a device connected.
    for (int withData = 0; withData < 2; ++withData) {
        if (withData) {
            // Set before NEW, so that NEW also turns DUMP on and the snapshot covers that button
            // in its enabled state.
            Module1::ChkBitConnect = 1;
            page().Btn_New_Action();
            page().Tmr_Disp_Action();
            // Makes the data differ from the defaults, so a failed OPEN that reset the areas would
            // be noticed.
            Module1::DataSwitch[59][63] = 42;
            window->Label_Connect->setText("S/N 12345  v2.00 is connected ...");
        }
        for (const Case& c : cases) {
            SCOPED_TRACE(std::string(c.name) + (withData ? " over data" : " without data"));
            QString name;
            std::unique_ptr<NamedPipe> pipe;
            if (QString(c.name).endsWith(".syx")) {
                name = writeFile(c.name, c.bytes);
            } else if (QString(c.name) == "folder") {
                name = path("folder.syx");
                ASSERT_TRUE(QDir().mkpath(name));
            } else if (QString(c.name) == "pipe") {
                // Held outside the branch, because the pipe has to exist while OPEN runs.
                pipe = std::make_unique<NamedPipe>(path("pipe.syx").toStdString());
                ASSERT_TRUE(pipe->made());
                name = QString::fromStdString(pipe->path());
            } else {
                // A device keeps its absolute name and is not placed in the temporary folder.
                name = c.name;
            }
            const Observed before = observe();
            // Kept apart from the snapshot, since a file with bad content may replace BufferIn
            // while everything else must stay.
            const std::vector<Byte> buffer = bufferIn();
            dialogs->messages.clear();

            open(name);

            EXPECT_EQ(dialogs->messages, QStringList({c.message}));
            EXPECT_EQ(Module1::ChkBitError, 1);
            EXPECT_EQ(observe(), before);
            EXPECT_FALSE(page().Tmr_Disp.isActive());
            if (pipe) {
                // Opening a pipe for reading normally waits for a writer, which would freeze the
                // window, so OPEN has to turn it down without waiting.
                EXPECT_FALSE(pipe->readerWasBlocked());
            }
            if (c.keepsBufferIn)
                EXPECT_EQ(bufferIn(), buffer);
            else
                EXPECT_EQ(std::memcmp(Module1::BufferIn, c.bytes.constData(), kImageBytes), 0);
        }
        // Confirms that the two passes really ran with SAVE off and then on; otherwise an
        // unchanged snapshot would prove less.
        EXPECT_EQ(observe().save, withData == 1);
    }
}

TEST_F(FileActions, CancelledOrMissingOpenOnlyClearsTheErrorMark)
{
    page().Btn_New_Action();
    page().Tmr_Disp_Action();
    // The empty name is a cancelled dialog. A file that does not exist is treated the same way: no
    // message, and an old error mark is cleared.
    for (const QString& name : {QString(), path("missing.syx")}) {
        Module1::ChkBitError = 1;
        const Observed before = observe();
        open(name);
        EXPECT_EQ(Module1::ChkBitError, 0);
        EXPECT_EQ(observe(), before);
        EXPECT_TRUE(dialogs->messages.isEmpty());
    }
}

TEST_F(FileActions, OpenWhileConnectedKeepsTheDumpAreaRow)
{
    // Marks a device as connected without having one, which is all the page looks at here.
    Module1::ChkBitConnect = 1;
    page().ControlArea(1);
    pickArea(1);
    page().CB_Area2->setCurrentIndex(5);
    // Connected but without data, DUMP must be off, so the check after OPEN shows a real change.
    ASSERT_FALSE(page().Btn_Dump->isEnabled());

    const QByteArray image = patternImage(3);
    open(writeFile("good.syx", image));

    EXPECT_TRUE(dialogs->messages.isEmpty());
    EXPECT_EQ(dataBytes(), importedBytes(image));
    EXPECT_EQ(Module1::ChkBitData, 1);
    EXPECT_EQ(Module1::ChkBitError, 0);
    EXPECT_TRUE(page().Btn_Save->isEnabled());
    EXPECT_TRUE(page().Btn_Dump->isEnabled());
    for (QComboBox* box : Module1::SelectArea_CB)
        EXPECT_TRUE(box->isEnabled());
    // OPEN keeps the chosen area and start row, whereas NEW goes back to ALL DATA.
    EXPECT_EQ(page().CB_Area1->currentIndex(), 1);
    EXPECT_EQ(page().CB_Area2->count(), 641);
    EXPECT_EQ(page().CB_Area2->currentIndex(), 5);
    expectEditingTabs(true);
    EXPECT_EQ(window->Label_Connect->text(), "Opening...");
    EXPECT_EQ(window->Label_Percent->text(), "100 %");
    EXPECT_EQ(window->ProgressBar1->value(), 100);
    EXPECT_TRUE(page().Tmr_Disp.isActive());

    page().Tmr_Disp_Action();
    // The text that stood there before OPEN returns.
    EXPECT_EQ(window->Label_Connect->text(), "Not Connected ...");
    EXPECT_EQ(window->Label_Percent->text(), "");
    EXPECT_EQ(window->ProgressBar1->value(), 0);
}

TEST_F(FileActions, OpenWithoutDeviceLeavesDumpAlone)
{
    open(writeFile("good.syx", patternImage(4)));
    EXPECT_EQ(Module1::ChkBitData, 1);
    EXPECT_TRUE(page().Btn_Save->isEnabled());
    EXPECT_FALSE(page().Btn_Dump->isEnabled());
    // Without a device the three boxes stay off along with DUMP, although data is now present.
    for (QComboBox* box : Module1::SelectArea_CB)
        EXPECT_FALSE(box->isEnabled());
    expectEditingTabs(true);
}

TEST_F(FileActions, NewWhileConnectedResetsTheDumpArea)
{
    Module1::ChkBitConnect = 1;
    page().ControlArea(1);
    pickArea(2);
    // Shows that a range list was really filled, so the empty lists after NEW are its doing.
    ASSERT_EQ(page().CB_Area2->count(), 480);

    page().Btn_New_Action();

    EXPECT_TRUE(page().Btn_Dump->isEnabled());
    EXPECT_EQ(page().CB_Area1->currentIndex(), 0);
    EXPECT_EQ(page().CB_Area1->currentText(), " ALL DATA");
    EXPECT_TRUE(page().CB_Area1->isEnabled());
    for (QComboBox* box : {page().CB_Area2, page().CB_Area3}) {
        EXPECT_EQ(box->count(), 0);
        EXPECT_EQ(box->currentText(), "");
        EXPECT_FALSE(box->isEnabled());
    }
}

TEST_F(FileActions, StatusLineAfterNew)
{
    // A text unlike the start-up one, so its return proves that it was remembered.
    window->Label_Connect->setText("S/N 12345  v2.00 is connected ...");
    page().Btn_New_Action();
    EXPECT_EQ(window->Label_Connect->text(), "Initializing...");
    EXPECT_EQ(window->Label_Percent->text(), "100 %");
    EXPECT_EQ(window->ProgressBar1->value(), 100);
    EXPECT_TRUE(page().Tmr_Disp.isActive());
    // Two seconds, in milliseconds.
    EXPECT_EQ(page().Tmr_Disp.interval(), 2000);

    // A second NEW while the reset is pending still brings back the text from before the first.
    page().Btn_New_Action();
    EXPECT_EQ(window->Label_Connect->text(), "Initializing...");

    page().Tmr_Disp_Action();
    // Had the second NEW saved the label as it found it, "Initializing..." would come back here.
    EXPECT_EQ(window->Label_Connect->text(), "S/N 12345  v2.00 is connected ...");
    EXPECT_EQ(window->Label_Percent->text(), "");
    EXPECT_EQ(window->ProgressBar1->value(), 0);
    EXPECT_FALSE(page().Tmr_Disp.isActive());
}

TEST_F(FileActions, SaveReplacesALongerFileAndAddsTheExtension)
{
    page().Btn_New_Action();
    // Longer than an image, so overwriting without cutting the old tail would show in the size.
    const QString longer = writeFile("old.syx", QByteArray(300000, 'z'));
    save(longer);
    const QByteArray written = readFile(longer);
    EXPECT_EQ(written.size(), kImageBytes);
    EXPECT_EQ(std::memcmp(written.constData(), Module1::BufferOut, kImageBytes), 0);

    save(path("plain"));
    EXPECT_EQ(QFileInfo(path("plain.syx")).size(), kImageBytes);
    // The extension is added to the name itself, so no second file without it may appear.
    EXPECT_FALSE(QFileInfo::exists(path("plain")));

    save(QString()); // cancelled
    EXPECT_TRUE(dialogs->messages.isEmpty());
    // Just old.syx and plain.syx; the cancelled save added nothing.
    EXPECT_EQ(QDir(dir.path()).entryList(QDir::Files).size(), 2);
}

TEST_F(FileActions, FailedSaveKeepsTheOldFile)
{
    page().Btn_New_Action();
    const QByteArray old(1000, 'o');
    const QString oldFile = writeFile("old.syx", old);

    // A folder that does not exist.
    save(path("no/such/folder/data.syx"));
    EXPECT_EQ(dialogs->messages, QStringList({"Can Not Save !!!"}));
    EXPECT_FALSE(QFileInfo::exists(path("no")));

    // The disk takes only part of the image (a file size limit holds for every user).
    rlimit saved{};
    ASSERT_EQ(getrlimit(RLIMIT_FSIZE, &saved), 0);
    // Going over the limit raises this signal, which ends the process by default. Ignored, it lets
    // the write fail with an error that SAVE can report.
    const auto oldHandler = std::signal(SIGXFSZ, SIG_IGN);
    rlimit small = saved;
    // Less than one image, so the write starts and then breaks off. Only the soft limit is
    // lowered, so it can be raised again without special rights.
    small.rlim_cur = 100000;
    ASSERT_EQ(setrlimit(RLIMIT_FSIZE, &small), 0);
    save(oldFile);
    // Put back before anything else is written, as the limit applies to the whole test process.
    setrlimit(RLIMIT_FSIZE, &saved);
    std::signal(SIGXFSZ, oldHandler);
    EXPECT_EQ(dialogs->messages, QStringList({"Can Not Save !!!", "Can Not Save !!!"}));
    // The old contents survive a write that broke off midway, so the new image must not go
    // straight into the existing file.
    EXPECT_EQ(readFile(oldFile), old);

    // A folder the user may not write to (root may write anywhere).
    if (geteuid() != 0) {
        // Without write permission on the folder no file can be created or renamed in it, even
        // though old.syx itself is writable.
        QFile::setPermissions(dir.path(), QFile::ReadOwner | QFile::ExeOwner);
        save(oldFile);
        // Restored at once, or the temporary folder could not be removed at the end.
        QFile::setPermissions(dir.path(), QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
        EXPECT_EQ(dialogs->messages.size(), 3);
        EXPECT_EQ(readFile(oldFile), old);
    }
    EXPECT_EQ(QDir(dir.path()).entryList(QDir::Files), QStringList({"old.syx"})) << "no temporary file left";
    // The data is still in memory, so the user can try again under another name.
    EXPECT_TRUE(page().Btn_Save->isEnabled());
}

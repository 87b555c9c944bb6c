/*
 * Drives the data viewer through the editor window the way a user would: a double-click on the
 * logo area opens it, a code unlocks it, two combo boxes choose a record, and a "Show" button
 * lists that record's bytes in Lb_Data. The records are the global arrays in Module1, which the
 * tests write directly and then look for in the listing. Window_Data::current() tells whether a
 * viewer is open, and it is null as soon as one closes. The closed widget itself goes away later,
 * so tests that open a second viewer deliver the deferred deletes in between.
 */
#include <gtest/gtest.h>

#include <QComboBox>
#include <QCoreApplication>
#include <QDir>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QSettings>
#include <QTemporaryDir>
#include <QTest>
#include <algorithm>
#include <cstring>

#include "pages/option/page_connect.h"
#include "pages/option/window_data.h"
#include "support/app_fixture.h"
#include "support/user_actions.h"
#include "widgets/look.h"
#include "widgets/shapes.h"

namespace {

// The viewer reads the user's settings: every test here points them at a folder of its own first.
QString testSettingsFolder()
{
    // Static, so one folder serves the whole test process and is removed when the process ends.
    static QTemporaryDir folder;
    // The lambda runs on the first call only. QSettings::setPath affects objects built afterwards,
    // so this function has to be called before any QSettings is constructed.
    static const bool pointed = [] {
        // Both scopes are redirected because a user-scope QSettings falls back to system-scope
        // values. On Windows and macOS the native format ignores setPath; the assertion in SetUp
        // then stops the test.
        for (QSettings::Format format : {QSettings::NativeFormat, QSettings::IniFormat})
            for (QSettings::Scope scope : {QSettings::UserScope, QSettings::SystemScope})
                QSettings::setPath(format, scope, folder.path());
        return true;
    }();
    (void)pointed;
    return folder.path();
}

// Accepted while the settings hold no DataAccessCode, which SetUp ensures by clearing them.
// CodeFromTheSettings shows that a stored code replaces it.
const QString kCode = QStringLiteral("57394618");

class DataViewer : public AppFixture {
protected:
    void SetUp() override
    {
        const QString folder = testSettingsFolder();
        {
            // The inner block destroys this object, and so writes the cleared settings out, before
            // AppFixture::SetUp runs.
            QSettings settings;
            // Must stay ahead of clear(): if the redirection did not take effect, clear() would
            // wipe the real settings of whoever runs the tests.
            ASSERT_TRUE(settings.fileName().startsWith(folder)) << settings.fileName().toStdString();
            settings.clear();
        }
        AppFixture::SetUp();
    }
    void TearDown() override
    {
        if (Window_Data* viewer = Window_Data::current())
            viewer->close();
        // No event loop runs here, so objects queued with deleteLater() would linger. Delivering
        // the events now destroys a closed viewer before the base fixture is torn down.
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        AppFixture::TearDown();
    }

    // Gives null when the double-click opened nothing. Data is created first unless ChkBitData is
    // already 1, so a test that prepares its own bytes sets that flag beforehand to keep
    // Btn_New_Action from running.
    Window_Data* openViewer()
    {
        if (Module1::ChkBitData != 1)
            window->Page_Connect1->Btn_New_Action();
        window->Area_Logo_DoubleClick(10, 10);
        return Window_Data::current();
    }

    // A wrong code closes the viewer during click(), so callers check Window_Data::current()
    // before going on with the window.
    static void enterCode(Window_Data& viewer, const QString& code)
    {
        viewer.TextField1->setText(code);
        viewer.Btn_OK->click();
    }

    Window_Data& unlocked()
    {
        Window_Data* viewer = openViewer();
        // EXPECT rather than ASSERT, because the fatal macros return without a value and cannot be
        // used in a function that returns a reference.
        EXPECT_NE(viewer, nullptr);
        enterCode(*viewer, kCode);
        return *viewer;
    }

    static void pick(QComboBox* box, int row) { user::pick(box, row); }
    static void type(QComboBox* box, const QString& text) { user::type(box, text); }

    static QStringList rows(QComboBox* box)
    {
        QStringList list;
        for (int i = 0; i < box->count(); ++i)
            list << box->itemText(i);
        return list;
    }

    // The state of a freshly opened viewer. It is checked on the first opening and again after an
    // unlocked viewer was closed, so neither the code nor the lists may carry over.
    static void expectLocked(Window_Data& v)
    {
        EXPECT_TRUE(v.TextField1->isEnabled());
        EXPECT_TRUE(v.Btn_OK->isEnabled());
        EXPECT_TRUE(v.Btn_OK->isDefault());
        EXPECT_FALSE(v.Btn_Show->isEnabled());
        EXPECT_FALSE(v.CB_Area1->isEnabled());
        EXPECT_FALSE(v.CB_Area2->isEnabled());
        EXPECT_EQ(v.TextField1->text(), "");
        EXPECT_EQ(v.CB_Area1->count(), 0);
        EXPECT_EQ(v.CB_Area2->count(), 0);
        EXPECT_EQ(v.Lb_Data->text(), "");
    }
};

} // namespace

TEST_F(DataViewer, OpensOnlyOnceDataExistsAndLocked)
{
    // Nothing has set ChkBitData yet, so the double-click must be ignored. This has to come before
    // openViewer(), which creates the data.
    window->Area_Logo_DoubleClick(0, 0);
    EXPECT_EQ(Window_Data::current(), nullptr);

    Window_Data* viewer = openViewer();
    ASSERT_NE(viewer, nullptr);
    Window_Data& v = *viewer;
    expectLocked(v);
    EXPECT_EQ(v.windowTitle(), "Show Data");
    EXPECT_EQ(v.size(), QSize(580, 580));
    EXPECT_EQ(v.minimumSize(), QSize(64, 64));
    // The maximum width equals the opening width of 580, so the window can grow in height only, up
    // to 800.
    EXPECT_EQ(v.maximumSize(), QSize(580, 800));
    EXPECT_FALSE(v.windowFlags() & Qt::WindowMaximizeButtonHint);
    EXPECT_TRUE(v.windowFlags() & Qt::WindowMinimizeButtonHint);
    EXPECT_TRUE(v.windowFlags() & Qt::WindowCloseButtonHint);
    EXPECT_FALSE(v.isModal());
    EXPECT_EQ(v.palette().color(QPalette::Window), look::rgb(0x1F1F1F));

    // Places in window coordinates, also for the controls inside the two frames.
    struct Place {
        QWidget* control;
        QRect rect;
    } places[] = {
        {v.RoundRectangle2, {46, 20, 490, 50}},  {v.Label3, {85, 36, 80, 20}},
        {v.TextField1, {180, 35, 157, 22}},      {v.Btn_OK, {400, 32, 80, 27}},
        {v.RoundRectangle1, {46, 100, 491, 54}}, {v.Label1, {58, 115, 36, 20}},
        {v.CB_Area1, {106, 114, 105, 22}},       {v.Label2, {223, 115, 72, 20}},
        {v.CB_Area2, {307, 114, 80, 22}},        {v.Btn_Show, {435, 112, 80, 27}},
        {v.Lb_Data, {43, 170, 503, 389}},
    };
    // mapTo() adds up the offsets of the parents. TextField1, at (180, 35) in the window, would
    // report (134, 15) as its own position if its parent is the frame at (46, 20).
    for (const Place& p : places)
        EXPECT_EQ(QRect(p.control->mapTo(&v, QPoint(0, 0)), p.control->size()), p.rect)
            << p.control->metaObject()->className();
    EXPECT_EQ(v.Label3->text(), "PASSWORD");
    EXPECT_EQ(v.Label1->text(), "AREA");
    EXPECT_EQ(v.Label2->text(), "ADDRESS");
    EXPECT_EQ(v.Btn_OK->text(), "Show");
    EXPECT_EQ(v.Btn_Show->text(), "Show");
    EXPECT_EQ(v.TextField1->echoMode(), QLineEdit::Password);
    EXPECT_EQ(v.TextField1->alignment() & Qt::AlignHCenter, Qt::AlignHCenter);
    for (QComboBox* box : {v.CB_Area1, v.CB_Area2}) {
        EXPECT_TRUE(box->isEditable());
        // Without a completer, and with NoInsert, a typed text is neither completed to a row nor
        // added as a new one, so the row counts checked in the other tests stay fixed.
        EXPECT_EQ(box->completer(), nullptr);
        EXPECT_EQ(box->insertPolicy(), QComboBox::NoInsert);
        EXPECT_EQ(box->font().family(), look::mono().family());
        EXPECT_EQ(box->font().pixelSize(), 14);
    }
    EXPECT_EQ(v.Lb_Data->font().family(), look::mono().family());
    EXPECT_TRUE(window->LabelS->isHidden());
}

TEST_F(DataViewer, WrongCodeClosesSilently)
{
    // Near misses: empty, a leading blank, a trailing blank, one digit short and one digit too
    // many. The comparison must be exact, with no trimming and no prefix match.
    for (const QString& code : {QString(), QStringLiteral(" 57394618"), QStringLiteral("57394618 "),
                                QStringLiteral("5739461"), QStringLiteral("573946180")}) {
        SCOPED_TRACE(code.toStdString());
        Window_Data* viewer = openViewer();
        ASSERT_NE(viewer, nullptr);
        enterCode(*viewer, code);
        EXPECT_EQ(Window_Data::current(), nullptr);
        EXPECT_TRUE(window->LabelS->isHidden());
        // Clears away the viewer just closed before the next round opens another.
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    }
    EXPECT_TRUE(dialogs->messages.isEmpty());
}

TEST_F(DataViewer, RightCodeByReturnUnlocksAndListsPresetZero)
{
    // Set before openViewer() so that it skips Btn_New_Action and the bytes prepared below are the
    // ones listed.
    Module1::ChkBitData = 1;
    std::memset(Module1::DataPreset[0], 0, 128);
    // Offsets 7 and 127 are the last entries of the first and the last line, so a wrong line break
    // or a listing cut short shows up.
    Module1::DataPreset[0][7] = 64;
    Module1::DataPreset[0][127] = 5;
    Window_Data& v = *openViewer();
    QTest::keyClicks(v.TextField1, kCode);
    // The field has no click of its own here: Return reaches the default button, which is Btn_OK
    // while the viewer is locked.
    QTest::keyClick(v.TextField1, Qt::Key_Return);

    ASSERT_EQ(Window_Data::current(), &v);
    EXPECT_EQ(rows(v.CB_Area1), QStringList({"Preset", "Song", "Set", "Switch", "PageTitle", "Utility"}));
    EXPECT_EQ(v.CB_Area1->currentText(), "Preset");
    // Rows 0 to 639 are the presets and row 640, shown as "641", is the global one.
    EXPECT_EQ(v.CB_Area2->count(), 641);
    EXPECT_EQ(v.CB_Area2->currentText(), "001");
    EXPECT_FALSE(v.TextField1->isEnabled());
    EXPECT_FALSE(v.Btn_OK->isEnabled());
    EXPECT_EQ(v.TextField1->text(), kCode);
    EXPECT_TRUE(v.Btn_Show->isEnabled());
    EXPECT_TRUE(v.Btn_Show->isDefault());
    EXPECT_TRUE(v.CB_Area1->isEnabled());
    EXPECT_TRUE(v.CB_Area2->isEnabled());
    EXPECT_FALSE(window->LabelS->isHidden());
    EXPECT_EQ(window->LabelS->text(), "0000 / 0000");

    const QString text = v.Lb_Data->text();
    const QStringList lines = text.split('\n');
    ASSERT_EQ(lines.size(), 33); // 16 lines, each followed by an empty one, and the end
    EXPECT_EQ(lines[0], "000:000   001:000   002:000   003:000   004:000   005:000   006:000   007:064   ");
    // Text stands at the even indexes, so index 30 is the sixteenth line and starts at offset 15 *
    // 8 = 120.
    EXPECT_EQ(lines[30], "120:000   121:000   122:000   123:000   124:000   125:000   126:000   127:005   ");
    for (int i = 1; i < 33; i += 2)
        EXPECT_EQ(lines[i], "") << i;
    // An entry such as "007:064   " takes ten characters, trailing blanks included, and every line
    // ends in two newlines: 1280 + 32 = 1312.
    EXPECT_EQ(text.size(), 128 * 10 + 16 * 2);

    // Unlocked, Return presses the other "Show": the listing is read afresh.
    Module1::DataPreset[0][0] = 99;
    QTest::keyClick(&v, Qt::Key_Return);
    EXPECT_TRUE(v.Lb_Data->text().startsWith("000:099   "));

    // Return in AREA commits the typed text first, then shows.
    v.CB_Area1->lineEdit()->clear();
    QTest::keyClicks(v.CB_Area1->lineEdit(), "Song");
    QTest::keyClick(v.CB_Area1->lineEdit(), Qt::Key_Return);
    EXPECT_EQ(v.CB_Area1->currentIndex(), 1);
    EXPECT_EQ(v.CB_Area2->count(), 480);
    // A song record has 64 bytes, eight to a line, hence 8 lines. The earlier preset listing had
    // 16, so this also proves that the same Return refreshed the listing.
    EXPECT_EQ(v.Lb_Data->text().count("\n\n"), 8);
}

TEST_F(DataViewer, CodeFromTheSettings)
{
    // The temporary writes its value when it is destroyed at the end of the statement, before the
    // viewer opens.
    QSettings().setValue("DataAccessCode", "11223344");
    Window_Data* viewer = openViewer();
    enterCode(*viewer, kCode);
    EXPECT_EQ(Window_Data::current(), nullptr) << "the factory code no longer opens it";
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);

    viewer = openViewer();
    enterCode(*viewer, "11223344");
    EXPECT_EQ(Window_Data::current(), viewer);
    EXPECT_TRUE(viewer->Btn_Show->isEnabled());
    EXPECT_EQ(QSettings().value("DataAccessCode").toString(), "11223344");
    EXPECT_EQ(QSettings().allKeys(), QStringList({"DataAccessCode"})) << "the viewer writes no setting";
}

TEST_F(DataViewer, AreaChoiceRebuildsAddressAndKeepsTheListing)
{
    Window_Data& v = unlocked();
    const QString presetListing = v.Lb_Data->text();
    struct Case {
        int row;
        int count;
        const char* last;
    } cases[] = {{1, 480, "480"}, {2, 60, "060"}, {3, 60, "060"}, {4, 1, "001"}, {5, 1, "001"}, {0, 641, "641"}};
    // Preset comes last because the viewer starts on it; picking it first would not be a change of
    // area.
    for (const Case& c : cases) {
        SCOPED_TRACE(c.row);
        pick(v.CB_Area2, 0);
        // Moves ADDRESS off its first row where there is more than one, so that the index 0
        // expected below comes from the rebuild. With 641 rows it goes to row 30, with a single
        // row it stays at 0.
        v.CB_Area2->setCurrentIndex(std::min(v.CB_Area2->count() - 1, 30));
        pick(v.CB_Area1, c.row);
        ASSERT_EQ(v.CB_Area2->count(), c.count);
        EXPECT_EQ(v.CB_Area2->itemText(0), "001");
        EXPECT_EQ(v.CB_Area2->itemText(c.count - 1), c.last);
        EXPECT_EQ(v.CB_Area2->currentIndex(), 0);
        // Choosing an area does not touch the listing; that waits for Btn_Show.
        EXPECT_EQ(v.Lb_Data->text(), presetListing);
    }
}

// Picking the area that is already current must not rebuild ADDRESS. A rebuild would go back to
// "001" instead of keeping row 30, which reads "031".
TEST_F(DataViewer, RePickingTheAreaKeepsTheAddress)
{
    Window_Data& v = unlocked();
    pick(v.CB_Area1, 1);
    pick(v.CB_Area2, 30);
    pick(v.CB_Area1, 1);
    EXPECT_EQ(v.CB_Area2->currentText(), "031");
}

TEST_F(DataViewer, ShowListsTheChosenRecord)
{
    Window_Data& v = unlocked();
    // The values run from 64 to 127 while the offsets run from 0 to 63, so no entry could pass
    // with the two mixed up.
    for (int j = 0; j < 64; ++j)
        Module1::DataSwitch[59][j] = static_cast<Module1::Byte>(j + 64);
    Module1::DataSwitch[58][0] = 1; // the record before must not show
    pick(v.CB_Area1, 3);
    pick(v.CB_Area2, 59);
    ASSERT_EQ(v.CB_Area2->currentText(), "060");
    v.Btn_Show->click();
    EXPECT_EQ(v.Lb_Data->text(),
              "000:064   001:065   002:066   003:067   004:068   005:069   006:070   007:071   \n\n"
              "008:072   009:073   010:074   011:075   012:076   013:077   014:078   015:079   \n\n"
              "016:080   017:081   018:082   019:083   020:084   021:085   022:086   023:087   \n\n"
              "024:088   025:089   026:090   027:091   028:092   029:093   030:094   031:095   \n\n"
              "032:096   033:097   034:098   035:099   036:100   037:101   038:102   039:103   \n\n"
              "040:104   041:105   042:106   043:107   044:108   045:109   046:110   047:111   \n\n"
              "048:112   049:113   050:114   051:115   052:116   053:117   054:118   055:119   \n\n"
              "056:120   057:121   058:122   059:123   060:124   061:125   062:126   063:127   \n\n");

    // The areas of one block ignore the record; ADDRESS 641 is the global preset.
    Module1::DataPageTitle[127] = 46;
    Module1::DataGlobal[127] = 17;
    Module1::DataPreset[640][3] = 77;
    Module1::DataSong[479][63] = 12;
    // The records are the last of their areas, to catch an index that is off by one. The line
    // count follows from the record size: 128 / 8 = 16, or 64 / 8 = 8 for a song.
    struct Case {
        int area;
        int record;
        const char* entry;
        int lines;
    } cases[] = {
        {4, 0, "127:046   ", 16}, {5, 0, "127:017   ", 16}, {0, 640, "003:077   ", 16}, {1, 479, "063:012   ", 8}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.area);
        pick(v.CB_Area1, c.area);
        pick(v.CB_Area2, c.record);
        v.Btn_Show->click();
        const QString text = v.Lb_Data->text();
        EXPECT_TRUE(text.contains(c.entry)) << text.toStdString();
        EXPECT_EQ(text.count("\n\n"), c.lines);
    }
}

TEST_F(DataViewer, TypedTextsSnapOrSelectNothing)
{
    Window_Data& v = unlocked();
    pick(v.CB_Area1, 1);
    ASSERT_EQ(v.CB_Area2->count(), 480);

    type(v.CB_Area1, "S"); // no row: back to "Preset", ADDRESS for presets
    EXPECT_EQ(v.CB_Area1->currentText(), "Preset");
    EXPECT_EQ(v.CB_Area1->currentIndex(), 0);
    EXPECT_EQ(v.CB_Area2->count(), 641);

    type(v.CB_Area1, "Switch"); // a whole row text
    EXPECT_EQ(v.CB_Area1->currentIndex(), 3);
    EXPECT_EQ(v.CB_Area2->count(), 60);

    // ADDRESS keeps a typed text, and Show then has no record to show.
    v.Btn_Show->click();
    const QString listing = v.Lb_Data->text();
    // Changed after the listing was taken: if Show still read record 0, the text would begin with
    // "000:100".
    Module1::DataSwitch[0][0] = 100;
    type(v.CB_Area2, "abc");
    EXPECT_EQ(v.CB_Area2->currentText(), "abc");
    v.Btn_Show->click();
    EXPECT_EQ(v.Lb_Data->text(), listing);
}

TEST_F(DataViewer, OneWindowUntilClosedThenLockedAgain)
{
    Window_Data& v = unlocked();
    pick(v.CB_Area1, 2);
    // With a viewer already open, the double-click must keep that same window, its chosen area and
    // its unlocked state.
    window->Area_Logo_DoubleClick(0, 0);
    EXPECT_EQ(Window_Data::current(), &v);
    EXPECT_EQ(v.CB_Area1->currentText(), "Set");
    EXPECT_TRUE(v.Btn_Show->isEnabled());

    QTest::keyClick(&v, Qt::Key_Escape); // an ordinary window: only its close button closes it
    EXPECT_EQ(Window_Data::current(), &v);
    v.close();
    EXPECT_EQ(Window_Data::current(), nullptr);
    // Destroys the closed viewer, so the reference v must not be used from here on.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    window->Area_Logo_DoubleClick(0, 0);
    Window_Data* again = Window_Data::current();
    ASSERT_NE(again, nullptr);
    expectLocked(*again);
    EXPECT_FALSE(window->LabelS->isHidden()) << "the counter stays once shown";
}

// The code field is white while it takes the code and greys once the code was accepted.
TEST_F(DataViewer, DisabledCodeFieldLooksDisabled)
{
    Window_Data* viewer = openViewer();
    ASSERT_NE(viewer, nullptr);
    viewer->show();
    // A point near the corner, clear of the frame's edge and of the centred text, so that it
    // samples the background.
    const QPoint inside(4, 4);
    EXPECT_EQ(viewer->TextField1->grab().toImage().pixelColor(inside), QColor(Qt::white));
    enterCode(*viewer, kCode);
    ASSERT_FALSE(viewer->TextField1->isEnabled());
    const QImage disabled = viewer->TextField1->grab().toImage();
    EXPECT_EQ(disabled.pixelColor(inside), QColor(0x24, 0x24, 0x24));
    // Read from the palette, since the pixels of drawn letters are blended with the background.
    EXPECT_EQ(viewer->TextField1->palette().color(QPalette::Disabled, QPalette::Text), QColor(0x6A, 0x6A, 0x6A));
    viewer->close();
}

// A picture of the unlocked viewer for a person to look at; the test only checks it was written.
TEST_F(DataViewer, ViewerPictureForPersonToLookAt)
{
    Window_Data& v = unlocked();
    for (int j = 0; j < 128; ++j)
        Module1::DataPreset[0][j] = static_cast<Module1::Byte>(127 - j);
    // The bytes were changed after unlocking, so the listing needs this click to run from
    // "000:127" down to "127:000".
    v.Btn_Show->click();
    const QString path = QDir::current().absoluteFilePath("data_viewer.png");
    // Written to the current working directory, replacing the picture of an earlier run.
    ASSERT_TRUE(v.grab().save(path));
    EXPECT_TRUE(QFile::exists(path));
}

// Every kind of title field takes 12 characters of any kind and stores one byte for each.
#include <gtest/gtest.h>

#include <QApplication>
#include <QClipboard>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QTest>
#include <functional>
#include <vector>

#include "core/module1.h"
#include "pages/option/page_connect.h"
#include "pages/preset/page_preset.h"
#include "pages/songset/page_songset.h"
#include "pages/switch/page_switch.h"
#include "support/app_fixture.h"
#include "support/data_snapshot.h"
#include "support/user_actions.h"

namespace {

using Byte = Module1::Byte;

using user::clickRow;

// One key that brings one character, as a keyboard or an input method sends an emoji.
void typeCharacter(QLineEdit* field, const QString& character)
{
    // The event's text carries both UTF-16 units of an emoji, so the field inserts the surrogate
    // pair in one edit and its validator never sees half of it.
    QTest::sendKeyEvent(QTest::Click, field, Qt::Key_unknown, character, Qt::NoModifier);
}

void clear(QLineEdit* field)
{
    // Deleting by key counts as an edit by the user, which QLineEdit signals with textEdited; its
    // own clear() would not.
    field->selectAll();
    QTest::keyClick(field, Qt::Key_Delete);
}

// A copy, so the values taken before a step stay as they were when the record changes.
std::vector<int> bytesAt(const Byte* title) { return {title, title + 12}; }

} // namespace

class TitleFields : public AppFixture {
protected:
    void SetUp() override
    {
        AppFixture::SetUp();
        window->show();
        window->Page_Connect1->Btn_New_Action();
    }
};

TEST_F(TitleFields, TwelveCharactersOfAnyKindStoreOneByteEach)
{
    Main& w = *window;
    // The SWITCH tab at page index `index`, by its buttons.
    auto showSwitchPage = [&](int index) {
        w.Btn_Switch_Action();
        // Goes back to the first page from wherever an earlier kind left the tab, so that index
        // counts from 0; this relies on Btn_Dec stopping there.
        for (int i = 0; i < 6; ++i)
            w.Page_Switch1->Btn_Dec->click();
        for (int i = 0; i < index; ++i)
            w.Page_Switch1->Btn_Inc->click();
    };
    struct Kind {
        const char* name;
        std::function<QLineEdit*()> show; // the page and record, as a player picks them
        Byte* title;
    };
    // The row picked and the record in title must agree: row 4 with DataPreset[4], row 7 with
    // DataSong[7], row 2 with DataSet[2].
    const std::vector<Kind> kinds = {
        {"preset title",
         [&] {
             w.Btn_Preset_Action();
             w.Page_Preset1->LB_PresetList->setCurrentRow(4);
             return w.Page_Preset1->TF_PresetTitle;
         },
         Module1::DataPreset[4] + 112},
        {"switch title",
         [&] {
             showSwitchPage(1);
             return w.Page_Switch1->TF_SwTitle7;
         },
         Module1::DataSwitch[16] + 48},
        {"switch page title",
         [&] {
             showSwitchPage(2);
             return w.Page_Switch1->TF_PgTitle;
         },
         Module1::DataPageTitle + 32},
        {"song title",
         [&] {
             w.Btn_SongSet->click();
             clickRow(w.Page_SongSet1->LB_Songlist, 7);
             return w.Page_SongSet1->TF_SongTitle;
         },
         Module1::DataSong[7] + 48},
        {"set-list title",
         [&] {
             w.Btn_SongSet->click();
             clickRow(w.Page_SongSet1->LB_Setlist, 2);
             return w.Page_SongSet1->TF_SetTitle;
         },
         Module1::DataSet[2] + 112},
    };

    // Each emoji is two UTF-16 units, so twelve of them make a text of size 24 that must still
    // fit.
    const QString g = QString::fromUtf16(u"\U0001F3B8");
    const QString d = QString::fromUtf16(u"\U0001F941");
    const std::vector<int> blanks(12, 32);
    struct Step {
        const char* what;
        std::function<void(QLineEdit*)> act;
        QString text;
        std::vector<int> bytes;
    };
    // The order matters: the third step starts from the twelve emoji that the second one leaves in
    // the field.
    const std::vector<Step> steps = {
        {"A and an emoji",
         [&](QLineEdit* f) {
             // Two characters take the last two bytes: ten 32s, then 65 for the A and 32 for the
             // emoji.
             clear(f);
             QTest::keyClicks(f, "A");
             typeCharacter(f, g);
         },
         "A" + g,
         {32, 32, 32, 32, 32, 32, 32, 32, 32, 32, 65, 32}},
        {"13 emoji typed",
         [&](QLineEdit* f) {
             clear(f);
             for (int i = 0; i < 13; ++i)
                 typeCharacter(f, g);
         },
         g.repeated(12), blanks},
        {"a 13th at the start",
         [&](QLineEdit* f) {
             // With the cursor at 0, the new character is the excess: the validator cuts it out
             // just before the cursor, gets the accepted text back and refuses the edit.
             f->home(false);
             typeCharacter(f, d);
             QTest::keyClicks(f, "Q");
         },
         g.repeated(12), blanks},
        {"mixed paste over all",
         [&](QLineEdit* f) {
             f->selectAll();
             // These are 14 characters, so the last two, C and D, are cut. The ü, both emoji and
             // the ~ are each stored as 32, like the space.
             QApplication::clipboard()->setText(QString::fromUtf16(u"D\u00fc") + g + " b~" + d + "xyzABCD");
             QTest::keyClick(f, Qt::Key_V, Qt::ControlModifier);
         },
         QString::fromUtf16(u"D\u00fc") + g + " b~" + d + "xyzAB",
         {68, 32, 32, 32, 98, 32, 32, 120, 121, 122, 65, 66}},
    };

    for (const Kind& kind : kinds) {
        SCOPED_TRACE(kind.name);
        QLineEdit* field = kind.show();
        // Taken after show(), so that whatever picking the page and record changes is not charged
        // to a step.
        const std::vector<std::uint8_t> before = dataSnapshot();
        const std::vector<int> was = bytesAt(kind.title);
        for (const Step& step : steps) {
            SCOPED_TRACE(step.what);
            step.act(field);
            EXPECT_EQ(field->text(), step.text);
            EXPECT_EQ(bytesAt(kind.title), step.bytes);
            // Nothing else: with its title as it was, every data area is as before.
            const std::vector<int> now = bytesAt(kind.title);
            std::copy(was.begin(), was.end(), kind.title);
            EXPECT_EQ(dataSnapshot(), before);
            // Puts the step's bytes back, so the record matches the field's text again when the
            // next step starts.
            std::copy(now.begin(), now.end(), kind.title);
        }
    }
}

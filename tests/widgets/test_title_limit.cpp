// The title fields' limit against the maxLength of 12 it replaced, and with characters past ASCII.
#include <gtest/gtest.h>

#include <QApplication>
#include <QClipboard>
#include <QLineEdit>
#include <QSignalSpy>
#include <QTest>
#include <functional>
#include <vector>

#include "widgets/title_field.h"

namespace {

struct Edit {
    const char* what;
    QString start;
    int from; // cursor, or selection start with a length
    int selected;
    std::function<void(QLineEdit*)> act;
};

void paste(QLineEdit* field, const QString& text)
{
    QApplication::clipboard()->setText(text);
    QTest::keyClick(field, Qt::Key_V, Qt::ControlModifier);
}

// A key that brings one character, as a keyboard or an input method sends an emoji.
void typeCharacter(QLineEdit* field, const QString& character)
{
    QTest::sendKeyEvent(QTest::Click, field, Qt::Key_unknown, character, Qt::NoModifier);
}

struct Result {
    QString text;
    int cursor;
    qsizetype edits;
    bool operator==(const Result&) const = default;
};

Result run(QLineEdit* field, const Edit& e)
{
    field->setText(e.start);
    if (e.selected > 0)
        field->setSelection(e.from, e.selected);
    else
        field->setCursorPosition(e.from);
    QSignalSpy edited(field, &QLineEdit::textEdited);
    e.act(field);
    return {field->text(), field->cursorPosition(), edited.count()};
}

void PrintTo(const Result& r, std::ostream* os)
{
    *os << '"' << r.text.toStdString() << "\" at " << r.cursor << ", " << r.edits << " edits";
}

} // namespace

// Plain ASCII: whatever the user types or pastes, the field ends as maxLength 12 left it.
TEST(TitleLimit, AsciiEditsAsMaxLengthTwelve)
{
    const std::vector<Edit> edits = {
        {"typing past 12", "", 0, 0, [](QLineEdit* f) { QTest::keyClicks(f, "ABCDEFGHIJKLMN"); }},
        {"13th at the start", "ABCDEFGHIJKL", 0, 0, [](QLineEdit* f) { QTest::keyClicks(f, "X"); }},
        {"13th in the middle", "ABCDEFGHIJKL", 5, 0, [](QLineEdit* f) { QTest::keyClicks(f, "XY"); }},
        {"over a selection", "ABCDEFGHIJKL", 3, 2, [](QLineEdit* f) { QTest::keyClicks(f, "xyz"); }},
        {"long paste", "", 0, 0, [](QLineEdit* f) { paste(f, "ABCDEFGHIJKLMNOP"); }},
        {"paste in the middle", "ABCDEFGHIJ", 5, 0, [](QLineEdit* f) { paste(f, "VWXYZ"); }},
        {"paste over a selection", "ABCDEFGHIJKL", 2, 3, [](QLineEdit* f) { paste(f, "0123456"); }},
        {"paste that does not fit", "ABCDEFGHIJKL", 12, 0, [](QLineEdit* f) { paste(f, "XYZ"); }},
        {"refused, then undo", "ABCDEFGHIJK", 11, 0,
         [](QLineEdit* f) {
             QTest::keyClicks(f, "LM");
             QTest::keyClick(f, Qt::Key_Z, Qt::ControlModifier);
         }},
    };
    QWidget window;
    auto* limited = new QLineEdit(&window);
    limitTitleField(limited);
    auto* reference = new QLineEdit(&window);
    reference->setMaxLength(12);
    window.show();
    for (const Edit& e : edits) {
        SCOPED_TRACE(e.what);
        limited->setFocus();
        const Result got = run(limited, e);
        reference->setFocus();
        EXPECT_EQ(got, run(reference, e));
    }
}

TEST(TitleLimit, TwelveCharactersOfAnyKind)
{
    const QString g = QString::fromUtf16(u"\U0001F3B8");
    QWidget window;
    auto* field = new QLineEdit(&window);
    limitTitleField(field);
    window.show();
    field->setFocus();

    for (int i = 0; i < 13; ++i)
        typeCharacter(field, g);
    EXPECT_EQ(field->text(), g.repeated(12));
    // Refused wherever the cursor is, and a lone letter too.
    field->setCursorPosition(4);
    typeCharacter(field, g);
    QTest::keyClicks(field, "a");
    EXPECT_EQ(field->text(), g.repeated(12));
    EXPECT_EQ(field->cursorPosition(), 4);

    // A paste in the middle keeps its first part that fits, never half an emoji.
    field->setText("ABCDEFGHI");
    field->setCursorPosition(3);
    paste(field, "x" + g + g + "yz");
    EXPECT_EQ(field->text(), "ABCx" + g + g + "DEFGHI");
    EXPECT_EQ(field->cursorPosition(), 8);
    field->setText("ABCDEFGHIJK");
    field->setCursorPosition(11);
    paste(field, "\u00e9" + g);
    EXPECT_EQ(field->text(), "ABCDEFGHIJK\u00e9");

    // A program's text is held to 12 characters without an edit.
    QSignalSpy edited(field, &QLineEdit::textEdited);
    field->setText(g.repeated(14));
    EXPECT_EQ(field->text(), g.repeated(12));
    EXPECT_EQ(edited.count(), 0);
}

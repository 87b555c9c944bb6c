/*
 * Exercises the grid of four MIDI messages by five columns through its combo boxes and checks the
 * record bytes, row lists, captions and enabled states that result. MidiGrid::showSwitch writes a
 * switch type, its messages and the PC offset, then displays the switch; the tests edit boxes or
 * display again and read back through byte() and box(). The value lists change their numbering in
 * place when a message becomes or stops being a PC message under PC offset 1, so several tests
 * depend on the state left by the step before.
 */
#include <gtest/gtest.h>

#include <QAbstractItemModel>
#include <array>
#include <cstring>
#include <vector>

#include "switch_fixture.h"

namespace {

// Pads to three digits, so 7 gives "007", the form the value lists use.
QString number(int n) { return QStringLiteral("%1").arg(n, 3, 10, QChar('0')); }

// Both ends are included, so 0 to 127 gives 128 rows.
QStringList numbers(int first, int last)
{
    QStringList rows;
    for (int n = first; n <= last; ++n)
        rows << number(n);
    return rows;
}

const QStringList kZeroBased = numbers(0, 127);
const QStringList kOneBased = numbers(1, 128);

// The defaults describe a NONE message on channel 1 with both OFF flags clear.
struct Message {
    int type = 0, channel = 0, v1 = 0, v2 = 0, v3 = 0;
};

class MidiGrid : public SwitchPage {
protected:
    // Switch 1 of page 1 with the given type and messages, bytes +5 to +7 marked.
    void showSwitch(int type, std::vector<Message> messages = {}, int pcOffset = 0)
    {
        // Messages a test leaves out become default ones, so the loop below can read four entries.
        messages.resize(4);
        std::memset(record(0) + 1, 0, 47);
        record(0)[0] = static_cast<Module1::Byte>(type);
        for (int r = 0; r < 4; ++r) {
            Module1::Byte* m = record(0) + 8 + 8 * r;
            const Message& g = messages[r];
            // The last three bytes differ per message, for example 93, 103 and 113 in MIDI.4, so a
            // test can tell that a store left them alone.
            const int bytes[] = {g.type, g.channel, g.v1, g.v2, g.v3, 90 + r, 100 + r, 110 + r};
            for (int i = 0; i < 8; ++i)
                m[i] = static_cast<Module1::Byte>(bytes[i]);
        }
        // The offset has to be in place before the display, which chooses the numbering of the
        // value lists from it.
        Module1::DataGlobal[0] = static_cast<Module1::Byte>(pcOffset);
        page().DisplaySwitchAction(0);
    }
    // The arrays run along a message, five cells each: box(1, 3) is index 8. The named boxes run
    // down a column instead, so ComboBox27 to ComboBox30 are value 2 of MIDI.1 to MIDI.4.
    static QComboBox* box(int r, int c) { return Module1::SelectSwMidi_CB[5 * r + c]; }
    static QLabel* caption(int r, int c) { return Module1::SelectSwMidi2_LL[5 * r + c]; }
    static int byte(int i) { return record(0)[i]; }

    // The three value lists of message r read from first on, "OFF" at row 128.
    static void expectNumbering(int r, const QStringList& rows, const std::string& what)
    {
        // Value 1 has no OFF row, so its list is one shorter than the other two.
        EXPECT_EQ(user::rows(box(r, 2)), rows) << what;
        EXPECT_EQ(user::rows(box(r, 3)), rows + QStringList{"OFF"}) << what;
        EXPECT_EQ(user::rows(box(r, 4)), rows + QStringList{"OFF"}) << what;
    }
};

} // namespace

TEST_F(MidiGrid, Stores)
{
    // "OFF" in value 2 of MIDI.1: bits 0-3 and 5-6 of byte 9 and byte 12 kept.
    showSwitch(4, {Message{2, 64 + 32 + 5, 10, 55, 77}});
    user::pick(page().ComboBox27, 128);
    EXPECT_EQ(byte(11), 0);
    // The starting byte 101 gains bit 4 and becomes 117; the channel and the other flags stay.
    EXPECT_EQ(byte(9), 64 + 32 + 16 + 5);
    EXPECT_EQ(byte(12), 77);
    EXPECT_EQ(page().ComboBox27->currentText(), "OFF");
    // A number there afterwards.
    user::pick(page().ComboBox27, 42);
    EXPECT_EQ(byte(11), 42);
    // Storing a number clears bit 4 again: 117 - 16 = 101.
    EXPECT_EQ(byte(9), 64 + 32 + 5);
    EXPECT_EQ(page().ComboBox27->currentText(), "042");

    // Channel 16 with values 2 and 3 OFF.
    showSwitch(4, {Message{2, 48, 1, 0, 0}});
    user::type(page().ComboBox19, " 16");
    // Row 15 goes into bits 0-3 beside the two OFF flags: 48 + 15 = 63.
    EXPECT_EQ(byte(9), 63);
    EXPECT_EQ(page().ComboBox19->currentText(), " 16");

    // TYPE on MIDI.4: 32 = the row, 33-36 = 0, 37-39 kept.
    showSwitch(4, {Message{}, Message{}, Message{}, Message{1, 16 + 32 + 7, 5, 6, 7}});
    user::pick(page().ComboBox18, 3);
    EXPECT_EQ(byte(32), 3);
    // The channel byte held 55, so the loop also proves that a new type drops both OFF flags along
    // with the channel.
    for (int i = 33; i <= 36; ++i)
        EXPECT_EQ(byte(i), 0) << i;
    EXPECT_EQ(byte(37), 93);
    EXPECT_EQ(byte(38), 103);
    EXPECT_EQ(byte(39), 113);

    // A text that matches nothing in value 3 of MIDI.1: 0 and bit 5 clear.
    showSwitch(4, {Message{2, 32 + 4, 1, 2, 0}});
    // The row reads "012", so "12" matches nothing and row 0 is stored. That is a number, so it
    // also clears the OFF flag: 36 - 32 = 4.
    user::type(page().ComboBox31, "12");
    EXPECT_EQ(byte(12), 0);
    EXPECT_EQ(byte(9), 4);
    EXPECT_EQ(page().ComboBox31->currentText(), "000");
    // In TYPE it stores NONE, in CH channel 1 with the flags kept.
    showSwitch(4, {Message{2, 16 + 9, 1, 0, 2}});
    user::type(page().ComboBox19, "10");
    // " 10" would match but "10" does not: 16 + 9 becomes 16, channel 1 with value 2 still OFF.
    EXPECT_EQ(byte(9), 16);
    user::type(page().ComboBox15, "CC");
    EXPECT_EQ(byte(8), 0);
    EXPECT_EQ(page().ComboBox15->currentText(), "  NONE");
}

TEST_F(MidiGrid, TypeStoreClearsAlsoForTheSameType)
{
    showSwitch(4, {Message{1, 5, 6, 7, 8}});
    // The row already shown, picked again: no edit, nothing runs.
    user::pick(page().ComboBox15, 1);
    EXPECT_EQ(byte(9), 5);
    EXPECT_EQ(byte(10), 6);
    // The same type typed and committed: the message is cleared.
    user::type(page().ComboBox15, "   PC");
    // Unlike the pick above, a committed text runs the store even when it equals the text shown,
    // and a TYPE store clears the message without comparing old and new type.
    EXPECT_EQ(byte(8), 1);
    for (int i = 9; i <= 12; ++i)
        EXPECT_EQ(byte(i), 0) << i;
    EXPECT_EQ(byte(13), 90);
}

TEST_F(MidiGrid, OneBasedProgramNumbers)
{
    showSwitch(4, {Message{1, 0, 0, 0, 0}}, 1);
    expectNumbering(0, kOneBased, "PC shown with PC OFFSET 1");
    // Typed texts compare with the list as it reads now.
    struct Case {
        QComboBox* box;
        const char* typed;
        int byteIndex, value;
    };
    // The cases run in order on one record. With 1-based lists the row is the number less 1, so
    // "010" is row 9 and stores 9. "000" has no row now and falls back to row 0, which reads
    // "001".
    const Case cases[] = {
        {page().ComboBox27, "001", 11, 0},   {page().ComboBox27, "128", 11, 127}, {page().ComboBox27, "010", 11, 9},
        {page().ComboBox31, "128", 12, 127}, {page().ComboBox31, "000", 12, 0}, // no such row now: row 0
    };
    for (const Case& c : cases) {
        user::type(c.box, c.typed);
        EXPECT_EQ(byte(c.byteIndex), c.value) << c.typed;
    }
    EXPECT_EQ(page().ComboBox27->currentText(), "010");
    EXPECT_EQ(page().ComboBox31->currentText(), "001");

    // CC, NOTE or NONE turn the lists back; PC again makes them 1-based.
    for (int type : {2, 1, 3, 1, 0}) {
        // Each type in the list differs from the one before it, so each pick is an edit. The store
        // zeroes the values, which is why value 2 then shows the first row of whichever numbering
        // applies.
        user::pick(page().ComboBox15, type);
        expectNumbering(0, type == 1 ? kOneBased : kZeroBased, "after TYPE " + std::to_string(type));
        EXPECT_EQ(page().ComboBox27->currentText(), type == 1 ? "001" : "000");
        // The other messages keep theirs.
        expectNumbering(1, kZeroBased, "message 2");
    }
}

TEST_F(MidiGrid, OffsetZeroTurnsOneBasedListsBack)
{
    showSwitch(4, {Message{1, 0, 0, 0, 0}}, 1);
    expectNumbering(0, kOneBased, "PC OFFSET 1");
    // PC OFFSET 0 now: a PC store stays 0-based and turns the old list back.
    Module1::DataGlobal[0] = 0;
    // The text is typed because PC is already shown, and picking the same row would run no store.
    user::type(page().ComboBox15, "   PC");
    expectNumbering(0, kZeroBased, "PC store with PC OFFSET 0");
    user::pick(page().ComboBox27, 5);
    // Row 5 stores 5 in either numbering; it is the text that differs, "005" here and "006" under
    // offset 1.
    EXPECT_EQ(byte(11), 5);
    EXPECT_EQ(page().ComboBox27->currentText(), "005");

    // The same at the next display, without a store.
    Module1::DataGlobal[0] = 1;
    page().DisplaySwitchCB(0);
    expectNumbering(0, kOneBased, "display with PC OFFSET 1");
    // The stored byte is still 5; the display renumbered the list around it.
    EXPECT_EQ(page().ComboBox27->currentText(), "006");
    Module1::DataGlobal[0] = 0;
    page().DisplaySwitchCB(0);
    expectNumbering(0, kZeroBased, "display with PC OFFSET 0");
    EXPECT_EQ(page().ComboBox27->currentText(), "005");
}

TEST_F(MidiGrid, PcMessageInRowOne)
{
    // MIDI.2 a PC message with value 2 = 0 beside a CC, a NOTE and a NONE message.
    showSwitch(4, {Message{2, 0, 3, 4, 5}, Message{1, 2, 0, 0, 0}, Message{3, 0, 6, 7, 8}, Message{}}, 1);
    // Value 2 is stored as 0 and reads "001", because numbering is decided per message and this
    // one is PC.
    EXPECT_EQ(page().ComboBox28->currentText(), "001");
    expectNumbering(1, kOneBased, "PC row");
    for (int r : {0, 2, 3})
        expectNumbering(r, kZeroBased, "row " + std::to_string(r));
    EXPECT_EQ(page().ComboBox23->currentText(), "003");

    // A second display removes and inserts no row.
    int edits = 0;
    for (int r = 0; r < 4; ++r) {
        for (int c = 2; c < 5; ++c) {
            // The signals are connected after the first display, so the edits it made are not
            // counted. Both insertions and removals count, over the twelve value lists.
            QAbstractItemModel* model = box(r, c)->model();
            QObject::connect(model, &QAbstractItemModel::rowsInserted, [&edits] { ++edits; });
            QObject::connect(model, &QAbstractItemModel::rowsRemoved, [&edits] { ++edits; });
        }
    }
    page().DisplaySwitchCB(0);
    // Zero edits means the display leaves lists alone that already read as wanted.
    EXPECT_EQ(edits, 0);
    EXPECT_EQ(page().ComboBox28->currentText(), "001");

    // PC OFFSET 0: back to "000".
    Module1::DataGlobal[0] = 0;
    page().DisplaySwitchCB(0);
    EXPECT_GT(edits, 0);
    expectNumbering(1, kZeroBased, "PC OFFSET 0");
    EXPECT_EQ(page().ComboBox28->currentText(), "000");
}

TEST_F(MidiGrid, ChannelByteShown)
{
    showSwitch(4, {Message{2, 48 + 9, 1, 5, 6}, Message{2, 64 + 3, 1, 2, 3}, Message{3, 64 + 16 + 15, 1, 2, 3},
                   Message{2, 32 + 1, 1, 2, 3}});
    // The channel bytes are 57, 67, 95 and 33. 57 = 32 + 16 + 9 shows both values OFF and row 9,
    // which reads " 10"; 95 = 64 + 16 + 15 shows value 2 OFF, value 3 as its number and channel "
    // 16".
    EXPECT_EQ(page().ComboBox27->currentText(), "OFF");
    EXPECT_EQ(page().ComboBox31->currentText(), "OFF");
    EXPECT_EQ(page().ComboBox19->currentIndex(), 9);
    EXPECT_EQ(page().ComboBox19->currentText(), " 10");
    // Bit 6 set: CH from bits 0-3, the byte stays.
    EXPECT_EQ(page().ComboBox20->currentText(), " 04");
    EXPECT_EQ(page().ComboBox28->currentText(), "002");
    EXPECT_EQ(page().ComboBox21->currentText(), " 16");
    EXPECT_EQ(page().ComboBox29->currentText(), "OFF");
    EXPECT_EQ(page().ComboBox33->currentText(), "003");
    EXPECT_EQ(page().ComboBox30->currentText(), "002");
    EXPECT_EQ(page().ComboBox34->currentText(), "OFF");
    page().DisplaySwitchCB(0);
    // Showing OFF or ignoring bit 6 must not be written back, so the bytes are as they were before
    // the second display.
    EXPECT_EQ(byte(9), 57);
    EXPECT_EQ(byte(17), 67);
    EXPECT_EQ(byte(25), 95);
    // A channel picked there shows, bits 4-6 kept.
    user::pick(page().ComboBox20, 7);
    EXPECT_EQ(byte(17), 64 + 7);
    EXPECT_EQ(page().ComboBox20->currentText(), " 08");
}

TEST_F(MidiGrid, CaptionsAndEnabledStates)
{
    struct Case {
        const char* what;
        int switchType, messageType;
        std::array<bool, 4> on; // CH, value 1-3
        std::array<const char*, 3> captions;
    };
    // Switch types 3 to 5 show an ON and an OFF value here, types 1, 6, 7 and 16 a single one. A
    // NONE message disables everything but TYPE.
    const Case cases[] = {
        {"CC on type 4", 4, 2, {true, true, true, true}, {"CC#", "ON-VAL", "OFF-VAL"}},
        {"CC on type 6", 6, 2, {true, true, true, false}, {"CC#", "VALUE", "NULL"}},
        {"NONE on type 2", 2, 0, {false, false, false, false}, {"NULL", "NuLL", "NULL"}},
        {"NONE on type 8", 8, 0, {false, false, false, false}, {"NULL", "NuLL", "NULL"}},
        {"PC on type 5", 5, 1, {true, false, true, true}, {"NULL", "ON-PC#", "OFF-PC#"}},
        {"PC on type 1", 1, 1, {true, false, true, false}, {"NULL", "PC.#", "NULL"}},
        {"NOTE on type 3", 3, 3, {true, true, true, true}, {"NT#", "ON-VEL", "OFF-VEL"}},
        {"CC on type 16", 16, 2, {true, true, true, false}, {"CC#", "VALUE", "NULL"}},
        {"NOTE on type 16", 16, 3, {true, true, true, false}, {"NT#", "VELOCITY", "NULL"}},
        {"type 4 message on type 4", 4, 4, {true, true, true, true}, {"NT#", "ON-VEL", "OFF-VEL"}},
        {"type 127 message on type 7", 7, 127, {true, true, true, false}, {"NT#", "VELOCITY", "NULL"}},
    };
    for (const Case& c : cases) {
        for (int r = 0; r < 4; ++r) {
            std::vector<Message> messages(4);
            // Just message r is filled and the others stay NONE, so its look has to come from its
            // own type, and each grid row is tried in turn.
            messages[r] = Message{c.messageType, 3, 4, 5, 6};
            showSwitch(c.switchType, messages);
            const std::string what = std::string(c.what) + ", MIDI." + std::to_string(r + 1);
            // The TYPE list ends at row 3, so a higher stored type selects nothing and leaves the
            // box blank.
            EXPECT_EQ(box(r, 0)->currentIndex(), c.messageType < 4 ? c.messageType : -1) << what;
            if (c.messageType >= 4) {
                EXPECT_EQ(box(r, 0)->currentText(), "") << what;
            }
            // Channel 3 reads " 04" and value 4 reads "004" even where the box is disabled:
            // disabling a cell does not blank it.
            EXPECT_EQ(box(r, 1)->currentText(), " 04") << what;
            EXPECT_EQ(box(r, 2)->currentText(), "004") << what;
            for (int i = 0; i < 4; ++i) {
                EXPECT_EQ(box(r, i + 1)->isEnabled(), c.on[i]) << what << " column " << i + 1;
                EXPECT_TRUE(c.on[i] ? white(caption(r, i + 1)) : grey(caption(r, i + 1)))
                    << what << " column " << i + 1;
            }
            for (int i = 0; i < 3; ++i)
                EXPECT_EQ(caption(r, i + 2)->text(), c.captions[i]) << what;
            // The TYPE column and the CH caption's text are the configuration's.
            EXPECT_TRUE(box(r, 0)->isEnabled()) << what;
            EXPECT_TRUE(white(caption(r, 0))) << what;
            EXPECT_EQ(caption(r, 1)->text(), "CH") << what;
            // The stored type survives the display, including types such as 127 that have no row.
            EXPECT_EQ(byte(8 + 8 * r), c.messageType) << what;
        }
    }
}

TEST_F(MidiGrid, SwitchTypeZeroSelectsButDisablesAll)
{
    showSwitch(4, {Message{2, 16 + 2, 7, 8, 9}, Message{1, 0, 1, 2, 3}}, 1);
    // The first display leaves cells enabled and value 2 of MIDI.1 on OFF, so this one has to undo
    // both. The channel byte is now 2 without bit 4, and value 2 must show "008".
    showSwitch(0, {Message{2, 2, 7, 8, 9}, Message{1, 0, 1, 2, 3}}, 1);
    EXPECT_EQ(page().ComboBox15->currentText(), "   CC");
    EXPECT_EQ(page().ComboBox19->currentText(), " 03");
    EXPECT_EQ(page().ComboBox23->currentText(), "007");
    EXPECT_EQ(page().ComboBox27->currentText(), "008");
    EXPECT_EQ(page().ComboBox31->currentText(), "009");
    EXPECT_EQ(page().ComboBox16->currentText(), "   PC");
    EXPECT_EQ(page().ComboBox28->currentText(), "003"); // 1-based on type 0 as well
    for (int r = 0; r < 4; ++r) {
        for (int c = 0; c < 5; ++c) {
            EXPECT_FALSE(box(r, c)->isEnabled()) << r << " " << c;
            EXPECT_TRUE(grey(caption(r, c))) << r << " " << c;
            // With switch type 0 the captions do not depend on the message, so the CC and PC rows
            // read "NULL" for their values just as the empty ones do.
            EXPECT_EQ(caption(r, c)->text(), c == 0 ? "TYPE" : c == 1 ? "CH" : "NULL") << r << " " << c;
        }
    }
}

TEST_F(MidiGrid, CellsOfNamedBoxes)
{
    // Four CC messages on channel 1 with zero values, so each byte set below can be traced to one
    // pick.
    showSwitch(4, {Message{2}, Message{2}, Message{2}, Message{2}});
    user::pick(page().ComboBox22, 11);
    // CH of MIDI.4 lies at 8 + 8 * 3 + 1 = 33.
    EXPECT_EQ(byte(33), 11);
    user::pick(page().ComboBox29, 99);
    EXPECT_EQ(byte(27), 99);
    user::pick(page().ComboBox24, 12);
    EXPECT_EQ(byte(18), 12);
    user::pick(page().ComboBox32, 128);
    EXPECT_EQ(byte(20), 0);
    // OFF in value 3 of MIDI.2 sets bit 5 of that message's channel byte, 16 + 1 = 17, and zeroes
    // the value in byte 20.
    EXPECT_EQ(byte(17), 32);
    // Only those bytes changed.
    EXPECT_EQ(byte(9), 0);
    EXPECT_EQ(byte(25), 0);
    EXPECT_EQ(byte(26), 0);
}

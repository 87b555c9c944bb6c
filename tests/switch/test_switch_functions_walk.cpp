#include <gtest/gtest.h>

#include <QDir>
#include <QFile>
#include <cstring>
#include <random>

#include "switch_fixture.h"

namespace {

// Any byte 0-127 in every switch record: what a valid image may hold.
void randomSwitches(std::mt19937& random)
{
    std::uniform_int_distribution<int> byte(0, 127);
    for (int r = 0; r < 60; ++r)
        for (int i = 0; i < 64; ++i)
            Module1::DataSwitch[r][i] = static_cast<Module1::Byte>(byte(random));
}

// A row of the box whose text differs from the one shown, so picking it is an edit.
int otherRow(QComboBox* box, std::mt19937& random)
{
    std::uniform_int_distribution<int> pick(0, box->count() - 1);
    for (;;) {
        const int row = pick(random);
        if (box->itemText(row) != box->currentText())
            return row;
    }
}

// What a pick of `row` in `box` must leave in the record, worked out from the row's text and the
// record layout rather than from the store functions. Kinds 0-1 are the LOOP and POLARITY boxes of
// audio function n (byte 4 + n), kinds 2-6 the TYPE, CH and value columns of message n (8 bytes
// from 8 + 8n). Value texts read 1-128 for a PC message under PC OFFSET 1.
void expectPick(Module1::Byte* record, int kind, int n, QComboBox* box, int row)
{
    using Module1::Byte;
    const QString text = box->itemText(row).trimmed();
    Byte& audio = record[4 + n];
    Byte* m = record + 8 + 8 * n;
    const int firstValue = Module1::DataGlobal[0] == 1 && m[0] == 1 ? 1 : 0;
    bool isNumber = false;
    const int number = text.toInt(&isNumber);
    switch (kind) {
    case 0: // the target is the whole byte; NULL is stored as NONE
        audio = static_cast<Byte>(text == "NULL" ? 0 : row);
        break;
    case 1:
        audio = static_cast<Byte>((audio & ~64) | (text == "REVERSE" ? 64 : 0));
        break;
    case 2: // a new type starts on channel 1 with both values ON and all values 0
        m[0] = static_cast<Byte>(row);
        m[1] = m[2] = m[3] = m[4] = 0;
        break;
    case 3: // " 01" .. " 16" into bits 0-3, the flags above kept
        ASSERT_TRUE(isNumber) << text.toStdString();
        m[1] = static_cast<Byte>((m[1] & 0xF0) | (number - 1));
        break;
    default: { // value 1, 2, 3 in bytes +2, +3, +4; OFF of value 2 / 3 is bit 4 / 5 of byte +1
        const int flag = kind == 5 ? 16 : kind == 6 ? 32 : 0;
        Byte& value = m[kind - 2];
        if (flag && text == "OFF") {
            value = 0;
            m[1] = static_cast<Byte>(m[1] | flag);
        } else {
            ASSERT_TRUE(isNumber) << text.toStdString();
            value = static_cast<Byte>(number - firstValue);
            m[1] = static_cast<Byte>(m[1] & ~flag);
        }
    }
    }
}

} // namespace

TEST_F(SwitchPage, ShowingARandomImageStoresNothing)
{
    std::mt19937 random(14);
    for (int pcOffset : {0, 1}) {
        randomSwitches(random);
        Module1::DataGlobal[0] = static_cast<Module1::Byte>(pcOffset);
        const Snapshot before = snapshot();
        window->DisplayFull();
        window->Btn_Switch_Action();
        for (int p = 0; p < 6; ++p) {
            for (int sw : {3, 0, 9, 1, 2, 4, 5, 6, 7, 8, 3})
                page().DisplaySwitchAction(sw);
            page().Btn_Inc_Action();
        }
        for (int p = 0; p < 6; ++p)
            page().Btn_Dec_Action();
        EXPECT_TRUE(snapshot() == before) << "PC OFFSET " << pcOffset;
    }
}

// Each kind of store writes what its row stands for and nothing else, its redisplay included.
TEST_F(SwitchPage, EveryKindOfStoreOnRandomRecords)
{
    using namespace Module1;
    std::mt19937 random(1414);
    randomSwitches(random);
    window->DisplayFull();
    window->Btn_Switch_Action();
    std::uniform_int_distribution<int> anySwitch(0, 9), anyN(0, 3);
    for (int round = 0; round < 40; ++round) {
        DataGlobal[0] = static_cast<Byte>(round % 3 == 0 ? 0 : 1);
        const int sw = anySwitch(random);
        page().DisplaySwitchAction(sw);
        const int rec = static_cast<int>(SwitchPgNr) * 10 + sw;
        // kinds 0-1 the audio boxes, 2-6 the grid columns.
        for (int kind = 0; kind < 7; ++kind) {
            const int n = anyN(random);
            QComboBox* box = kind == 0   ? SelectSwAudio1_CB[n]
                             : kind == 1 ? SelectSwAudio2_CB[n]
                                         : SelectSwMidi_CB[5 * n + kind - 2];
            const int row = otherRow(box, random);
            Snapshot expected = snapshot();
            expectPick(expected.switches[rec], kind, n, box, row);
            user::pick(box, row);
            EXPECT_TRUE(snapshot() == expected) << "round " << round << ", kind " << kind << ", row " << row;
            page().DisplaySwitchCB(sw);
            EXPECT_TRUE(snapshot() == expected) << "round " << round << ", kind " << kind << ", redisplay";
        }
        if (round % 10 == 9)
            page().Btn_Inc_Action();
    }
}

// A picture for a person to look at beside the layout: a PAGE+/MUTE switch with a PC and a CC
// message and a REVERSE audio function.
TEST_F(SwitchPage, GrabSwitchFunctions)
{
    Module1::Byte* r = record(0);
    std::memset(r + 1, 0, 47);
    r[0] = 4;
    r[3] = 1;
    r[4] = 64 + 3; // LOOP3, REVERSE
    r[5] = 9;      // OUT.L
    const Module1::Byte pc[] = {1, 16 + 0, 0, 0, 11};
    const Module1::Byte cc[] = {2, 32 + 4, 7, 127, 0};
    std::memcpy(r + 8, pc, 5);
    std::memcpy(r + 16, cc, 5);
    Module1::DataGlobal[0] = 1;
    window->show();
    page().DisplaySwitchAction(0);
    const QString path = QDir::current().absoluteFilePath("switch_functions.png");
    ASSERT_TRUE(page().grab().save(path));
    EXPECT_TRUE(QFile::exists(path));
    EXPECT_EQ(page().ComboBox27->currentText(), "OFF");
    EXPECT_EQ(page().ComboBox31->currentText(), "012");

    // A PRESET switch does not use the AUDIO panel; its targets still enable POLARITY.
    r[0] = 1;
    r[6] = 64 + 16; // FN.SW2, REVERSE
    page().DisplaySwitchCB(0);
    const QString preset = QDir::current().absoluteFilePath("switch_functions_preset.png");
    ASSERT_TRUE(page().grab().save(preset));
    EXPECT_TRUE(QFile::exists(preset));
}

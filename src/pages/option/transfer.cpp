// The transfer engine: start, send, receive and time-out, and the LOAD and DUMP commands.
#include <QComboBox>
#include <QPushButton>
#include <algorithm>
#include <cstring>

#include "core/areas.h"
#include "core/host_window.h"
#include "core/module1.h"
#include "core/status_line.h"
#include "link/midi_ports.h"
#include "link/sysex.h"
#include "pages/option/page_connect.h"
#include "widgets/dialogs.h"
#include "widgets/registries.h"

namespace {

using Module1::Byte;
using Module1::Integer;

// Far above one tick of real traffic (a whole record is 45 events), yet a port that never
// runs dry cannot hold the user-interface thread.
constexpr int kMaxEventsPerTick = 2048;
// A unit goes out at most three times in all: once, and twice again.
constexpr Integer kMaxResends = 2;
constexpr int kStreamBuffer = 1000;

const image::AreaInfo& areaOf(Integer type)
{
    return image::kAreas[static_cast<size_t>(std::clamp<Integer>(type, image::kPresetArea, image::kGlobalArea))];
}

// Area type of a dump-area code: presets to page titles are types 0-4, anything else the global record.
Integer typeOfCode(Integer code)
{
    return code >= Page_Connect::kAreaPresets && code <= Page_Connect::kAreaPageTitles ? code - 1 : image::kGlobalArea;
}

QString text(const std::string& s) { return QString::fromStdString(s); }

void setPeriods(Page_Connect& p)
{
    const int period = static_cast<int>(std::clamp<Integer>(Module1::MidiSpeed, 10, 30));
    // Changing the period of a running timer restarts it, so only a real change is applied.
    for (QTimer* timer : {&p.Tmr_Tx, &p.Tmr_Rx})
        if (timer->interval() != period)
            timer->setInterval(period);
}

// The send side takes over: the next unit, or the same one again.
void handOverToSend(Page_Connect& p)
{
    setPeriods(p);
    setTimerOn(p.Tmr_Tx, true);
    setTimerOn(p.Tmr_Rx, false);
    setTimerOn(p.Tmr_Err, false);
    setTimerOn(p.Tmr_Disp, false);
}

// The receive side waits for the reply, the time-out counts its second.
void handOverToReceive(Page_Connect& p)
{
    setTimerOn(p.Tmr_Tx, false);
    setPeriods(p);
    setTimerOn(p.Tmr_Rx, true);
    setTimerOn(p.Tmr_Err, true);
    setTimerOn(p.Tmr_Disp, false);
}

void transferTimersOff(Page_Connect& p)
{
    setTimerOn(p.Tmr_Tx, false);
    setTimerOn(p.Tmr_Rx, false);
    setTimerOn(p.Tmr_Err, false);
}

// Drops the reply being collected; a LOAD keeps the records it has accepted.
void forgetPartialReply()
{
    using namespace Module1;
    SysExCnt1 = TmrType == kLoad ? std::max<Integer>(SysExCnt1 - SysExCnt0, 0) : 0;
    SysExCnt0 = 0;
    ReadingSysEx = 0;
}

int send(const sysex::Block& block)
{
    return Module1::MIDIOutput ? Module1::MIDIOutput->WriteSysEx(0, block.data()) : -1;
}

// The frames of one record, each a message of its own, in frame order.
void sendRecordFrames(Integer type, Integer record)
{
    const image::AreaInfo& area = areaOf(type);
    // The page titles and the global area are one record, whatever the address says.
    if (area.records == 1)
        record = 0;
    if (record < 0 || record > area.lastRecord())
        return;
    const Byte* frames = Module1::frameArrays()[static_cast<size_t>(area.type)].row(static_cast<int>(record));
    for (int f = 0; f < area.framesPerRecord; ++f)
        send(sysex::frameBlock(frames + image::kFrameBytes * f));
}

// A transfer that ends without its last reply: every timer off, the interface back, nothing half read.
void stopAndUnlock(Page_Connect& p)
{
    transferTimersOff(p);
    setTimerOn(p.Tmr_Disp, false);
    p.EnabledRecall();
    Module1::ErrorCnt = 0;
    p.AwaitQuiet = false;
    forgetPartialReply();
}

// Gives up on the transfer: interface back, then the message.
void giveUp(Page_Connect& p)
{
    using namespace Module1;
    stopAndUnlock(p);
    if (TmrType == kConnect) {
        status::show(QStringLiteral("Not Connected ..."));
        p.Btn_Dump->setEnabled(false);
        p.ControlArea(0);
        p.Btn_Load->setEnabled(false);
        ChkBitConnect = 0;
        host().setPercentText(QString());
    } else {
        status::restore();
        host().setProgress(0, QString());
    }
    Dialogs::message(QStringLiteral("No Response !!!"));
}

// The same unit again, unless it has gone out three times already.
void resendOrGiveUp(Page_Connect& p)
{
    if (Module1::ErrorCnt < kMaxResends) {
        ++Module1::ErrorCnt;
        p.AwaitQuiet = false;
        forgetPartialReply();
        handOverToSend(p);
    } else {
        giveUp(p);
    }
}

// Ends the wait after a refusal: the same unit goes out again (the refusal counted already).
void resendAfterQuiet(Page_Connect& p)
{
    p.AwaitQuiet = false;
    forgetPartialReply();
    handOverToSend(p);
}

// A firmware message the port did not take ends the update.
void firmwareFailed(Page_Connect& p)
{
    stopAndUnlock(p);
    status::restore();
    host().setProgress(0, QString());
    Dialogs::message(QStringLiteral("Check MIDI Device !!!"));
}

void showPercent(Integer percent)
{
    host().setProgress(static_cast<int>(percent), QString::number(percent) + QStringLiteral(" %"));
}

void showCounter(const std::string& counter) { host().setCounterText(text(counter)); }

// Reads what is pending into the buffers; true when something did not fit.
bool readInput()
{
    using namespace Module1;
    if (!MIDIInput)
        return false;
    sysex::RxSink sink{BufferIn, kBufferSize, BufferInS, kBufferSSize, SysExCnt1, SysExCnt0};
    MidiEvent event;
    for (int n = 0; n < kMaxEventsPerTick; ++n) {
        if (MIDIInput->Poll() != 1 || MIDIInput->Read(event) != 1)
            break;
        sysex::assembleEvent(event.RawData, ReadingSysEx, sink);
    }
    return sink.overflow;
}

// Ended: the evaluation has already resent the unit or given up.
enum class Outcome { Wait, Send, Finish, Ended };

// A refused reply may still be arriving: at wire speed its rest would become the head of the
// next collection. So the resend waits for a receive tick that brings no input (Tmr_Rx runs on,
// and what comes until then is dropped); the reply time-out still bounds the wait.
Outcome refuse(Page_Connect& p)
{
    using namespace Module1;
    if (ErrorCnt >= kMaxResends) {
        giveUp(p);
        return Outcome::Ended;
    }
    ++ErrorCnt;
    forgetPartialReply();
    p.AwaitQuiet = true;
    return Outcome::Ended;
}

// Reads and drops what is pending; true when the tick brought nothing.
bool drainInput()
{
    using namespace Module1;
    if (!MIDIInput)
        return true;
    MidiEvent event;
    int n = 0;
    for (; n < kMaxEventsPerTick; ++n)
        if (MIDIInput->Poll() != 1 || MIDIInput->Read(event) != 1)
            break;
    return n == 0;
}

Outcome evaluateConnect(Page_Connect& p, bool overflow, bool& oldFirmware)
{
    using namespace Module1;
    if (overflow)
        return refuse(p);
    if (SysExCnt1 < sysex::kIdentityReplyBytes)
        return Outcome::Wait;
    const sysex::IdentityReply reply = sysex::parseIdentityReply(BufferIn);
    SysExCnt1 = 0;
    SysExCnt0 = 0;
    if (!reply.accepted)
        return refuse(p);

    status::show(text(reply.statusText));
    Connect_Status = status::shown();
    host().setProgress(100, QStringLiteral("100 %"));
    p.EnabledRecall();
    if (reply.version >= sysex::kMinFirmwareVersion) {
        p.Btn_Load->setEnabled(true);
        ChkBitConnect = 1;
        if (ChkBitData == 1) {
            p.Btn_Dump->setEnabled(true);
            p.ControlArea(1);
        }
    } else {
        // Old firmware leaves the editor not connected, whatever an earlier connect gave.
        oldFirmware = true;
        ChkBitConnect = 0;
        p.Btn_Load->setEnabled(false);
        p.Btn_Dump->setEnabled(false);
        p.ControlArea(0);
    }
    return Outcome::Finish;
}

Outcome evaluateDumpAck(Page_Connect& p, bool overflow)
{
    using namespace Module1;
    if (overflow)
        return refuse(p);
    // Judged only once the acknowledge is complete, so a split one is not taken for two.
    if (SysExCnt0 < sysex::kDumpAckMinBytes || ReadingSysEx != 0)
        return Outcome::Wait;
    if (!sysex::isDumpAck(BufferIn))
        return refuse(p);

    Outcome outcome = Outcome::Send;
    ++MidiTxAddress;
    if (TmrType == kDumpAll) {
        SysExCnt4 += areaOf(MidiTxType).framesPerRecord;
        if (MidiTxAddress > areaOf(MidiTxType).lastRecord()) {
            MidiTxAddress = 0;
            ++MidiTxType;
            if (MidiTxType > image::kGlobalArea) {
                p.EnabledRecall();
                outcome = Outcome::Finish;
            }
        }
    } else {
        SysExCnt4 += areaOf(typeOfCode(p.Add[p.kAddArea])).framesPerRecord;
        if (MidiTxAddress > MidiTxAddressEnd) {
            MidiTxAddress = 0;
            if (p.Add[p.kAddArea] == p.kAreaSwitchPages) {
                // The chosen switch pages are done: their page titles follow.
                p.Add[p.kAddArea] = p.kAreaPageTitles;
                MidiTxAddressEnd = 0;
            } else {
                p.EnabledRecall();
                outcome = Outcome::Finish;
            }
        }
    }
    ErrorCnt = 0;
    SysExCnt0 = 0;
    SysExCnt1 = 0;
    if (TmrType == kDumpAll) {
        showPercent((SysExCnt4 + 8) / 39);
        showCounter(sysex::counterText(SysExCnt4, 4, image::kImageFrames, 4));
    } else {
        const Integer total = std::max<Integer>(p.TxParameter, 1);
        showPercent(SysExCnt4 * 100 / total);
        showCounter(sysex::counterText(SysExCnt4, 4, p.TxParameter, 4));
    }
    return outcome;
}

Outcome evaluateLoad(Page_Connect& p, bool overflow)
{
    using namespace Module1;
    const image::AreaInfo& area = areaOf(MidiTxType);
    const Integer length = area.frameBytes();
    if (!overflow && SysExCnt0 < length)
        return Outcome::Wait;
    // Bytes beyond the record (a frame sent twice) make it a bad record: requested again.
    if (overflow || SysExCnt0 > length || p.GetMidiCheck() == 1)
        return refuse(p);

    Outcome outcome = Outcome::Send;
    SysExCnt2 += SysExCnt0;
    if (MidiTxAddress >= area.lastRecord()) {
        if (MidiTxType >= image::kGlobalArea) {
            p.EnabledRecall();
            outcome = Outcome::Finish;
        } else {
            ++MidiTxType;
            MidiTxAddress = 0;
        }
    } else {
        ++MidiTxAddress;
    }
    SysExCnt0 = 0;
    ErrorCnt = 0;
    showPercent(SysExCnt2 / 1751);
    showCounter(sysex::digits(SysExCnt2, 5) + " / " + std::to_string(image::kImageBytes));
    return outcome;
}

Outcome evaluateFirmwareAck(Page_Connect& p, bool overflow)
{
    using namespace Module1;
    if (overflow)
        return refuse(p);
    if (SysExCnt0 < sysex::kFirmwareAckBytes)
        return Outcome::Wait;
    if (!sysex::isFirmwareAck(BufferIn))
        return refuse(p);
    ++p.FirmwareCnt;
    SysExCnt0 = 0;
    SysExCnt1 = 0;
    ErrorCnt = 0;
    const Integer percent = p.FirmwareLine > 0 ? std::min<Integer>(p.FirmwareCnt * 101 / p.FirmwareLine, 100) : 100;
    showPercent(percent);
    showCounter(sysex::counterText(p.FirmwareCnt, 4, p.FirmwareLine + 1, 4));
    return Outcome::Send;
}

void endOfLoad(Page_Connect& p)
{
    using namespace Module1;
    ChkBitError = 0;
    if (p.FileCheck() == 0) {
        host().setEditingTabsEnabled(true);
        host().DisplayFull();
        setTimerOn(p.Tmr_Disp, true);
        Dialogs::message(QStringLiteral("The Data has been successfully loaded."));
        return;
    }
    Dialogs::message(p.CheckFailureMessage());
    // The save offered is of the image just received, not of the one built last.
    std::memcpy(BufferOut, BufferIn, image::kImageBytes);
    p.FileSave();
}

} // namespace

void Page_Connect::TmrRun1()
{
    using namespace Module1;

    MidiTxType = image::kPresetArea;
    MidiTxAddress = 0;
    MidiTxAddressLine = 0;
    SysExCnt0 = 0;
    SysExCnt1 = 0;
    SysExCnt2 = 0;
    SysExCnt4 = 0;
    FirmwareCnt = 0;
    ErrorCnt = 0;
    AwaitQuiet = false;
    // Half a message left by an earlier transfer must not swallow the first reply.
    ReadingSysEx = 0;

    if (TmrType == kDumpArea) {
        MidiTxAddress = Add[kAddFirst];
        MidiTxAddressEnd = Add[kAddFirst] + Add[kAddFollowing];
        if (Add[kAddArea] == kAreaSwitchPages) {
            MidiTxAddress = Add[kAddFirst] * 10;
            MidiTxAddressEnd = Add[kAddFollowing] * 10 + Add[kAddFirst] * 10 + 9;
        } else if (Add[kAddArea] == kAreaGlobal) {
            MidiTxAddress = 0;
            MidiTxAddressEnd = 0;
        }
        // The range never leaves its area, so the send side never reads past a frame array.
        const Integer last = areaOf(typeOfCode(Add[kAddArea])).lastRecord();
        MidiTxAddress = std::clamp<Integer>(MidiTxAddress, 0, last);
        MidiTxAddressEnd = std::clamp<Integer>(MidiTxAddressEnd, MidiTxAddress, last);
        const Integer records = MidiTxAddressEnd - MidiTxAddress + 1;
        const Integer code = Add[kAddArea];
        if (code == kAreaPresets || code == kAreaSets || code == kAreaGlobal)
            TxParameter = records * 4;
        else if (code == kAreaSongs)
            TxParameter = records * 2;
        else
            TxParameter = records * 2 + 4;
    }

    MIDIPort = &midiPorts();
    // The old streams close before the same devices are opened again.
    MIDIOutput.reset();
    MIDIOutput = MIDIPort->NewStream();
    const int outResult = MIDIOutput->OpenOutput(IdMidiOut, kStreamBuffer, 0);
    MIDIInput.reset();
    MIDIInput = MIDIPort->NewStream();
    const int inResult = MIDIInput->OpenInput(IdMidiIn, kStreamBuffer);

    if (outResult != 0 || inResult != 0) {
        setPeriods(*this);
        status::restore();
        Dialogs::message(QStringLiteral("Check MIDI Device !!!"));
        return;
    }

    MIDIInput->SetFilter(kFilterAllButSysEx);
    setTimerOn(Tmr_Tx, true);
    setTimerOn(Tmr_Rx, false);
    setTimerOn(Tmr_Err, false);
    setTimerOn(Tmr_Disp, false);
    host().setProgress(0, QStringLiteral("0 %"));
    MidiEvent event;
    for (int n = 0; n < kMaxEventsPerTick; ++n)
        if (MIDIInput->Poll() != 1 || MIDIInput->Read(event) != 1)
            break;
    setPeriods(*this);
    EnabledStore();
}

void Page_Connect::Tmr_Tx_Action()
{
    using namespace Module1;
    switch (TmrType) {
    case kConnect:
        send(sysex::identityRequest());
        handOverToReceive(*this);
        break;
    case kDumpAll:
        sendRecordFrames(MidiTxType, MidiTxAddress);
        handOverToReceive(*this);
        break;
    case kDumpArea:
        sendRecordFrames(typeOfCode(Add[kAddArea]), MidiTxAddress);
        handOverToReceive(*this);
        break;
    case kLoad:
        send(sysex::recordRequest(MidiTxType, MidiTxAddress));
        handOverToReceive(*this);
        break;
    case kFirmwareUpdate: {
        // Only a row of the file read last goes out, and only up to its own F7.
        const Integer row = FirmwareCnt;
        int result = -1;
        if (row >= 0 && row <= FirmwareLine && row < kFirmwareRows) {
            const Integer last = FirmwareRow[static_cast<size_t>(row)];
            const auto& message = FirmwareBuffer[static_cast<size_t>(row)];
            if (last >= 0 && last < kFirmwareColumns && message[static_cast<size_t>(last)] == sysex::kEnd)
                result = send(sysex::firmwareBlock(message.data(), static_cast<int>(last) + 1));
        }
        if (result != 0) {
            firmwareFailed(*this);
            break;
        }
        if (row < FirmwareLine) {
            handOverToReceive(*this);
            break;
        }
        transferTimersOff(*this);
        EnabledRecall();
        SysExCnt0 = 0;
        SysExCnt1 = 0;
        ErrorCnt = 0;
        const Integer percent = FirmwareLine > 0 ? std::min<Integer>(FirmwareCnt * 101 / FirmwareLine, 100) : 100;
        showPercent(percent);
        showCounter(sysex::counterText(FirmwareCnt + 1, 4, FirmwareLine + 1, 4));
        setTimerOn(Tmr_Disp, true);
        Dialogs::message(QStringLiteral("The firmware has been successfully sent."));
        break;
    }
    default:
        break;
    }
}

void Page_Connect::Tmr_Rx_Action()
{
    using namespace Module1;
    if (AwaitQuiet) {
        if (drainInput())
            resendAfterQuiet(*this);
        return;
    }
    const bool overflow = readInput();
    bool oldFirmware = false;
    Outcome outcome = Outcome::Wait;
    switch (TmrType) {
    case kConnect:
        outcome = evaluateConnect(*this, overflow, oldFirmware);
        break;
    case kDumpAll:
    case kDumpArea:
        outcome = evaluateDumpAck(*this, overflow);
        break;
    case kLoad:
        outcome = evaluateLoad(*this, overflow);
        break;
    case kFirmwareUpdate:
        outcome = evaluateFirmwareAck(*this, overflow);
        break;
    default:
        break;
    }

    if (outcome == Outcome::Send)
        handOverToSend(*this);
    if (outcome != Outcome::Finish)
        return;

    transferTimersOff(*this);
    setTimerOn(Tmr_Disp, true);
    switch (TmrType) {
    case kConnect:
        if (oldFirmware) {
            Connect_Status = QStringLiteral("Not Connected...");
            Dialogs::message(QStringLiteral("Please, Update to the latest firmware !!!"));
        }
        break;
    case kDumpAll:
    case kDumpArea:
        send(sysex::dumpEnd());
        Dialogs::message(QStringLiteral("The Data has been successfully dumped."));
        break;
    case kLoad:
        endOfLoad(*this);
        break;
    default:
        break;
    }
}

void Page_Connect::Tmr_Err_Action()
{
    // A refused reply was counted when it was refused; the time-out only ends the wait for quiet.
    if (AwaitQuiet)
        resendAfterQuiet(*this);
    else
        resendOrGiveUp(*this);
}

Page_Connect::Integer Page_Connect::GetMidiCheck()
{
    return sysex::recordCheck(Module1::BufferInS, Module1::MidiTxType, Module1::MidiTxAddress);
}

void Page_Connect::Btn_Load_Action()
{
    if (!Dialogs::confirmWhenData())
        return;
    BeginActivity(QStringLiteral("Loading..."));
    Module1::TmrType = Module1::kLoad;
    TmrRun1();
}

void Page_Connect::Btn_Dump_Action()
{
    if (!Dialogs::confirmWhenData())
        return;
    BeginActivity(QStringLiteral("Dumping..."));
    const int area = std::max(Module1::SelectArea_CB[0]->currentIndex(), 0);
    Add[kAddArea] = area >= kAreaGlobalRow ? kAreaGlobal : area;
    Add[kAddFirst] = std::max(Module1::SelectArea_CB[1]->currentIndex(), 0);
    Add[kAddFollowing] = std::max(Module1::SelectArea_CB[2]->currentIndex(), 0);
    Module1::TmrType = Add[kAddArea] != kAreaAllData ? Module1::kDumpArea : Module1::kDumpAll;
    FileMake();
    TmrRun1();
}

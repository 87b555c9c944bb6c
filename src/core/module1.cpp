#include "core/module1.h"

#include <cstring>

namespace Module1 {

Byte DataPreset[642][129];
Byte DataSong[481][65];
Byte DataSet[61][129];
Byte DataSwitch[61][65];
Byte DataPageTitle[129];
Byte DataGlobal[129];

Byte SyxPreset[642][181];
Byte SyxSong[481][91];
Byte SyxSet[61][181];
Byte SyxSwitch[61][91];
Byte SyxPageTitle[181];
Byte SyxGlobal[181];

Byte BufferIn[kBufferSize];
Byte BufferInS[kBufferSSize];
Byte BufferOut[kBufferSize];

MidiPortLayer* MIDIPort = nullptr;
MidiStreamPtr MIDIInput;
MidiStreamPtr MIDIOutput;
Integer IdMidiIn = 0;
Integer IdMidiOut = 0;
Integer MidiInCnt[kPortMapSize];
Integer MidiOutCnt[kPortMapSize];

Integer TmrType = kNoTransfer;
Integer MidiTxType = 0;
Integer MidiTxAddress = 0;
Integer MidiTxAddressEnd = 0;
Integer MidiTxAddressLine = 0;
Integer ReadingSysEx = 0;
Integer SysExCnt0 = 0;
Integer SysExCnt1 = 0;
Integer SysExCnt2 = 0;
Integer SysExCnt3 = 0;
Integer SysExCnt4 = 0;
Integer ErrorCnt = 0;
Integer MidiSpeed = 0;

Integer ChkBitConnect = 0;
Integer ChkBitData = 0;
Integer ChkBitError = 0;
QString Connect_Status;

Integer PresetNumber = 0;
Integer PresetPgNr = 0;
Integer PresetMidiPage = 0;
Integer PresetOrderBf[3][13];
Integer SwitchPgNr = 0;
Integer SwitchSelectedSw = 0;
Integer SwitchSelectedSwOld = 100;

std::vector<QComboBox*> SelectGlobal_CB;
std::vector<QLabel*> SelectGlobal_LL;
std::vector<QLabel*> SelectGlobal_LLL;
std::vector<QComboBox*> SelectCopy_CB;
std::vector<OvalShape*> SelectSwitch_OV;
std::vector<QLineEdit*> SelectSwTitle_TF;
std::vector<QComboBox*> SelectSwType_CB;
std::vector<QLabel*> SelectSwType_LL;
std::vector<QComboBox*> SelectSwAudio1_CB;
std::vector<QComboBox*> SelectSwAudio2_CB;
std::vector<QLabel*> SelectSwAudio1_LL;
std::vector<QLabel*> SelectSwAudio2_LL;
std::vector<QComboBox*> SelectSwMidi_CB;
std::vector<QLabel*> SelectSwMidi1_LL;
std::vector<QLabel*> SelectSwMidi2_LL;
std::vector<OvalShape*> SelectPreset_OV;
std::vector<QLabel*> SelectPsTitle_LL;
std::vector<QPushButton*> SelectPsMidi_PB;
std::vector<RoundRect*> SelectPsMidi_BR;
std::vector<QLabel*> SelectPsMidi1_LL;
std::vector<QLabel*> SelectPsMidi2_LL;
std::vector<QComboBox*> SelectPsMidi_CB;
std::vector<QComboBox*> SelectPsVol_CB;
std::vector<QPushButton*> SelectOrderBtn;
std::vector<Canvas*> SelectLpLo_CV;
std::vector<Canvas*> SelectLpHi_CV;
std::vector<Canvas*> SelectSgLo_CV;
std::vector<Canvas*> SelectSgHi_CV;
std::vector<Canvas*> SelectIn_CV;
std::vector<QLineEdit*> SelectPssTitle_TF;
std::vector<QListWidget*> SelectPssList_LB;
std::vector<QComboBox*> SelectBpm_CB;
std::vector<QComboBox*> SelectArea_CB;

std::vector<const QPixmap*> SelectLpN_IMG;
std::vector<const QPixmap*> SelectLpP_IMG;
std::vector<const QPixmap*> SelectLpC_IMG;
std::vector<const QPixmap*> SelectLpCP_IMG;
std::vector<const QPixmap*> SelectSg_IMG;
std::vector<const QPixmap*> SelectSgP_IMG;
std::vector<const QPixmap*> SelectIN_IMG;

QProgressBar* SelectPbar = nullptr;

image::AreaSet dataAreas()
{
    return {{{&DataPreset[0][0], 129},
             {&DataSong[0][0], 65},
             {&DataSet[0][0], 129},
             {&DataSwitch[0][0], 65},
             {&DataPageTitle[0], 129},
             {&DataGlobal[0], 129}}};
}

image::AreaSet frameArrays()
{
    return {{{&SyxPreset[0][0], 181},
             {&SyxSong[0][0], 91},
             {&SyxSet[0][0], 181},
             {&SyxSwitch[0][0], 91},
             {&SyxPageTitle[0], 181},
             {&SyxGlobal[0], 181}}};
}

template <typename T>
static void zero(T& array)
{
    std::memset(&array, 0, sizeof array);
}

void reset()
{
    zero(DataPreset);
    zero(DataSong);
    zero(DataSet);
    zero(DataSwitch);
    zero(DataPageTitle);
    zero(DataGlobal);
    zero(SyxPreset);
    zero(SyxSong);
    zero(SyxSet);
    zero(SyxSwitch);
    zero(SyxPageTitle);
    zero(SyxGlobal);
    zero(BufferIn);
    zero(BufferInS);
    zero(BufferOut);

    MIDIInput.reset();
    MIDIOutput.reset();
    MIDIPort = nullptr;
    IdMidiIn = IdMidiOut = 0;
    zero(MidiInCnt);
    zero(MidiOutCnt);

    TmrType = MidiTxType = MidiTxAddress = MidiTxAddressEnd = MidiTxAddressLine = 0;
    ReadingSysEx = 0;
    SysExCnt0 = SysExCnt1 = SysExCnt2 = SysExCnt3 = SysExCnt4 = 0;
    ErrorCnt = 0;
    MidiSpeed = 0;

    ChkBitConnect = ChkBitData = ChkBitError = 0;
    Connect_Status.clear();

    PresetNumber = PresetPgNr = PresetMidiPage = 0;
    zero(PresetOrderBf);
    SwitchPgNr = SwitchSelectedSw = 0;
    SwitchSelectedSwOld = 100;

    SelectGlobal_CB.clear();
    SelectGlobal_LL.clear();
    SelectGlobal_LLL.clear();
    SelectCopy_CB.clear();
    SelectSwitch_OV.clear();
    SelectSwTitle_TF.clear();
    SelectSwType_CB.clear();
    SelectSwType_LL.clear();
    SelectSwAudio1_CB.clear();
    SelectSwAudio2_CB.clear();
    SelectSwAudio1_LL.clear();
    SelectSwAudio2_LL.clear();
    SelectSwMidi_CB.clear();
    SelectSwMidi1_LL.clear();
    SelectSwMidi2_LL.clear();
    SelectPreset_OV.clear();
    SelectPsTitle_LL.clear();
    SelectPsMidi_PB.clear();
    SelectPsMidi_BR.clear();
    SelectPsMidi1_LL.clear();
    SelectPsMidi2_LL.clear();
    SelectPsMidi_CB.clear();
    SelectPsVol_CB.clear();
    SelectOrderBtn.clear();
    SelectLpLo_CV.clear();
    SelectLpHi_CV.clear();
    SelectSgLo_CV.clear();
    SelectSgHi_CV.clear();
    SelectIn_CV.clear();
    SelectPssTitle_TF.clear();
    SelectPssList_LB.clear();
    SelectBpm_CB.clear();
    SelectArea_CB.clear();
    SelectLpN_IMG.clear();
    SelectLpP_IMG.clear();
    SelectLpC_IMG.clear();
    SelectLpCP_IMG.clear();
    SelectSg_IMG.clear();
    SelectSgP_IMG.clear();
    SelectIN_IMG.clear();
    SelectPbar = nullptr;
}

}  // namespace Module1

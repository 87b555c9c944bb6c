#pragma once
// Module1: every piece of state the pages and the device link share, one instance for the run.
#include <QString>
#include <cstdint>
#include <memory>
#include <vector>

#include "core/areas.h"

class QComboBox;
class QLabel;
class QLineEdit;
class QListWidget;
class QPixmap;
class QProgressBar;
class QPushButton;
class Canvas;
class OvalShape;
class RoundRect;
class MidiPortLayer;
class MidiStream;

// Releasing a stream closes it; the stream types live with the port layer.
struct MidiStreamRelease {
    MidiStreamRelease() = default;
    MidiStreamRelease(std::default_delete<MidiStream>) {}
    void operator()(MidiStream* stream) const;
};
using MidiStreamPtr = std::unique_ptr<MidiStream, MidiStreamRelease>;

namespace Module1 {

using Integer = std::int64_t;
using Byte = std::uint8_t;

// Device data areas, one larger in each dimension than used.
extern Byte DataPreset[642][129];
extern Byte DataSong[481][65];
extern Byte DataSet[61][129];
extern Byte DataSwitch[61][65];
extern Byte DataPageTitle[129];
extern Byte DataGlobal[129];

// The same areas as ready data frames.
extern Byte SyxPreset[642][181];
extern Byte SyxSong[481][91];
extern Byte SyxSet[61][181];
extern Byte SyxSwitch[61][91];
extern Byte SyxPageTitle[181];
extern Byte SyxGlobal[181];

// Image and record buffers (indexes 0-200000 and 0-200).
constexpr Integer kBufferSize = 200001;
constexpr Integer kBufferSSize = 201;
extern Byte BufferIn[kBufferSize];
extern Byte BufferInS[kBufferSSize];
extern Byte BufferOut[kBufferSize];

// MIDI handles and port maps.
extern MidiPortLayer* MIDIPort;
extern MidiStreamPtr MIDIInput;
extern MidiStreamPtr MIDIOutput;
extern Integer IdMidiIn;
extern Integer IdMidiOut;
constexpr int kPortMapSize = 101;
extern Integer MidiInCnt[kPortMapSize];
extern Integer MidiOutCnt[kPortMapSize];

// Transfer state.
extern Integer TmrType;
// What TmrType holds: the transfer that runs.
constexpr Integer kNoTransfer = 0;
constexpr Integer kConnect = 1;
constexpr Integer kDumpAll = 2;
constexpr Integer kDumpArea = 3;
constexpr Integer kLoad = 4;
constexpr Integer kFirmwareUpdate = 5;
extern Integer MidiTxType;
extern Integer MidiTxAddress;
extern Integer MidiTxAddressEnd;
extern Integer MidiTxAddressLine;
extern Integer ReadingSysEx;
extern Integer SysExCnt0;
extern Integer SysExCnt1;
extern Integer SysExCnt2;
extern Integer SysExCnt3;
extern Integer SysExCnt4;
extern Integer ErrorCnt;
extern Integer MidiSpeed;

// State flags and the saved status text.
extern Integer ChkBitConnect;
extern Integer ChkBitData;
extern Integer ChkBitError;
extern QString Connect_Status;

// Selection state of the pages.
extern Integer PresetNumber;
extern Integer PresetPgNr;
extern Integer PresetMidiPage;
extern Integer PresetOrderBf[3][13];
extern Integer SwitchPgNr;
extern Integer SwitchSelectedSw;
extern Integer SwitchSelectedSwOld;

// Control registries: filled once by the main window's Open event, in a fixed element order.
extern std::vector<QComboBox*> SelectGlobal_CB;
extern std::vector<QLabel*> SelectGlobal_LL;
extern std::vector<QLabel*> SelectGlobal_LLL;
extern std::vector<QComboBox*> SelectCopy_CB;
extern std::vector<OvalShape*> SelectSwitch_OV;
extern std::vector<QLineEdit*> SelectSwTitle_TF;
extern std::vector<QComboBox*> SelectSwType_CB;
extern std::vector<QLabel*> SelectSwType_LL;
extern std::vector<QComboBox*> SelectSwAudio1_CB;
extern std::vector<QComboBox*> SelectSwAudio2_CB;
extern std::vector<QLabel*> SelectSwAudio1_LL;
extern std::vector<QLabel*> SelectSwAudio2_LL;
extern std::vector<QComboBox*> SelectSwMidi_CB;
extern std::vector<QLabel*> SelectSwMidi1_LL;
extern std::vector<QLabel*> SelectSwMidi2_LL;
extern std::vector<OvalShape*> SelectPreset_OV;
extern std::vector<QLabel*> SelectPsTitle_LL;
extern std::vector<QPushButton*> SelectPsMidi_PB;
extern std::vector<RoundRect*> SelectPsMidi_BR;
extern std::vector<QLabel*> SelectPsMidi1_LL;
extern std::vector<QLabel*> SelectPsMidi2_LL;
extern std::vector<QComboBox*> SelectPsMidi_CB;
extern std::vector<QComboBox*> SelectPsVol_CB;
extern std::vector<QPushButton*> SelectOrderBtn;
extern std::vector<Canvas*> SelectLpLo_CV;
extern std::vector<Canvas*> SelectLpHi_CV;
extern std::vector<Canvas*> SelectSgLo_CV;
extern std::vector<Canvas*> SelectSgHi_CV;
extern std::vector<Canvas*> SelectIn_CV;
extern std::vector<QLineEdit*> SelectPssTitle_TF;
extern std::vector<QListWidget*> SelectPssList_LB;
extern std::vector<QComboBox*> SelectBpm_CB;
extern std::vector<QComboBox*> SelectArea_CB;

// Picture registries.
extern std::vector<const QPixmap*> SelectLpN_IMG;
extern std::vector<const QPixmap*> SelectLpP_IMG;
extern std::vector<const QPixmap*> SelectLpC_IMG;
extern std::vector<const QPixmap*> SelectLpCP_IMG;
extern std::vector<const QPixmap*> SelectSg_IMG;
extern std::vector<const QPixmap*> SelectSgP_IMG;
extern std::vector<const QPixmap*> SelectIN_IMG;

extern QProgressBar* SelectPbar;

// The data areas and frame arrays as the byte layer sees them.
image::AreaSet dataAreas();
image::AreaSet frameArrays();

// Puts every global back to its start value (tests call it between cases).
void reset();

}  // namespace Module1

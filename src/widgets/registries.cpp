/*
 * Defines the shared vectors through which code reaches controls and pictures by index, and ties
 * their clearing to the program's reset. During static initialization, registered hands
 * clearRegistries() to addResetStep(); when that step runs, the vectors are emptied and SelectPbar
 * becomes null. The vectors hold plain pointers and own nothing, so clearing them deletes no
 * widget and no picture.
 */
#include "widgets/registries.h"

#include "core/module1.h"

namespace Module1 {

// The vectors start out empty, so check the size before indexing one that may not have been filled
// yet.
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

// Pictures::fillRegistries() assigns these whole, replacing earlier contents, with pointers into
// the picture cache.
std::vector<const QPixmap*> SelectLpN_IMG;
std::vector<const QPixmap*> SelectLpP_IMG;
std::vector<const QPixmap*> SelectLpC_IMG;
std::vector<const QPixmap*> SelectLpCP_IMG;
std::vector<const QPixmap*> SelectSg_IMG;
std::vector<const QPixmap*> SelectSgP_IMG;
std::vector<const QPixmap*> SelectIN_IMG;

// A single control rather than a list; null until it is set and again after a reset.
QProgressBar* SelectPbar = nullptr;

namespace {
// A registry added above needs its line here as well. One left out would keep its old pointers
// through a reset, and code that appends would then place new entries behind the old ones and
// shift their indexes.
void clearRegistries()
{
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
    // The pictures themselves stay in the cache, so filling these again yields the same pointers
    // without drawing anew.
    SelectLpN_IMG.clear();
    SelectLpP_IMG.clear();
    SelectLpC_IMG.clear();
    SelectLpCP_IMG.clear();
    SelectSg_IMG.clear();
    SelectSgP_IMG.clear();
    SelectIN_IMG.clear();
    SelectPbar = nullptr;
}

// Linked in with the first registry a program uses, so every reset of such a program clears them.
[[maybe_unused]] const bool registered = (addResetStep(&clearRegistries), true);
} // namespace

} // namespace Module1

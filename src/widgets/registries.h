/*
 * Declares the index-addressed lists that let separate parts of the program reach the same
 * controls and pictures. The vectors are defined once in registries.cpp and shared by every file
 * that includes this header. Their entries are borrowed pointers, so a registry must not be used
 * after its widgets are destroyed unless it has been cleared or refilled.
 */
#pragma once
// Module1's registries of controls and pictures: filled once by the main window's Open event, in
// a fixed element order, so code can name "the nth box". Module1::reset() clears them too.
#include <vector>

// Forward declarations are enough for vectors of pointers; code that calls into a control includes
// that class's own header.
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

namespace Module1 {

// Control registries.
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
// Indexes 0 to 13 stand for the same name endings in the N, P, C and CP lists: index 7 is nVL,
// pVL, cVL and cpVL. Only SelectLpN_IMG goes on to 16, so check the size before using one index
// across them.
extern std::vector<const QPixmap*> SelectLpP_IMG;
extern std::vector<const QPixmap*> SelectLpC_IMG;
extern std::vector<const QPixmap*> SelectLpCP_IMG;
// An entry is nullptr when its picture could not be drawn; Canvas::setBackdrop() accepts that.
extern std::vector<const QPixmap*> SelectSg_IMG;
extern std::vector<const QPixmap*> SelectSgP_IMG;
extern std::vector<const QPixmap*> SelectIN_IMG;

// Test for null before use: a reset clears it.
extern QProgressBar* SelectPbar;

} // namespace Module1

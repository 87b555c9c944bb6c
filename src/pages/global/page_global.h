#pragma once
// The "GLOBAL" page: the global settings in three panels and the COPY panel. Display code
// reaches the boxes through the registries, so it serves the page on screen whichever page
// object it runs on.
#include <QTimer>
#include <QWidget>
#include <cstdint>
#include <vector>

class QComboBox;
class QLabel;
class QPushButton;
class RoundRect;

class Page_Global : public QWidget {
    Q_OBJECT
public:
    using Integer = std::int64_t;

    explicit Page_Global(QWidget* parent);

    // Step count of the copy display (0 to 200 in steps of 10).
    Integer Counter = 0;

    // Controls, in creation (stacking) order.
    RoundRect* RoundRectangle1;
    RoundRect* RoundRectangle2;
    RoundRect* RoundRectangle3;
    RoundRect* RoundRectangle4;
    QLabel* Lb1;
    QLabel* Lb2;
    QLabel* Lb3;
    QLabel* Lb4;
    // The settings in the order of n, each caption before its box.
    QLabel* Label11;
    QComboBox* CB_PcOffset;
    QLabel* Label12;
    QComboBox* CB_MidiInCh;
    QLabel* Label13;
    QComboBox* CB_MidiOutThru;
    QLabel* Label14;
    QComboBox* CB_MidiMtcTx;
    QLabel* Label15;
    QComboBox* CB_MidiMtcRx;
    QLabel* Label16;
    QComboBox* CB_XpdlSource;
    QLabel* Label17;
    QComboBox* CB_XpdlCh;
    QLabel* Label18;
    QComboBox* CB_XpdlNumber;
    QLabel* Label19;
    QComboBox* CB_XpdlMax;
    QLabel* Label20;
    QComboBox* CB_XpdlMin;
    QLabel* Label21;
    QComboBox* CB_XpdlRate;
    QLabel* Label22;
    QComboBox* CB_TempoCh;
    QLabel* Label23;
    QComboBox* CB_TempoNumber;
    QLabel* Label24;
    QComboBox* CB_TempoOn;
    QLabel* Label25;
    QComboBox* CB_TempoOff;
    QLabel* Label26;
    QComboBox* CB_Clickless;
    QLabel* Label27;
    QComboBox* CB_Lp5Return;
    QLabel* Label28;
    QComboBox* CB_Lp6Return;
    QLabel* Label29;
    QComboBox* CB_Lp6Send;
    QLabel* Label30;
    QComboBox* CB_FuncSwitch1;
    QLabel* Label31;
    QComboBox* CB_FuncSwitch2;
    QLabel* Label32;
    QComboBox* CB_IsoSource;
    QLabel* Label38;
    QComboBox* CB_ParallelControl;
    QLabel* Label33;
    QComboBox* CB_OpMode;
    QLabel* Label34;
    QComboBox* CB_Pst2nd;
    QLabel* Label35;
    QComboBox* CB_BnkSngPst;
    QLabel* Label36;
    QComboBox* CB_MaxPage;
    QLabel* Label37;
    QComboBox* CB_MaxBnk;
    QLabel* Label51;
    QComboBox* CB_PauseCh;
    QLabel* Label52;
    QComboBox* CB_PauseTime;
    QLabel* Label53;
    QComboBox* CB_ExtSwitch;
    // The COPY panel.
    QLabel* Label39;
    QLabel* Label40;
    QLabel* Label41;
    QLabel* Label42;
    QLabel* Label44;
    QLabel* Label43;
    QLabel* Label45;
    QLabel* Label46;
    QLabel* Label48;
    QLabel* Label49;
    QLabel* Label50;
    QLabel* Label47;
    QComboBox* CB_CopyPreset1;
    QComboBox* CB_CopyPreset2;
    QComboBox* CB_CopyPreset3;
    QComboBox* CB_CopyPreset4;
    QComboBox* CB_CopySong1;
    QComboBox* CB_CopySong2;
    QComboBox* CB_CopySet1;
    QComboBox* CB_CopySet2;
    QPushButton* Btn_CopyPreset;
    QPushButton* Btn_CopySong;
    QPushButton* Btn_CopySet;
    // Copy display, 100 ms; created stopped, as start-up would stop it before its first tick.
    QTimer Timer1;

    // Methods.
    void ChangedGlobalCB(Integer n);
    void FillGlobalControls();
    void IniDisplayGlobalCB();
    void TmrRun2();
    // Ends a running copy display at once, as its last tick would (the saved status text back).
    void EndCopyDisplay();
    // The boxes of the registries, in registry order.
    std::vector<QComboBox*> settingBoxes() const;
    std::vector<QComboBox*> copyBoxes() const;

    // Event handlers. The commit has snapped the box to a row before any of them runs.
    void CB_PcOffset_TextChanged() { ChangedGlobalCB(0); }
    void CB_MidiInCh_TextChanged() { ChangedGlobalCB(1); }
    void CB_MidiOutThru_TextChanged() { ChangedGlobalCB(2); }
    void CB_MidiMtcTx_TextChanged() { ChangedGlobalCB(3); }
    void CB_MidiMtcRx_TextChanged() { ChangedGlobalCB(4); }
    void CB_XpdlSource_TextChanged() { ChangedGlobalCB(5); }
    void CB_XpdlCh_TextChanged() { ChangedGlobalCB(6); }
    void CB_XpdlNumber_TextChanged() { ChangedGlobalCB(7); }
    void CB_XpdlMax_TextChanged() { ChangedGlobalCB(8); }
    void CB_XpdlMin_TextChanged() { ChangedGlobalCB(9); }
    void CB_XpdlRate_TextChanged() { ChangedGlobalCB(10); }
    void CB_TempoCh_TextChanged() { ChangedGlobalCB(11); }
    void CB_TempoNumber_TextChanged() { ChangedGlobalCB(12); }
    void CB_TempoOn_TextChanged() { ChangedGlobalCB(13); }
    void CB_TempoOff_TextChanged() { ChangedGlobalCB(14); }
    void CB_Clickless_TextChanged() { ChangedGlobalCB(15); }
    void CB_Lp5Return_TextChanged() { ChangedGlobalCB(16); }
    void CB_Lp6Return_TextChanged() { ChangedGlobalCB(17); }
    void CB_Lp6Send_TextChanged() { ChangedGlobalCB(18); }
    void CB_FuncSwitch1_TextChanged() { ChangedGlobalCB(19); }
    void CB_FuncSwitch2_TextChanged() { ChangedGlobalCB(20); }
    void CB_IsoSource_TextChanged() { ChangedGlobalCB(21); }
    void CB_ParallelControl_TextChanged() { ChangedGlobalCB(22); }
    void CB_OpMode_TextChanged() { ChangedGlobalCB(23); }
    void CB_Pst2nd_TextChanged() { ChangedGlobalCB(24); }
    void CB_BnkSngPst_TextChanged() { ChangedGlobalCB(25); }
    void CB_MaxPage_TextChanged() { ChangedGlobalCB(26); }
    void CB_MaxBnk_TextChanged() { ChangedGlobalCB(27); }
    void CB_PauseCh_TextChanged() { ChangedGlobalCB(28); }
    void CB_PauseTime_TextChanged() { ChangedGlobalCB(29); }
    void CB_ExtSwitch_TextChanged() { ChangedGlobalCB(30); }
    // The copy boxes: the snap is all most of them need, as COPY reads their rows when pressed.
    // Only FROM does more: TO starts again at the FROM preset.
    void CB_CopyPreset1_TextChanged() {}
    void CB_CopyPreset2_TextChanged() {}
    void CB_CopyPreset3_TextChanged();
    void CB_CopyPreset4_TextChanged() {}
    void CB_CopySong1_TextChanged() {}
    void CB_CopySong2_TextChanged() {}
    void CB_CopySet1_TextChanged() {}
    void CB_CopySet2_TextChanged() {}
    void Btn_CopyPreset_Action();
    void Btn_CopySong_Action();
    void Btn_CopySet_Action();
    void Timer1_Action();

private:
    void buildControls();
    void wireHandlers();
};

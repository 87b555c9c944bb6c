#pragma once
// The "PRESET" page: the preset list, the routing, MIDI, title / BPM / volume and IA panels.
// Controls are built from one table in creation (stacking) order; display methods reach them
// through the registries and only show; handlers turn a control into indexes and call one method.
#include <QWidget>
#include <array>
#include <cstdint>

class Canvas;
class QPixmap;
namespace routing {
struct PictureRef;
}
class OvalShape;
class QCheckBox;
class QColor;
class QComboBox;
class QLabel;
class QLineEdit;
class QListWidget;
class QPainter;
class QPushButton;
class RoundRect;

class Page_Preset : public QWidget {
    Q_OBJECT
public:
    using Integer = std::int64_t;
    explicit Page_Preset(QWidget* parent);

    // Controls, in creation order.
    QListWidget* LB_PresetList;
    RoundRect* RoundRectangle1;
    OvalShape *Oval1, *Oval2, *Oval3, *Oval4, *Oval5, *Oval6, *Oval7, *Oval8;
    QLabel *LbSw01, *LbSw02, *LbSw03, *LbSw04, *LbSw05, *LbSw06, *LbSw07, *LbSw08;
    RoundRect* RoundRectangle6;
    QLabel* Lb_PageTitle;
    QLabel* Lb_PageNumber;
    QPushButton* Btn_Dec;
    QPushButton* Btn_Inc;
    RoundRect* RoundRectangle2;
    OvalShape *Oval9, *Oval10;
    QLabel *LbSw09, *LbSw10;
    RoundRect* RoundRectangle3;
    QComboBox *PsM_CB1, *PsM_CB2, *PsM_CB3, *PsM_CB4, *PsM_CB5, *PsM_CB6, *PsM_CB7, *PsM_CB8, *PsM_CB9, *PsM_CB10,
        *PsM_CB11, *PsM_CB12, *PsM_CB13, *PsM_CB14, *PsM_CB15, *PsM_CB16, *PsM_CB17, *PsM_CB18, *PsM_CB19, *PsM_CB20;
    QPushButton *Btn_Midi1, *Btn_Midi2, *Btn_Midi3, *Btn_Midi4;
    QLabel *LL_1Midi1, *LL_1Midi2, *LL_1Midi3, *LL_1Midi4;
    QLabel *LL_2Midi1, *LL_2Midi2, *LL_2Midi3, *LL_2Midi4, *LL_2Midi5, *LL_2Midi6, *LL_2Midi7, *LL_2Midi8, *LL_2Midi9,
        *LL_2Midi10, *LL_2Midi11, *LL_2Midi12, *LL_2Midi13, *LL_2Midi14, *LL_2Midi15, *LL_2Midi16, *LL_2Midi17,
        *LL_2Midi18, *LL_2Midi19, *LL_2Midi20;
    RoundRect *Bar_1, *Bar_2, *Bar_3, *Bar_4;
    RoundRect* RoundRectangle4;
    Canvas* CV_In;
    Canvas *CV_Loop000, *CV_Loop001, *CV_Loop002, *CV_Loop003, *CV_Loop004, *CV_Loop005, *CV_Loop006, *CV_Loop007,
        *CV_Loop008, *CV_Loop009, *CV_Loop010;
    Canvas *CV_Loop100, *CV_Loop101, *CV_Loop102, *CV_Loop103, *CV_Loop104, *CV_Loop105, *CV_Loop106, *CV_Loop107,
        *CV_Loop108, *CV_Loop109, *CV_Loop110;
    Canvas *CV_Signal000, *CV_Signal001, *CV_Signal002, *CV_Signal003, *CV_Signal004, *CV_Signal005, *CV_Signal006,
        *CV_Signal007, *CV_Signal008, *CV_Signal009, *CV_Signal010;
    Canvas *CV_Signal100, *CV_Signal101, *CV_Signal102, *CV_Signal103, *CV_Signal104, *CV_Signal105, *CV_Signal106,
        *CV_Signal107, *CV_Signal108, *CV_Signal109, *CV_Signal110;
    QPushButton *Btn_Up, *Btn_Down, *Btn_Left, *Btn_Right, *Btn_Parallel, *Btn_Split, *Btn_ABS, *Btn_Carry;
    RoundRect* RoundRectangle5;
    QComboBox* CB_BpmPreset;
    QComboBox* CB_VolA;
    QComboBox* CB_VolB;
    QLabel *Label7, *Label8, *Label9;
    QLineEdit* TF_PresetTitle;
    QLabel* Label6;
    QLabel *Label1, *Label2, *Label3, *Label4, *Label5;
    QCheckBox* CH_Page;
    QLabel* Label11;
    QLabel* Label10;
    QCheckBox* CH_Midi;

    // The groups the registries list, element i = member i; the main window's Open event and
    // the control table both use these orders.
    template <typename T> using Group10 = std::array<T * Page_Preset::*, 10>;
    template <typename T> using Group11 = std::array<T * Page_Preset::*, 11>;
    template <typename T> using Group20 = std::array<T * Page_Preset::*, 20>;
    static const Group10<OvalShape> kOvals;
    static const Group10<QLabel> kSwitchTitles;
    static const Group20<QComboBox> kMidiCombos;
    static const Group20<QLabel> kMidiFieldCaptions;
    static const std::array<QLabel * Page_Preset::*, 4> kMidiRowCaptions;
    static const std::array<QPushButton * Page_Preset::*, 4> kMidiTabButtons;
    static const std::array<RoundRect * Page_Preset::*, 4> kMidiBars;
    static const std::array<QPushButton * Page_Preset::*, 8> kOrderButtons; // SelectOrderBtn's order
    static const Group11<Canvas> kLoopLo;
    static const Group11<Canvas> kLoopHi;
    static const Group11<Canvas> kSignalLo;
    static const Group11<Canvas> kSignalHi;

    // Routing state of the shown grid; the searches' own results live in routing::Searches, per edit.
    Integer OrderEnd = 0;
    Integer Real1 = 0;
    Integer Real2 = 0;
    Integer Real3 = 0;
    Integer DrawSg[3][13] = {};
    Integer DrawLp[3][13] = {};
    Integer ClickBefore[4] = {};
    Integer MouseEnable[5][13] = {};
    // 1 while no routing cell is selected.
    Integer PresetChange = 1;

    // Start-up and the preset list.
    void IniDisplayPreset();
    void LB_PresetList_Change();
    bool LB_PresetList_CellBackgroundPaint(QPainter& g, int row, int column, const QRect& cell);
    bool LB_PresetList_CellTextPaint(QColor& textColour, int row, int column);

    // Title, BPM and volumes.
    void DisplayPresetTitle(Integer row);
    void DisplayBpmVol(Integer row);
    void CB_BpmPreset_TextChanged();
    void CB_VolA_TextChanged();
    void CB_VolB_TextChanged();
    void TF_PresetTitle_KeyUp();

    // IA panel. The oval handlers stand for Oval1_MouseEnter ... Oval10_MouseDown, s = N - 1.
    void DisplaySwitchTitle(Integer page);
    void DisplaySwitchLed(Integer page);
    Integer CheckSwitchMouse(Integer sw);
    Integer SearchIaPage();
    void ChangedIaSwitch(Integer sw);
    void Oval_MouseEnter(Integer sw);
    bool Oval_MouseDown(Integer sw);
    void Btn_Dec_Action();
    void Btn_Inc_Action();

    // MIDI panel: the option lists, the four tabs and the grid's stores.
    void FillCB();
    void DisplayMidiPage(Integer tab);
    // The MIDI grid's messages and pedal block, in page_preset_midi.cpp.
    void FillMidiGridCB();            // FillCB's lists of the twenty grid boxes
    void DisplayMidiTab(Integer tab); // DisplayMidiPage after its bar step
    void ChangedPsMidiCB(Integer row, Integer column);
    void PsM_CB1_TextChanged();
    void PsM_CB2_TextChanged();
    void PsM_CB3_TextChanged();
    void PsM_CB4_TextChanged();
    void PsM_CB5_TextChanged();
    void PsM_CB6_TextChanged();
    void PsM_CB7_TextChanged();
    void PsM_CB8_TextChanged();
    void PsM_CB9_TextChanged();
    void PsM_CB10_TextChanged();
    void PsM_CB11_TextChanged();
    void PsM_CB12_TextChanged();
    void PsM_CB13_TextChanged();
    void PsM_CB14_TextChanged();
    void PsM_CB15_TextChanged();
    void PsM_CB16_TextChanged();
    void PsM_CB17_TextChanged();
    void PsM_CB18_TextChanged();
    void PsM_CB19_TextChanged();
    void PsM_CB20_TextChanged();
    void wireMidiGrid();
    void Btn_Midi1_Action();
    void Btn_Midi2_Action();
    void Btn_Midi3_Action();
    void Btn_Midi4_Action();

    // The record PresetNumber names; null while it names none.
    static std::uint8_t* EditedRecord();
    // A picture of the routing registries; null for a set or index they do not hold.
    static const QPixmap* RoutingPicture(const routing::PictureRef& ref);

    // Routing grid (page_preset_routing.cpp). The canvas handlers stand for CV_Loop000_MouseDown ...
    // CV_Signal110_MouseDown, each with its canvas's fixed kind and column.
    void DisplayLoopOrder(Integer n);
    void MonoStereoConvert();
    void CheckClickEnable();
    void DisplayBtnEnable();
    void ChangedMouse(Integer kind, Integer column);
    bool CV_MouseDown(Integer kind, Integer column);
    void Btn_Up_Action();
    void Btn_Down_Action();
    void Btn_Left_Action();
    void Btn_Right_Action();
    void Btn_Parallel_Action();
    void Btn_Split_Action();
    void Btn_ABS_Action();
    void Btn_Carry_Action();
    void wireRouting();

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void buildControls();
    void setFocusChain();
    void wireHandlers();
};

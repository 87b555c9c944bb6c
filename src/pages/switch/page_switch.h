#pragma once
// The "SWITCH" page: the switch area (ovals, title fields, page stepper) and the MAIN, AUDIO and
// MIDI panels of the selected switch. Display code reaches the controls through the registries.
#include <QWidget>
#include <cstdint>

class OvalShape;
class QComboBox;
class QLabel;
class QLineEdit;
class QPushButton;
class RoundRect;

class Page_Switch : public QWidget {
    Q_OBJECT
public:
    using Integer = std::int64_t;
    explicit Page_Switch(QWidget* parent);

    // Controls, in creation (stacking) order.
    RoundRect* RoundRectangle1 = nullptr;
    RoundRect* Rectangle1 = nullptr;
    QLineEdit* TF_PgTitle = nullptr;
    OvalShape* Sw1 = nullptr;
    QLineEdit* TF_SwTitle1 = nullptr;
    OvalShape* Sw2 = nullptr;
    QLineEdit* TF_SwTitle2 = nullptr;
    OvalShape* Sw3 = nullptr;
    QLineEdit* TF_SwTitle3 = nullptr;
    OvalShape* Sw4 = nullptr;
    QLineEdit* TF_SwTitle4 = nullptr;
    OvalShape* Sw5 = nullptr;
    QLineEdit* TF_SwTitle5 = nullptr;
    OvalShape* Sw6 = nullptr;
    QLineEdit* TF_SwTitle6 = nullptr;
    OvalShape* Sw7 = nullptr;
    QLineEdit* TF_SwTitle7 = nullptr;
    OvalShape* Sw8 = nullptr;
    QLineEdit* TF_SwTitle8 = nullptr;
    RoundRect* RoundRectangle2 = nullptr;
    OvalShape* Sw9 = nullptr;
    QLineEdit* TF_SwTitle9 = nullptr;
    OvalShape* Sw10 = nullptr;
    QLineEdit* TF_SwTitle10 = nullptr;
    RoundRect* RoundRectangle3 = nullptr;
    QLabel* Label1 = nullptr;
    QLabel* Label2 = nullptr;
    QLabel* Label3 = nullptr;
    QLabel* Label4 = nullptr;
    QLabel* Label5 = nullptr;
    QLabel* Label6 = nullptr;
    QComboBox* ComboBox1 = nullptr;
    QComboBox* ComboBox2 = nullptr;
    QComboBox* ComboBox3 = nullptr;
    QComboBox* ComboBox4 = nullptr;
    QComboBox* ComboBox5 = nullptr;
    QComboBox* ComboBox6 = nullptr;
    RoundRect* RoundRectangle4 = nullptr;
    QLabel* Label7 = nullptr;
    QLabel* Label8 = nullptr;
    QLabel* Label9 = nullptr;
    QLabel* Label10 = nullptr;
    QLabel* Label11 = nullptr;
    QLabel* Label12 = nullptr;
    QLabel* Label13 = nullptr;
    QLabel* Label14 = nullptr;
    QLabel* Label15 = nullptr;
    QLabel* Label16 = nullptr;
    QLabel* Label17 = nullptr;
    QLabel* Label18 = nullptr;
    QComboBox* ComboBox7 = nullptr;
    QComboBox* ComboBox8 = nullptr;
    QComboBox* ComboBox9 = nullptr;
    QComboBox* ComboBox10 = nullptr;
    QComboBox* ComboBox11 = nullptr;
    QComboBox* ComboBox12 = nullptr;
    QComboBox* ComboBox13 = nullptr;
    QComboBox* ComboBox14 = nullptr;
    RoundRect* RoundRectangle5 = nullptr;
    QComboBox* ComboBox15 = nullptr;
    QComboBox* ComboBox16 = nullptr;
    QComboBox* ComboBox17 = nullptr;
    QComboBox* ComboBox18 = nullptr;
    QComboBox* ComboBox19 = nullptr;
    QComboBox* ComboBox23 = nullptr;
    QComboBox* ComboBox27 = nullptr;
    QComboBox* ComboBox31 = nullptr;
    QComboBox* ComboBox20 = nullptr;
    QComboBox* ComboBox24 = nullptr;
    QComboBox* ComboBox28 = nullptr;
    QComboBox* ComboBox32 = nullptr;
    QComboBox* ComboBox21 = nullptr;
    QComboBox* ComboBox25 = nullptr;
    QComboBox* ComboBox29 = nullptr;
    QComboBox* ComboBox33 = nullptr;
    QComboBox* ComboBox22 = nullptr;
    QComboBox* ComboBox26 = nullptr;
    QComboBox* ComboBox30 = nullptr;
    QComboBox* ComboBox34 = nullptr;
    QLabel* Label19 = nullptr;
    QLabel* Label20 = nullptr;
    QLabel* Label21 = nullptr;
    QLabel* Label22 = nullptr;
    QLabel* Label23 = nullptr;
    QLabel* Label24 = nullptr;
    QLabel* Label25 = nullptr;
    QLabel* Label26 = nullptr;
    QLabel* Label27 = nullptr;
    QLabel* Label28 = nullptr;
    QLabel* Label29 = nullptr;
    QLabel* Label30 = nullptr;
    QLabel* Label31 = nullptr;
    QLabel* Label32 = nullptr;
    QLabel* Label33 = nullptr;
    QLabel* Label34 = nullptr;
    QLabel* Label35 = nullptr;
    QLabel* Label36 = nullptr;
    QLabel* Label37 = nullptr;
    QLabel* Label38 = nullptr;
    QLabel* Label39 = nullptr;
    QLabel* Label40 = nullptr;
    QLabel* Label41 = nullptr;
    QLabel* Label42 = nullptr;
    QPushButton* Btn_Dec = nullptr;
    QLabel* Lb_PageNumber = nullptr;
    QPushButton* Btn_Inc = nullptr;
    QLabel* Lb1 = nullptr;
    QLabel* Lb2 = nullptr;
    QLabel* Lb3 = nullptr;

    // Switch area.
    void IniDisplaySwitch();
    void DisplaySwitchAction(Integer sw);
    void DisplaySwitchTitle(Integer page);
    void ChangedTitleTF(Integer n);
    void Btn_Dec_Action();
    void Btn_Inc_Action();
    // A key released in a title field: a switch title selects its switch again (edits store on their own).
    void TitleKeyUp(Integer n);

    // Option lists and the MAIN panel.
    void FillSwitchCB();
    void DisplaySwitchCB(Integer sw);
    void ChangedTypeCB(Integer n);
    void FillSwitchTypeChange(Integer sw);

    // Switch functions: the four audio functions and the four MIDI messages of the shown switch.
    void DisplayChangeAudio(Integer sw);
    void ChangedAudioCB(Integer n, Integer kind);
    void DisplayChangeMidi(Integer sw);
    void ChangedMidiCB(Integer r, Integer c);
    // The AUDIO boxes' and the MIDI grid's store handlers, wired once at construction.
    void wireFunctionHandlers();

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void buildControls();
    void setFocusOrder();
    void wireHandlers();
    // The title field index 0-10 of a watched object, -1 for none.
    int titleFieldIndex(const QObject* watched) const;
    // A caption white where its control applies, grey where it does not.
    static void paintCaption(QLabel* label, bool applies);

public:
    // The record of switch sw (0-9) of the switch page shown.
    static std::uint8_t* SwitchRecord(Integer sw);
};

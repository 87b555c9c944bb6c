#pragma once
// The "OPTION" page: MIDI ports and speed, data in and out, firmware update, the transfer timers
// and the page fields the transfer engine, the image check and the firmware update share.
#include <QString>
#include <QStringList>
#include <QTimer>
#include <QWidget>
#include <array>
#include <cstdint>
#include <vector>

#include "widgets/timer_switch.h"

class QComboBox;
class QLabel;
class QPushButton;
class QSlider;
class RoundRect;

class Page_Connect : public QWidget {
    Q_OBJECT
public:
    using Integer = std::int64_t;
    using Byte = std::uint8_t;

    explicit Page_Connect(QWidget* parent);
    ~Page_Connect() override;

    // Page fields.
    Integer TxParameter = 0;
    Integer ErrorAddress[4] = {0, 0, 0, 0};
    QString ErrorString;
    static constexpr int kFirmwareRows = 100001;
    static constexpr int kFirmwareColumns = 51;
    std::vector<std::array<Byte, kFirmwareColumns>> FirmwareBuffer;
    Integer FirmwareLine = 0;
    std::vector<Integer> FirmwareRow;
    Integer FirmwareCnt = 0;
    bool ControlEnabled[14] = {};
    // Add: the dump-area code, the first record (the first page for switch pages) and how many follow.
    enum AddField { kAddArea = 0, kAddFirst = 1, kAddFollowing = 2 };
    Integer Add[4] = {0, 0, 0, 0};
    // Dump-area codes. Rows 0-4 of DUMP AREA are their codes, its GLOBAL row dumps kAreaGlobal; the
    // page titles go out after the switch pages.
    static constexpr Integer kAreaAllData = 0;
    static constexpr Integer kAreaPresets = 1;
    static constexpr Integer kAreaSongs = 2;
    static constexpr Integer kAreaSets = 3;
    static constexpr Integer kAreaSwitchPages = 4;
    static constexpr Integer kAreaPageTitles = 5;
    static constexpr Integer kAreaGlobal = 6;
    static constexpr int kAreaGlobalRow = 5;
    // A firmware file has been cut into the buffers (UPDATE may come back after a port choice).
    bool FirmwareRead = false;
    // A refused reply is being drained: the resend waits for a receive tick that brings no input.
    bool AwaitQuiet = false;

    // Controls, in creation order.
    RoundRect* RoundRectangle1;
    QComboBox* PMenu_MidiIn;
    QComboBox* PMenu_MidiOut;
    QPushButton* Btn_Search;
    QPushButton* Btn_Connect;
    QLabel* Lb04;
    QLabel* Lb05;
    QSlider* Slider1;
    QLabel* Lb17;
    QLabel* Lb18;
    QLabel* Lb19;
    RoundRect* RoundRectangle2;
    QPushButton* Btn_Open;
    QPushButton* Btn_New;
    QLabel* Lb08;
    QLabel* Lb09;
    QPushButton* Btn_Load;
    QLabel* Lb06;
    RoundRect* RoundRectangle3;
    QPushButton* Btn_Save;
    QLabel* Lb10;
    QPushButton* Btn_Dump;
    QLabel* Lb07;
    QComboBox* CB_Area1;
    QComboBox* CB_Area2;
    QComboBox* CB_Area3;
    QLabel* Lb20;
    QLabel* Lb21;
    QLabel* Lb22;
    QLabel* Label1;
    QTimer Tmr_Disp;
    QTimer Tmr_Rx;
    QTimer Tmr_Tx;
    QTimer Tmr_Err;
    QLabel* Lb01;
    QLabel* Lb11;
    QLabel* Lb12;
    RoundRect* RoundRectangle4;
    QPushButton* Btn_Show;
    QPushButton* Btn_Firmware;
    QPushButton* Btn_Update;
    QLabel* Lb13;
    QLabel* Lb14;
    QLabel* Lb15;
    QLabel* Lb16;

    // Event handlers.
    void PMenu_MidiIn_Change();
    void PMenu_MidiOut_Change();
    void Btn_Search_Action();
    void Btn_Connect_Action();
    void Slider1_ValueChanged();
    void Btn_Open_Action();
    void Btn_New_Action();
    void Btn_Load_Action();
    void Btn_Save_Action();
    void Btn_Dump_Action();
    void CB_Area1_TextChanged();
    void CB_Area2_TextChanged();
    void CB_Area3_TextChanged();
    void Tmr_Disp_Action();
    void Tmr_Rx_Action();
    void Tmr_Tx_Action();
    void Tmr_Err_Action();
    void Btn_Show_Action();
    void Btn_Firmware_Action();
    void Btn_Update_Action();

    // Methods.
    void FileSave();
    void LoadNewCv();
    void FileMake();
    void TmrRun1();
    Integer FileCheck();
    Integer GetMidiCheck();
    void EnabledStore();
    void EnabledRecall();
    void ControlArea(Integer flag);

    // Saves the status text and shows an activity text; what an earlier activity still shows (the
    // status reset, the copy display) is completed first (core/status_line.h).
    void BeginActivity(const QString& activity);
    // Ends what still shows of an earlier activity: the pending status reset, the copy display.
    void EndPendingStatus();
    // The check-failure message of the last failed FileCheck: ErrorString, a line break, area - record - frame.
    QString CheckFailureMessage() const;
    // The area enabling rule: DUMP AREA enabled, FROM and TO enabled only for a row with a range.
    void EnableAreaByRow();
    // Rows of the FROM box for a DUMP AREA row, from FROM row `first` on (the TO box's rows).
    static QStringList areaRangeRows(int areaRow, int first);

private:
    void buildControls();
    void wireHandlers();
};

// Lists the MIDI devices into the two port pop-ups (link/port_listing.h), no row selected.
void FillPortLists(QComboBox* midiIn, QComboBox* midiOut);

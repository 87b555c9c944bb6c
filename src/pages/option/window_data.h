#pragma once
// The "Show Data" viewer: the raw bytes of one record of any data area, behind an access code.
// At most one exists; it reads the data areas and never changes them.
#include <QDialog>
#include <QString>

class QCloseEvent;
class QComboBox;
class QKeyEvent;
class QLabel;
class QLineEdit;
class QPushButton;
class RoundRect;

class Window_Data : public QDialog {
    Q_OBJECT
public:
    // Creates and opens the viewer, or brings the open one to the front.
    static Window_Data* showWindow();
    // The open viewer, or nullptr.
    static Window_Data* current();

    // The access code: the setting DataAccessCode, or the factory code when none is stored.
    static QString accessCode();

    // Controls, in creation order.
    RoundRect* RoundRectangle2;
    QLabel* Label3;
    QLineEdit* TextField1;
    QPushButton* Btn_OK;
    RoundRect* RoundRectangle1;
    QLabel* Label1;
    QComboBox* CB_Area1;
    QLabel* Label2;
    QComboBox* CB_Area2;
    QPushButton* Btn_Show;
    QLabel* Lb_Data;

    // Event handlers.
    void Event_Open();
    void Btn_OK_Action();
    void CB_Area1_TextChanged();
    void Btn_Show_Action();

    // Methods.
    void Show_Data();

protected:
    void keyPressEvent(QKeyEvent* event) override;

private:
    Window_Data();
    void buildControls();
    // Fills ADDRESS with 001 up to the record count of AREA row `area` and selects 001.
    void fillAddress(int area);
};

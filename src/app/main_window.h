#pragma once
// The main window: five tab buttons with their bars, the status line, the logo and the five
// stacked pages. There is one for the whole run; the pages reach it through its seam
// (core/host_window.h).
#include <QWidget>
#include <cstdint>

#include "core/bits.h"
#include "core/host_window.h"

class Canvas;
class QLabel;
class QProgressBar;
class QPushButton;
class RoundRect;
class Page_Connect;
class Page_Global;
class Page_SongSet;
class Page_Preset;
class Page_Switch;

class Main : public QWidget, public HostWindow {
    Q_OBJECT
public:
    using Integer = std::int64_t;

    Main();
    ~Main() override;

    // Controls, in creation (stacking) order.
    QLabel* Label_Connect;
    Canvas* Area_Logo;
    QLabel* Label_Percent;
    QPushButton* Btn_Preset;
    QPushButton* Btn_SongSet;
    QPushButton* Btn_Switch;
    QPushButton* Btn_Global;
    QPushButton* Btn_Option;
    RoundRect* Bar_Preset;
    RoundRect* Bar_SongSet;
    RoundRect* Bar_Switch;
    RoundRect* Bar_Global;
    RoundRect* Bar_Option;
    Page_Connect* Page_Connect1;
    Page_Global* Page_Global1;
    Page_SongSet* Page_SongSet1;
    Page_Preset* Page_Preset1;
    Page_Switch* Page_Switch1;
    QLabel* LabelS;
    RoundRect* RoundRectangle1;
    QProgressBar* ProgressBar1;

    // Event handlers.
    void Area_Logo_DoubleClick(Integer x, Integer y);
    void Btn_Preset_Action();
    void Btn_SongSet_Action();
    void Btn_Switch_Action();
    void Btn_Global_Action();
    void Btn_Option_Action();
    void Event_Open();

    // Methods.
    void IniOpen();
    void DelayScreen();
    static Integer BitTest(Integer value, Integer n) { return bits::BitTest(value, n); }
    static Integer BitClear(Integer value, Integer n) { return bits::BitClear(value, n); }
    static Integer BitSet(Integer value, Integer n) { return bits::BitSet(value, n); }
    static Integer NibbleHCapture(Integer value) { return bits::NibbleHCapture(value); }
    static Integer NibbleLCapture(Integer value) { return bits::NibbleLCapture(value); }
    void DisplayFull() override;
    static Integer Swap(Integer value) { return bits::Swap(value); }

    // The seam.
    QString statusText() const override;
    void setStatusText(const QString& text) override;
    void setProgress(int value, const QString& percent) override;
    void setPercentText(const QString& percent) override;
    void setCounterText(const QString& text) override;
    void showCounterLabel(const QString& text) override;
    // PRESET, SONG/SET, SWITCH and GLOBAL, in this order.
    void setEditingTabsEnabled(bool enabled) override;
    void setOptionTabEnabled(bool enabled) override;
    void redisplayPresets() override;
    void redisplaySongsAndSets() override;

private:
    enum class Tab { Option, Preset, SongSet, Switch, Global };
    void switchTab(Tab tab);

protected:
    void paintEvent(QPaintEvent*) override;
    // The auxiliary windows end with the main window.
    void closeEvent(QCloseEvent* event) override;
};

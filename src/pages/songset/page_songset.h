#pragma once
#include <QWidget>
#include <cstdint>

class QComboBox;
class QLabel;
class QLineEdit;
class QListWidget;
class RoundRect;

// The "SONG/SET" page: songs with the presets and tempi of their five slots, set lists with the
// songs of their 48 slots. The selections live only in the lists; the display methods and
// handlers reach the controls through the registries, as the preset page's title store does.
class Page_SongSet : public QWidget {
    Q_OBJECT
public:
    using Integer = std::int64_t;
    explicit Page_SongSet(QWidget* parent);

    // Controls, in creation (stacking) order.
    RoundRect* RoundRectangle1;
    QListWidget* LB_Songlist;
    QListWidget* LB_PresetInSong;
    QComboBox* CB_BpmSong;
    QLineEdit* TF_SongTitle;
    QLabel* Lb3;
    QLabel* Lb4;
    QLabel* Lb5;
    QListWidget* LB_AvPreset;
    QLabel* Lb9;
    QLabel* Lb10;
    RoundRect* RoundRectangle2;
    QListWidget* LB_Setlist;
    QListWidget* LB_SongInSet;
    QListWidget* LB_AvSong;
    QLineEdit* TF_SetTitle;
    QLabel* Lb6;
    QLabel* Lb7;
    QLabel* Lb8;
    QLabel* Lb11;
    QLabel* Lb1;
    QLabel* Lb2;

    // Display methods: they only show, with the shown controls' signals blocked.
    void IniDisplaySongSet();
    void DisplaySongTitle(Integer n);
    void DisplaySetTitle(Integer n);
    void FillPresetInSong();
    void FillSongInSet();

    // Handlers. "Change" is a change of the list's selection (a cleared one included); the
    // title handlers run on every edit the user makes in the field.
    void LB_Songlist_Change();
    void LB_PresetInSong_Change();
    void CB_BpmSong_TextChanged();
    void TF_SongTitle_KeyUp();
    void LB_AvPreset_DoubleClick();
    void LB_Setlist_Change();
    void LB_SongInSet_Change();
    void LB_AvSong_DoubleClick();
    void TF_SetTitle_KeyUp();

private:
    void buildControls();
    void wireHandlers();
};

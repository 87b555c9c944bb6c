#pragma once
#include <QWidget>
#include <cstdint>

// The "PRESET" page. Its controls come with the preset page; the main window already
// calls the redisplay methods below.
class Page_Preset : public QWidget {
    Q_OBJECT
public:
    using Integer = std::int64_t;
    explicit Page_Preset(QWidget* parent);

    // 1 while no routing cell is selected.
    Integer PresetChange = 1;

    void DisplayMidiPage(Integer tab);
    void DisplaySwitchTitle(Integer page);
    void DisplayLoopOrder(Integer n);
    void IniDisplayPreset();
};

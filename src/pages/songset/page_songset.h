#pragma once
#include <QWidget>

// The "SONG/SET" page. Its controls come with the songs and set lists page.
class Page_SongSet : public QWidget {
    Q_OBJECT
public:
    explicit Page_SongSet(QWidget* parent);

    void IniDisplaySongSet();
};

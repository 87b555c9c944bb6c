#include "pages/songset/page_songset.h"

Page_SongSet::Page_SongSet(QWidget* parent) : QWidget(parent)
{
    setGeometry(25, 100, 1150, 675);
}

void Page_SongSet::IniDisplaySongSet() {}

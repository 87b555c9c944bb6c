#pragma once
// The editor on screen with the SONG/SET page shown after NEW, and a double-click on a list row.
#include <QListWidget>
#include <QPushButton>
#include <QTest>

#include "pages/option/page_connect.h"
#include "pages/songset/page_songset.h"
#include "support/app_fixture.h"
#include "support/user_actions.h"

// Press, release, then the double-click and its release, as the window system delivers them.
inline void doubleClickRow(QListWidget* list, int row)
{
    user::clickRow(list, row);
    const QPoint at = list->visualItemRect(list->item(row)).center();
    QTest::mouseDClick(list->viewport(), Qt::LeftButton, {}, at);
    QTest::mouseRelease(list->viewport(), Qt::LeftButton, {}, at);
}

class SongSetPage : public AppFixture {
protected:
    void SetUp() override
    {
        AppFixture::SetUp();
        window->show();
        window->Page_Connect1->Btn_New_Action();
        window->Btn_SongSet->click();
    }
    Page_SongSet& page() { return *window->Page_SongSet1; }
    // Redisplay after the test changed records by hand.
    void redisplay() { page().IniDisplaySongSet(); }
};

#include <gtest/gtest.h>

#include <QDir>
#include <QFile>
#include <QPushButton>

#include "switch_fixture.h"

// Pictures for a person to look at beside the layout; the test only checks they were written.
TEST_F(SwitchPage, GrabPictures)
{
    window->show();
    const QString afterNew = QDir::current().absoluteFilePath("switch_page_new.png");
    ASSERT_TRUE(page().grab().save(afterNew));
    page().Btn_Inc_Action();
    page().DisplaySwitchAction(2);
    const QString ia = QDir::current().absoluteFilePath("switch_page_ia.png");
    ASSERT_TRUE(page().grab().save(ia));
    EXPECT_TRUE(QFile::exists(afterNew));
    EXPECT_TRUE(QFile::exists(ia));
}

#include <gtest/gtest.h>

#include <QCoreApplication>
#include <QDir>
#include <QImage>
#include <QPixmap>

#include "preset_fixture.h"
#include "widgets/shapes.h"

// The page as a player sees it after NEW and PRESET, written beside the test program.
TEST_F(PresetPage, PictureAfterNewAndPreset)
{
    newAndPreset();
    const QImage shot = page().grab().toImage();
    const QString file = QDir(QCoreApplication::applicationDirPath()).filePath("preset_page.png");
    ASSERT_TRUE(shot.save(file));

    EXPECT_EQ(shot.size(), QSize(1150, 675));
    // Bar_1 is the one visible bar, filled blue.
    EXPECT_EQ(shot.pixelColor(90, 411), QColor(0, 128, 255));
    for (RoundRect* bar : {page().Bar_2, page().Bar_3, page().Bar_4})
        EXPECT_TRUE(bar->isHidden());
    // Page 2's LEDs: switch 1 is IA; the centre of its oval shows its fill.
    const QRect oval = page().Oval1->geometry();
    EXPECT_EQ(shot.pixelColor(oval.center()), page().Oval1->fillColor());
}

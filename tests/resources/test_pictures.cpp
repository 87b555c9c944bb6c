/*
 * Checks that a picture name leads to one shared QPixmap and that the Module1 registries list
 * those same objects in a fixed order. The first two tests call Pictures directly, while the
 * registry test runs inside AppFixture, spells the expected names out as strings and looks each up
 * through byName. Comparison is by pointer, so an identical picture drawn a second time would
 * fail.
 */
#include <gtest/gtest.h>

#include <QPixmap>

#include "core/module1.h"
#include "resources/pictures.h"
#include "support/app_fixture.h"
#include "widgets/registries.h"

// Each name is drawn once and shared; its size is that of the canvases that show it.
TEST(Pictures, OneSharedObjectPerName)
{
    struct Case {
        const char* name;
        QSize size;
    };
    const Case cases[] = {{"Logo", {324, 40}}, {"nL1", {36, 50}},  {"cpVS", {36, 50}}, {"nEM", {36, 50}},
                          {"nIN", {36, 50}},   {"Sg00", {24, 70}}, {"sg14", {24, 70}}, {"SgP13", {24, 70}}};
    for (const Case& c : cases) {
        const QPixmap* first = Pictures::byName(c.name);
        ASSERT_NE(first, nullptr) << c.name;
        EXPECT_EQ(first, Pictures::byName(c.name)) << c.name;
        EXPECT_EQ(first->size(), c.size) << c.name;
        // Two lookups have been made by now, so a count of 1 shows that the second one drew
        // nothing.
        EXPECT_EQ(Pictures::drawCount(c.name), 1) << c.name;
    }
    EXPECT_EQ(Pictures::Logo(), Pictures::byName("Logo"));
    EXPECT_EQ(Pictures::sg14(), Pictures::byName("sg14"));
}

TEST(Pictures, NamesAreExact)
{
    // Case and the leading zero count: Sg5 is refused where the registry names use Sg05.
    for (const char* wrong : {"Sg14", "sgP00", "SG00", "nl1", "Sg5", "pMN", "logo"})
        EXPECT_EQ(Pictures::byName(wrong), nullptr) << wrong;
}

using PictureRegistries = AppFixture;

TEST_F(PictureRegistries, OrdersAndSharing)
{
    using namespace Module1;
    const char* const els[] = {"L1", "L2", "L3", "L4", "L5", "L6", "L7", "VL", "OL", "OR", "BM", "VA", "VB", "VS"};
    auto family = [&](const char* prefix) {
        std::vector<std::string> out;
        for (const char* e : els)
            out.push_back(std::string(prefix) + e);
        return out;
    };
    auto segments = [](const char* prefix) {
        std::vector<std::string> out;
        // Numbers are padded to two digits, so Sg runs from Sg00 to Sg13; the lower-case sg14 is
        // added separately.
        for (int i = 0; i < 14; ++i)
            out.push_back(QString("%1%2").arg(prefix).arg(i, 2, 10, QChar('0')).toStdString());
        return out;
    };
    std::vector<std::string> lpN = family("n");
    lpN.insert(lpN.end(), {"nMN", "nST", "nEM"});
    std::vector<std::string> sg = segments("Sg");
    sg.push_back("sg14");
    const std::pair<const std::vector<const QPixmap*>*, std::vector<std::string>> registries[] = {
        {&SelectIN_IMG, {"nIN"}},          {&SelectLpN_IMG, lpN},           {&SelectLpP_IMG, family("p")},
        {&SelectLpC_IMG, family("c")},     {&SelectLpCP_IMG, family("cp")}, {&SelectSg_IMG, sg},
        {&SelectSgP_IMG, segments("SgP")},
    };
    for (const auto& [registry, expected] : registries) {
        // Stops on a size mismatch, as the loop indexes the registry by the expected names.
        ASSERT_EQ(registry->size(), expected.size()) << expected.front();
        for (size_t i = 0; i < expected.size(); ++i)
            EXPECT_EQ((*registry)[i], Pictures::byName(QString::fromStdString(expected[i]))) << expected[i];
    }
    EXPECT_EQ(SelectLpN_IMG[7], Pictures::nVL());
    EXPECT_EQ(SelectLpN_IMG[10], Pictures::nBM());
}

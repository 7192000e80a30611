/*
 * Builds the project's real recipes, not sample ones, and checks what comes out. The fixture is
 * pointed at the source tree, then the single test builds twice: the first run must leave the
 * named files and picture sizes in the output folder, and the second must find nothing to do. The
 * second half depends on the first, because it compares the two reports.
 */
#include <gtest/gtest.h>

#include "PackageFixture.h"

namespace packager_test {
namespace {

/// The project's own recipes: they must build, and make the pictures and sounds the shared screens ask for.
class SeedRecipes : public PackageFixture {
protected:
    void SetUp() override {
        // The base runs first, so the two paths set below are the ones that stand when build() is
        // called. The output folder is left as the base has it.
        PackageFixture::SetUp();
        recipes = std::filesystem::path(PELNO_SOURCE_DIR) / "package/art";
        source = std::filesystem::path(PELNO_SOURCE_DIR) / "package";
    }
};

TEST_F(SeedRecipes, BuildTheSharedLookAndThenStayUpToDate) {
    auto first = build();
    for (const char* name : {"p01_common/bg_game_3.jpg",
                             "p01_common/bg_game_2.png",
                             "p01_common/bg_panel_1.png",
                             "p01_common/btn_red.png",
                             "p01_common/btn_red_pressed.png",
                             "p01_common/btn_red_disabled.png",
                             "p01_common/bg_list_item.png",
                             "p01_common/head_rim_0.png",
                             "p01_common/head_rim_5.png",
                             "p01_common/head_rim_9.png",
                             "p01_common/card_rim_3.png",
                             "p01_common/public_loadprocess.png",
                             "p01_common/icon_icon.png",
                             "p01_common/img_img.png",
                             "p01_common/onePoint.png",
                             "p01_common/icon_list_lock.png",
                             "p01_common/img_power.png",
                             "p02_info/icon_gold.png",
                             "p02_info/icon_cash.png",
                             "p02_info/icon_vigour_big.png",
                             "p03_menu/bg_menu.png",
                             "p03_menu/icon_menu_100.png",
                             "p03_menu/icon_menu_600.png",
                             "item/icon_4357.png",
                             "item/img_4357.png",
                             "sound/music_click.wav",
                             "sound/music_bg.mp3",
                             "particle/xingxing.plist",
                             "CONF/config_hero.json"}) {
        // A missing file does not end the loop, so one run names all that are absent.
        EXPECT_TRUE(std::filesystem::exists(out / name)) << name;
    }
    // Digit atlases: the picture width divided by the glyph count is the cell width the labels use.
    EXPECT_EQ(pictureSize(out / "font/font_number.png").first, 14 * 14);
    // Eleven cells of 11 pixels make a picture 121 wide; a glyph added to the atlas without a
    // change here fails this check.
    EXPECT_EQ(pictureSize(out / "font/font_time_number.png").first, 11 * 11);
    EXPECT_EQ(pictureSize(out / "p03_menu/bg_menu.png"), std::make_pair(625, 90));

    // Nothing is touched between the two builds, so any file written now means an output was
    // wrongly taken as out of date.
    auto second = build();
    EXPECT_TRUE(second.written.empty());
    // The counts agree only if each output the first build wrote is seen again and left alone; a
    // recipe that dropped out of the second run would make the number smaller.
    EXPECT_EQ(second.unchanged, static_cast<int>(first.written.size()));
}

}  // namespace
}  // namespace packager_test

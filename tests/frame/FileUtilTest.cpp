/*
 * Checks how picture names are chosen from keys, with a second name when the first picture is
 * missing, and how JSON files are read, a broken one giving null.
 */
#include <gtest/gtest.h>

#include "RenderFixture.h"
#include "frame/FileUtil.h"

namespace {

class PictureNames : public testing_support::RenderFixture {};

TEST_F(PictureNames, FirstChoiceOrItsFallback) {
    // One picture of each kind: 1703 has an icon only, 5101 a large picture only, and 5102 an icon
    // with the ending _2 only.
    writePicture("item/icon_1703.png", 4, 4, {0, 0, 0, 255});
    writePicture("item/img_5101.png", 4, 4, {0, 0, 0, 255});
    writePicture("item/icon_5102_2.png", 4, 4, {0, 0, 0, 255});
    writePicture("item/img_gold.png", 4, 4, {0, 0, 0, 255});
    // Icon lookups try icon_ and fall back to img_; picture lookups go the other way round. Hero
    // 5102 finds its icon with the flag set; without the flag the name lacks _2, nothing matches,
    // and the fallback name comes back although no such file exists.
    struct Case {
        std::string got, want;
    } cases[] = {
        {FileUtil::itemIcon(1703), "item/icon_1703.png"},
        {FileUtil::itemImg(1703), "item/icon_1703.png"},
        {FileUtil::itemIcon(1704), "item/img_1704.png"},  // neither exists: the fallback name
        {FileUtil::heroImg(5101, true), "item/img_5101.png"},
        {FileUtil::heroIcon(5102, true), "item/icon_5102_2.png"},
        {FileUtil::heroIcon(5102), "item/img_5102.png"},
        {FileUtil::itemIcon(std::string("gold")), "item/img_gold.png"},
        {FileUtil::battleSource("skill_1.png"), "item/skill_1.png"},
        // Keys that could leave the picture folder give the fallback pictures.
        {FileUtil::itemIcon(std::string("../lang/x")), FileUtil::kFallbackIcon},
        {FileUtil::itemImg(std::string("a/b")), FileUtil::kFallbackImg},
        {FileUtil::itemImg(std::string("a\\b")), FileUtil::kFallbackImg},
        {FileUtil::battleSource(".."), FileUtil::kFallbackImg},
    };
    for (const Case& c : cases) EXPECT_EQ(c.got, c.want);
    // The picture is there under item/, but a path that climbs out with .. is refused.
    EXPECT_FALSE(FileUtil::fileExist("../item/icon_1703.png"));
}

TEST_F(PictureNames, JsonFilesParseWithCommentsOrReadAsNull) {
    writeFile("CONF/a.json", "// note\n{\"x\": 5}");
    writeFile("CONF/b.json", "{\"x\": ");
    EXPECT_EQ(FileUtil::readJson("CONF/a.json")["x"].asInt(), 5);
    EXPECT_TRUE(FileUtil::readJson("CONF/b.json").isNull());
}

}  // namespace

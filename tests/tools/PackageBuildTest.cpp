/*
 * Checks that a package build is repeatable and redoes no more than it must. The tests build the
 * sample recipes once as a baseline, change one thing (a recipe, an output, the stamps, an
 * artist's file or a source) and build again into the same folder. The report of that next build,
 * with its written, unchanged and removed outputs, is then held against what the change should
 * have caused. Each build becomes the baseline of the one after it, so the order of edits and
 * builds within a test matters.
 */
#include <gtest/gtest.h>

#include "BuildError.h"
#include "JsonFile.h"
#include "OutputStore.h"
#include "PackageFixture.h"
#include "SampleRecipes.h"

namespace packager_test {
namespace {

class PackageBuild : public PackageFixture {
protected:
    void SetUp() override {
        PackageFixture::SetUp();
        write(recipes / "look.json", kLookRecipes);
        write(recipes / "effects.json", kEffectRecipes);
    }

    // Swaps the first place where the text stands, matched to the letter, blanks included. The
    // ASSERT catches a sample that no longer holds the text; without it an edit that did nothing
    // could pass for a change that rebuilds nothing.
    void replaceInRecipe(const std::string& file, const std::string& from, const std::string& to) const {
        std::string text = read(recipes / file);
        auto at = text.find(from);
        ASSERT_NE(at, std::string::npos) << from;
        write(recipes / file, text.replace(at, from.size(), to));
    }

    // Puts the report's paths in order, so that a test does not depend on the sequence in which
    // the outputs were made.
    static std::vector<std::string> sorted(std::vector<std::string> list) {
        std::sort(list.begin(), list.end());
        return list;
    }
};

TEST_F(PackageBuild, SameInputGivesByteIdenticalPackages) {
    build();
    buildInto(root / "again");
    auto first = tree(out), second = tree(root / "again");
    // The trees include the stamp file, so this also fails if the stamps hold the output folder's
    // name or the time of the build.
    EXPECT_EQ(first, second);
    // Two empty trees would be equal as well, hence the check that the expected outputs are really
    // there.
    for (const char* name :
         {"ui/btn.png", "ui/bg.jpg", "ui/rim_5.png", "ui/face_7.png", "font/digits.png", "fx/sheet.plist",
          "fx/sheet.png", "fx/spark.plist", "fx/spark.png", "sound/click.wav", "sound/tune.mp3"}) {
        EXPECT_TRUE(first.count(name)) << name;
    }
}

TEST_F(PackageBuild, SecondRunWritesNothing) {
    auto first = build();
    EXPECT_FALSE(first.written.empty());
    // The report speaks of outputs; the file's time shows in addition that the stamps themselves
    // were not written again.
    auto stampTime = std::filesystem::last_write_time(out / packager::OutputStore::kStampFile);
    auto second = build();
    EXPECT_TRUE(second.written.empty());
    EXPECT_TRUE(second.removed.empty());
    EXPECT_EQ(second.unchanged, static_cast<int>(first.written.size()));
    EXPECT_EQ(std::filesystem::last_write_time(out / packager::OutputStore::kStampFile), stampTime);
}

TEST_F(PackageBuild, DamagedStampsOnlyCostARebuild) {
    auto first = build();
    // Three kinds of damage: valid JSON that is no object, an object whose member has the wrong
    // type, and text that is not JSON at all. None may stop the build.
    for (const char* damage : {"[1, 2]", "{\"outputs\": 7}", "not json"}) {
        write(out / packager::OutputStore::kStampFile, damage);
        auto again = build();
        EXPECT_TRUE(again.written.empty()) << damage << ": the bytes are the same, so nothing is written";
        EXPECT_EQ(again.unchanged, static_cast<int>(first.written.size())) << damage;
        // One more build, now on the stamps that the build after the damage left behind.
        EXPECT_TRUE(build().written.empty()) << damage;
    }
}

TEST_F(PackageBuild, ChangedRecipeRedoesOnlyItsOutputs) {
    build();
    replaceInRecipe("look.json", R"("out": "ui/btn.png", "kind": "button", "size": [120, 48])",
                    R"("out": "ui/btn.png", "kind": "button", "size": [120, 48], "rim": "white")");
    // The build within the check also takes the edit into the stamps. Left out, the next build
    // would report this button together with the sheet.
    EXPECT_EQ(build().written, std::vector<std::string>{"ui/btn.png"});

    replaceInRecipe("effects.json", R"("size": [70, 10])", R"("size": [72, 10])");
    // The sheet is one recipe with two outputs, the picture and its plist, and both are written
    // again.
    EXPECT_EQ(sorted(build().written), (std::vector<std::string>{"fx/sheet.plist", "fx/sheet.png"}));

    // Changing a rim's colour in "each" redoes that one rim of the range.
    replaceInRecipe("look.json", R"("quality3")", R"("#123456")");
    EXPECT_EQ(build().written, std::vector<std::string>{"ui/rim_3.png"});

    // A note is for readers only.
    replaceInRecipe("effects.json", R"("note": "effects")", R"("note": "shared effects")");
    EXPECT_TRUE(build().written.empty());
}

TEST_F(PackageBuild, MissingOutputIsMadeAgainAndOrphanedOutputsGo) {
    build();
    // Only the output goes, while recipe and stamps stay as they were, so the build has to look at
    // the folder and not trust the stamps alone.
    std::filesystem::remove(out / "ui/bg.jpg");
    EXPECT_EQ(build().written, std::vector<std::string>{"ui/bg.jpg"});

    // The comma after the recipe is taken out with it, to leave the list valid JSON.
    replaceInRecipe(
        "effects.json",
        R"({ "out": "fx/spark.plist", "kind": "particle", "maxParticles": 30, "life": [0.8, 0.2], "blend": "additive" },)",
        "");
    auto report = build();
    EXPECT_TRUE(report.written.empty());
    // The particle recipe names only its plist, yet the texture made along with it has to go too.
    EXPECT_EQ(sorted(report.removed), (std::vector<std::string>{"fx/spark.plist", "fx/spark.png"}));
    EXPECT_FALSE(std::filesystem::exists(out / "fx/spark.plist"));
}

TEST_F(PackageBuild, ArtistFileWinsOverRecipe) {
    // The path below "files" is the path in the package. The contents are no PNG on purpose: they
    // have to arrive byte for byte, without being decoded. The second file shows that no recipe of
    // that name is needed.
    write(recipes / "files/ui/btn.png", "drawn by hand");
    write(recipes / "files/ui/extra.png", "no recipe makes this");
    build();
    EXPECT_EQ(read(out / "ui/btn.png"), "drawn by hand");
    EXPECT_EQ(read(out / "ui/extra.png"), "no recipe makes this");
    // The neighbouring button has no artist's file and is still drawn.
    EXPECT_EQ(pictureSize(out / "ui/btn_off.png"), std::make_pair(120, 48));

    // Taking the artist's file away brings the drawn one back.
    std::filesystem::remove(recipes / "files/ui/btn.png");
    auto report = build();
    EXPECT_EQ(report.written, std::vector<std::string>{"ui/btn.png"});
    EXPECT_EQ(pictureSize(out / "ui/btn.png"), std::make_pair(120, 48));
}

TEST_F(PackageBuild, SourcesAreCopiedAndLanguageBundlesMerged) {
    write(source / "ccb/page_100.json", R"({"class": "Page100"})");
    write(source / "CONF/platform_flags.json", R"({"cv": 49})");
    write(source / "lang/lang_map.json", R"({"zh": "zh"})");
    // Both language files have a section "100", one with the title and one with the help text. The
    // merged table has to hold both, so sections are joined key by key and not replaced whole.
    write(source / "lang/zh/home.json", R"({"version": "3", "100": {"title": "主城"}})");
    write(source / "lang/zh/errors.json", R"({"100": {"help": "帮助"}, "error": {"1005": "体力不足"}})");
    build();
    EXPECT_EQ(read(out / "ccb/page_100.json"), R"({"class": "Page100"})");
    EXPECT_EQ(read(out / "CONF/platform_flags.json"), R"({"cv": 49})");
    EXPECT_EQ(read(out / "lang/lang_map.json"), R"({"zh": "zh"})");
    Json::Value table = packager::JsonFile::read(out / "lang/zh/string.json", "merged");
    EXPECT_EQ(table["version"].asString(), "3");
    EXPECT_EQ(table["100"]["title"].asString(), "主城");
    EXPECT_EQ(table["100"]["help"].asString(), "帮助");
    EXPECT_EQ(table["error"]["1005"].asString(), "体力不足");

    // Gives 100/title a second time with another text. Neither may win silently: the error has to
    // name both files and the path of the text.
    write(source / "lang/zh/more.json", R"({"100": {"title": "家"}})");
    try {
        build();
        FAIL() << "a text given twice should stop the build";
    } catch (const packager::BuildError& e) {
        std::string line = e.what();
        EXPECT_NE(line.find("more.json"), std::string::npos) << line;
        EXPECT_NE(line.find("home.json"), std::string::npos) << line;
        EXPECT_NE(line.find("100/title"), std::string::npos) << line;
    }
}

}  // namespace
}  // namespace packager_test

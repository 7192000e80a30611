/*
 * Feeds the packager faulty recipes and checks how it complains, first through the library, where
 * a BuildError is thrown, and then through the executable, where the answer is an exit code and a
 * line on stderr. Both ways have to give a single line that names the file at fault. The table of
 * bad recipes drives the first test, and runBuilder() serves the last one.
 */
#include <gtest/gtest.h>
#include <sys/wait.h>

#include <algorithm>
#include <cstdlib>
#include <fstream>

#include "BuildError.h"
#include "PackageFixture.h"

namespace packager_test {
namespace {

struct BadRecipe {
    const char* recipes;   ///< the body of the "recipes" list
    const char* fragment;  ///< what the error line must say, besides the file and the recipe
};

// Each entry is meant to fail for one reason only, so that the fragment proves the right check
// spoke. The text "ui/a" has to appear in every entry, as the test looks for it in the message;
// the entry whose output is "../a.png" therefore carries it as its name. The last entry holds two
// recipes, since a clash over one output takes two.
const BadRecipe kBadRecipes[] = {
    {R"({"out": "ui/a.png", "kind": "pannel", "size": [8, 8]})", "unknown kind 'pannel'"},
    {R"({"out": "ui/a.png", "kind": "panel"})", "needs the field 'size'"},
    {R"({"out": "ui/a.png", "kind": "panel", "size": [8, 8], "rim": "golden"})", "unknown colour 'golden'"},
    {R"({"out": "ui/a.png", "kind": "panel", "size": [8, 8], "rimm": "gold"})", "unknown field 'rimm'"},
    {R"({"out": "ui/a.png", "kind": "panel", "size": [8, -2]})", "sides from 1"},
    {R"({"out": "ui/a.png", "kind": "button", "size": [8, 8], "state": "hover"})", "one of normal, pressed"},
    {R"({"out": "ui/a_%d.png", "kind": "panel", "size": [8, 8]})", "does not fit its ids"},
    {R"({"out": "ui/a.png", "kind": "panel", "size": [8, 8], "range": [5, 1]})", "first <= last"},
    {R"({"out": "ui/a.wav", "kind": "panel", "size": [8, 8]})", "wrong file type"},
    {R"({"name": "ui/a", "out": "../a.png", "kind": "panel", "size": [8, 8]})", "must stay inside the package"},
    {R"({"out": "ui/a.png", "kind": "icon", "size": [8, 8]})", "needs the field 'glyph'"},
    {R"({"out": "ui/a.plist", "kind": "sheet", "frames": [{"out": "x.wav", "kind": "sound"}]})", "must be a picture"},
    {R"({"out": "ui/a.plist", "kind": "sheet", "frames": []})", "needs 'frames'"},
    {R"({"out": "ui/a.plist", "kind": "particle", "texture": {"kind": "glow", "size": 5}})", "[width, height]"},
    {R"({"out": "ui/a.plist", "kind": "particle", "texture": "spark.png"})", "should be a picture recipe"},
    {R"({"out": "ui/a.mp3", "kind": "music", "melody": "C5 H5"})", "'H5' is not a note"},
    {R"({"out": "ui/a.mp3", "kind": "music", "melody": "C5 D5", "bass": "C3"})", "as many steps as the melody"},
    {R"({"out": "ui/a.png", "kind": "panel", "size": [8, 8]}, {"out": "ui/a.png", "kind": "bar", "size": [8, 8]})",
     "makes 'ui/a.png'"},
};

class RecipeErrors : public PackageFixture {};

TEST_F(RecipeErrors, EachFaultIsOneLineNamingFileAndRecipe) {
    for (const auto& bad : kBadRecipes) {
        // Overwrites the same file on each turn, so only one bad entry is in the folder at a time.
        // The entry is pasted between the brackets of the list, which is why it may hold several
        // recipes.
        write(recipes / "bad.json", std::string(R"({"recipes": [)") + bad.recipes + "]}");
        try {
            build();
            // Not a FAIL(), which would leave the test and the rest of the table untried.
            ADD_FAILURE() << "no error for " << bad.recipes;
        } catch (const packager::BuildError& e) {
            std::string line = e.what();
            EXPECT_NE(line.find("bad.json: recipe '"), std::string::npos) << line;
            EXPECT_NE(line.find("ui/a"), std::string::npos) << line;
            EXPECT_NE(line.find(bad.fragment), std::string::npos) << line;
            EXPECT_EQ(line.find('\n'), std::string::npos) << line;
        }
    }
}

TEST_F(RecipeErrors, BrokenJsonNamesTheFile) {
    // The doubled comma breaks the file before any recipe can be read, so the message can name
    // only the file.
    write(recipes / "bad.json", R"({"recipes": [ {"out": "ui/a.png", "kind": "panel",, } ]})");
    try {
        build();
        FAIL() << "broken JSON should stop the build";
    } catch (const packager::BuildError& e) {
        std::string line = e.what();
        EXPECT_NE(line.find("bad.json: not valid JSON"), std::string::npos) << line;
        // A JSON parser's own report may run over several lines; what reaches the user has to be
        // one.
        EXPECT_EQ(line.find('\n'), std::string::npos) << line;
    }
}

/// Runs the builder's executable; gives its exit code and what it wrote to stderr.
std::pair<int, std::string> runBuilder(const std::string& arguments, const std::filesystem::path& errors) {
    // The line goes through the shell, which splits the arguments at blanks. Standard output is
    // dropped, and the error file is started afresh on each run, so texts of earlier runs do not
    // mix in.
    std::string command = std::string(PELNO_PACKAGE_BINARY) + " " + arguments + " >/dev/null 2>" + errors.string();
    int status = std::system(command.c_str());
    std::string text;
    if (std::filesystem::exists(errors)) {
        std::ifstream in(errors);
        text.assign(std::istreambuf_iterator<char>(in), {});
    }
    // std::system() returns a wait status, not the exit code. A builder ended by a signal gives -1
    // here, so a crash cannot be taken for one of the expected codes.
    return {WIFEXITED(status) ? WEXITSTATUS(status) : -1, text};
}

// Fixes the exit codes that scripts can rely on: 0 for a finished build or the help, 1 for a
// faulty recipe, 2 for a faulty command line.
TEST_F(RecipeErrors, CommandLineAnswersWithOneLineAndAnExitCode) {
    write(recipes / "good.json", R"({"recipes": [{"out": "ui/b.png", "kind": "bar", "size": [20, 6]}]})");
    // This recipe has a name besides its output, and the message is expected to call it by that
    // name.
    write(recipes / "bad.json", R"({"recipes": [{"name": "broken rim", "out": "ui/a.png", "kind": "panel"}]})");
    std::string folders = "--recipes " + recipes.string() + " --source " + source.string() + " --out " + out.string();
    auto [code, errors] = runBuilder(folders, root / "errors.txt");
    EXPECT_EQ(code, 1);
    // Counts line ends, so the one line has to be closed by a newline and nothing may follow on a
    // second line.
    EXPECT_EQ(std::count(errors.begin(), errors.end(), '\n'), 1) << errors;
    EXPECT_NE(errors.find("bad.json: recipe 'broken rim': needs the field 'size'"), std::string::npos) << errors;

    auto [badOption, optionErrors] = runBuilder("--colour red", root / "errors.txt");
    EXPECT_EQ(badOption, 2);
    EXPECT_NE(optionErrors.find("unknown option '--colour'"), std::string::npos) << optionErrors;
    EXPECT_EQ(runBuilder("--recipes " + recipes.string(), root / "errors.txt").first, 2) << "--out is required";
    EXPECT_EQ(runBuilder("--help", root / "errors.txt").first, 0);

    // With the faulty file gone, the same command has to succeed on good.json alone, which shows
    // that the code 1 came from the recipe and not from the folders.
    std::filesystem::remove(recipes / "bad.json");
    auto [fixed, none] = runBuilder(folders, root / "errors.txt");
    EXPECT_EQ(fixed, 0) << none;
    EXPECT_TRUE(std::filesystem::exists(out / "ui/b.png"));
}

}  // namespace
}  // namespace packager_test

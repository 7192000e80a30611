// The story dialogue over a page, driven by taps: who speaks each line, where the lines end, the
// owner's call after the last, and which dialogues exist. The stage dialogues come from the built
// package; dialogue 7 is written over it by each case.
#include <cstdlib>
#include <fstream>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include <gtest/gtest.h>
#include <json/json.h>

#include "Battle/CCBLayerBattleDialog.h"
#include "Conf/HeroConfig.h"
#include "Data/DevilModel.h"
#include "Data/PNUserData.h"
#include "PackageOverlay.h"
#include "Pages/Home/CCBPageHome.h"
#include "Player.h"
#include "Tutorial/TutorialManager.h"
#include "engine/Touch.h"
#include "frame/FileUtil.h"
#include "frame/JsonView.h"
#include "frame/Lang.h"
#include "frame/SceneCover.h"
#include "frame/View.h"

using game_test::PackageOverlay;
using game_test::Player;

namespace {

// Taps story dialogues through and reads the speaker, the text and the pictures after each line.
// start writes a language table into a package overlay, starts a player on it and goes to the home
// page; open then hangs the layer on that page with an Owner as its target. The overlay must be
// written before the player starts. The layer is watched through a weak pointer, as it leaves the
// page by itself after the last line, while the Owner stays to tell how often it was called.
constexpr int kHeadHero = 4357;
constexpr int kGuideDone = 200;
constexpr int kTouchId = 7;
const engine::Vec2 kTapPoint{240, 160};

/// Hears the dialogue's end.
class Owner : public engine::Ref {
public:
    void dialogEnded(engine::Node* sender) {
        ++calls;
        this->sender = sender;
    }
    int calls = 0;
    // Kept only to compare addresses. The layer leaves the page after its call, so this must not
    // be followed later.
    engine::Node* sender = nullptr;
};

/// The built package's language table with `extra` added to the dialogue bundle.
std::string tableWith(const std::vector<std::pair<std::string, std::string>>& extra) {
    Json::Value table;
    // Without the variable the table stays null and holds nothing but what `extra` adds.
    if (const char* package = std::getenv("PELNO_PACKAGE")) {
        std::ifstream in(std::string(package) + "/lang/zh_cn/string.json");
        Json::CharReaderBuilder reader;
        std::string errors;
        Json::parseFromStream(reader, in, &table, &errors);
    }
    // Indexing creates battle_dialog when it is absent and replaces an entry that has the same
    // key, so `extra` wins over the package.
    for (const auto& [key, value] : extra) table["battle_dialog"][key] = value;
    return Json::writeString(Json::StreamWriterBuilder(), table);
}

class BattleDialog : public ::testing::Test {
protected:
    void start(const std::vector<std::pair<std::string, std::string>>& extra = {}) {
        overlay.write("lang/zh_cn/string.json", tableWith(extra));
        Player::Options options;
        options.packageDir = overlay.dir();
        player = std::make_unique<Player>(options);
        ASSERT_TRUE(player->start());
        player->step(150);
        Json::Value info;
        // The name is what the player's own lines must show as speaker, so it is set before a
        // dialogue opens.
        info["name"] = "逍遥子";
        info["level"] = 30;
        PNUserData::getInstance()->parseUserInfo(JsonView(info));
        PNUserData::getInstance()->setHead(kHeadHero);
        TutorialManager::getInstance()->setTotalStepIndex(kGuideDone);
        DevilModel::getInstance()->setLeftTime(-1);
        View::toPage(CCBPageHome::kPageId);
        ASSERT_TRUE(player->waitForPage(CCBPageHome::kPageId));
        player->step(5);
        owner = engine::makeWith<Owner>();
    }
    CCBLayerBattleDialog* open(int id) {
        CCBLayerBattleDialog* layer = CCBLayerBattleDialog::create(id, owner.get(), &Owner::dialogEnded);
        // The page keeps the layer alive from here on. A null layer is not added but returned, so
        // the caller's assertion can report it.
        if (layer) View::currentPage()->addChild(layer);
        player->step();
        dialog = layer;
        return layer;
    }
    /// A finger's tap on the dialogue box.
    void tap() {
        auto& touches = engine::TouchDispatcher::get();
        // Touch and lift are a frame apart, and one more frame follows the lift so that its effect
        // can be read when tap returns.
        touches.touchBegan(kTouchId, kTapPoint);
        player->step();
        touches.touchEnded(kTouchId, kTapPoint);
        player->step();
    }
    [[nodiscard]] std::string shownLine() const { return dialog->getDialogLabel()->getString(); }
    [[nodiscard]] std::string speaker() const { return dialog->getNameText()->getString(); }
    [[nodiscard]] bool npcShown() const { return dialog->getNpcImage()->isVisible(); }

    PackageOverlay overlay;
    std::unique_ptr<Player> player;
    engine::RefPtr<Owner> owner;
    // Turns false once the layer is released, which is how a case sees that the dialogue has gone.
    engine::WeakPtr<CCBLayerBattleDialog> dialog;
};

}  // namespace

TEST_F(BattleDialog, AStageDialogueAlternatesSpeakersAndCallsTheOwnerAfterItsLastLine) {
    start();
    ASSERT_NE(open(104), nullptr);
    const std::string npc = HeroConfig::getByTag(4204)->getName();
    EXPECT_EQ(speaker(), npc);
    // Keys read dialogue, line, speaker, with 1 for the NPC and 2 for the player: 104_1_1 is the
    // NPC's first line, 104_2_2 the player's second. The label holds the line after insertEnter,
    // so the expected text goes through the same call.
    EXPECT_EQ(shownLine(), Lang::insertEnter(Lang::getString("battle_dialog", "104_1_1"), 13));
    EXPECT_TRUE(npcShown());
    EXPECT_FALSE(dialog->getPlayerImage()->isVisible());
    EXPECT_EQ(dialog->getBgAndNpc()->getScaleX(), 1.f);

    tap();
    EXPECT_EQ(speaker(), "逍遥子");
    EXPECT_EQ(shownLine(), Lang::insertEnter(Lang::getString("battle_dialog", "104_2_2"), 13));
    EXPECT_FALSE(npcShown());
    EXPECT_TRUE(dialog->getPlayerImage()->isVisible());
    EXPECT_EQ(dialog->getBgAndNpc()->getScaleX(), -1.f) << "the backdrop turns to the player";
    EXPECT_EQ(owner->calls, 0);

    tap();
    EXPECT_EQ(speaker(), npc);
    // Taken before the last tap, since the weak pointer may be empty afterwards. The address is
    // only compared with the sender.
    const CCBLayerBattleDialog* shown = dialog.get();
    tap();
    EXPECT_EQ(owner->calls, 1);
    EXPECT_EQ(owner->sender, shown) << "the layer itself is the sender";
    player->step();
    EXPECT_FALSE(dialog) << "the layer has left the page";
    // A tap where the box was must not reach the owner a second time.
    tap();
    EXPECT_EQ(owner->calls, 1) << "nothing is left to tap";
}

namespace {

struct LinesCase {
    const char* name;
    std::vector<std::pair<std::string, std::string>> lines;
    std::vector<std::string> shown;
};

// GoogleTest finds this by argument-dependent lookup, so it has to stay in the namespace of
// LinesCase. Messages then show the case's name and not its raw bytes.
void PrintTo(const LinesCase& c, std::ostream* os) { *os << c.name; }

class DialogLines : public BattleDialog, public ::testing::WithParamInterface<LinesCase> {};

}  // namespace

TEST_P(DialogLines, AreTakenInOrderUntilTheFirstGap) {
    std::vector<std::pair<std::string, std::string>> lines = GetParam().lines;
    // The bare dialogue id names the hero who speaks the NPC's lines.
    lines.emplace_back("7", "4204");
    start(lines);
    ASSERT_NE(open(7), nullptr);
    const auto& shown = GetParam().shown;
    for (std::size_t i = 0; i < shown.size(); ++i) {
        // The current index counts from 1 while the loop counts from 0.
        EXPECT_EQ(dialog->getCurrentIndex(), int(i) + 1);
        EXPECT_EQ(shownLine(), Lang::insertEnter(shown[i], 13));
        // Asked before each tap, so a dialogue that ended a line too early fails here and not only
        // in the final count.
        EXPECT_EQ(owner->calls, 0);
        tap();
    }
    EXPECT_EQ(owner->calls, 1) << "the tap after the last line ends it";
}

INSTANTIATE_TEST_SUITE_P(
    Dialogue7, DialogLines,
    ::testing::Values(
        LinesCase{"NpcPlayerNpc", {{"7_1_1", "甲"}, {"7_2_2", "乙"}, {"7_3_1", "丙"}}, {"甲", "乙", "丙"}},
        LinesCase{"AGapEndsIt", {{"7_1_1", "甲"}, {"7_3_1", "丙"}}, {"甲"}},
        LinesCase{"TheNpcLineWins", {{"7_1_1", "甲"}, {"7_1_2", "乙"}}, {"甲"}},
        // Lines are text as written, never formats.
        LinesCase{"PlainText", {{"7_1_2", "十成把握%d%s，100%拿下"}}, {"十成把握%d%s，100%拿下"}}),
    [](const ::testing::TestParamInfo<LinesCase>& info) { return std::string(info.param.name); });

TEST_F(BattleDialog, ThePetGirlSpeaksWhenNoHeroIsNamed) {
    start();
    ASSERT_NE(open(CCBLayerBattleDialog::kPetDialogId), nullptr);
    // With no hero behind the dialogue the id is 0, and the speaker's name comes from the pet_name
    // bundle.
    EXPECT_EQ(dialog->getNpcConfigId(), 0);
    EXPECT_EQ(speaker(), Lang::getString("pet_name", "girl_1"));
    EXPECT_EQ(dialog->getNpcImage()->getScale(), 0.5f);
    EXPECT_FALSE(Lang::getString("battle_dialog", "-1_1_1").empty());
}

TEST_F(BattleDialog, OnlyTheStagesWithDialogueHaveOne) {
    start();
    for (int id : {104, 205, 305, 405, 505, 605}) {
        EXPECT_TRUE(CCBLayerBattleDialog::exist(id)) << id;
        const int npc = std::atoi(Lang::getString("battle_dialog", std::to_string(id)).c_str());
        EXPECT_NE(HeroConfig::getByTag(npc), nullptr) << id;
    }
    // The pet's dialogue can be opened, yet exist answers false for it, so exist tells about stage
    // dialogues and not about what can be created.
    for (int id : {101, 999, 0, CCBLayerBattleDialog::kPetDialogId})
        EXPECT_FALSE(CCBLayerBattleDialog::exist(id)) << id;
}

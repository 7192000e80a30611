// The pill furnace against the stand-in: fragments are ticked and made under the doubled yield,
// the cards of what was made are shown one tap at a time; the put-in page melts picked pieces
// with the rocking furnace. Drug points, ingots and fragment counts agree with the account.
#include <gtest/gtest.h>

#include <limits>
#include <numeric>

#include "BagFixture.h"
#include "Data/PNUserData.h"
#include "List/CCBListItem.h"
#include "LogGuard.h"
#include "Pages/Home/BagPropItemRenderer.h"
#include "Pages/Home/CCBPageHomeBagNirvanaPatch.h"
#include "Pages/Home/CCBPageHomeBagNirvanaPatchList.h"
#include "Units/CCBUnitCheckButton.h"
#include "Units/CCBUnitPageTitle.h"
#include "engine/Label.h"
#include "engine/LayerColor.h"
#include "frame/Lang.h"
#include "frame/ReceiveMovie.h"
#include "frame/SceneCover.h"
#include "frame/View.h"

using Furnace = CCBPageHomeBagNirvanaPatch;
using Melting = CCBPageHomeBagNirvanaPatchList;

namespace {

// Enough for three fragments of grade 5 at 150 each, which leaves 50 of the 500.
constexpr int kDrug = 500;

Json::Value entry(int confId, int number) {
    Json::Value e;
    e["confId"] = confId;
    e["number"] = number;
    return e;
}

class FurnaceJourney : public BagFixture {
protected:
    // The account has to be shaped before the login, as the client takes its counts from there. A
    // failed assertion in here keeps the test body from running.
    void SetUp() override {
        BagFixture::SetUp();
        shapeAccount([this](Json::Value& doc) {
            doc["userInfo"]["drug"] = kDrug;
            doc["rebirth"] = Json::Value(Json::arrayValue);
            for (const auto& [id, n] : fragments) doc["rebirth"].append(entry(id, n));
        });
        ASSERT_TRUE(login());
        furnace = dynamic_cast<Furnace*>(open(Furnace::kPageId));
        ASSERT_NE(furnace, nullptr);
        // Which slots exist depends on the prices in this answer, so no slot may be looked up
        // earlier.
        ASSERT_TRUE(answered("Operator_Drug", "getDetail", 1));
        player.step(5);
    }
    // Slots are counted from 1. Tapping a ticked slot takes its tick away again.
    bool tick(int slot) { return player.tap(furnace->slotCheck(slot)); }
    std::string shown(const char* member) { return furnace->label(member)->getString(); }
    // Goes through all fifteen fragments, five grades of three kinds, so that one wrongly added or
    // left over is found even if the test never touched it. An id such as 8302 is grade 3, kind 2.
    void expectAgrees() {
        const Json::Value stored = account();
        PNUserData* user = PNUserData::getInstance();
        EXPECT_EQ(user->getDrug(), stored["userInfo"]["drug"].asInt());
        EXPECT_EQ(user->getgold(), stored["userInfo"]["mcash"].asDouble());
        for (int grade = 1; grade <= 5; ++grade)
            for (int kind = 1; kind <= 3; ++kind) {
                const int id = Furnace::fragmentId(grade, kind);
                EXPECT_EQ(user->getPatchCount(id), storedCount(stored["rebirth"], id)) << id;
            }
    }

    // Six pieces in all, of grades 1, 3 and 5; the counts the tests expect are worked out from
    // these.
    std::vector<std::pair<int, int>> fragments{{8101, 3}, {8302, 2}, {8501, 1}};
    Furnace* furnace = nullptr;
};

}  // namespace

TEST_F(FurnaceJourney, TicksUnderTheDoubledYieldAndTheCardsOfWhatWasMade) {
    ASSERT_EQ(shown("drugCountLabel"), std::to_string(kDrug));
    ASSERT_EQ(furnace->slotCheck(1)->getTag(), 8501) << "grade 5 first";
    // Three slots to a grade, highest grade first, so grade 4 begins at slot 4.
    ASSERT_EQ(furnace->slotCheck(4)->getTag(), 8401);
    ASSERT_TRUE(player.tap(furnace->getChildByTag(Furnace::kDoubleRadio)));
    ASSERT_TRUE(tick(1) && tick(4));
    // Grade 5 costs 150 drug points and grade 4 costs 120; the doubled yield adds 25 and 20
    // ingots.
    EXPECT_EQ(furnace->getDrugTotal(), 150 + 120);
    EXPECT_EQ(furnace->getGoldTotal(), 25 + 20);
    EXPECT_EQ(shown("needGoldLabel"), "45");
    // The second tap on slot 1 takes grade 5 out again and leaves only the 120 of 8401.
    ASSERT_TRUE(tick(1));
    EXPECT_EQ(furnace->getSelection(), std::vector<int>{8401});
    EXPECT_EQ(shown("needDrugLabel"), "120");

    // Another way to make takes every tick away.
    ASSERT_TRUE(player.tap(furnace->getChildByTag(Furnace::kSingleRadio)));
    EXPECT_TRUE(furnace->getSelection().empty());
    EXPECT_FALSE(furnace->slotCheck(4)->getSelected());
    EXPECT_EQ(shown("needDrugLabel"), "0");
    EXPECT_EQ(shown("needGoldLabel"), "0");

    // With nothing ticked the button gives a prompt and sends no request.
    ASSERT_TRUE(player.tap("actionBtn"));
    EXPECT_EQ(promptText(), furnace->getLang("alert_choice"));
    EXPECT_EQ(sent("Operator_Drug", "pointsToMat"), 0);
    player.step(150);

    ASSERT_TRUE(player.tap(furnace->getChildByTag(Furnace::kDoubleRadio)));
    ASSERT_TRUE(tick(1) && tick(2) && tick(3));
    const double gold = PNUserData::getInstance()->getgold();
    ASSERT_TRUE(player.tap("actionBtn") && answered("Operator_Drug", "pointsToMat", 1));
    const Json::Value request = lastSent("Operator_Drug", "pointsToMat");
    // The ids go out in the order of the ticks, each followed by a comma, the last one included.
    EXPECT_EQ(request["confIds"].asString(), "8501,8502,8503,");
    EXPECT_EQ(request["isGetDouble"].asString(), "1");
    // Three fragments of grade 5: 3 x 150 = 450 drug points and 3 x 25 = 75 ingots.
    EXPECT_EQ(PNUserData::getInstance()->getDrug(), kDrug - 450);
    EXPECT_EQ(PNUserData::getInstance()->getgold(), gold - 75);
    EXPECT_EQ(shown("drugCountLabel"), std::to_string(kDrug - 450));
    EXPECT_TRUE(furnace->getSelection().empty());
    EXPECT_EQ(furnace->getReceived(), (std::vector<int>{8501, 8502, 8503}));

    // Three cards: the button waits until two taps on the cover have shown the others.
    ReceiveMovie* movie = furnace->getMovie();
    ASSERT_NE(movie, nullptr);
    // The cover's taps count only once the first card has been shown in full, so the test waits
    // for that.
    ASSERT_TRUE(player.waitUntil([movie] { return movie->isComplete(); }, kReplyWait, "the show"));
    EXPECT_FALSE(movie->getBtn()->isVisible());
    EXPECT_TRUE(movie->getAlertLabel()->isVisible());
    // The text of the last card. It names two pieces, since the yield was doubled.
    const std::string name3 = Lang::format(furnace->getLang("reward"), BagPropItemRenderer::nameOf(8503), 2);
    // The index of the card shown goes from 0 to 1 to 2. At the last card the hint to tap on gives
    // way to the button.
    for (int i = 1; i <= 2; ++i) {
        ASSERT_TRUE(player.tap(movie->getSceneCover()));
        player.step(2);
        EXPECT_EQ(furnace->getReceivedIndex(), i);
    }
    EXPECT_EQ(movie->getLabel()->getString(), name3);
    EXPECT_TRUE(movie->getBtn()->isVisible());
    EXPECT_FALSE(movie->getAlertLabel()->isVisible());
    ASSERT_TRUE(player.tap(movie->getBtn()));
    player.step(2);
    // One was held and two were made of the single tick.
    EXPECT_EQ(PNUserData::getInstance()->getPatchCount(8501), 3);
    expectAgrees();
}

TEST_F(FurnaceJourney, PickedPiecesMeltInTheRockingFurnace) {
    ASSERT_TRUE(player.tap("inputBtn") && player.waitForPage(Melting::kPageId));
    player.step(kOpening);
    auto* melting = dynamic_cast<Melting*>(View::currentPage());
    ASSERT_NE(melting, nullptr);
    // Every piece has a row of its own: 3 + 2 + 1 = 6.
    ASSERT_EQ(melting->getRenderers().size(), 6u) << "one row per piece";
    EXPECT_EQ(melting->getRenderers()[0]->getTag(), 8101) << "ascending ids";

    // A piece picked and put back leaves an entry at 0: the request goes with nothing in it.
    melting->endRendererMode();
    // Looks the row up at every call, since melting rebuilds the list and a row kept from before
    // would be out of date.
    auto rowAt = [melting](std::size_t i) { return melting->getItemByIndex(i); };
    ASSERT_TRUE(player.tap(rowAt(0)->getSelectBtn()) && player.tap(rowAt(0)->getSelectBtn()));
    // at() throws if the entry is gone, so this also checks that putting a piece back does not
    // erase it.
    EXPECT_EQ(melting->getPicked().at(8101), 0);
    ASSERT_TRUE(player.tap("confirmBtn") && answered("Operator_Drug", "matToPoints", 1));
    EXPECT_EQ(lastSent("Operator_Drug", "matToPoints")["confIds"].asString(), "");
    EXPECT_EQ(PNUserData::getInstance()->getPatchCount(8101), 3) << "a refusal changes nothing";
    player.step(150);

    // Rows 0 to 2 are the pieces of 8101, rows 3 and 4 those of 8302. Picking 0, 1 and 3 thus asks
    // for two of the one and one of the other.
    ASSERT_TRUE(player.tap(rowAt(0)->getSelectBtn()) && player.tap(rowAt(1)->getSelectBtn()) &&
                player.tap(rowAt(3)->getSelectBtn()));
    // The refused request was the first of its kind, so this one's answer is the second.
    ASSERT_TRUE(player.tap("confirmBtn") && answered("Operator_Drug", "matToPoints", 2));
    EXPECT_EQ(lastSent("Operator_Drug", "matToPoints")["confIds"].asString(), "8101:2,8302:1,");
    EXPECT_TRUE(melting->getPicked().empty());
    // A piece of grade 1 gives 10 points and one of grade 3 gives 30, together 50.
    EXPECT_EQ(melting->getDrugGained(), 2 * 10 + 30);
    EXPECT_EQ(melting->getRenderers().size(), 3u) << "the list is rebuilt from what is left";
    // Held by the test, because the page lets go of the furnace when the rocking is over and its
    // rotation is read after that.
    engine::RefPtr<engine::Sprite> boiler(melting->getBoiler());
    ASSERT_NE(boiler.get(), nullptr);
    ASSERT_TRUE(player.waitUntil([] { return ReceiveMovie::currentInstance() != nullptr; }, kReplyWait, "the reward"));
    EXPECT_FLOAT_EQ(boiler->getRotation(), 0) << "the rocking ends where it began";
    EXPECT_EQ(melting->getBoilerLayer(), nullptr);
    const auto angles = Melting::rockAngles();
    EXPECT_EQ(angles.size(), 19u);
    closeMovies();

    // Leaving calls the furnace back, which shows the new drug points.
    auto* title = player.find<CCBUnitPageTitle>("title");
    ASSERT_NE(title, nullptr);
    ASSERT_TRUE(player.tap(title->getLeftBtn()));
    ASSERT_TRUE(player.waitForPage(Furnace::kPageId));
    // The 50 points gained on the other page: 500 + 50 = 550.
    EXPECT_EQ(shown("drugCountLabel"), std::to_string(kDrug + 50));
    expectAgrees();
}

TEST_F(FurnaceJourney, AMeltingAnsweredWithCountsOutOfAllMeasureListsAFewRowsOfEach) {
    ASSERT_TRUE(player.tap("inputBtn") && player.waitForPage(Melting::kPageId));
    player.step(kOpening);
    auto* melting = dynamic_cast<Melting*>(View::currentPage());
    ASSERT_NE(melting, nullptr);
    // The reply's changes are added to the counts held, so 8101 would pass the largest int if it
    // were simply summed. The counts owe nothing to the account, so the two are not compared at
    // the end.
    ASSERT_TRUE(standIn.replace("Operator_Drug", "matToPoints",
                                R"({"code":2001,"ts":1,"fv":[1,1],"Operator_Drug":{"matToPoints":{"data":)"
                                R"({"delta":{"drug":10},"change":[{"confId":8101,"number":2147483647},)"
                                R"({"confId":8302,"number":5}]}}}})"));
    melting->endRendererMode();
    ASSERT_TRUE(player.tap(melting->getItemByIndex(0)->getSelectBtn()));
    ASSERT_TRUE(player.tap("confirmBtn") && answered("Operator_Drug", "matToPoints", 1));
    EXPECT_EQ(PNUserData::getInstance()->getPatchCount(8101), std::numeric_limits<int>::max());
    // 8101 at its largest shows its first rows only; 8302 holds 2 + 5 pieces, 8501 one.
    EXPECT_EQ(melting->getRenderers().size(), std::size_t{PNUserData::kMostPieceRows + 7 + 1});
}

TEST_F(FurnaceJourney, TheBackKeyWhileTheFurnaceRocksTakesTheFurnaceAway) {
    ASSERT_TRUE(player.tap("inputBtn") && player.waitForPage(Melting::kPageId));
    player.step(kOpening);
    auto* melting = dynamic_cast<Melting*>(View::currentPage());
    ASSERT_NE(melting, nullptr);
    melting->endRendererMode();
    ASSERT_TRUE(player.tap(melting->getItemByIndex(0)->getSelectBtn()));
    ASSERT_TRUE(player.tap("confirmBtn") && answered("Operator_Drug", "matToPoints", 1));
    // Holds the layer beyond the life of its page, so that its parent can still be asked for once
    // the page has gone.
    engine::RefPtr<engine::LayerColor> dark(melting->getBoilerLayer());
    ASSERT_NE(dark.get(), nullptr);
    ASSERT_NE(dark->getParent(), nullptr) << "the furnace rocks";

    player.back();
    ASSERT_TRUE(player.waitForPage(Furnace::kPageId));
    EXPECT_EQ(dark->getParent(), nullptr) << "the dark layer and its cover left with the page";
    // Time enough for a reward still waiting on the rocking to turn up, if leaving the page had
    // not called it off.
    player.step(2 * kOpening);
    EXPECT_EQ(ReceiveMovie::currentInstance(), nullptr) << "no reward of a page that has gone";
    // A cover left behind would swallow this tap.
    EXPECT_TRUE(player.tap("inputBtn")) << "the furnace page takes taps again";
    // The melting had been answered before the page was left, so counts and points must agree
    // although the show was cut short.
    expectAgrees();
}

/// The furnace told the prices of only some grades: the grades without a drug price are not
/// offered and leave no gap, and a grade without an ingot price costs no ingots.
class FurnaceShortPrices : public BagFixture {};

TEST_F(FurnaceShortPrices, OnlyPricedGradesAreOffered) {
    ASSERT_TRUE(login());
    // Set before the page is opened, because opening it is what asks for the prices. The lists
    // begin at grade 1: drug points for grades 1 to 3, ingots for grades 1 and 2 only.
    ASSERT_TRUE(standIn.replace("Operator_Drug", "getDetail",
                                R"({"code":2001,"ts":1,"fv":[1,1],"Operator_Drug":{"getDetail":{"data":)"
                                R"({"drugInfo":{"mcash":[5,10],"drug":[30,60,90]}}}}})"));
    // Announced ahead of the opening, since the page logs this when the short lists arrive; the 2
    // is the number of ingot prices.
    testing_support::LogGuard::expect("pill furnace: prices of 2 grades");
    auto* furnace = dynamic_cast<Furnace*>(open(Furnace::kPageId));
    ASSERT_NE(furnace, nullptr);
    ASSERT_TRUE(answered("Operator_Drug", "getDetail", 1));
    player.step(5);
    // Slots 1-6 are grades 5 and 4, slots 7-15 grades 3 to 1.
    for (int slot = 1; slot <= 6; ++slot) EXPECT_EQ(furnace->slotCheck(slot), nullptr) << slot;
    for (int slot = 7; slot <= 15; ++slot) EXPECT_NE(furnace->slotCheck(slot), nullptr) << slot;
    // Slot 7 stands where slot 1 would otherwise be, at the left edge.
    EXPECT_LT(furnace->slotCheck(7)->getParent()->getPositionX(), 10.0f) << "the first offered slot leads";
    ASSERT_TRUE(player.tap(furnace->getChildByTag(Furnace::kDoubleRadio)));
    ASSERT_TRUE(player.tap(furnace->slotCheck(7)) && player.tap(furnace->slotCheck(10)));
    EXPECT_EQ(furnace->getSelection(), (std::vector<int>{8301, 8201}));
    // Grade 3 costs 90 drug points and grade 2 costs 60. Of the ingots only grade 2's 10 is
    // counted, even under the doubled yield.
    EXPECT_EQ(furnace->getDrugTotal(), 90 + 60);
    EXPECT_EQ(furnace->getGoldTotal(), 10) << "grade 3 has no ingot price";
}

// The picked pieces are keyed by id, so the request comes out in ascending order however they were
// picked, and an entry of 0 is left out. The furnace's own request keeps the order it is given:
// 8501 stays ahead of 8302.
TEST(FurnaceRules, TheMeltRequestListsPickedPiecesInIdOrder) {
    EXPECT_EQ(Melting::confIdsOf({{8302, 1}, {8101, 2}, {8202, 0}}), "8101:2,8302:1,");
    EXPECT_EQ(Furnace::confIdsOf({8501, 8302}), "8501,8302,");
    const auto angles = Melting::rockAngles();
    // The angles are turns relative to the one before. Only if they add up to 0 does the furnace
    // stand upright at the end.
    EXPECT_FLOAT_EQ(std::accumulate(angles.begin(), angles.end(), 0.0f), 0.0f);
}

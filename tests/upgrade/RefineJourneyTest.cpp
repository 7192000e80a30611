// Refining and nirvana as a player does them, against the stand-in: the refining page chooses
// the two lowest duplicates (never a locked one), refines, and survives a refusal; the nirvana
// page counts its patches afresh, is refused once, then plays its show to the last tap. After
// each, the game's stores and the stand-in's account agree.
#include <gtest/gtest.h>

#include "Conf/HeroConfig.h"
#include "Conf/ObjectConfig.h"
#include "Data/PNAllHeroData.h"
#include "Data/PNUserData.h"
#include "LogGuard.h"
#include "Pages/Cards/CBBPageCardsHeronefining.h"
#include "Pages/Cards/CCBPageCardsHeroNirvana.h"
#include "UpgradeFixture.h"
#include "frame/View.h"

namespace {

constexpr int kTarget = 7;
constexpr int kConfId = 4401;
constexpr int kShowFrames = 900;

class RefineJourney : public UpgradeFixture {
protected:
    CBBPageCardsHeronefining* openRefining() {
        PNUserData* user = PNUserData::getInstance();
        user->selectedHero = PNAllHeroData::getInstance()->getHeroInfobyID(kTarget);
        user->refiningCount = storedHeroById(kTarget)["refiningCount"].asInt();
        View::toPage(CBBPageCardsHeronefining::kPageId);
        if (!player.waitForPage(242)) return nullptr;
        player.step(10);
        return dynamic_cast<CBBPageCardsHeronefining*>(View::getSubPage());
    }
    bool refine(CBBPageCardsHeronefining* page) { return player.tap(page->getChildByTag(10)) && settleReplies(); }
    void expectStoresAgree() {
        EXPECT_EQ(clientHeroIds(), accountHeroIds());
        EXPECT_EQ(PNUserData::getInstance()->refiningCount, storedHeroById(kTarget)["refiningCount"].asInt());
    }
};

}  // namespace

TEST_F(RefineJourney, RefineTheTwoLowestThenARefusalChangesNothing) {
    Json::Value extra(Json::arrayValue);
    extra.append(storedHero(50, kConfId, 5));
    extra.append(storedHero(51, kConfId, 3));
    extra.append(storedHero(52, kConfId, 3));
    extra.append(storedHero(53, kConfId, 1, 0, true));  // locked: never a material
    extra.append(storedHero(54, kConfId, 4));
    ASSERT_TRUE(relogWithHeroes(extra));
    CBBPageCardsHeronefining* page = openRefining();
    ASSERT_NE(page, nullptr);
    EXPECT_EQ(page->getMaterialCount(), 4u) << "the locked duplicate is left out";
    EXPECT_EQ(page->getChosen(), (std::vector<int>{52, 51})) << "lowest first, the later of equals first";
    EXPECT_EQ(page->getChildByTag<engine::Label>(30)->getString(), "+0%");
    EXPECT_EQ(page->getChildByTag<engine::Label>(40)->getString(), "+2%");

    ASSERT_TRUE(refine(page));
    const Json::Value sentNow = sent("refining");
    ASSERT_EQ(sentNow.size(), 1u);
    EXPECT_EQ(sentNow[0]["hIds"].asString(), "52,51");
    EXPECT_EQ(promptText(), page->getLang("refiningSuccess"));
    EXPECT_EQ(page->getCount(), 1);
    EXPECT_EQ(page->getChildByTag<engine::Label>(30)->getString(), "+2%");
    EXPECT_EQ(PNAllHeroData::getInstance()->getHeroInfobyID(51), nullptr);
    EXPECT_EQ(page->getChosen(), (std::vector<int>{54, 50})) << "the next two are chosen at once";
    expectStoresAgree();

    player.step(150);
    const std::vector<int> ids = clientHeroIds();
    refuseNext("refining");
    ASSERT_TRUE(refine(page));
    EXPECT_NE(promptText(), page->getLang("refiningSuccess"));
    EXPECT_EQ(clientHeroIds(), ids);
    EXPECT_EQ(page->getCount(), 1);
    expectStoresAgree();

    player.step(150);
    ASSERT_TRUE(refine(page)) << "the page stays usable";
    EXPECT_EQ(page->getCount(), 2);
    expectStoresAgree();
    player.step(150);
    ASSERT_TRUE(refine(page));
    EXPECT_EQ(promptText(), page->getLang("text_low")) << "one unlocked duplicate is not enough";
    EXPECT_EQ(sent("refining").size(), 3u);
}

TEST_F(RefineJourney, NirvanaWithARefusalThenTheShow) {
    const int star = HeroConfig::getByTag(kConfId)->star;
    const int cap = ObjectConfig::heroMaxLv(star);
    Json::Value heroes = account()["heroes"];
    for (auto& hero : heroes)
        if (hero["hId"].asInt() == kTarget) hero["level"] = cap;
    Json::Value patch;
    patch["heroes"] = heroes;
    for (int k = 1; k <= 3; ++k) {
        Json::Value entry;
        entry["confId"] = CCBPageCardsHeroNirvana::patchOf(star, k);
        entry["number"] = 2;
        patch["rebirth"].append(entry);
    }
    ASSERT_TRUE(relogWith(patch));
    View::toPage(CCBPageCardsHeroNirvana::kPageId, PageData(kTarget));
    ASSERT_TRUE(player.waitForPage(CCBPageCardsHeroNirvana::kPageId));
    ASSERT_TRUE(settleReplies());
    auto* page = dynamic_cast<CCBPageCardsHeroNirvana*>(View::currentPage());
    ASSERT_NE(page, nullptr);
    EXPECT_EQ(page->getReadyCount(), 3);
    page->reactivate();
    EXPECT_EQ(page->getReadyCount(), 3) << "counted afresh at each display";
    EXPECT_EQ(page->getPatchList().size(), 3u);

    refuseNext("rebirth");
    ASSERT_TRUE(player.tap("nirvanaBtn"));
    ASSERT_TRUE(settleReplies());
    EXPECT_FALSE(page->getShow() && page->getShow()->isRunning());
    EXPECT_EQ(PNAllHeroData::getInstance()->getHeroInfobyID(kTarget)->level, cap);
    EXPECT_EQ(PNUserData::getInstance()->getPatchCount(CCBPageCardsHeroNirvana::patchOf(star, 1)), 2);

    player.step(150);
    ASSERT_TRUE(player.tap("nirvanaBtn"));
    ASSERT_TRUE(player.waitUntil([page] { return page->getShow() && page->getShow()->isAwaitingTap(); }, kShowFrames,
                                 "the end of the show"));
    const PNHeroDescInfo* hero = PNAllHeroData::getInstance()->getHeroInfobyID(kTarget);
    EXPECT_EQ(hero->level, 1);
    EXPECT_EQ(hero->skill, 2);
    const Json::Value stored = storedHeroById(kTarget);
    EXPECT_EQ(stored["level"].asInt(), hero->level);
    EXPECT_EQ(stored["skill"].asInt(), hero->skill);
    const Json::Value doc = account();
    for (const auto& entry : doc["rebirth"])
        EXPECT_EQ(PNUserData::getInstance()->getPatchCount(entry["confId"].asInt()), entry["number"].asInt());
    engine::RefPtr<FurnaceShow> show(page->getShow());  // the page goes with the tap
    ASSERT_TRUE(player.tap(show->getCover()));
    EXPECT_TRUE(player.waitForPage(CCBPageCardsHeroNirvana::kHeroHub)) << "the show ends on the hero page";
    player.step(5);
    for (int tag = FurnaceShow::kCardTag; tag <= FurnaceShow::kFlashTag; ++tag)
        EXPECT_EQ(FurnaceShow::layer()->getChildByTag(tag), nullptr) << tag;
}

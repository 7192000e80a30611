// Making soul and changing a skill against the stand-in: short of soul, the skill change page
// leads to soul making; the soul made there is counted back on the skill change page; a roll is
// shown beside the current skill, and taking it replaces the hero's third skill. A refusal by the
// server leaves the stores as they were and the page usable.
#include <gtest/gtest.h>

#include <limits>

#include "CultureFixture.h"
#include "Data/PNAllHeroData.h"
#include "Data/PNUserData.h"
#include "List/CCBListItem.h"
#include "Pages/Cards/CCBPageCardsHeroChangeSkill.h"
#include "Pages/Cards/CCBPageCardsHeroMakeSoul.h"
#include "Popup/CCBPagePopupTip.h"
#include "Units/CCBUnitCheckButton.h"
#include "engine/Label.h"
#include "frame/Lang.h"
#include "frame/QxTopLayer.h"
#include "frame/ReceiveMovie.h"
#include "frame/View.h"

using game_test::Player;

namespace {

/// The veteran's team hero at its third stage, and two reserve heroes of four stars and one of five.
constexpr int kSkillHero = 3;
// These two have the same number of stars and can be picked together. The five-star hero below is
// there to be locked by such a pick.
constexpr int kFourStar = 7;
constexpr int kSecondFourStar = 15;
constexpr int kFiveStar = 8;

class SkillJourney : public CultureFixture {
protected:
    // The order matters: the base prepares the account, the edit shapes it, and only then does the
    // client log in and load it. The 10 purple soul are half the price of a roll, which is 20, so
    // the first attempt falls short.
    void SetUp() override {
        CultureFixture::SetUp();
        shapeAccount([](Json::Value& doc) {
            doc["userInfo"]["purpleSoul"] = 10;
            doc["userInfo"]["goldSoul"] = 0;
            // A second four-star reserve hero.
            Json::Value extra = doc["heroes"][6];
            // The copy differs from its source only in the id, so it has the same stars and can be
            // picked along with it.
            extra["hId"] = kSecondFourStar;
            doc["heroes"].append(extra);
        });
        ASSERT_TRUE(login());
    }
    // The page gets its hero only after it has been opened, and the wait for getDetail follows
    // that. The result is null if the page did not open, so callers check it.
    CCBPageCardsHeroChangeSkill* openSkillChange() {
        auto* page = dynamic_cast<CCBPageCardsHeroChangeSkill*>(open(CCBPageCardsHeroChangeSkill::kPageId));
        if (!page) return nullptr;
        page->initWithHeroInfo(PNAllHeroData::getInstance()->getHeroInfobyID(kSkillHero));
        EXPECT_TRUE(answered("Hero_SkillSuccinct", "getDetail", 1));
        return page;
    }
    // A row's data is the hero's id, and 0 stands for a row without one. The pointer belongs to
    // the list and may not outlast a rebuild, which is why the tests look a row up again each time
    // they need it.
    static CCBListItem* rowOf(CCBPageCardsHeroMakeSoul* page, int hId) {
        for (const auto& row : page->getItems())
            if (row->getData().getOr(0) == hId) return row.get();
        return nullptr;
    }
    // False both when the hero has no row and when the tap does not land.
    bool pick(CCBPageCardsHeroMakeSoul* page, int hId) {
        CCBListItem* row = rowOf(page, hId);
        return row && player.tap(row->getSelectBtn());
    }
    void expectSoulAgrees() {
        const Json::Value user = account()["userInfo"];
        EXPECT_EQ(PNUserData::getInstance()->getPurpleSprite(), user["purpleSoul"].asInt());
        EXPECT_EQ(PNUserData::getInstance()->getGoldSprite(), user["goldSoul"].asInt());
    }
};

}  // namespace

TEST_F(SkillJourney, MakeSoulThenChangeTheThirdSkill) {
    CCBPageCardsHeroChangeSkill* skillPage = openSkillChange();
    ASSERT_NE(skillPage, nullptr);
    // What the hero's owner has, then the price of a roll.
    EXPECT_EQ(dynamic_cast<engine::Label*>(skillPage->getChildByName("purpleCount"))->getString(), "10/20");

    // 10 of 20 purple soul: the box leads to soul making and nothing is rolled.
    ASSERT_TRUE(player.tap("cultureBtn"));
    player.step(kOpening);
    auto* box = dynamic_cast<CCBPagePopupTip*>(Player::topScreen());
    ASSERT_NE(box, nullptr);
    EXPECT_EQ(box->getTitleLabel()->getString(), Lang::getString("711", "no_soul_title"));
    EXPECT_EQ(sent("Hero_SkillSuccinct", "soulToSkillBefore"), 0);
    EXPECT_FALSE(skillPage->isRollShown());
    // The box's own button leads to the soul making page, so the box is not closed separately.
    ASSERT_TRUE(player.tap(box->getBtn()));
    ASSERT_TRUE(player.waitForPage(CCBPageCardsHeroMakeSoul::kPageId));
    player.step(kOpening);
    auto* soulPage = dynamic_cast<CCBPageCardsHeroMakeSoul*>(View::currentPage());
    ASSERT_NE(soulPage, nullptr);

    // Picking a four-star hero locks the five-star rows.
    ASSERT_NE(rowOf(soulPage, kFiveStar), nullptr);
    ASSERT_TRUE(pick(soulPage, kFourStar));
    EXPECT_TRUE(rowOf(soulPage, kFiveStar)->getLocked());
    EXPECT_FALSE(rowOf(soulPage, kSecondFourStar)->getLocked());
    ASSERT_TRUE(pick(soulPage, kSecondFourStar));
    std::string inListOrder;
    for (const auto& row : soulPage->getItems())
        if (row->getSelected()) inListOrder += std::to_string(row->getData().getOr(0)) + ",";
    // Only the length is compared, because the order of the rows is not fixed here: "7,15," and
    // "15,7," are both five characters long.
    EXPECT_EQ(inListOrder.size(), std::string("7,15,").size());
    EXPECT_EQ(soulPage->hIdsParameter(), inListOrder) << "each id is followed by a comma, in list order";

    refuseNext("Hero_SkillSuccinct", "heroToSoul");
    ASSERT_TRUE(player.tap("confirmBtn"));
    ASSERT_TRUE(answered("Hero_SkillSuccinct", "heroToSoul", 1));
    EXPECT_NE(PNAllHeroData::getInstance()->getHeroInfobyID(kFourStar), nullptr) << "a refusal removes nobody";
    EXPECT_EQ(PNUserData::getInstance()->getPurpleSprite(), 10);
    // Rebuilds the list, so the lock has to be worked out again from the picks that were kept.
    soulPage->reactivate();
    EXPECT_TRUE(rowOf(soulPage, kFiveStar)->getLocked()) << "a rebuild keeps the picks and their locks";
    player.step(150);

    ASSERT_TRUE(player.tap("confirmBtn"));
    ASSERT_TRUE(answered("Hero_SkillSuccinct", "heroToSoul", 2));
    EXPECT_EQ(PNAllHeroData::getInstance()->getHeroInfobyID(kFourStar), nullptr);
    EXPECT_EQ(PNAllHeroData::getInstance()->getHeroInfobyID(kSecondFourStar), nullptr);
    EXPECT_TRUE(storedHero(kFourStar).isNull());
    // The two heroes together bring 20 purple soul on top of the 10 set at the start.
    EXPECT_EQ(PNUserData::getInstance()->getPurpleSprite(), 30);
    expectSoulAgrees();
    EXPECT_FALSE(rowOf(soulPage, kFiveStar)->getLocked()) << "nothing picked: nothing locked";
    // The movies shown for the new soul must be closed before the test goes on to the page behind
    // them.
    closeMovies();
    player.step(10);

    // Back on the skill change page the soul is counted again and a roll can be made.
    View::back();
    ASSERT_TRUE(player.waitForPage(CCBPageCardsHeroChangeSkill::kPageId));
    // The second getDetail: the first was sent when the page was opened at the start.
    ASSERT_TRUE(answered("Hero_SkillSuccinct", "getDetail", 2));
    // Fetched anew, because the pointer from before the visit to the soul page may no longer be
    // valid.
    skillPage = dynamic_cast<CCBPageCardsHeroChangeSkill*>(View::currentPage());
    ASSERT_NE(skillPage, nullptr);
    player.step(kOpening);
    EXPECT_EQ(dynamic_cast<engine::Label*>(skillPage->getChildByName("purpleCount"))->getString(), "30/20");

    const int skillBefore = PNAllHeroData::getInstance()->getHeroInfobyID(kSkillHero)->skill3;
    ASSERT_TRUE(player.tap("cultureBtn"));
    ASSERT_TRUE(answered("Hero_SkillSuccinct", "soulToSkillBefore", 1));
    ASSERT_TRUE(skillPage->isRollShown());
    const int rolled = skillPage->getRolledSkill();
    EXPECT_NE(rolled, skillBefore);
    EXPECT_EQ(rolled, account()["pendingSkill"]["skillId"].asInt());
    // The price is charged for the roll itself, before it is accepted, and both sides must agree
    // on it already here.
    expectSoulAgrees();

    refuseNext("Hero_SkillSuccinct", "soulToSkill");
    ASSERT_TRUE(player.tap("confirmBtn"));
    ASSERT_TRUE(answered("Hero_SkillSuccinct", "soulToSkill", 1));
    // Neither the skill nor the roll is touched by the refusal, so the next tap can take the same
    // roll without paying again.
    EXPECT_EQ(PNAllHeroData::getInstance()->getHeroInfobyID(kSkillHero)->skill3, skillBefore);
    EXPECT_TRUE(skillPage->isRollShown()) << "the roll waits to be taken";
    player.step(150);

    ASSERT_TRUE(player.tap("confirmBtn"));
    ASSERT_TRUE(answered("Hero_SkillSuccinct", "soulToSkill", 2));
    EXPECT_FALSE(skillPage->isRollShown());
    EXPECT_EQ(PNAllHeroData::getInstance()->getHeroInfobyID(kSkillHero)->skill3, rolled);
    // The client and the account must both end with the skill that was shown.
    EXPECT_EQ(storedHero(kSkillHero)["skill3"].asInt(), rolled);
    closeMovies();
}

TEST_F(SkillJourney, AcceptWaitsForTheRollAndADiscardSendsNothing) {
    CCBPageCardsHeroChangeSkill* page = openSkillChange();
    ASSERT_NE(page, nullptr);
    // Plenty of purple soul, so the shortage below can only be about gold soul, of which there is
    // none.
    PNUserData::getInstance()->setPurpleSprite(30);
    page->setSelectedTag(CCBPageCardsHeroChangeSkill::kGoldSoul);
    ASSERT_TRUE(player.tap("cultureBtn"));
    player.step(kOpening);
    EXPECT_EQ(dynamic_cast<CCBPagePopupTip*>(Player::topScreen())->getTitleLabel()->getString(),
              Lang::getString("711", "no_soul_title"))
        << "no gold soul";
    View::closePopup();
    player.step(kOpening);

    // The 30 set above exist only in the client. The account gets 20, exactly the price of one
    // roll, and the page then asks getDetail again.
    Json::Value patch;
    patch["userInfo"]["purpleSoul"] = 20;
    standIn.editAccount(kAccount, patch);
    page->setSelectedTag(CCBPageCardsHeroChangeSkill::kPurpleSoul);
    page->reactivate();
    ASSERT_TRUE(answered("Hero_SkillSuccinct", "getDetail", 2));
    // The reply must be held before the tap. Otherwise it could arrive during the steps, and the
    // moment without a rolled skill would never be seen.
    ASSERT_TRUE(standIn.hold("Hero_SkillSuccinct", "soulToSkillBefore"));
    ASSERT_TRUE(player.tap("cultureBtn"));
    player.step(10);
    // The page goes into its roll state as soon as the request is sent, so this flag alone does
    // not mean that a skill has arrived.
    ASSERT_TRUE(page->isRollShown());
    // The waiting cover keeps the player's finger off; the page itself must not send either.
    page->confirmBtnSelector(nullptr);
    player.step(10);
    EXPECT_EQ(sent("Hero_SkillSuccinct", "soulToSkill"), 0) << "accept does nothing before the roll has come";
    ASSERT_TRUE(standIn.release("Hero_SkillSuccinct", "soulToSkillBefore"));
    ASSERT_TRUE(answered("Hero_SkillSuccinct", "soulToSkillBefore", 1));
    // With the reply handled there is a skill to accept. Zero stands for none, as the check after
    // the discard shows.
    EXPECT_GT(page->getRolledSkill(), 0);

    const int requests = static_cast<int>(standIn.requests().size());
    ASSERT_TRUE(player.tap("discardBtn"));
    player.step(10);
    EXPECT_EQ(static_cast<int>(standIn.requests().size()), requests) << "a discarded roll sends nothing";
    EXPECT_FALSE(page->isRollShown());
    EXPECT_EQ(page->getRolledSkill(), 0);
    // The discard gives no soul back: the client and the account both keep the amount left after
    // the price was paid.
    expectSoulAgrees();
}

TEST_F(SkillJourney, ARollWhoseSoulChangeIsOutOfAllMeasureLeavesTheCountAtItsLargest) {
    Json::Value patch;
    // Exactly the price of one roll, so the page sends the request instead of opening the shortage
    // box.
    patch["userInfo"]["purpleSoul"] = 20;
    standIn.editAccount(kAccount, patch);
    CCBPageCardsHeroChangeSkill* page = openSkillChange();
    ASSERT_NE(page, nullptr);
    page->setSelectedTag(CCBPageCardsHeroChangeSkill::kPurpleSoul);
    // The purple change is the largest int. Added to the 20 already held it would overflow, so the
    // sum must stop at the limit. The gold change is the smallest int, and added to 0 it lands
    // exactly on the lower limit.
    ASSERT_TRUE(standIn.replace("Hero_SkillSuccinct", "soulToSkillBefore",
                                R"({"code":2001,"ts":1,"fv":[1,1],"Hero_SkillSuccinct":{"soulToSkillBefore":{"data":)"
                                R"({"delta":{"purpleSoul":2147483647,"goldSoul":-2147483648},"skillId":3201}}}})"));
    ASSERT_TRUE(player.tap("cultureBtn"));
    ASSERT_TRUE(answered("Hero_SkillSuccinct", "soulToSkillBefore", 1));
    EXPECT_EQ(PNUserData::getInstance()->getPurpleSprite(), std::numeric_limits<int>::max());
    EXPECT_EQ(PNUserData::getInstance()->getGoldSprite(), std::numeric_limits<int>::min());
    // The roll is still shown, so the extreme amounts do not keep the rest of the reply from being
    // used.
    EXPECT_TRUE(page->isRollShown());
}

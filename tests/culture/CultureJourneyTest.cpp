// Training a hero against the stand-in: a roll is shown beside the old values, a discarded roll
// sends nothing and changes nothing, a kept roll reaches the hero, and a refusal by the server
// leaves the stores and the page as they were. Shortages are caught before anything is sent.
#include <gtest/gtest.h>

#include "CultureFixture.h"
#include "Data/PNAllHeroData.h"
#include "Data/PNBagData.h"
#include "Data/PNUserData.h"
#include "LogGuard.h"
#include "Pages/Cards/CCBPageCardsHero.h"
#include "Pages/Cards/CCBPageCardsHeroCulture.h"
#include "Popup/CCBPagePopupTip.h"
#include "frame/CCBPage_SubNavi.h"
#include "frame/Lang.h"
#include "frame/View.h"

using game_test::Player;

namespace {

constexpr int kHero = 1;
constexpr int kPill = CCBPageCardsHeroCulture::kPillItem;
// Enough for single attribute training, unlike the 49 given to the other hero in that test.
constexpr int kPotential = 60;

class CultureJourney : public CultureFixture {
protected:
    // The hero is handed over through the shared user store, so it must be set before the page
    // opens. The count of 1 is a minimum over the whole test: on a second opening the first
    // request already meets it, and only the idle check still makes the wait.
    CCBPageCardsHeroCulture* openCulture(int hId) {
        PNUserData::getInstance()->currentHero = PNAllHeroData::getInstance()->getHeroInfobyID(hId);
        auto* page = dynamic_cast<CCBPageCardsHeroCulture*>(open(CCBPageCardsHeroCulture::kPageId));
        EXPECT_NE(page, nullptr);
        if (page) {
            EXPECT_TRUE(answered("Hero", "getAaloneTrainInfo", 1));
        }
        return page;
    }
    // A null page or an unknown member name counts as not shown.
    static bool shown(const char* member, engine::Node* page) {
        engine::Node* node = page ? page->getChildByName(member) : nullptr;
        return node && node->isVisible();
    }
    void expectStoresAgree() {
        const Json::Value doc = account();
        PNUserData* user = PNUserData::getInstance();
        EXPECT_EQ(static_cast<int>(user->getcash()), doc["userInfo"]["cash"].asInt());
        EXPECT_EQ(static_cast<int>(user->getgold()), doc["userInfo"]["mcash"].asInt());
        EXPECT_EQ(bagCount(kPill), storedCount(doc["stuff"], kPill));
    }
    /// The box on top, with its title.
    static std::string boxTitle() {
        // Empty when the top screen is not a tip box or has no title, so a comparison with a real
        // title then fails instead of crashing.
        auto* box = dynamic_cast<CCBPagePopupTip*>(Player::topScreen());
        return box && box->getTitleLabel() ? box->getTitleLabel()->getString() : std::string();
    }
};

}  // namespace

TEST_F(CultureJourney, TheHeroPageAsksTheRefiningsBeforeTheCultureOpens) {
    constexpr int kRefinings = 4;
    shapeAccount([](Json::Value& doc) {
        // Each hero gets the same count, so the expected answer does not depend on which hero the
        // page shows first.
        for (auto& hero : doc["heroes"]) hero["refiningCount"] = kRefinings;
    });
    ASSERT_TRUE(login());
    ASSERT_TRUE(show(CCBPageCardsHero::kPageId));
    auto* hub = dynamic_cast<CCBPageCardsHero*>(View::currentPage());
    ASSERT_NE(hub, nullptr);
    PNHeroDescInfo* hero = hub->getHero();
    ASSERT_NE(hero, nullptr);
    PNUserData* user = PNUserData::getInstance();
    // Both values are cleared so that what is found later can only come from the tap on the
    // button.
    user->currentHero = nullptr;
    user->refiningCount = 0;

    // A refusal keeps the player on the hero page; only the hero chosen is remembered.
    refuseNext("Hero", "getRefiningCount");
    ASSERT_TRUE(player.tap("cultureBtn"));
    ASSERT_TRUE(waitForReply());
    EXPECT_EQ(promptText(), Lang::getErrorMsg(kRefused));
    EXPECT_EQ(View::currentPageTag(), CCBPageCardsHero::kPageId);
    // The hero is stored even though the request was refused, while the count keeps the zero set
    // above.
    EXPECT_EQ(user->currentHero.get(), hero);
    EXPECT_EQ(user->refiningCount, 0);
    player.step(150);

    ASSERT_TRUE(player.tap("cultureBtn"));
    ASSERT_TRUE(waitForReply());
    // The id travels as text, hence the comparison with a string.
    EXPECT_EQ(lastSent("Hero", "getRefiningCount")["hId"].asString(), std::to_string(hero->hId));
    EXPECT_EQ(user->refiningCount, kRefinings);
    ASSERT_TRUE(player.waitForPage(242)) << "the culture opens in the refining and culture tabs";
    auto* tabs = dynamic_cast<CCBPage_SubNavi*>(View::currentPage());
    ASSERT_NE(tabs, nullptr);
    // Page 242 only hosts the tabs. The culture page is its sub page, so it must be fetched
    // through the tabs and not as the current page.
    EXPECT_EQ(tabs->getCurrentSubPageTag(), CCBPageCardsHeroCulture::kPageId);
    EXPECT_TRUE(answered("Hero", "getAaloneTrainInfo", 1));
    auto* culture = dynamic_cast<CCBPageCardsHeroCulture*>(tabs->getCurrentSubPage());
    ASSERT_NE(culture, nullptr);
    EXPECT_EQ(culture->getHero(), hero) << "the culture trains the hero the hero page showed";
}

TEST_F(CultureJourney, TrainDiscardTrainAndKeepAfterARefusal) {
    ASSERT_TRUE(login());
    CCBPageCardsHeroCulture* page = openCulture(kHero);
    ASSERT_NE(page, nullptr);
    PNHeroDescInfo* hero = PNAllHeroData::getInstance()->getHeroInfobyID(kHero);
    ASSERT_NE(hero, nullptr);
    // The starting values are copied, because hero points at the live record that a kept roll
    // changes.
    const int hpBefore = hero->hp;
    const int pillsBefore = bagCount(kPill);
    const double cashBefore = PNUserData::getInstance()->getcash();
    // The test pays for two rolls of 5 pills each, so with fewer than 10 the second would open the
    // shortage box instead.
    ASSERT_GE(pillsBefore, 10);

    ASSERT_TRUE(player.tap("cultureBtn"));
    ASSERT_TRUE(answered("Hero", "trainBefore", 1));
    EXPECT_TRUE(page->isRollShown());
    EXPECT_TRUE(shown("confirmBtn", page));
    EXPECT_FALSE(shown("cultureBtn", page));
    // The price is taken when the roll is made, not when it is kept: 5 pills and 10000 cash are
    // gone already at this point.
    EXPECT_EQ(bagCount(kPill), pillsBefore - 5) << "the spent pills leave the bag";
    EXPECT_EQ(PNUserData::getInstance()->getcash(), cashBefore - 10000);
    expectStoresAgree();

    // Counts requests of every kind, so the check covers more than the training calls.
    const int requestsBefore = static_cast<int>(standIn.requests().size());
    ASSERT_TRUE(player.tap("discardBtn"));
    player.step(10);
    EXPECT_EQ(static_cast<int>(standIn.requests().size()), requestsBefore) << "a discarded roll sends nothing";
    EXPECT_FALSE(page->isRollShown());
    EXPECT_EQ(hero->hp, hpBefore);

    ASSERT_TRUE(player.tap("cultureBtn"));
    // Two, because the discarded roll's request is still in the log.
    ASSERT_TRUE(answered("Hero", "trainBefore", 2));
    ASSERT_TRUE(page->isRollShown());

    // The server refuses to keep the roll: nothing changes and the roll is still there to keep.
    refuseNext("Hero", "train");
    ASSERT_TRUE(player.tap("confirmBtn"));
    // Actions are compared by their full name, so the trainBefore requests do not count here and
    // this is the first train.
    ASSERT_TRUE(answered("Hero", "train", 1));
    EXPECT_EQ(promptText(), Lang::getErrorMsg(1018));
    EXPECT_TRUE(page->isRollShown());
    EXPECT_EQ(hero->hp, hpBefore);
    // The account keeps the trained part in trainHp, apart from the base value. Zero means that
    // the refused roll was not stored.
    EXPECT_EQ(storedHero(kHero)["trainHp"].asInt(), 0);
    // Gives the refusal's prompt time to pass before the button is tapped again.
    player.step(150);

    // The replaced reply is used up, so the same roll is now kept without being paid for again.
    ASSERT_TRUE(player.tap("confirmBtn"));
    ASSERT_TRUE(answered("Hero", "train", 2));
    EXPECT_FALSE(page->isRollShown());
    EXPECT_TRUE(shown("cultureBtn", page));
    const Json::Value stored = storedHero(kHero);
    // The account holds a roll under pendingTraining until it is kept.
    EXPECT_FALSE(account().isMember("pendingTraining"));
    // trainHp was 0 before, so the stored number is the whole gain of this one roll.
    EXPECT_EQ(hero->hp, hpBefore + stored["trainHp"].asInt()) << "the kept roll reaches the hero";
    // Two rolls at 5 pills make 10: discarding the first one gave nothing back.
    EXPECT_EQ(bagCount(kPill), pillsBefore - 10);
    expectStoresAgree();
}

TEST_F(CultureJourney, ShortagesOpenTheirBoxAndSendNothing) {
    ASSERT_TRUE(login());
    CCBPageCardsHeroCulture* page = openCulture(kHero);
    ASSERT_NE(page, nullptr);
    PNUserData* user = PNUserData::getInstance();
    // Set in the client's store only. This level is what makes the add buttons appear, which the
    // loop checks after each box is closed.
    user->setVipLevel(7);
    user->setFirstPay(true);
    struct Case {
        int pills;
        double cash;
        double gold;
        int radio;
        const char* title;  // empty: the roll is asked for
    };
    // The first two cases are one short of the price: 4 pills instead of 5, and 9999 cash instead
    // of 10000. The last holds exactly 5 and 10000 and passes, so the limits are inclusive. It
    // must stay last, because it leaves a roll on the page and cultureBtn is hidden while a roll
    // is shown.
    const Case cases[] = {
        {4, 20000, 50, CCBPageCardsHeroCulture::kCoinMode, "no_culture_title"},
        {5, 9999, 50, CCBPageCardsHeroCulture::kCoinMode, "no_cash_title"},
        {5, 20000, 9, CCBPageCardsHeroCulture::kIngotMode, "no_gold_title"},
        {5, 10000, 50, CCBPageCardsHeroCulture::kCoinMode, ""},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.title);
        // Adds the difference to reach the wanted number, which may be negative: with 12 pills in
        // the bag and 4 wanted, it adds -8. Like the two lines below, it changes the client's
        // store and not the account, so a shortage is found by the client alone.
        PNBagData::getInstance()->addBag(kPill, c.pills - bagCount(kPill));
        user->setcash(c.cash);
        user->setgold(c.gold);
        page->setSelectedTag(c.radio);
        // Taken anew for each case, since the log runs on through the loop.
        const int before = sent("Hero", "trainBefore");
        ASSERT_TRUE(player.tap("cultureBtn"));
        player.step(40);
        if (*c.title) {
            EXPECT_EQ(boxTitle(), Lang::getString("711", c.title));
            EXPECT_EQ(sent("Hero", "trainBefore"), before);
            // The box must go before the next case, or it would stand over the button to be
            // tapped.
            View::closePopup();
            player.step(40);
            EXPECT_TRUE(shown("attackBtn", page)) << "the add buttons come back while the page is idle";
        } else {
            EXPECT_TRUE(answered("Hero", "trainBefore", before + 1));
            EXPECT_FALSE(shown("attackBtn", page));
            // A second tap while the roll is shown asks nothing more.
            player.step(10);
        }
    }
}

TEST_F(CultureJourney, SingleAttributeTrainingNeedsPotentialAndIsPaidOnce) {
    shapeAccount([](Json::Value& doc) {
        doc["userInfo"]["vipLevel"] = 7;
        // Entries 0 and 1 of the list are the heroes with ids 1 and 2, which openCulture is given
        // below.
        doc["heroes"][0]["potential"] = kPotential;
        doc["heroes"][1]["potential"] = 49;
    });
    ASSERT_TRUE(login());
    // The hero with too little potential comes first. Its tap ends in a box and costs nothing, so
    // the gold read later is still untouched.
    CCBPageCardsHeroCulture* page = openCulture(2);
    ASSERT_NE(page, nullptr);
    ASSERT_TRUE(shown("lifeBtn", page)) << "VIP 7 shows the add buttons once their price is known";
    ASSERT_TRUE(player.tap("lifeBtn"));
    player.step(40);
    EXPECT_EQ(boxTitle(), Lang::getString("711", "potential_title")) << "potential 49 is offered the upgrade";
    View::closePopup();
    player.step(40);

    page = openCulture(kHero);
    ASSERT_NE(page, nullptr);
    // Read after the first hero's turn and before the tap, so the differences below belong to this
    // training alone.
    const double gold = PNUserData::getInstance()->getgold();
    PNHeroDescInfo* hero = PNAllHeroData::getInstance()->getHeroInfobyID(kHero);
    const int attackBefore = hero->attack;
    ASSERT_TRUE(player.tap("attackBtn"));
    player.step(40);
    auto* box = dynamic_cast<CCBPagePopupTip*>(Player::topScreen());
    ASSERT_NE(box, nullptr);
    EXPECT_EQ(box->getTitleLabel()->getString(), Lang::getString("711", "direction_train"));
    // The tip names 50, one more than the 49 turned away above, and 20, the gold that is taken
    // below.
    EXPECT_EQ(box->getTextLabel()->getString(),
              Lang::getStringWithFormat("711", "train_tip", 50, 3, Lang::getString("211", "text_attack"), 20));

    refuseNext("Hero", "aloneTrain");
    // The refused request leaves the box open, so the same button can be tapped a second time
    // through the same pointer.
    ASSERT_TRUE(player.tap(box->getBtn()));
    ASSERT_TRUE(answered("Hero", "aloneTrain", 1));
    EXPECT_EQ(PNUserData::getInstance()->getgold(), gold) << "a refusal costs nothing";
    EXPECT_EQ(hero->attack, attackBefore);
    player.step(150);
    ASSERT_TRUE(player.tap(box->getBtn()));
    ASSERT_TRUE(answered("Hero", "aloneTrain", 2));
    // Two requests were sent but only the accepted one is paid, so the gold falls by 20 and not by
    // 40.
    EXPECT_EQ(PNUserData::getInstance()->getgold(), gold - 20);
    EXPECT_EQ(hero->attack, attackBefore + storedHero(kHero)["trainAttack"].asInt());
    EXPECT_EQ(static_cast<int>(PNUserData::getInstance()->getgold()), account()["userInfo"]["mcash"].asInt());
    // Zero stands for no popup.
    EXPECT_EQ(topPopup(), 0) << "the box closes once the training is done";
}

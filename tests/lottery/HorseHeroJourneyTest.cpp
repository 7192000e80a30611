// The horse-hero event as a player meets it: the rows the stand-in keeps, a claim the server
// refuses (nothing changes), a claim paid once and the rows asked for again, and the hero a row
// stands for shown from its icon.
#include <gtest/gtest.h>

#include "Data/PNUserData.h"
#include "JourneyFixture.h"
#include "List/CCBListContainer.h"
#include "List/CCBListItem.h"
#include "Pages/Market/CCBPageMarketHorseHero.h"
#include "Units/CCBUnitHead.h"
#include "frame/View.h"

namespace {

constexpr int kCoinsOfFirstRow = 5000;

class HorseHeroJourney : public game_test::JourneyFixture {
protected:
    // Gives null when the login fails or the opened page is of another class, so callers assert on
    // it first. A missing getInfo reply is recorded as a failure, yet the page still comes back.
    CCBPageMarketHorseHero* openPage() {
        if (!login()) return nullptr;
        auto* page = dynamic_cast<CCBPageMarketHorseHero*>(open(CCBPageMarketHorseHero::kPageId));
        if (page) {
            EXPECT_TRUE(answered("Activity_NewYearHorseHero", "getInfo", 1));
        }
        player.step(kOpening);
        return page;
    }
    // Reads the list anew at each call; a page without a container gives an empty vector. The
    // pointers are borrowed from the container's nodes, so take them afresh after the rows are
    // reloaded.
    static std::vector<CCBListItem*> rows(CCBPageMarketHorseHero* page) {
        std::vector<CCBListItem*> out;
        if (!page->getListContainer()) return out;
        for (const auto& node : page->getListContainer()->getItems())
            if (auto* r = dynamic_cast<CCBListItem*>(node.get())) out.push_back(r);
        return out;
    }
};

}  // namespace

TEST_F(HorseHeroJourney, AClaimIsPaidOnceAndTheRowsAreAskedForAgain) {
    CCBPageMarketHorseHero* page = openPage();
    ASSERT_NE(page, nullptr);
    ASSERT_EQ(rows(page).size(), 2u);
    CCBListItem* first = rows(page)[0];
    ASSERT_NE(first->getBtn(), nullptr) << "the row with enough cards can be claimed";
    EXPECT_EQ(rows(page)[1]->getBtn(), nullptr) << "the other shows its state";
    const double coins = PNUserData::getInstance()->getcash();

    // Set before the tap because it acts on the next claim; the claim after that one is expected
    // to be paid.
    refuseNext("Reward", "getAward");
    ASSERT_TRUE(player.tap(first->getBtn()));
    ASSERT_TRUE(answered("Reward", "getAward", 1));
    player.step(kOpening);
    EXPECT_EQ(PNUserData::getInstance()->getcash(), coins);
    EXPECT_EQ(sent("Activity_NewYearHorseHero", "getInfo"), 1) << "a refusal asks for nothing more";
    player.step(150);  // the refusal's prompt goes

    ASSERT_TRUE(player.tap(rows(page)[0]->getBtn()));
    ASSERT_TRUE(answered("Reward", "getAward", 2));
    // The first getInfo came from opening the page and the second from the paid claim; the refused
    // claim added none.
    ASSERT_TRUE(answered("Activity_NewYearHorseHero", "getInfo", 2));
    closeMovies();
    player.step(kOpening);
    EXPECT_EQ(PNUserData::getInstance()->getcash(), coins + kCoinsOfFirstRow);
    EXPECT_EQ(account()["userInfo"]["cash"].asDouble(), coins + kCoinsOfFirstRow);
    ASSERT_EQ(rows(page).size(), 1u) << "the claimed row is gone from the server's list";

    // Index 0 is now the row that stood second before the claim.
    ASSERT_TRUE(player.tap(rows(page)[0]->getIcon()));
    ASSERT_TRUE(answered("Hero", "getRoleInfo", 1));
    player.step(kOpening);
    EXPECT_EQ(topPopup(), CCBPageMarketHorseHero::kHeroPopup);
    EXPECT_EQ(lastSent("Hero", "getRoleInfo")["confId"].asString(), "4353");
}

TEST_F(HorseHeroJourney, AClaimableRowWithTooFewCardsOpensTheBoxAndSendsNothing) {
    // The page asks for its rows as it opens, so the reply is replaced first. The row has award 1
    // but nowNumber 3 is below maxNumber 5: it gets a button, yet the tap must not claim.
    ASSERT_TRUE(standIn.replace("Activity_NewYearHorseHero", "getInfo",
                                R"({"code":2001,"ts":1,"fv":[1,1],"Activity_NewYearHorseHero":{"getInfo":{"data":)"
                                R"({"list":[{"id":1,"awardId":2,"title":"天马","description":"","viewID":4357,)"
                                R"("nowNumber":3,"maxNumber":5,"award":1}]}}}})"));
    CCBPageMarketHorseHero* page = openPage();
    ASSERT_NE(page, nullptr);
    ASSERT_EQ(rows(page).size(), 1u);
    ASSERT_TRUE(player.tap(rows(page)[0]->getBtn()));
    player.step(kOpening);
    EXPECT_EQ(topPopup(), 711);
    EXPECT_EQ(sent("Reward", "getAward"), 0);
}

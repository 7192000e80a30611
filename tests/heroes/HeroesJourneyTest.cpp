// The hero pages as a player meets them against the stand-in: changing the team (the hero on
// show among those leaving it), buying bag room, locking a hero on its card and selling two
// others. Each journey first meets one refusal of the server, which leaves the stores as they
// were and the page usable, and ends with the game's stores agreeing with the account.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>

#include "Conf/HeroConfig.h"
#include "Conf/ObjectConfig.h"
#include "Data/PNAllHeroData.h"
#include "Data/PNUserData.h"
#include "Data/VipPackModel.h"
#include "HeroesFixture.h"
#include "List/CCBListItem.h"
#include "List/HeroRowRenderer.h"
#include "List/PNScrollView.h"
#include "LogGuard.h"
#include "Pages/Cards/CCBCardUpgradePage.h"
#include "Pages/Cards/CCBPageCardsHero.h"
#include "Pages/Cards/CCBPageCardsHeroList.h"
#include "Pages/Cards/CCBPageCardsHeroPick.h"
#include "Pages/Cards/CCBPageCardsHeroSell.h"
#include "Pages/Cards/HeroListItemRenderer.h"
#include "Popup/CCBPagePopupHero.h"
#include "TapProbe.h"
#include "Units/CCBUnitCheckButton.h"
#include "Units/CCBUnitHead.h"
#include "Units/SkillHeads.h"
#include "engine/Label.h"
#include "frame/CCBPage_ScrollList.h"
#include "frame/Lang.h"
#include "frame/PopupManager.h"
#include "frame/View.h"

using game_test::Player;

namespace {

/// The tags the card's layout gives its second and third skill heads of the power panel.
constexpr int kSecondHead = 22;
constexpr int kThirdHead = 23;

class HeroesJourney : public HeroesFixture {
protected:
    // The ids are sorted so that two teams compare equal whatever places their heroes hold.
    static std::vector<int> teamIds() {
        std::vector<int> ids;
        for (const auto& hero : PNAllHeroData::getInstance()->getEmbattleHeros()) ids.push_back(hero->hId);
        std::sort(ids.begin(), ids.end());
        return ids;
    }
    /// Ticks or unticks a row with a real tap on its check button.
    bool tick(CCBPage_ScrollList* list, CCBListItem* row) {
        // A null row fails here, so the result of rowOf can be passed straight in.
        if (!row) return false;
        // The row may lie outside the list's window, where a tap would not reach its button.
        scrollTo(list, row);
        return player.tap(row->getSelectBtn());
    }
    /// Where a node's position lies on the screen.
    static engine::Vec2 onScreen(const engine::Node* node) {
        // A missing node or one without a parent gives the origin. The position is converted
        // through the parent because it is expressed in the parent's space.
        const engine::Node* parent = node ? node->getParent() : nullptr;
        return parent ? parent->convertToWorldSpace(node->getPosition()) : engine::Vec2{};
    }
    /// Closes the popup on top with its close button.
    bool closeTop() {
        // False when no popup is open, when the top one is not a PopupBase, or when its close
        // button takes no tap. The wait lets the popup go before the caller looks at the page
        // below.
        auto* popup = dynamic_cast<PopupBase*>(PopupManager::getInstance()->getCurrentPopup());
        if (!popup || !player.tap(popup->getPopupCloseBtn())) return false;
        player.step(kOpening);
        return true;
    }
};

}  // namespace

TEST_F(HeroesJourney, TheTeamChangesWithTheHeroOnShowLeavingIt) {
    ASSERT_TRUE(show(CCBPageCardsHero::kPageId));
    auto* hub = dynamic_cast<CCBPageCardsHero*>(View::currentPage());
    ASSERT_NE(hub, nullptr);
    ASSERT_NE(hub->getHero(), nullptr) << "the strip's selected hero is on show";
    // The id is copied now, because the hub page is left and the hero shown there is about to lose
    // its place.
    const int onShow = hub->getHero()->hId;
    const std::vector<int> before = teamIds();

    ASSERT_TRUE(player.tap("pickBtn"));
    ASSERT_TRUE(player.waitForPage(CCBPageCardsHeroPick::kPageId));
    auto* pick = dynamic_cast<CCBPageCardsHeroPick*>(View::currentPage());
    ASSERT_TRUE(listBuilt(pick));
    player.step(kOpening);
    EXPECT_EQ(pick->getPicks().size(), before.size()) << "the team comes ticked";

    // This tap unticks: the hero on show is in the team and so comes ticked. It has to come first,
    // since it frees the place and the leadership that the newcomer needs.
    ASSERT_TRUE(tick(pick, rowOf(pick, onShow)));
    // A reserve hero that fits the leadership left: its row is unlocked now that a place is free.
    int newcomer = 0;
    for (const auto& renderer : pick->getRenderers()) {
        auto* row = dynamic_cast<HeroRowRenderer*>(renderer.get());
        const PNHeroDescInfo* hero = row ? row->getHeroInfo() : nullptr;
        // Position 0 marks a hero outside the team. Rows that are locked or not built cannot be
        // ticked, and a row with a negative y is left out as well.
        if (hero && hero->position == 0 && !row->getLocked() && row->getItem() && row->getItem()->getPositionY() >= 0) {
            newcomer = hero->hId;
            break;
        }
    }
    ASSERT_NE(newcomer, 0) << "some reserve hero fits once a place is free";
    ASSERT_TRUE(tick(pick, rowOf(pick, newcomer)));
    // The list holds id:0 for a hero who leaves and id:1 for one who joins. With hero 12 out and
    // hero 30 in, it starts with 12:0 and has 30:1 further on.
    const std::string changes = pick->changeList();
    // Searching backwards from position 0 can match at the very start alone, so this is a test of
    // the prefix.
    EXPECT_EQ(changes.rfind(std::to_string(onShow) + ":0", 0), 0u) << "leavers come first: " << changes;
    EXPECT_NE(changes.find(std::to_string(newcomer) + ":1"), std::string::npos) << changes;

    // The server refuses once: nothing changes and the picks stay.
    refuseNext("Hero", "expedition");
    ASSERT_TRUE(player.tap("confirmBtn"));
    ASSERT_TRUE(waitForReply());
    EXPECT_EQ(promptText(), Lang::getErrorMsg(1018));
    EXPECT_EQ(View::currentPageTag(), CCBPageCardsHeroPick::kPageId);
    // After the refusal three things must hold: the page stays, the store's team is the old one,
    // and the ticks still give the same change list. The second confirm can then send the same
    // request.
    EXPECT_EQ(teamIds(), before);
    EXPECT_EQ(pick->changeList(), changes);
    player.step(150);

    ASSERT_TRUE(player.tap("confirmBtn"));
    ASSERT_TRUE(waitForReply());
    ASSERT_TRUE(player.waitForPage(CCBPageCardsHero::kPageId));
    player.step(kOpening);
    const std::vector<int> after = teamIds();
    EXPECT_EQ(std::count(after.begin(), after.end(), onShow), 0);
    EXPECT_EQ(std::count(after.begin(), after.end(), newcomer), 1);
    // The user's total is stored apart from the heroes, so it is compared with the power worked
    // out from the new team.
    EXPECT_EQ(PNUserData::getInstance()->getTotalFightPower(), PNAllHeroData::getInstance()->fightpoint());
    expectHeroesAgree();
    // The hub still answers for the hero it showed, now a reserve hero, and its buttons work.
    auto* back = dynamic_cast<CCBPageCardsHero*>(View::currentPage());
    ASSERT_NE(back, nullptr);
    // Opening another page from the hub shows that it still works although the hero it had on show
    // has left the team.
    ASSERT_TRUE(player.tap("listBtn"));
    EXPECT_TRUE(player.waitForPage(CCBPageCardsHeroList::kPageId));
}

TEST_F(HeroesJourney, AHeroRowTakesATapAnywhereWhileItsHeadOpensTheCard) {
    ASSERT_TRUE(show(CCBPageCardsHeroList::kPageId));
    auto* list = dynamic_cast<CCBPageCardsHeroList*>(View::currentPage());
    ASSERT_NE(list, nullptr);
    // A hero below the level cap of its stars, whose row leads to the upgrade page.
    auto belowCap = [](ScrollListItemRenderer* renderer) {
        // The list also holds rows without a hero, such as free slots; these fall through as null
        // and do not match.
        auto* row = dynamic_cast<HeroListItemRenderer*>(renderer);
        const PNHeroDescInfo* hero = row ? row->getHeroInfo() : nullptr;
        const HeroConfig* config = hero ? HeroConfig::getByTag(hero->confId) : nullptr;
        // The comparison is strict: with a cap of 40, a hero of level 39 matches and one of level
        // 40 does not.
        return config && hero->level < ObjectConfig::heroMaxLv(config->star);
    };
    CCBListItem* row = rowWhere(list, belowCap);
    ASSERT_NE(row, nullptr) << "the veteran has a hero below the cap";
    // The id outlives the row: the list is built again after the return, and the row is then found
    // by this id.
    const int hId = heroRowId(row);

    // The row's middle is far from its head and its button, and still does the row's action.
    const engine::Vec2 middle =
        row->convertToWorldSpace({row->getContentSize().width / 2, row->getContentSize().height / 2});
    ASSERT_NE(row->getBtn(), nullptr);
    // Shows that the layout makes the test meaningful: if the button or the head were drawn near
    // the middle, a tap there would prove nothing about the rest of the row.
    EXPECT_GT(std::abs(middle.x - onScreen(row->getBtn()).x), 60.f);
    EXPECT_GT(std::abs(middle.x - onScreen(row->getIcon()).x), 60.f);
    const engine::Vec2 tapped = TapProbe::centreOf(row->getBtn());  // where player.tap puts the finger
    // The tap point of the button is the middle of the row, not the place where the button is
    // drawn, so its touch area covers the row.
    EXPECT_NEAR(tapped.x, middle.x, 0.5f) << "the button answers on the whole row";
    EXPECT_NEAR(tapped.y, middle.y, 0.5f);
    ASSERT_TRUE(player.tap(row->getBtn()));
    ASSERT_TRUE(player.waitForPage(CCBCardUpgradePage::kPageId));
    auto* upgrade = dynamic_cast<CCBCardUpgradePage*>(View::currentPage());
    ASSERT_NE(upgrade, nullptr);
    ASSERT_NE(upgrade->getHero(), nullptr);
    // The upgrade page must open for the hero of the tapped row, not for some other hero of the
    // list.
    EXPECT_EQ(upgrade->getHero()->hId, hId);

    player.back();
    ASSERT_TRUE(player.waitForPage(CCBPageCardsHeroList::kPageId));
    ASSERT_TRUE(listBuilt(list));
    player.step(kOpening);
    // Searched by id and not with belowCap, so the card checked below belongs to the same hero as
    // before.
    row = rowWhere(list, [hId](ScrollListItemRenderer* renderer) {
        auto* hero = dynamic_cast<HeroRowRenderer*>(renderer);
        return hero && hero->getHeroId() == hId;
    });
    ASSERT_NE(row, nullptr);
    // The head keeps a tap of its own: the hero's card, over the same page.
    ASSERT_TRUE(player.tap(row->getIcon()));
    player.step(kOpening);
    auto* card = dynamic_cast<CCBPagePopupHero*>(PopupManager::getInstance()->getCurrentPopup());
    ASSERT_NE(card, nullptr);
    ASSERT_NE(card->getDescInfo(), nullptr);
    EXPECT_EQ(card->getDescInfo()->hId, hId);
    // The card is a popup, so the current page is still the list; a tap that fell through to the
    // row would have opened the upgrade page.
    EXPECT_EQ(View::currentPageTag(), CCBPageCardsHeroList::kPageId);
    EXPECT_TRUE(closeTop());
}

TEST_F(HeroesJourney, BagRoomIsBoughtForIngotsAfterOneRefusal) {
    ASSERT_TRUE(show(CCBPageCardsHeroList::kPageId));
    auto* list = dynamic_cast<CCBPageCardsHeroList*>(View::currentPage());
    ASSERT_NE(list, nullptr);
    EXPECT_TRUE(list->isTicking()) << "the countdown runs once every row is built";
    const int size = account()["userInfo"]["boxMaxNumber"].asInt();
    // Model and account must agree before the purchase, or the later size + 1 checks would compare
    // against different starts.
    ASSERT_EQ(VipPackModel::getInstance()->getMaxBagCardNum(), size);
    const double gold = PNUserData::getInstance()->getgold();
    // The index is used below to pick a renderer, so it must not be negative.
    ASSERT_GE(list->getOpenSlotIndex(), 0);
    list->getScrollView()->setContentOffset({0, 0});  // the player scrolls to the list's end
    player.step(kOpening);
    CCBListItem* slotRow = list->getRenderers()[list->getOpenSlotIndex()]->getItem();
    ASSERT_NE(slotRow, nullptr);
    ASSERT_TRUE(player.tap(slotRow->getBtn()));
    player.step(kOpening);
    ASSERT_NE(PopupManager::getInstance()->getCurrentPopupBase(), nullptr);
    EXPECT_EQ(PopupManager::getInstance()->getCurrentPopupBase()->getPageTag(), CCBPageCardsHeroList::kSlotPopup);

    // The refusal is set up before the tap that sends the request. It covers one request, so the
    // second tap on the same button goes through.
    refuseNext("Market_Store", "buyCardBox");
    ASSERT_TRUE(player.tap("buyBtn"));
    ASSERT_TRUE(waitForReply());
    // Gold and bag size are changed by a successful reply, not by the tap, so a refusal leaves
    // nothing to take back.
    EXPECT_EQ(PNUserData::getInstance()->getgold(), gold);
    EXPECT_EQ(VipPackModel::getInstance()->getMaxBagCardNum(), size);
    EXPECT_TRUE(list->isTicking()) << "the countdown goes on after a refusal";
    player.step(150);

    // The box is still open after the refusal, so the purchase is repeated without going back to
    // the list.
    ASSERT_TRUE(player.tap("buyBtn"));
    ASSERT_TRUE(waitForReply());
    // The purchase has the list built again, and the countdown checked at the end runs just when
    // the last row is there.
    ASSERT_TRUE(listBuilt(list));
    player.step(kOpening);
    const Json::Value stored = account();
    EXPECT_EQ(stored["userInfo"]["boxMaxNumber"].asInt(), size + 1);
    EXPECT_EQ(VipPackModel::getInstance()->getMaxBagCardNum(), size + 1);
    EXPECT_LT(PNUserData::getInstance()->getgold(), gold) << "the price is taken off";
    // The line above checks just that gold went down; equality with the account's balance fixes
    // the amount without naming the price here.
    EXPECT_EQ(stored["userInfo"]["mcash"].asDouble(), PNUserData::getInstance()->getgold());
    EXPECT_EQ(PopupManager::getInstance()->getCurrentPopup(), nullptr) << "the box closes after the purchase";
    EXPECT_TRUE(list->isTicking());
}

TEST_F(HeroesJourney, TheFreeSlotOpensWithoutABoxOnceItsTimeHasCome) {
    Json::Value due;
    due["bagFreeAt"] = 0;
    standIn.editAccount(kAccount, due);
    ASSERT_TRUE(show(CCBPageCardsHeroList::kPageId));
    auto* list = dynamic_cast<CCBPageCardsHeroList*>(View::currentPage());
    ASSERT_NE(list, nullptr);
    // At 0 the slot is free and there is nothing left to count, so the ticking is off although the
    // open-slot row is there.
    EXPECT_EQ(list->getCountdown(), 0);
    EXPECT_FALSE(list->isTicking());
    const int size = account()["userInfo"]["boxMaxNumber"].asInt();
    const double gold = PNUserData::getInstance()->getgold();
    list->getScrollView()->setContentOffset({0, 0});
    player.step(kOpening);
    CCBListItem* slotRow = list->getRenderers()[list->getOpenSlotIndex()]->getItem();
    ASSERT_TRUE(player.tap(slotRow->getBtn()));
    // No popup is waited for and no buy button tapped: the tap on the row sends the request
    // itself.
    ASSERT_TRUE(waitForReply());
    // The newest request is the one this tap sent; type 0 is how the free opening is asked for.
    EXPECT_EQ(standIn.requests()[standIn.requests().size() - 1]["type"].asString(), "0");
    EXPECT_EQ(account()["userInfo"]["boxMaxNumber"].asInt(), size + 1);
    EXPECT_EQ(PNUserData::getInstance()->getgold(), gold) << "a free slot costs nothing";
    EXPECT_GT(list->getCountdown(), 0) << "the next free slot has its own countdown";
}

TEST_F(HeroesJourney, OneHeroIsLockedOnItsCardAndTwoOthersAreSold) {
    ASSERT_TRUE(show(CCBPageCardsHeroList::kPageId));
    ASSERT_TRUE(player.tap("sellBtn"));
    ASSERT_TRUE(player.waitForPage(CCBPageCardsHeroSell::kPageId));
    auto* sale = dynamic_cast<CCBPageCardsHeroSell*>(View::currentPage());
    ASSERT_TRUE(listBuilt(sale));
    player.step(kOpening);
    // Three different heroes are needed: one to lock and two to sell.
    ASSERT_GE(sale->getRenderers().size(), 3u);
    auto heroAt = [sale](std::size_t i) {
        return dynamic_cast<HeroRowRenderer*>(sale->getRenderers()[i].get())->getHeroId();
    };
    // All three ids are read before anything is tapped. Once the locked hero leaves the sale, the
    // rows after it move up and the same index would name another hero.
    const int locked = heroAt(0);
    const int first = heroAt(1);
    const int second = heroAt(2);

    // Lock: the first tap is refused, the second locks; the hero leaves the sale.
    ASSERT_TRUE(player.tap(rowOf(sale, locked)->getIcon()));
    player.step(kOpening);
    auto* card = dynamic_cast<CCBPagePopupHero*>(PopupManager::getInstance()->getCurrentPopup());
    ASSERT_NE(card, nullptr);
    refuseNext("Hero", "changeLock");
    ASSERT_TRUE(player.tap(card->getUnlockBtn()));
    ASSERT_TRUE(waitForReply());
    // The button shown tells the current state: the unlock button is visible while the hero is
    // unlocked, and a tap on it locks. After the refusal it must still be there.
    EXPECT_FALSE(PNAllHeroData::getInstance()->getHeroInfobyID(locked)->lock);
    EXPECT_TRUE(card->getUnlockBtn()->isVisible());
    player.step(150);
    ASSERT_TRUE(player.tap(card->getUnlockBtn()));
    ASSERT_TRUE(waitForReply());
    EXPECT_TRUE(PNAllHeroData::getInstance()->getHeroInfobyID(locked)->lock);
    EXPECT_TRUE(card->getLockBtn()->isVisible());
    EXPECT_EQ(storedHero(locked)["lock"].asInt(), 1);
    ASSERT_TRUE(closeTop());
    EXPECT_EQ(rowOf(sale, locked), nullptr) << "a locked hero is not for sale";

    // Each row is looked up again by id, because the sale list has changed since the ids were
    // read.
    ASSERT_TRUE(tick(sale, rowOf(sale, first)));
    ASSERT_TRUE(tick(sale, rowOf(sale, second)));
    // Summed before the sale, since both heroes are gone from the store afterwards and their
    // prices with them.
    const int price = PNAllHeroData::getInstance()->getHeroInfobyID(first)->sellCash +
                      PNAllHeroData::getInstance()->getHeroInfobyID(second)->sellCash;
    EXPECT_EQ(sale->getTotal(), price);
    const double coins = PNUserData::getInstance()->getcash();

    refuseNext("Hero", "sell");
    ASSERT_TRUE(player.tap("confirmBtn"));
    ASSERT_TRUE(waitForReply());
    // A refused sale must pay nothing and keep both ticks and the total, so the second confirm
    // sells the same two heroes.
    EXPECT_EQ(PNUserData::getInstance()->getcash(), coins);
    EXPECT_EQ(sale->getTicked().size(), 2u) << "the ticks stay after a refusal";
    EXPECT_EQ(sale->getTotal(), price);
    expectHeroesAgree();
    player.step(150);

    ASSERT_TRUE(player.tap("confirmBtn"));
    ASSERT_TRUE(waitForReply());
    // The prompt is the sale text followed by the sum without decimals: prices of 300 and 500 end
    // it with 800.
    EXPECT_EQ(promptText(), Lang::format("%s%.0f", Lang::getString("217", "alert_sellComplete"), double(price)));
    // With 1000 coins and a price of 800 the purse must hold 1800, and the account is checked
    // below for the same number.
    EXPECT_EQ(PNUserData::getInstance()->getcash(), coins + price);
    EXPECT_EQ(PNAllHeroData::getInstance()->getHeroInfobyID(first), nullptr);
    EXPECT_EQ(PNAllHeroData::getInstance()->getHeroInfobyID(second), nullptr);
    // The sold ids must leave the ticked set, or the page would still count heroes that no longer
    // exist.
    EXPECT_TRUE(sale->getTicked().empty());
    EXPECT_EQ(sale->getTotal(), 0);
    EXPECT_EQ(account()["userInfo"]["cash"].asDouble(), PNUserData::getInstance()->getcash());
    EXPECT_TRUE(storedHero(first).isNull());
    expectHeroesAgree();
}

TEST_F(HeroesJourney, TheHeroCardLocksAndUnlocksAndShowsTheSkillsOfTheHerosStage) {
    const HeroList team = PNAllHeroData::getInstance()->getEmbattleHeros();
    ASSERT_FALSE(team.empty());
    PNHeroDescInfo* hero = team.back().get();
    // The test works from either state: it switches the lock twice and must end where it began.
    const bool wasLocked = hero->lock;
    auto* card = dynamic_cast<CCBPagePopupHero*>(PopupManager::getInstance()->open(CCBPagePopupHero::kPageId));
    ASSERT_NE(card, nullptr);
    card->showInfo(hero, true, true);
    player.step(kOpening);
    // The lock button is shown on a locked hero and unlocks it; the unlock button does the
    // reverse. The first tap therefore goes to the button that matches the starting state.
    CCBUnitButton* first = wasLocked ? card->getLockBtn() : card->getUnlockBtn();
    ASSERT_TRUE(player.tap(first));
    ASSERT_TRUE(waitForReply());
    CCBUnitButton* second = wasLocked ? card->getUnlockBtn() : card->getLockBtn();
    ASSERT_TRUE(player.tap(second));
    ASSERT_TRUE(waitForReply());
    Json::Value locks;
    // Other requests, such as those of the login, are in the same record, so the lock changes are
    // picked out by their action name.
    for (const auto& r : standIn.requests())
        if (r["do"].asString() == "changeLock") locks.append(r["lock"]);
    ASSERT_EQ(locks.size(), 2u);
    // The request carries the state wanted, not the old one: a hero that was unlocked sends 1
    // first and then 0.
    EXPECT_EQ(locks[0].asString(), wasLocked ? "0" : "1");
    EXPECT_EQ(locks[1].asString(), wasLocked ? "1" : "0");
    // The card changes the store's own hero, so this pointer shows the state after both replies.
    EXPECT_EQ(hero->lock, wasLocked);
    // A hero of stage 1: the second skill wears the lock and the third is a question mark.
    ASSERT_EQ(hero->skill, 1);
    engine::Node* power = card->getPowInfo();
    ASSERT_NE(power, nullptr);
    // A mark over a skill head has the head's tag plus kTopMark, so each head's mark can be found
    // without knowing its picture.
    EXPECT_NE(power->getChildByTag(kSecondHead + SkillHeads::kTopMark), nullptr);
    // The third head itself is hidden and just its mark is seen.
    EXPECT_FALSE(power->getChildByTag(kThirdHead)->isVisible());
    EXPECT_NE(power->getChildByTag(kThirdHead + SkillHeads::kTopMark), nullptr);

    // Range mode: no fight power, leadership or price; minimum, "line" and maximum instead.
    card->showInfo(hero, false, false);
    EXPECT_FALSE(card->getValue("fightPower")->isVisible());
    EXPECT_FALSE(card->getValue("price")->isVisible());
    // In this mode neither button may show, whatever the lock state, so the card offers no way to
    // change it.
    EXPECT_FALSE(card->getLockBtn()->isVisible());
    EXPECT_FALSE(card->getUnlockBtn()->isVisible());
    // The label is found by its tag among the power panel's children; the cast also fails if that
    // tag belongs to something other than a label.
    auto* maxHp = dynamic_cast<engine::Label*>(power->getChildByTag(CCBPagePopupHero::kFirstMaxTag));
    ASSERT_NE(maxHp, nullptr);
    EXPECT_EQ(maxHp->getString(), std::to_string(hero->maxHp));
}

// The fortune hall as the player reaches it: from the home page's button, each of the hall's own
// freebies chosen in the tab strip by a tap and paid out, and the client's purse agreeing with the
// stand-in's account at the end.
#include <gtest/gtest.h>

#include "Data/PNAllHeroData.h"
#include "Data/PNUserData.h"
#include "FortuneFixture.h"
#include "Pages/Home/CCBPageHome.h"
#include "Pages/Home/CCBPageHomeLuck.h"
#include "Pages/Home/CCBPageHomeLuckPower.h"
#include "Pages/Home/CCBPageHomeLuckTeach.h"
#include "Pages/Home/CCBPageHomeLuckWealth.h"
#include "Units/CCBUnitButton.h"
#include "frame/View.h"

namespace {

constexpr int kHomePage = 100;

class HallTabsJourney : public FortuneFixture {
protected:
    /// The strip item of page `id`, dragged into view when it stands beyond the strip's window.
    engine::Node* tabItem(int id) {
        CCBUnitSelectorH* strip = hall()->getNaviBar();
        for (const auto& item : strip->getItems()) {
            if (item->getTag() != id) continue;
            const engine::Rect window = strip->getRect();
            const engine::Vec2 at = item->convertToWorldSpaceAR({0, 0});
            const engine::Vec2 right = strip->convertToWorldSpace(window.origin + engine::Vec2(window.size.width, 0));
            if (at.x > right.x - item->getContentSize().width / 2) {
                const engine::Vec2 from{right.x - 20, at.y};
                player.drag(from, from - engine::Vec2(window.size.width / 2, 0));
                player.step(30);
            }
            return item.get();
        }
        return nullptr;
    }
    /// Taps the tab of page `id` and waits for the page's own detail reply.
    template <class Page>
    Page* chooseTab(int id, const char* module) {
        engine::Node* item = tabItem(id);
        const int before = sent(module, "getDetail");
        if (!item || !player.tap(item) || !answered(module, "getDetail", before + 1)) return nullptr;
        player.step(5);
        return dynamic_cast<Page*>(hall()->getCurrentSubPage());
    }
    static CCBPageHomeLuck* hall() { return dynamic_cast<CCBPageHomeLuck*>(View::currentPage()); }
};

}  // namespace

TEST_F(HallTabsJourney, EachFreebieOfTheHallIsChosenByItsTabAndPaysOut) {
    shapeAccount([](Json::Value& doc) {
        for (auto& entry : doc["stuff"])
            if (entry["confId"].asInt() == CCBPageHomeLuckTeach::kTeachProp) entry["number"] = 1;
    });
    ASSERT_TRUE(login());
    ASSERT_TRUE(player.waitForPage(kHomePage));
    auto* home = dynamic_cast<CCBPageHome*>(View::currentPage());
    ASSERT_NE(home, nullptr);
    ASSERT_TRUE(player.tap(home->getChildByTag(CCBPageHome::kFortuneBtn)));
    ASSERT_TRUE(player.waitForPage(CCBPageHomeLuck::kPageId));
    ASSERT_TRUE(answered("Operator", "getDetail", 1) && answered("Operator_Bowl", "getDetail", 1));
    player.step(5);
    ASSERT_NE(hall(), nullptr);
    PNUserData* user = PNUserData::getInstance();

    // The wealth bowl is the first tab: a common shake pays coins.
    auto* bowl = dynamic_cast<CCBPageHomeLuckWealth*>(hall()->getCurrentSubPage());
    ASSERT_NE(bowl, nullptr);
    const double coins = user->getcash();
    ASSERT_TRUE(player.tap(bowl->getActionBtn()) && answered("Operator_Bowl", "getAward", 1));
    EXPECT_GT(user->getcash(), coins);
    player.step(100);

    // The peaches: an open window gives stamina.
    auto* peach = chooseTab<CCBPageHomeLuckPower>(CCBPageHomeLuckPower::kPageId, "Operator_Peach");
    ASSERT_NE(peach, nullptr);
    const int power = user->getTotalPower();
    ASSERT_TRUE(player.tap(peach->getActionBtn()) && answered("Operator_Peach", "getAward", 1));
    EXPECT_GT(user->getTotalPower(), power);
    closeMovies();

    // The fairy teaching, last in the strip: a hero for the prop, and the tab leaves.
    auto* teach = chooseTab<CCBPageHomeLuckTeach>(CCBPageHomeLuckTeach::kPageId, "Operator_Fairy");
    ASSERT_NE(teach, nullptr);
    const std::size_t heroes = PNAllHeroData::getInstance()->getAllHeros(0, 0).size();
    ASSERT_TRUE(player.tap(teach->getActionBtn()) && answered("Operator_Fairy", "getAward", 1));
    EXPECT_EQ(PNAllHeroData::getInstance()->getAllHeros(0, 0).size(), heroes + 1);
    closeMovies();
    player.step(3);
    EXPECT_EQ(hall()->tabIds(), (std::vector<int>{112, 118, 111, 998, 123}));

    const Json::Value stored = account();
    EXPECT_EQ(user->getcash(), stored["userInfo"]["cash"].asDouble());
    EXPECT_EQ(user->getgold(), stored["userInfo"]["mcash"].asDouble());
    EXPECT_EQ(bagCount(CCBPageHomeLuckTeach::kTeachProp),
              storedCount(stored["stuff"], CCBPageHomeLuckTeach::kTeachProp));
    EXPECT_EQ(static_cast<int>(PNAllHeroData::getInstance()->getAllHeros(0, 0).size()),
              static_cast<int>(stored["heroes"].size()));
}

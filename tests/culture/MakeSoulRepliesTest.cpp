// What the soul making page makes of the server's answer, without a server: every kind of soul
// the answer names is credited and shown once, whatever else it holds.
#include <gtest/gtest.h>

#include "Data/PNUserData.h"
#include "Pages/Cards/CCBPageCardsHeroMakeSoul.h"
#include "Player.h"
#include "frame/JsonUtil.h"
#include "frame/PNCCBLoader.h"
#include "frame/QxTopLayer.h"
#include "frame/ReceiveMovie.h"

namespace {

constexpr int kSuccess = 2001;
// The two starting amounts differ and are not zero, so a credit that goes to the wrong kind or
// overwrites the old amount shows up.
constexpr int kPurple = 10;
constexpr int kGold = 4;

// Counts only movies that are direct children of the top layer.
int moviesShown() {
    int count = 0;
    for (engine::Node* child : QxTopLayer::getInstance()->getChildren())
        if (dynamic_cast<ReceiveMovie*>(child)) ++count;
    return count;
}

}  // namespace

TEST(MakeSoulReplies, EachKindOfSoulNamedIsCredited) {
    game_test::Player player;
    ASSERT_TRUE(player.start());
    struct Case {
        const char* delta;
        int purple, gold, movies;
    };
    // The reply with both kinds must give two movies, and the empty one must give none and leave
    // 10 and 4 as they are.
    const Case cases[] = {
        {R"({"purpleSoul": 5})", kPurple + 5, kGold, 1},
        {R"({"goldSoul": 3})", kPurple, kGold + 3, 1},
        {R"({"purpleSoul": 5, "goldSoul": 3})", kPurple + 5, kGold + 3, 2},
        {R"({})", kPurple, kGold, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.delta);
        PNUserData* user = PNUserData::getInstance();
        // The user store is shared by the cases, so the amounts are put back each time.
        user->setPurpleSprite(kPurple);
        user->setGoldSprite(kGold);
        auto* page = dynamic_cast<CCBPageCardsHeroMakeSoul*>(PNCCBLoader::loadPage(CCBPageCardsHeroMakeSoul::kPageId));
        ASSERT_NE(page, nullptr);
        // The page is never put into a scene, so this reference keeps it alive while the handler
        // runs.
        engine::RefPtr<CCBPageCardsHeroMakeSoul> keep(page);
        // Movies of earlier cases may still be on the layer, hence a difference and not a plain
        // count.
        const int before = moviesShown();
        const Json::Value reply =
            JsonUtil::parse(std::string(R"({"delHero": [], "delTreasure": [], "delta": )") + c.delta + "}")
                .value_or(Json::Value());
        // The handler is called directly with the success code, so no request is sent.
        page->Hero_SkillSuccinct_heroToSoulHandler(kSuccess, JsonView(reply));
        EXPECT_EQ(user->getPurpleSprite(), c.purple);
        EXPECT_EQ(user->getGoldSprite(), c.gold);
        EXPECT_EQ(moviesShown() - before, c.movies);
    }
}

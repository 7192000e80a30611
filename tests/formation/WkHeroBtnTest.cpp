// The hero button: a card on the ground of the hero's star, fitted to the ground's height.
#include <gtest/gtest.h>

#include "Battle/WkHeroBtn.h"
#include "Conf/HeroConfig.h"
#include "Player.h"
#include "Units/CCBUnitCard.h"

TEST(WkHeroBtn, ACardFitsTheGroundOfItsStar) {
    game_test::Player player;
    ASSERT_TRUE(player.start());
    // Checked before config->tag and config->star are read below, since a null entry would crash
    // the test instead of failing it.
    HeroConfig* config = HeroConfig::getByTag(4357);
    ASSERT_NE(config, nullptr);
    engine::RefPtr<PNHeroDescInfo> hero = PNHeroDescInfo::create();
    hero->hId = 1;
    hero->confId = config->tag;
    hero->level = 12;
    engine::RefPtr<WkHeroBtn> button = WkHeroBtn::buttonWithFile(config, hero.get(), 0);
    ASSERT_NE(button, nullptr);
    const engine::Size ground = button->getContentSize();
    EXPECT_EQ(ground.height, 160.f) << "the ground of star " << config->star;
    CCBUnitCard* card = nullptr;
    // The card is recognised by type among the button's direct children. The loop has no break, so
    // with several cards the last would be measured.
    for (engine::Node* child : button->getChildren())
        if (auto* found = dynamic_cast<CCBUnitCard*>(child)) card = found;
    ASSERT_NE(card, nullptr);
    // Content size ignores scale, so the height on screen is content height times scaleY, which
    // must come to 160.
    EXPECT_FLOAT_EQ(card->getContentSize().height * card->getScaleY(), ground.height);
    EXPECT_EQ(card->getPosition(), engine::Vec2(ground.width * 0.5f, ground.height * 0.5f));
    EXPECT_EQ(WkHeroBtn::buttonWithFile(nullptr, hero.get(), 0), nullptr);
}

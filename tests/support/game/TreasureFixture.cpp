/*
 * Gives tests of the treasure pages a logged-in player, a way to find a treasure's row and a check
 * of the client's stores against account(). SetUp() has to succeed first, as the other two rely on
 * the journey that it starts.
 */
#include "TreasureFixture.h"

#include "Data/PNAllHeroData.h"
#include "Data/PNTreasureGroupData.h"
#include "List/CCBListItem.h"
#include "Pages/Cards/TreasureItemRenderer.h"

namespace game_test {

void TreasureFixture::SetUp() {
    JourneyFixture::SetUp();
    // A failed login is fatal here, and GoogleTest then skips the test's body.
    ASSERT_TRUE(login());
}

CCBListItem* TreasureFixture::treasureRow(CCBPage_ScrollList* list, int eId) {
    return rowWhere(list, [eId](ScrollListItemRenderer* renderer) {
        // A row of another kind gives null from the cast and is passed over before its treasure id
        // is asked for.
        auto* treasure = dynamic_cast<TreasureItemRenderer*>(renderer);
        return treasure && treasure->getTreasureId() == eId;
    });
}

void TreasureFixture::expectStoresAgree() {
    const Json::Value stored = account();
    PNTreasureGroupData* treasures = PNTreasureGroupData::getInstance();
    // The loop below goes only from the account to the store, so a treasure that the store has in
    // excess would show up in this count alone.
    EXPECT_EQ(static_cast<std::size_t>(stored["treasures"].size()), treasures->getTreasureList().size());
    for (const auto& piece : stored["treasures"]) {
        const PNTreasureGroupInfo* mine = treasures->getTreasureById(piece["eId"].asInt());
        // Has to be an ASSERT: the next lines read through the pointer.
        ASSERT_NE(mine, nullptr) << piece["eId"].asInt();
        EXPECT_EQ(mine->confId, piece["confId"].asInt()) << mine->eId;
        EXPECT_EQ(mine->hId, piece["hId"].asInt()) << mine->eId;
    }
    for (const auto& hero : stored["heroes"]) {
        const PNHeroDescInfo* mine = PNAllHeroData::getInstance()->getHeroInfobyID(hero["hId"].asInt());
        ASSERT_NE(mine, nullptr) << hero["hId"].asInt();
        std::vector<int> lattices;
        for (const auto& e : hero["treasureGroup"]) lattices.push_back(e.asInt());
        // Compared as whole lists, so the same treasures in other lattices do not agree.
        EXPECT_EQ(mine->treasureGroup, lattices) << mine->hId;
    }
}

}  // namespace game_test

/*
 * Shared steps for equipment tests: log in, open the slot page on a given hero, tick rows, and
 * compare what the client holds with the stored account. The steps act through the simulated
 * player and answer with null or false when the screen does not follow, so a caller has to check
 * the result before going on. The stored side is read afresh from the account document on each
 * call.
 */
#include "EquipFixture.h"

#include <algorithm>

#include "Data/PNAllHeroData.h"
#include "Data/PNEquipData.h"
#include "Data/PNUserData.h"
#include "List/CCBListItem.h"
#include "Panels/CCBTeamPanel.h"
#include "Panels/CCBTeamPanelItem.h"
#include "Units/CCBUnitCheckButton.h"
#include "engine/Label.h"
#include "frame/PromptView.h"
#include "frame/View.h"
#include "net/Server.h"

// The base set-up comes first because login depends on it. A failed login is fatal here, and
// GoogleTest then skips the test body.
void EquipFixture::SetUp() {
    JourneyFixture::SetUp();
    ASSERT_TRUE(login());
}

// Keeps the order of the list, so a test can check sorting as well as content.
std::vector<int> EquipFixture::listedIds(const EquipList& list) {
    std::vector<int> ids;
    ids.reserve(list.size());
    for (const auto& piece : list) ids.push_back(piece->eId);
    return ids;
}

CCBPageCardsItem* EquipFixture::openSlots(int stripSlot) {
    View::toPage(CCBPageCardsItem::kPageId);
    if (!player.waitForPage(CCBPageCardsItem::kPageId)) return nullptr;
    player.step(60);  // the strip slides in
    CCBTeamPanel* strip = View::teamPanel();
    EXPECT_NE(strip, nullptr);
    // EXPECT_NE only records the failure and carries on, so the null still has to be caught here.
    if (!strip) return nullptr;
    auto* page = dynamic_cast<CCBPageCardsItem*>(View::currentPage());
    if (!page) return nullptr;
    // The strip remembers its choice: tap only when another hero is shown.
    const PNHeroDescInfo* shown = page->getHero();
    if ((!shown || shown->position != stripSlot) && !player.tap(strip->getItem(stripSlot))) return nullptr;
    player.step(10);
    return page;
}

Json::Value EquipFixture::storedPiece(int eId) const {
    // The document is kept in a local because the loop walks references into it. An id that is not
    // found gives a null value.
    const Json::Value doc = account();
    for (const auto& piece : doc["equipment"])
        if (piece["eId"].asInt() == eId) return piece;
    return Json::Value();
}

bool EquipFixture::tick(CCBListItem* row) {
    EXPECT_NE(row, nullptr);
    // The null check comes first, so a missing row fails the test without being dereferenced.
    return row && player.tap(row->getSelectBtn());
}

bool EquipFixture::waitForPromptToGo() {
    return player.waitUntil([] { return promptText().empty(); }, game_test::Player::kDefaultWait, "the prompt to go");
}

void EquipFixture::expectStoresAgree() {
    std::vector<int> client;
    for (const auto& piece : PNEquipData::getInstance()->getEquipByTypeAndOrder(0, 0, 0)) client.push_back(piece->eId);
    for (const auto& piece : PNEquipData::getInstance()->getEquipByTypeAndOrder(4, 0, 0)) client.push_back(piece->eId);
    std::vector<int> stored;
    const Json::Value doc = account();
    for (const auto& piece : doc["equipment"]) stored.push_back(piece["eId"].asInt());
    // The two sides list their pieces in different orders, so both are sorted. Comparing whole
    // lists also catches an id that is missing, extra or held twice.
    std::sort(client.begin(), client.end());
    std::sort(stored.begin(), stored.end());
    EXPECT_EQ(client, stored);
    for (const auto& piece : doc["equipment"]) {
        const PNEquipInfo* mine = PNEquipData::getInstance()->getEquipInfoByID(piece["eId"].asInt());
        // A piece the client lacks has already failed the id comparison above; this only avoids
        // the null.
        if (!mine) continue;
        EXPECT_EQ(mine->level, piece["level"].asInt()) << piece["eId"];
        EXPECT_EQ(mine->exp, piece["exp"].asInt()) << piece["eId"];
    }
    EXPECT_EQ(PNUserData::getInstance()->getcash(), doc["userInfo"]["cash"].asDouble());
    for (const auto& hero : doc["heroes"]) {
        const PNHeroDescInfo* mine = PNAllHeroData::getInstance()->getHeroInfobyID(hero["hId"].asInt());
        if (!mine) continue;
        EXPECT_EQ(mine->weapon, hero["weapon"].asInt()) << hero["hId"];
        EXPECT_EQ(mine->clothes, hero["clothes"].asInt()) << hero["hId"];
        EXPECT_EQ(mine->belt, hero["belt"].asInt()) << hero["hId"];
        EXPECT_EQ(mine->treasure, hero["treasure"].asInt()) << hero["hId"];
    }
}

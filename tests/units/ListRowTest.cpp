// The list row's heads and stars, and the campaign stage row, over the built package.
#include <gtest/gtest.h>

#include "Conf/PVEConfig.h"
#include "Data/PNMissionData.h"
#include "List/CCBListItem.h"
#include "List/CCBListItemPVE.h"
#include "LogGuard.h"
#include "SharedUnitFixture.h"
#include "Units/CCBUnitHead.h"
#include "Units/CCBUnitHeroStars.h"
#include "frame/FileUtil.h"

using testing_support::LogGuard;

namespace {

// Each test gets a fresh row at (12, 300) and a listener, both on the scene, so a tap at a world
// position can reach the row's head.
class ListRow : public SharedUnitFixture {
protected:
    void SetUp() override {
        SharedUnitFixture::SetUp();
        row = CCBListItem::create();
        row->setPosition(12, 300);
        scene()->addChild(row);
        listener = Listener::create();
        scene()->addChild(listener);
    }
    // Counts direct children only, by type rather than by tag, so a second head left behind by a
    // redraw would show up as 2.
    [[nodiscard]] int heads() const {
        int n = 0;
        for (engine::Node* child : row->getChildren()) n += dynamic_cast<CCBUnitHead*>(child) ? 1 : 0;
        return n;
    }
    /// A head is drawn around its origin.
    static engine::Vec2 centreOf(engine::Node* head) { return head->convertToWorldSpace({0, 0}); }
    // Plain pointers: SetUp hands both nodes to the scene, and the tests only look at them.
    CCBListItem* row = nullptr;
    Listener* listener = nullptr;
};

// The stage comes from its layout, not from code. The ASSERT in SetUp is fatal, so gtest skips the
// test body when loading fails and the tests may use the pointer without checking it.
class StageRow : public SharedUnitFixture {
protected:
    void SetUp() override {
        SharedUnitFixture::SetUp();
        stage = CCBListItemPVE::loadFromCCB();
        ASSERT_NE(stage, nullptr);
        scene()->addChild(stage);
    }
    // Stars count from 1: star 1 has the tag kFirstStarTag itself and star 3 has kFirstStarTag +
    // 2. The child is used without a null check, so i must be a star the layout holds.
    [[nodiscard]] bool starShown(int i) const {
        return stage->getChildByTag(CCBListItemPVE::kFirstStarTag - 1 + i)->isVisible();
    }
    CCBListItemPVE* stage = nullptr;
};

}  // namespace

// The rim's tag carries both the star and the kind: an item of star 3 gives 3 + kAltRimOffset, a
// hero of star 3 gives plain 3. The head from the first call is kept and read after every later
// one, so each redraw must reuse that node instead of putting a new one in its place.
TEST_F(ListRow, AThingsIconTakesItsStarAndADrawingAgainKeepsOneHead) {
    row->addIcon(1102);  // an item of star 3: the alternative rim
    CCBUnitHead* head = row->getIcon();
    ASSERT_NE(head, nullptr);
    EXPECT_EQ(head->getRim()->getTag(), 3 + CCBUnitHead::kAltRimOffset);
    EXPECT_EQ(head->getPosition(), CCBListItem::getStub()->getIconCenter());
    row->addIcon(4301);  // a hero: the plain rim of its star
    EXPECT_EQ(row->getIcon(), head);
    EXPECT_EQ(head->getRim()->getTag(), 3);
    EXPECT_EQ(heads(), 1);

    // Announced before the call, because drawing the unknown id is what logs the line.
    LogGuard::expect("!!Alert lost img file");
    row->addIcon(987654);
    EXPECT_EQ(head->getIconFile(), FileUtil::itemIcon(987654));
    EXPECT_TRUE(head->getIcon()->hasPicture()) << "an unknown id shows the fallback";
    // An unknown id counts as star 0, so the tag is 0 + kAltRimOffset.
    EXPECT_EQ(head->getRim()->getTag(), CCBUnitHead::kAltRimOffset);
}

TEST_F(ListRow, PlayersAndHeroes) {
    row->addIconUser("4101", 12);
    CCBUnitHead* head = row->getIcon();
    ASSERT_NE(head, nullptr);
    // A player's rim is one fixed tag and does not follow the level or the picture.
    EXPECT_EQ(head->getRim()->getTag(), CCBListItem::kUserRim);
    EXPECT_EQ(head->getLevelLabel()->getString(), "12");

    LogGuard::expect("a player picture that is no id");
    // The text is no id, so the head ends on the fallback file and no file name is built from it.
    row->addIconUser("../../etc/x", 3);
    EXPECT_EQ(head->getIconFile(), FileUtil::kFallbackIcon);

    // The last argument decides whether the level is drawn: true shows "40", false hides the
    // label.
    row->addIconHero(hero(4357, 3, 1, 0, 40), true);
    EXPECT_EQ(head->getRim()->getTag(), 3);
    EXPECT_EQ(childrenTagged(head, CCBUnitHead::kNirvanaTag), 2) << "both nirvana rims of the third stage";
    EXPECT_EQ(head->getLevelLabel()->getString(), "40");
    // The second hero goes onto the same head, so the two nirvana rims of the first must be taken
    // off again; otherwise the count would stay at 2.
    row->addIconHero(hero(4357, 1, 0, 0, 40), false);
    EXPECT_EQ(childrenTagged(head, CCBUnitHead::kNirvanaTag), 0);
    EXPECT_FALSE(head->getLevelLabel()->isVisible());
}

// The record's level arrives as a number and is drawn as text, 23 becoming "23". Its presence also
// decides whether there is a head at all, as the empty record below shows.
TEST_F(ListRow, APlayersRowShowsTheirHead) {
    Json::Value user;
    user["userId"] = "u9";
    user["pic"] = "4101";
    user["level"] = 23;
    user["name"] = "云中客";
    row->fillUserRow(JsonView(user), {});
    ASSERT_NE(row->getIcon(), nullptr);
    EXPECT_EQ(row->getIcon()->getRim()->getTag(), CCBListItem::kUserRim);
    EXPECT_EQ(row->getIcon()->getLevelLabel()->getString(), "23");

    CCBListItem* noLevel = CCBListItem::create();
    noLevel->fillUserRow(JsonView(Json::Value(Json::objectValue)), {});
    EXPECT_EQ(noLevel->getIcon(), nullptr) << "without a level the record draws no head";
}

// Two rules meet here: the head takes touches only while an icon handler is set, and its priority
// stays one below the row's, -117 giving -118. Both must hold whether the icon or the handler is
// given first.
TEST_F(ListRow, TheIconTakesTapsOnlyWithItsHandlerWhicheverComesFirst) {
    row->setTouchPriorityInList(-117);
    row->addIcon(1102);
    CCBUnitHead* head = row->getIcon();
    EXPECT_FALSE(head->getEnabled());
    EXPECT_EQ(head->getTouchPriority(), -118) << "just in front of the row";
    // The head is on screen but disabled, so this tap must reach no handler.
    tapAt(centreOf(head));
    EXPECT_EQ(listener->calls, 0);

    row->setSelectorWithIcon({}, {listener, &Listener::onEvent});
    EXPECT_TRUE(head->getEnabled());
    tapAt(centreOf(head));
    EXPECT_EQ(listener->calls, 1);
    // The handler receives the row, not the head that was tapped, so a list can tell which entry
    // was meant.
    EXPECT_EQ(listener->last, row);
    // Changing the row's priority after the head exists must move the head too, here to -141.
    row->setTouchPriorityInList(-140);
    EXPECT_EQ(head->getTouchPriority(), -141);

    // The opposite order: the handler is set while the row has no head, so the row has to remember
    // it and apply it when addIcon makes one. This row stands 200 higher, away from the first.
    CCBListItem* later = CCBListItem::create();
    later->setPosition(12, 500);
    scene()->addChild(later);
    later->setSelectorWithIconAndBtn2({}, {}, {listener, &Listener::onEvent});
    later->addIcon("p01_common/head_none.png");
    EXPECT_TRUE(later->getIcon()->getEnabled());
    tapAt(centreOf(later->getIcon()));
    EXPECT_EQ(listener->calls, 2);
    EXPECT_EQ(listener->last, later);
}

// The second addStars replaces the value 3 by 4 at the same place, while addStars2 fills a place
// of its own. Three calls therefore leave two rows.
TEST_F(ListRow, StarRowsAtTheSignAndAtTheStone) {
    row->addStars(3);
    row->addStars(4);
    row->addStars2(2);
    std::vector<CCBUnitHeroStars*> rows;
    for (engine::Node* child : row->getChildren())
        if (auto* stars = dynamic_cast<CCBUnitHeroStars*>(child)) rows.push_back(stars);
    // Fatal on purpose: the lines below index the vector and would read past its end if a row were
    // absent.
    ASSERT_EQ(rows.size(), 2u) << "each place keeps one row";
    EXPECT_EQ(rows[0]->getValue(), 4);
    EXPECT_EQ(rows[0]->getPosition(), CCBListItem::getStub()->getSignLeft());
    EXPECT_EQ(rows[1]->getValue(), 2);
    EXPECT_EQ(rows[1]->getPosition(), CCBListItem::getStub()->getStone());
}

TEST_F(StageRow, LaidOutFromItsGround) {
    const engine::Node* ground = stage->getChildByTag(CCBListItemPVE::kGroundTag);
    ASSERT_NE(ground, nullptr);
    EXPECT_EQ(stage->getContentSize(), ground->getContentSize());
    ASSERT_NE(stage->getEnterBtn(), nullptr);
    EXPECT_FALSE(stage->getTenBtn()->isVisible());
    EXPECT_FALSE(stage->getChildByTag(CCBListItemPVE::kHiddenTag)->isVisible());
    for (int i = 1; i <= CCBListItemPVE::kStars; ++i) EXPECT_FALSE(starShown(i)) << i;
    stage->setStar(3);
    // Stars 1 to 3 must appear and those above stay hidden, so a loop bound that is off by one
    // fails here.
    for (int i = 1; i <= CCBListItemPVE::kStars; ++i) EXPECT_EQ(starShown(i), i <= 3) << i;
    stage->resetLabel("进入");
    EXPECT_EQ(stage->getEnterBtn()->getLabel()->getString(), "进入");
}

TEST_F(StageRow, AStageWithADailyLimitShowsAndKeepsTheAttempts) {
    // The test holds the record itself, so it can read what the stage writes back into it.
    engine::RefPtr<PNCopyInfo> copy = PNCopyInfo::create();
    stage->setCopyInfo(copy.get());
    // The 2 becomes the record's enter and the first figure of "2/5"; the last argument, 1,
    // becomes vipEnter.
    stage->renderCopy(PVEConfig::getByTag(104), 2, true, 1);
    EXPECT_TRUE(stage->getLimitTimes());
    EXPECT_EQ(stage->getStageNameLabel()->getString(), "花果山·第四关");
    EXPECT_EQ(stage->getExpLabel()->getString(), "声望:+18");
    EXPECT_EQ(stage->getCoinLabel()->getString(), "铜钱:+180");
    EXPECT_TRUE(stage->getTimesLabel()->isVisible());
    EXPECT_EQ(stage->getTimesLabel()->getString(), "限次: 2/5");
    EXPECT_EQ(copy->enter, 2);
    EXPECT_EQ(copy->vipEnter, 1);
    EXPECT_EQ(stage->getRewardHead(0)->getRim()->getTag(), 2 + CCBUnitHead::kAltRimOffset);  // the copper box
    EXPECT_EQ(stage->getRewardHead(1)->getRim()->getTag(), 3 + CCBUnitHead::kAltRimOffset);
    // This stage has two rewards, so the third slot shows the empty picture.
    EXPECT_EQ(stage->getRewardHead(2)->getIconFile(), CCBUnitHead::kNonePicture);

    // Without a limit only the count is kept.
    stage->renderCopy(PVEConfig::getByTag(101), 0, false, 0);
    stage->setTimes(4, 3);
    EXPECT_EQ(stage->getTimes(), 4);
    // Still the 2 from the limited stage: neither the 0 given to renderCopy nor the 4 given to
    // setTimes reaches the record while the stage has no limit.
    EXPECT_EQ(copy->enter, 2);
    EXPECT_FALSE(stage->getTimesLabel()->isVisible());
    // Slot 1 held a reward of the previous stage and must be emptied by the redraw.
    EXPECT_EQ(stage->getRewardHead(1)->getIconFile(), CCBUnitHead::kNonePicture);
}

// The configuration is built from JSON to combine a hero, an unknown reward and a rebirth in one
// stage. The null configuration afterwards must clear whatever that stage drew.
TEST_F(StageRow, AHeroRewardWearsTheStagesRebirthAndAnUnknownStageDrawsNothingOfTheOld) {
    Json::Value record;
    record["tag"] = 999;
    record["times"] = 0;
    record["rebirth"] = 2;
    // The first append turns the absent member into an array, so the rewards keep this order and
    // land in slots 0 and 1.
    record["reward"].append(4301);
    record["reward"].append(987654);
    engine::RefPtr<PVEConfig> config = PVEConfig::createRecord(record);
    LogGuard::expect("!!Alert lost img file");
    stage->renderCopy(config.get(), 0, true, 0);
    CCBUnitHead* hero = stage->getRewardHead(0);
    EXPECT_EQ(hero->getRim()->getTag(), 3) << "a hero takes the plain rim";
    // Rebirth 2 gives one nirvana rim; the third stage in PlayersAndHeroes gives two.
    EXPECT_EQ(childrenTagged(hero, CCBUnitHead::kNirvanaTag), 1);
    EXPECT_TRUE(stage->getRewardHead(1)->getIcon()->hasPicture()) << "an unknown reward shows the fallback";

    LogGuard::expect("no stage configuration");
    // A null configuration is accepted: it is logged, and the limit, the name, the reward picture
    // and its nirvana rim are all reset.
    stage->renderCopy(nullptr, 0, true, 0);
    EXPECT_FALSE(stage->getLimitTimes());
    EXPECT_EQ(stage->getRewardHead(0)->getIconFile(), CCBUnitHead::kNonePicture);
    EXPECT_EQ(childrenTagged(stage->getRewardHead(0), CCBUnitHead::kNirvanaTag), 0);
    EXPECT_EQ(stage->getStageNameLabel()->getString(), "");
}

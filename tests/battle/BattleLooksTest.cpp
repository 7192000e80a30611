// What steps leave on the fighters besides hit points: buffs counted per job, treasure buffs,
// passive signs and words, and the treasure words, on a battlefield of the showcase fight.
#include "Battle/BattleBuffLook.h"
#include "Battle/BattlePassiveLook.h"
#include "Battle/BattleSkillEffect.h"
#include "Battle/BattleStep.h"
#include "Battle/BattleStepVO.h"
#include "BattleFieldFixture.h"
#include "Conf/JobConfig.h"

using battle_test::BattleField;
using battle_test::showcase;

namespace {

constexpr int kPictureJob = 1;  // buff type 1: a picture over the card
constexpr int kAttackTreasure = 2101;
constexpr int kGuardTreasure = 2102;

class BattleLooks : public BattleField {
protected:
    void SetUp() override {
        BattleField::SetUp();
        field = fightWith(showcase());
        ASSERT_NE(field, nullptr);
        target = field->heroByTag(11);
        ASSERT_NE(target, nullptr);
    }
    static engine::RefPtr<BattleStepVO> step(const std::string& json) {
        Json::Value v;
        std::istringstream(json) >> v;
        return engine::RefPtr<BattleStepVO>(BattleStepVO::create(v));
    }
    /// A hero of the buff's source whose job shows its buff as a picture.
    BattleHeroView* pictureSource() {
        BattleHeroView* source = field->heroByTag(1);  // hero 4203, job 1
        EXPECT_EQ(BattleStep::skillJobOf(*source->getVO()), kPictureJob);
        return source;
    }
    [[nodiscard]] engine::Node* buffPicture(int job) const {
        return target->getBuffContainer()->getChildByTag(BattleBuffLook::kJobTagBase + job);
    }
    [[nodiscard]] int wordsShown(BattleHeroView* fighter) const {
        return static_cast<int>(fighter->getBuffContainer()->getChildren().size());
    }

    CCBPageBattleField* field = nullptr;
    BattleHeroView* target = nullptr;
};

}  // namespace

TEST_F(BattleLooks, TwoBuffsOfOneJobNeedTwoRemovals) {
    auto plain = step("[1, 3110, [11], [], [], [], [], [], [], [], false, [], []]");
    BattleHeroView* source = pictureSource();
    BattleBuffLook::addBuff(*target, *plain, source, 3001, 1.f);
    BattleBuffLook::addBuff(*target, *plain, source, 3001, 1.f);
    EXPECT_EQ(target->buffCounts().count(kPictureJob), 2);
    BattleBuffLook::delBuff(*target, *plain, source, 3001, true);
    ASSERT_NE(buffPicture(kPictureJob), nullptr) << "one buff of the job is still on";
    BattleBuffLook::delBuff(*target, *plain, source, 3001, true);
    EXPECT_EQ(target->buffCounts().count(kPictureJob), 0);
    EXPECT_EQ(buffPicture(kPictureJob), nullptr) << "the picture fades out with its tag given up";
    BattleBuffLook::delBuff(*target, *plain, source, 3001, true);
    EXPECT_EQ(target->buffCounts().count(kPictureJob), 0) << "a count never falls below 0";
}

TEST_F(BattleLooks, TreasureBuffsTakeTheirTreasuresLook) {
    auto treasure = step("[1, 1, [11], [], [], [], [], [], [], [], true, [], []]");
    BattleBuffLook::addBuff(*target, *treasure, pictureSource(), kGuardTreasure, 1.f);
    EXPECT_EQ(target->getJobId(), 3);
    EXPECT_EQ(target->getBuffType(), 7);
    EXPECT_EQ(target->buffCounts().count(3), 1);
    BattleBuffLook::addBuff(*target, *treasure, pictureSource(), kAttackTreasure, 1.f);
    EXPECT_EQ(target->getJobId(), 4);
    EXPECT_EQ(target->getBuffType(), 11);
    EXPECT_NE(buffPicture(4), nullptr);
    // Removal knows a treasure by its id alone.
    auto later = step("[1, 1, [11], [], [], [], [], [], [], [], false, [], []]");
    BattleBuffLook::delBuff(*target, *later, nullptr, kAttackTreasure, true);
    EXPECT_EQ(target->buffCounts().count(4), 0);
}

TEST_F(BattleLooks, PassivesShowOnlyWhatTheirTypeAsks) {
    BattleHeroView* owner = field->heroByTag(1);
    struct Case {
        int skill;  // 3301 + (type − 101)
        int t2;
        bool shows;
    };
    for (const Case& c :
         {Case{3304, 0, false}, Case{3302, 0, false}, Case{3302, 1, true}, Case{3301, 0, true}, Case{3311, 0, true}}) {
        Json::Value entry;
        std::istringstream(fmt::format("[1, {}, [[11, 20, {}, 0]]]", c.skill, c.t2)) >> entry;
        engine::RefPtr<BattleSkillEffect> effect(BattleSkillEffect::create(entry));
        ASSERT_NE(effect, nullptr);
        const std::size_t before =
            owner->getParent()->getChildren().size() + owner->getBuffContainer()->getChildren().size();
        BattlePassiveLook::addReincarnationSkill(*owner, target, *effect, 1.f, c.t2, 20, 1, 0);
        const std::size_t after =
            owner->getParent()->getChildren().size() + owner->getBuffContainer()->getChildren().size();
        EXPECT_EQ(after > before, c.shows) << "skill " << c.skill << " t2 " << c.t2;
    }
}

TEST_F(BattleLooks, TreasureWordsNeedANumberAndAKnownTreasure) {
    const int before = wordsShown(target);
    BattlePassiveLook::displaySkillPic("p31_battle/attack1.png", *target, 0, 1.f, 2103);
    BattlePassiveLook::displaySkillPic("p31_battle/attack1.png", *target, 5, 1.f, 2102);  // skill type 2
    BattlePassiveLook::displaySkillPic("p31_battle/attack1.png", *target, 5, 1.f, 2999);
    EXPECT_EQ(wordsShown(target), before);
    BattlePassiveLook::displaySkillPic("p31_battle/attack1.png", *target, 5, 1.f, 2103);
    EXPECT_EQ(wordsShown(target), before + 2) << "a picture and its number";
}

#include "Battle/BattleBuffLook.h"

#include <fmt/format.h>

#include "Battle/BattleHeroView.h"
#include "Battle/BattleSkillEffect.h"
#include "Battle/BattleStep.h"
#include "Battle/BattleStepVO.h"
#include "Conf/JobConfig.h"
#include "Conf/SkillConfig.h"
#include "Conf/TreasureConfig.h"
#include "engine/Actions.h"
#include "engine/Label.h"
#include "engine/LabelAtlas.h"
#include "frame/CCLabelAtlasUtil.h"
#include "frame/FileUtil.h"
#include "frame/QxAudioManager.h"

using namespace engine;

namespace {
constexpr int kBuffPictureZ = 9;
constexpr int kWordZ = 10;
// Looks by buff type.
constexpr int kPicture = 1, kTint = 2, kFade = 3, kGrow = 4, kColour = 5, kTreasurePicture = 11;
constexpr int kUncounted14 = 14, kUncounted16 = 16, kHighestCounted = 16;
constexpr const char* kImmune = "p31_battle/immune.png";
constexpr const char* kImmun = "p31_battle/immun.png";
constexpr const char* kImmueInjury = "p31_battle/immueinjury.png";
constexpr const char* kInjury = "p31_battle/injury.png";
constexpr const char* kDefence = "p31_battle/defence.png";
constexpr const char* kLife = "p31_battle/life.png";
constexpr const char* kAttackWord = "skill13_effection.png";
constexpr int kTintTag = 7501, kFadeTag = 7502;

bool counted(int buffType) {
    return buffType >= 1 && buffType <= kHighestCounted && buffType != kUncounted14 && buffType != kUncounted16;
}
std::string buffPicture(int job) { return FileUtil::battleSource(fmt::format("skill{}_buff.png", job)); }
}  // namespace

BattleBuffLook::Look BattleBuffLook::lookOf(const BattleStepVO& step, BattleHeroView* source, int buffId, bool adding,
                                            const BattleHeroView& target) {
    Look look{target.getJobId(), target.getBuffType()};
    bool treasure = adding ? step.treasureBuffs : buffId <= kHighestTreasureId;
    if (treasure) {
        if (TreasureConfig* t = TreasureConfig::getByTag(buffId)) {
            if (t->skillType == 1) return {4, kTreasurePicture};
            if (t->skillType == 2) return {3, 7};
        }
        if (!adding) return look;
    }
    if (!source) return {0, 0};
    int job = BattleStep::skillJobOf(*source->getVO());
    JobConfig* conf = JobConfig::getByTag(job);
    return {job, conf ? conf->buffType : 0};
}

void BattleBuffLook::addBuff(BattleHeroView& target, const BattleStepVO& step, BattleHeroView* source, int buffId,
                             float ratio) {
    Look look = lookOf(step, source, buffId, true, target);
    if (look.job == 0) return;
    target.setJobId(look.job);
    target.setBuffType(look.buffType);
    Node* layer = target.getBuffLayer();
    Node* card = target.getCard();
    const int tag = kJobTagBase + look.job;
    bool showing = layer && layer->getChildByTag(tag) && target.buffCounts().count(look.job) > 0;
    JobConfig* conf = JobConfig::getByTag(look.job);
    switch (look.buffType) {
        case kPicture:
        case kTreasurePicture:
        case kGrow:
            if (!showing && layer) {
                layer->removeChildByTag(tag);
                auto* pic = Sprite::create(buffPicture(look.job));
                pic->setPosition(card->getPosition());
                pic->setScale(card->getScale() + 0.05f);
                layer->addChild(pic, kBuffPictureZ, tag);
            }
            if (look.buffType == kGrow && conf) target.runAction(ScaleTo::create(ratio * 0.2f, conf->buffHeroScale));
            break;
        case kTint:
            if (conf && card && !card->getActionByTag(kTintTag)) {
                Color3B c{conf->buffColorR, conf->buffColorG, conf->buffColorB};
                auto* tint = RepeatForever::create(
                    Sequence::create(TintTo::create(ratio * 0.2f, c), TintTo::create(ratio * 0.2f, Color3B::white())));
                tint->setTag(kTintTag);
                card->runAction(tint);
            }
            break;
        case kFade:
            if (card && !card->getActionByTag(kFadeTag)) {
                auto* fade = RepeatForever::create(
                    Sequence::create(FadeTo::create(ratio * 0.5f, 100), FadeTo::create(ratio * 0.5f, 255)));
                fade->setTag(kFadeTag);
                card->runAction(fade);
            }
            break;
        case kColour:
            if (conf) target.setTintColor({conf->buffColorR, conf->buffColorG, conf->buffColorB});
            break;
        default:
            break;
    }
    if (counted(look.buffType)) target.buffCounts().add(look.job);
}

void BattleBuffLook::delBuff(BattleHeroView& target, const BattleStepVO& step, BattleHeroView* source, int buffId,
                             bool) {
    Look look = lookOf(step, source, buffId, false, target);
    if (look.job == 0) return;
    if (target.buffCounts().remove(look.job) > 0) return;
    Node* layer = target.getBuffLayer();
    Node* card = target.getCard();
    const int tag = kJobTagBase + look.job;
    switch (look.buffType) {
        case kTint:
            if (card) card->stopActionByTag(kTintTag);
            target.setTintColor(Color3B::white());
            break;
        case kFade:
            if (card) {
                card->stopActionByTag(kFadeTag);
                card->setOpacity(255);
            }
            break;
        case kGrow:
            target.setScale(1);
            if (layer) layer->removeChildByTag(tag);
            break;
        case kColour:
            target.setTintColor(Color3B::white());
            break;
        case kPicture:
            if (Node* pic = layer ? layer->getChildByTag(tag) : nullptr) {
                pic->setTag(kInvalidTag);
                pic->runAction(Sequence::create(FadeOut::create(2.f), RemoveSelf::create()));
            }
            break;
        default:
            if (layer) layer->removeChildByTag(tag);
            break;
    }
}

void BattleBuffLook::word(BattleHeroView& fighter, const std::string& picture, const std::string& number, int height,
                          float ratio) {
    Node* layer = fighter.getBuffLayer();
    if (!layer) return;
    float h = fighter.cardSize().height;
    static constexpr float kHeights[] = {0, 1.f / 3, 1.f / 6, 0, -1.f / 6, -1.f / 4};
    float y = fighter.getCard()->getPositionY() + h * kHeights[height >= 1 && height <= 5 ? height : 3];
    auto* pic = Sprite::create(picture);
    pic->setScale(0.7f);
    pic->setPosition(0, y);
    pic->setVisible(false);
    layer->addChild(pic, kWordZ);
    Node* num = number.empty() ? nullptr
                               : static_cast<Node*>(CCLabelAtlasUtil::numberAtlas(
                                     number.c_str(), CCLabelAtlasUtil::kNumberAdd, CCLabelAtlasUtil::kNumberGlyphs,
                                     pic->getContentSize().height * 0.7f));
    if (num) {
        num->setPosition(pic->getContentSize().width * 0.7f - 5, y);
        num->setVisible(false);
        layer->addChild(num, kWordZ);
    }
    float wait = ratio * 0.4f + static_cast<float>(height) / 10.f * ratio;
    for (Node* n : {static_cast<Node*>(pic), num}) {
        if (!n) continue;
        float dx = n == pic ? -20.f : 20.f;
        n->runAction(Sequence::create(DelayTime::create(wait), Show::create(), MoveBy::create(ratio * 0.5f, {dx, 0}),
                                      Ease::out(MoveBy::create(ratio * 0.2f, {-dx, 0})), FadeOut::create(ratio * 0.5f),
                                      RemoveSelf::create()));
    }
}

void BattleBuffLook::sign(BattleHeroView& fighter, const std::string& picture, float ratio) {
    auto* pic = Sprite::create(picture);
    pic->setScale(0.1f);
    pic->setPosition(fighter.getPosition() + Vec2(0, fighter.cardSize().height / 7.f));
    fighter.addToField(pic, kWordZ);
    pic->runAction(Sequence::create(ScaleTo::create(ratio * 0.2f, 2.f), ScaleTo::create(ratio * 0.1f, 1.f),
                                    DelayTime::create(ratio * 0.5f + 0.2f), RemoveSelf::create()));
}

void BattleBuffLook::addReincarnationSkill(BattleHeroView& owner, BattleHeroView* target,
                                           const BattleSkillEffect& effect, float ratio, int t2, int t1, int, int t3) {
    SkillConfig* skill = SkillConfig::getByTag(effect.skillId);
    if (!skill) return;
    int height = skill->position + 0 * t3;
    std::string pct = fmt::format("{}{}<", CCLabelAtlasUtil::kPlus, t1);
    BattleHeroView* on = target ? target : &owner;
    switch (skill->type) {
        case 101:
            return word(owner, FileUtil::battleSource(kAttackWord), pct, height, ratio);
        case 102:
            if (t2 == 1) sign(owner, kImmune, ratio);
            return;
        case 103:
            sign(*on, kInjury, ratio);
            if (t2 == 1) sign(owner, kImmune, ratio);
            return;
        case 105:
            return sign(*on, kInjury, ratio);
        case 108:
            return word(owner, kDefence, pct, height, ratio);
        case 111:
            QxAudioManager::playEffect("sound/skill_11.mp3");
            return word(owner, kLife, CCLabelAtlasUtil::signedText(t1), height, ratio);
        case 112:
            return sign(*on, kImmune, ratio);
        case 113:
            sign(*on, kInjury, ratio);
            if (t2 == 1) sign(owner, kImmun, ratio);
            return;
        case 114:
            QxAudioManager::playEffect("sound/laser.mp3");
            return word(*on, kLife, pct, height, ratio);
        case 115:
            QxAudioManager::playEffect("sound/skill_11.mp3");
            return word(*on, kLife, std::to_string(t1), 2, ratio);
        case 116:
            QxAudioManager::playEffect("sound/laser.mp3");
            return word(*on, FileUtil::battleSource(kAttackWord), pct, height, ratio);
        case 117:
            return word(*on, FileUtil::battleSource(kAttackWord), std::to_string(t1), 4, ratio);
        case 120:
            sign(*on, kInjury, ratio);
            if (t2 == 1) sign(owner, kImmueInjury, ratio);
            return;
        default:
            return;
    }
}

void BattleBuffLook::addTreasureEffect(BattleHeroView& fighter, int treasureId, float ratio, int number) {
    TreasureConfig* t = TreasureConfig::getByTag(treasureId);
    if (!t) return;
    if (t->skillType == 3 || t->skillType == 4)
        displaySkillPic(FileUtil::battleSource(kAttackWord), fighter, number, ratio, treasureId);
    if (t->skillType == 5) displaySkillPic("p31_battle/defence1.png", fighter, number, ratio, treasureId);
}

void BattleBuffLook::displaySkillPic(const std::string& picture, BattleHeroView& fighter, int number, float ratio,
                                     int treasureId) {
    TreasureConfig* t = TreasureConfig::getByTag(treasureId);
    if (!t || t->skillType <= 2 || number == 0) return;
    word(fighter, picture, t->skillType <= 5 ? std::to_string(number) : std::string(), 4, ratio);
}

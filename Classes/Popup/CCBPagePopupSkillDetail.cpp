/*
 * Shows one skill on a card in two steps: loading the layout hides every star, then initSkillInfo
 * looks the skill up and fills in head, text and stars. The second step only turns stars on, so it
 * relies on the first having run.
 */
#include "Popup/CCBPagePopupSkillDetail.h"

#include "Conf/HeroConfig.h"
#include "Conf/SkillConfig.h"
#include "Data/PNAllHeroData.h"
#include "engine/Log.h"
#include "engine/MemberBinder.h"
#include "frame/Lang.h"
#include "frame/PopupManager.h"

void CCBPagePopupSkillDetail::onAssignCCBMemberVariable(engine::MemberBinder& bind) { bind("textLabel", m_textLabel); }

void CCBPagePopupSkillDetail::onCCBLoaded() {
    engine::logInfo("onCCBLoaded");
    configPopupNode(this, getLang("title"));
    for (int tag = kFirstStar; tag <= kLastStar; ++tag) {
        if (engine::Node* star = getChildByTag(tag)) star->setVisible(false);
    }
}

std::vector<int> CCBPagePopupSkillDetail::starsFor(int star) {
    // Odd counts use the middle of children 1 to 5, even counts the middle of 6 to 9: 3 gives 2,
    // 3, 4 and 2 gives 7, 8. Counts below 1 show one star, counts above 5 show five.
    if (star < 2) return {3};
    if (star == 2) return {7, 8};
    if (star == 3) return {2, 3, 4};
    if (star == 4) return {6, 7, 8, 9};
    return {1, 2, 3, 4, 5};
}

void CCBPagePopupSkillDetail::initSkillInfo(int skillId) {
    engine::logInfo("initSkillInfo");
    const SkillConfig* skill = SkillConfig::getByTag(skillId);
    if (!skill) {
        engine::logMissing(fmt::format("skill card: unknown skill {}", skillId));
        return;
    }
    if (auto* head = getChildByTag<CCBUnitHead>(kHeadTag)) head->addIcon(skill->getIcon(), skill->star);
    if (auto* text = m_textLabel.get()) {
        text->setString(Lang::insertEnter(Lang::format("%s：%s", skill->getName(), skill->getDesc()), kLineUnits));
    }
    for (int tag : starsFor(skill->star)) {
        if (engine::Node* star = getChildByTag(tag)) star->setVisible(true);
    }
}

PageBase* CCBPagePopupSkillDetail::gallerySample() {
    HeroList team = PNAllHeroData::getInstance()->getEmbattleHeros();
    const HeroConfig* config = team.empty() ? nullptr : HeroConfig::getByTag(team.front()->confId);
    // Checked before opening, so an empty team leaves no blank card on screen.
    if (!config) return nullptr;
    auto* card = dynamic_cast<CCBPagePopupSkillDetail*>(PopupManager::getInstance()->open(kPageId));
    if (card) card->initSkillInfo(config->skill1);
    return card;
}

/*
 * Fills one row of the stage list from its copy record and the config looked up by the row's tag.
 * Rendering also moves the shared CampaignCounters on, so their values follow the number of rows
 * drawn. An open stage gets a captioned button whose touch returns here and is passed on to the
 * list's selector with the row as sender; a closed one gets the lock. The row of the next stage to
 * play may carry a blinking hint.
 */
#include "Pages/PVE/PVEListItemRenderer.h"

#include "Conf/PVEConfig.h"
#include "Pages/PVE/CampaignCounters.h"
#include "Units/CCBUnitButton.h"
#include "Units/CCBUnitCheckButton.h"
#include "engine/Actions.h"
#include "engine/Sprite.h"
#include "frame/Lang.h"

namespace {
constexpr const char* kBundle = "310";
constexpr int kStagesPerMap = 100;
}  // namespace

CCBListItem* PVEListItemRenderer::createItem() { return CCBListItemPVE::loadFromCCB(); }

void PVEListItemRenderer::renderItem() {
    auto* row = dynamic_cast<CCBListItemPVE*>(getItem());
    PNCopyInfo* copy = m_copy.get();
    if (!row || !copy) return;
    // Counts rendered rows, not tags: the third row counted from zero on map 2 gives 2 * 100 + 3 =
    // 203.
    ++CampaignCounters::m_currentMissonID;
    CampaignCounters::m_lastMissonID =
        PNMissionData::getInstance()->getCurrentMission() * kStagesPerMap + CampaignCounters::m_currentMissonID;
    row->setTag(getTag());
    row->setCopyInfo(copy);
    CCBUnitButton* enter = row->getEnterBtn();
    if (enter) {
        enter->setTouchPriority(getTouchPriorityInList());
        if (engine::Node* ground = row->getChildByTag(CCBListItemPVE::kGroundTag)) enter->configTouchTest(ground);
        enter->setEndTouchWhenScroll(true);
    }
    PVEConfig* config = PVEConfig::getByTag(getTag());
    row->renderCopy(config, copy->enter, copy->open == 1, copy->vipEnter);
    row->setStar(copy->star);
    if (copy->open == 1) {
        const char* key = "enter";
        if (copy->star > kFullStar) {
            // Without a config the limit is 0, which never gives "reset". With a limit of 3 and
            // vipEnter 2, the fifth entry turns "explore" into "reset". A row with kFullStar stars
            // or fewer keeps "enter", however often it was entered.
            const int limit = config ? config->times : 0;
            key = limit >= 1 && copy->enter >= limit + copy->vipEnter ? "reset" : "explore";
        }
        if (enter) enter->config(Lang::getString(kBundle, key), Selector(this, &PVEListItemRenderer::enterBtnSelector));
    } else {
        if (enter) enter->setVisible(false);
        row->addSelectBtn();
        row->setSelected(false);
        row->setLocked(true);
        // The lock stands where the check button is; the button would hide it.
        if (CCBUnitCheckButton* check = row->getSelectBtn()) check->setVisible(false);
    }
    if (CCBUnitButton* ten = row->getTenBtn()) ten->setVisible(false);
    // Both bounds are needed: on maps 1 and 2 only the current stage blinks, and the tag must
    // exceed 102, so 101 and 102 stay plain and 103 is the first that can blink.
    if (m_currentTag == getTag() && PNMissionData::getInstance()->getCurrentMission() <= kHintLastMap &&
        getTag() > kHintFirstStage) {
        addHint(row);
    }
}

void PVEListItemRenderer::addHint(CCBListItemPVE* row) {
    engine::Sprite* hint = engine::Sprite::create(kHint);
    const engine::Size size = row->getContentSize();
    hint->setPosition(size.width * 0.5f, size.height * 0.5f);
    hint->runAction(engine::RepeatForever::create(
        engine::Sequence::create(engine::FadeIn::create(kHintFade), engine::FadeOut::create(kHintFade))));
    row->addChild(hint, 1);
}

void PVEListItemRenderer::enterBtnSelector(engine::Node*) {
    // The selector may rebuild the list and drop its renderers; this reference keeps the object
    // alive until the call returns.
    engine::RefPtr<PVEListItemRenderer> keep(this);
    invokeSelector(getItem());
}

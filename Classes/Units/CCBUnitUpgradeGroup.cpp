/*
 * Shows the hero or equipment being upgraded, with a row of material slots that are either empty,
 * with a bobbing marker, or filled, with a visible head. Loading records the markers' resting
 * places, choosing a subject resets the slots, and changeCardInformation fills them from
 * m_materials. A head's visibility is the shared sign of a filled slot, and playUpgrade relies on
 * it. Slots count from 1, while m_markerPlaces counts from 0.
 */
#include "Units/CCBUnitUpgradeGroup.h"

#include "Conf/ObjectConfig.h"
#include "Data/PNAllHeroData.h"
#include "Units/CCBUnitButton.h"
#include "Units/UnitRecord.h"
#include "engine/ActionsFlow.h"
#include "engine/ActionsInstant.h"
#include "engine/ActionsLook.h"
#include "engine/ActionsMotion.h"
#include "engine/Animation.h"
#include "engine/Log.h"
#include "engine/MemberBinder.h"
#include "engine/Texture.h"
#include "frame/FileUtil.h"
#include "frame/WkUtils.h"

namespace {
constexpr const char* kAnimationCarrier = "p01_common/onePoint.png";
}

void CCBUnitUpgradeGroup::onAssignCCBMemberVariable(engine::MemberBinder& bind) { bind("info", m_info); }

void CCBUnitUpgradeGroup::onCCBLoaded() {
    engine::logInfo("CCBUnitUpgradeGroup::onNodeLoaded");
    for (int slot = 1; slot <= kSlots; ++slot) {
        // Read before any bob has moved the markers, because stopMarker puts them back here; slot
        // 1 is stored at index 0.
        if (const engine::Node* marker = getSlotMarker(slot)) m_markerPlaces[slot - 1] = marker->getPosition();
    }
}

void CCBUnitUpgradeGroup::onExit() {
    // The frames are removed only if this group loaded them, and clearing the flag lets a later
    // playUpgrade load them again.
    if (m_sheetInUse) {
        engine::SpriteFrameCache::get().removeSpriteFramesFromFile(kAnimationSheet);
        m_sheetInUse = false;
    }
    engine::Node::onExit();
}

void CCBUnitUpgradeGroup::initWithHeroInfo(PNHeroDescInfo* hero) {
    // The subject is a hero or a piece of equipment, not both, so setting one clears the other.
    m_hero = hero;
    m_equip = nullptr;
    if (CCBUnitHeroInfo* info = m_info.get()) {
        // The block shows the hero as the store holds it now.
        if (hero) {
            info->initWithTypeAndHero(hero->hId);
        } else {
            info->changeHeroInfo(nullptr, true);
        }
        reorderChild(info, kInfoZ);
    }
    resetUpgrade();
}

void CCBUnitUpgradeGroup::initWithEquipInfo(PNEquipInfo* equip) {
    m_equip = equip;
    m_hero = nullptr;
    if (CCBUnitHeroInfo* info = m_info.get()) {
        info->initWithEquip(equip);
        reorderChild(info, kInfoZ);
    }
    resetUpgrade();
}

void CCBUnitUpgradeGroup::stopMarker(int slot) {
    engine::Node* marker = getSlotMarker(slot);
    if (!marker) return;
    marker->stopActionByTag(kBobActionTag);
    // A bob can be stopped halfway up. Without this reset the next one, which moves relative to
    // where it starts, would begin from the wrong height.
    marker->setPosition(m_markerPlaces[slot - 1]);
}

void CCBUnitUpgradeGroup::bob(int slot) {
    engine::Node* marker = getSlotMarker(slot);
    if (!marker) return;
    // A bob already running stops (its marker back in place) before the new one starts.
    stopMarker(slot);
    marker->setVisible(true);
    // Equal moves up and down bring the marker back to its start, so the endless repeat does not
    // drift.
    auto* upDown = engine::Sequence::create(engine::MoveBy::create(kBobTime, {0, kBobHeight}),
                                            engine::MoveBy::create(kBobTime, {0, -kBobHeight}));
    auto* forever = engine::RepeatForever::create(upDown);
    // The tag goes on the outer action, the one that is run, so that stopMarker can find it.
    forever->setTag(kBobActionTag);
    marker->runAction(forever);
}

void CCBUnitUpgradeGroup::resetUpgrade() {
    for (int slot = 1; slot <= kSlots; ++slot) {
        // Repeated playUpgrade calls can leave several animations with the same tag on one head,
        // so they are removed until none is found.
        if (CCBUnitHead* head = getSlotHead(slot)) {
            while (engine::Node* playing = head->getChildByTag(kAnimationTag)) playing->removeFromParent();
            head->resetToIconNone();
            // Hiding the head marks the slot as empty for playUpgrade.
            head->setVisible(false);
        }
        bob(slot);
    }
}

void CCBUnitUpgradeGroup::changeCardInformation(PNHeroAndEquipInfo*) {
    resetUpgrade();
    // Materials beyond kSlots are not shown, and slots without a material keep the empty look that
    // resetUpgrade has just given them.
    const std::size_t shown = std::min<std::size_t>(m_materials.size(), kSlots);
    for (std::size_t i = 0; i < shown; ++i) fillSlot(static_cast<int>(i) + 1, m_materials[i].get());
}

void CCBUnitUpgradeGroup::fillSlot(int slot, const PNHeroAndEquipInfo* material) {
    int confId = kEmptyMaterial;
    PNHeroDescInfo* hero = nullptr;
    // The runtime type decides which id is read. A null material fails both casts, so confId stays
    // kEmptyMaterial and the slot is left as it was.
    if (const auto* asHero = dynamic_cast<const PNHeroDescInfo*>(material)) {
        confId = asHero->confId;
        hero = PNAllHeroData::getInstance()->getHeroInfobyID(asHero->hId);
    } else if (const auto* asEquip = dynamic_cast<const PNEquipInfo*>(material)) {
        confId = asEquip->confId;
    }
    if (confId == kEmptyMaterial) return;
    if (engine::Node* decoration = getChildByTag(kDecorationTagBase + slot)) {
        decoration->stopAllActions();
        decoration->setVisible(false);
    }
    // Stopped before it is hidden, so the marker rests in its recorded place when it is next
    // shown.
    stopMarker(slot);
    if (engine::Node* marker = getSlotMarker(slot)) marker->setVisible(false);
    CCBUnitHead* head = getSlotHead(slot);
    if (!head) return;
    head->setVisible(true);
    const ObjectConfig* record = UnitRecord::of(confId);
    // Without a config record the icon is found from the id alone, and 0 stands in for the star
    // count.
    const std::string icon = record ? record->getIcon() : FileUtil::itemIcon(confId);
    head->addIcon(icon, record ? record->star : 0, hero);
}

void CCBUnitUpgradeGroup::playUpgrade() {
    // The flag takes the result of the load, so after a failure the next call tries again and
    // onExit has nothing to remove.
    if (!m_sheetInUse) m_sheetInUse = engine::SpriteFrameCache::get().addSpriteFramesWithFile(kAnimationSheet);
    for (int slot = 1; slot <= kSlots; ++slot) {
        CCBUnitHead* head = getSlotHead(slot);
        if (!head || !head->isVisible()) continue;
        auto* carrier = engine::Sprite::create(kAnimationCarrier);
        engine::Animation* frames = WkUtils::createAni(kAnimationName, 1, kAnimationFrames, kAnimationDelay);
        // The carrier removes itself after one pass of the frames; its tag lets resetUpgrade take
        // it away sooner.
        carrier->runAction(engine::Sequence::create(engine::Animate::create(frames), engine::RemoveSelf::create()));
        head->addChild(carrier, kAnimationZ, kAnimationTag);
    }
}

void CCBUnitUpgradeGroup::addSlotButtons(const CCNode_Selector::Selector& onTap) {
    for (int slot = 1; slot <= kSlots; ++slot) {
        engine::Node* marker = getSlotMarker(slot);
        // A slot that already has its button is skipped, so calling this again adds no second one,
        // and the existing button keeps its first handler.
        if (!marker || getChildByTag(kSlotButtonTagBase + slot)) continue;
        engine::Sprite* area = engine::Sprite::create(kSlotArea);
        // The sprite is there for its touch area, not its picture. The button is a child of the
        // group rather than of the marker, so it stays when fillSlot hides the marker.
        area->setOpacity(0);
        CCBUnitButton* button = CCBUnitButton::createWithBG(area);
        button->setPosition(marker->getPosition());
        button->config(onTap);
        addChild(button, kAnimationZ, kSlotButtonTagBase + slot);
    }
}

void CCBUnitUpgradeGroup::pulseCard() {
    CCBUnitHeroInfo* info = getInfo();
    CCBUnitCard* card = info ? info->getCard() : nullptr;
    if (!card) return;
    // ScaleTo takes absolute scales, so both steps are worked out from the card's present one and
    // the second brings it back.
    const float scale = card->getScale();
    card->runAction(engine::Sequence::create(engine::ScaleTo::create(kPulseTime, scale * kPulseScale),
                                             engine::ScaleTo::create(kPulseTime, scale)));
}

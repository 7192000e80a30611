/*
 * Copies the player's stores on construction and moves those copies back in takeBack, which runs
 * when the node leaves the screen or when before() is called for the next sample, whichever comes
 * first. A static pointer, which owns nothing, lets before() find the keeper still holding its
 * copies.
 */
#include "Battle/SampleFightTakenBack.h"

#include <utility>

#include "Data/VipPackModel.h"

SampleFightTakenBack* SampleFightTakenBack::s_holding = nullptr;

SampleFightTakenBack* SampleFightTakenBack::before() {
    // The last sample's page is still showing: what it changed goes back before the stores are kept.
    if (s_holding) s_holding->takeBack();
    return engine::makeWith<SampleFightTakenBack>();
}

SampleFightTakenBack::SampleFightTakenBack()
    : m_user(PNUserData::getInstance()),
      m_heroStore(PNAllHeroData::getInstance()),
      m_bagStore(PNBagData::getInstance()),
      m_equipmentStore(PNEquipData::getInstance()),
      m_treasureStore(PNTreasureGroupData::getInstance()),
      m_scrapStore(PNFragmentData::getInstance()),
      m_profile(m_user->values()),
      m_heroes(m_heroStore->contents()),
      m_bag(m_bagStore->contents()),
      m_equipment(m_equipmentStore->contents()),
      m_treasures(m_treasureStore->contents()),
      m_scraps(m_scrapStore->contents()),
      m_boxCards(VipPackModel::getInstance()->getMaxBagCardNum()) {
    s_holding = this;
}

SampleFightTakenBack::~SampleFightTakenBack() {
    // A newer keeper may already stand here, so only its own entry is cleared. Destruction puts
    // nothing back.
    if (s_holding == this) s_holding = nullptr;
}

void SampleFightTakenBack::onExit() {
    takeBack();
    engine::Node::onExit();
}

void SampleFightTakenBack::takeBack() {
    // The copies are moved out below, so a second call, such as onExit after before(), must not
    // restore the emptied ones.
    if (m_takenBack) return;
    m_takenBack = true;
    if (s_holding == this) s_holding = nullptr;
    m_bagStore->restore(std::move(m_bag));
    m_equipmentStore->restore(std::move(m_equipment));
    m_treasureStore->restore(std::move(m_treasures));
    m_scrapStore->restore(std::move(m_scraps));
    m_heroStore->restore(std::move(m_heroes));
    VipPackModel::getInstance()->setMaxBagCardNum(m_boxCards);
    m_user->restore(m_profile);
}

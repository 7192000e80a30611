#include "Battle/SampleFightTakenBack.h"

#include <utility>

#include "Data/PNBagData.h"
#include "Data/PNEquipData.h"
#include "Data/PNTreasureGroupData.h"
#include "Data/PNUserData.h"
#include "frame/JsonView.h"

SampleFightTakenBack::SampleFightTakenBack(Json::Value reply) : m_reply(std::move(reply)) {
    const PNUserData* user = PNUserData::getInstance();
    m_level = user->getLv();
    m_exp = user->getExp();
    m_nextExp = user->getNextExp();
    m_lead = user->getTotalLead();
}

void SampleFightTakenBack::onExit() {
    takeBack();
    engine::Node::onExit();
}

void SampleFightTakenBack::takeBack() {
    if (m_takenBack) return;
    m_takenBack = true;
    PNUserData* user = PNUserData::getInstance();
    user->setLv(m_level);
    user->setExp(m_exp);
    user->setNextExp(m_nextExp);
    user->setTotalLead(m_lead);
    const JsonView reply(m_reply);
    const JsonView award = reply["awardInfo"].exists() ? reply["awardInfo"] : reply;
    Json::Value spent(Json::arrayValue);
    for (const JsonView& item : award["change"].elements()) {
        Json::Value back;
        back["confId"] = item["confId"].asInt();
        back["number"] = -item["number"].asInt();
        spent.append(back);
    }
    PNBagData::getInstance()->addBagsByJson(JsonView(spent));
    for (const JsonView& piece : award["equipmentInfo"].elements())
        PNEquipData::getInstance()->removeEquipByID(piece["eId"].asInt());
    for (const JsonView& treasure : award["treasure"].elements())
        PNTreasureGroupData::getInstance()->removeTreasure(treasure["eId"].asInt());
}

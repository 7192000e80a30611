/*
 * Builds one item per server from the reply and settles which is hot, which was used last and
 * which is picked. The three pointers share ownership of items in the list.
 */
#include "Data/RealmsModel.h"

RealmItemVO* RealmItemVO::create(const Json::Value& json) {
    auto* item = engine::makeWith<RealmItemVO>();
    item->initWithValue(json);
    return item;
}

bool RealmItemVO::initWithValue(const Json::Value& value) {
    VOBase::initWithValue(value);
    serverId = getInt("serverId");
    serverName = getString("serverName");
    serverStatus = getInt("serverStatus");
    return true;
}

RealmsModel* RealmsModel::getInstance() {
    static auto* instance = new RealmsModel;  // lives as long as the process
    return instance;
}

void RealmsModel::parse(JsonView reply) {
    m_items.clear();
    const int now = reply["nowServer"].asInt();
    for (const JsonView& e : reply["serverList"].elements()) {
        engine::RefPtr<RealmItemVO> item = RealmItemVO::create(e.value());
        m_items.push_back(item);
        if (item->serverStatus == RealmItemVO::kHotStatus) {
            m_hot = item;
            m_picked = item;
        }
        // Both tests set m_picked, so for an entry that is hot and also the player's last, both
        // pointers name it.
        if (item->serverId == now) {
            m_last = item;
            m_picked = item;
        }
    }
    // With neither a hot nor a last server found, the first entry is picked.
    if (!m_items.empty() && !m_picked) m_picked = m_items.front();
}

void RealmsModel::reset() {
    // A pick left over from an earlier list would keep parse from falling back to the first entry.
    m_hot = m_last = m_picked = nullptr;
    m_items.clear();
}

void RealmsModel::pickRealmAt(int index) {
    if (index < 0 || index >= static_cast<int>(m_items.size())) return;
    m_picked = m_items[static_cast<std::size_t>(index)];
}

#include <algorithm>
#include <charconv>
#include <string>

#include "Data/CCActivityEventsModel.h"
#include "Data/CallCardsModel.h"
#include "Data/DevilDetailModel.h"
#include "Data/DevilModel.h"
#include "Data/DevilRankModel.h"
#include "Data/LuckCatModel.h"
#include "Data/OtherTeamModel.h"
#include "Data/PetModel.h"
#include "Data/PveListModel.h"
#include "Data/RechargeModel.h"
#include "Data/SkeletonModel.h"
#include "Data/TowerModel.h"
#include "Data/TreasureModel.h"
#include "Data/TreasureUpgradeModel.h"
#include "Data/VipPackModel.h"

namespace {
/// A model lives from its first use until the process ends.
template <class T>
T* processModel() {
    static auto* instance = new T;
    return instance;
}
}  // namespace

CCActivityEventsModel* CCActivityEventsModel::getInstance() { return processModel<CCActivityEventsModel>(); }
CallCardsModel* CallCardsModel::getInstance() { return processModel<CallCardsModel>(); }
DevilDetailModel* DevilDetailModel::getInstance() { return processModel<DevilDetailModel>(); }
DevilModel* DevilModel::getInstance() { return processModel<DevilModel>(); }
DevilRankModel* DevilRankModel::getInstance() { return processModel<DevilRankModel>(); }
LuckCatModel* LuckCatModel::getInstance() { return processModel<LuckCatModel>(); }
OtherTeamModel* OtherTeamModel::getInstance() { return processModel<OtherTeamModel>(); }
PetModel* PetModel::getInstance() { return processModel<PetModel>(); }
PveListModel* PveListModel::getInstance() { return processModel<PveListModel>(); }
RechargeModel* RechargeModel::getInstance() { return processModel<RechargeModel>(); }
SkeletonModel* SkeletonModel::getInstance() { return processModel<SkeletonModel>(); }
TowerModel* TowerModel::getInstance() { return processModel<TowerModel>(); }
TreasureModel* TreasureModel::getInstance() { return processModel<TreasureModel>(); }
TreasureUpgradeModel* TreasureUpgradeModel::getInstance() { return processModel<TreasureUpgradeModel>(); }
VipPackModel* VipPackModel::getInstance() { return processModel<VipPackModel>(); }

namespace {
std::vector<int> intsOf(JsonView list) {
    std::vector<int> out;
    for (const JsonView& e : list.elements()) out.push_back(e.asInt());
    return out;
}
}  // namespace

void CCActivityEventsModel::setData(const Json::Value& data) {
    if (data.isArray()) {
        m_data = data;
        m_isActive = !data.empty();
    } else {
        m_data = Json::Value(0);
        m_isActive = false;
    }
}

const std::vector<int>& CallCardsModel::getPool(int kind) const {
    static const std::vector<int> none;
    return kind >= 1 && kind <= kKinds ? m_pools[static_cast<std::size_t>(kind - 1)] : none;
}

int CallCardsModel::getTenPrice(int kind) const {
    return kind >= 1 && kind <= kKinds ? m_tenPrices[static_cast<std::size_t>(kind - 1)] : 0;
}

void CallCardsModel::setTenPrice(int kind, int price) {
    if (kind >= 1 && kind <= kKinds) m_tenPrices[static_cast<std::size_t>(kind - 1)] = price;
}

void CallCardsModel::parsePool(JsonView list, int index) {
    if (list) m_pools[static_cast<std::size_t>(index)] = intsOf(list);
}

void DevilRankModel::parseRank(JsonView list, DevilRanking& into) {
    // An empty list is a ranking too (nobody has fought yet); only a missing one keeps the last.
    if (!list.isArray()) return;
    into = DevilRanking();
    for (const JsonView& e : list.elements()) {
        if (!e.isObject()) continue;
        into.rankId.push_back(e["rankId"].asInt());
        into.name.push_back(e["name"].asString());
        into.killHp.push_back(e["killHp"].asInt());
    }
}

void LuckCatModel::parseMessage(JsonView list) {
    if (!list) return;
    messages.clear();
    for (const JsonView& e : list.elements()) messages.push_back(e.asString());
}

void OtherTeamModel::parseotherTeamInfo(JsonView list) {
    if (!list) return;
    heroes.clear();
    for (const JsonView& e : list.elements()) heroes.emplace_back(PNHeroDescInfo::create(e.value()));
}

void OtherTeamModel::parseFriendAndSend(JsonView json) {
    if (!json) return;
    isFriend = json.has("isFriend");
    isSent = json.has("isSend");
}

void PetModel::parseItem(JsonView json) {
    if (!json) return;
    view.clear();
    cash.clear();
    mcash.clear();
    // Stall n comes as member "n" and keeps the place of its number: a missing one stays dark
    // and free rather than moving the later stalls onto the wrong places of the board.
    constexpr int kMostStalls = 64;
    int last = 0;
    for (const std::string& key : json.memberNames()) {
        int n = 0;
        const auto [end, fault] = std::from_chars(key.data(), key.data() + key.size(), n);
        if (fault == std::errc() && end == key.data() + key.size() && n <= kMostStalls) last = std::max(last, n);
    }
    for (int n = 1; n <= last; ++n) {
        const JsonView stall = json[std::to_string(n)];
        view.push_back(stall["view"].asInt());
        cash.push_back(stall["cash"].asInt());
        mcash.push_back(stall["mcash"].asInt());
    }
}

void SkeletonModel::parseHeroInfo(JsonView list) {
    for (const JsonView& e : list.elements()) heroes.emplace_back(PNHeroDescInfo::create(e.value()));
}

void SkeletonModel::parseGodInfo(JsonView list) {
    for (const JsonView& e : list.elements()) gods.emplace_back(PNHeroDescInfo::create(e.value()));
}

void SkeletonModel::parseGodList(JsonView list) {
    if (!list) return;
    godConfIds.clear();
    godSkills.clear();
    for (const JsonView& e : list.elements()) {
        godConfIds.push_back(e["confId"].asInt());
        godSkills.push_back(e["skill"].asInt());
    }
}

void TreasureUpgradeModel::parseTreasurConfig(JsonView list) {
    if (!list) return;
    style.clear();
    confId.clear();
    number.clear();
    for (const JsonView& e : list.elements()) {
        style.push_back(e["style"].asInt());
        confId.push_back(e["confId"].asInt());
        number.push_back(e["number"].asInt());
    }
}

void VipPackModel::parseVipPack(JsonView list) {
    if (!list) return;
    confId.clear();
    number.clear();
    price.clear();
    start.clear();
    kind.clear();
    for (const JsonView& e : list.elements()) {
        confId.push_back(e["confId"].asInt());
        number.push_back(e["number"].asInt());
        price.push_back(e["price"].asInt());
        start.push_back(e["start"].asInt());
        const bool noConf = !e.has("confId");
        int k = 0;
        if (noConf && e.has("isHero")) {
            k = kHero;
        } else if (noConf && e.has("isTreasure")) {
            k = kTreasure;
        } else if (noConf && e.has("isStuff")) {
            k = kStuff;
        }
        kind.push_back(k);
    }
}

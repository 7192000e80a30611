#include "Conf/TreasureConfig.h"

namespace {
constexpr int kFirstKind = 1;
constexpr int kLastKind = 15;
constexpr int kIconBase = 2100;
}  // namespace

namespace {
ConfigTable<TreasureConfig>& table() {
    static ConfigTable<TreasureConfig> t(TreasureConfig::kFile);
    return t;
}
}  // namespace

TreasureConfig* TreasureConfig::getByTag(int tag) { return table().find(tag); }
int TreasureConfig::version() { return table().version(); }

TreasureConfig* TreasureConfig::createRecord(const Json::Value& value) {
    auto* record = engine::makeWith<TreasureConfig>();
    record->initWithValue(value);
    return record;
}

void TreasureConfig::readMembers() { skillType = getInt("skillType"); }

std::string TreasureConfig::getKindIcon() const {
    const int k = kind();
    if (k < kFirstKind || k > kLastKind) return {};
    return itemIcon(kIconBase + k);
}

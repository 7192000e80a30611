/*
 * Serves hero records from one table that is loaded on the first lookup and can be replaced by a
 * downloaded copy. Lookups, the map and the random pick go through the same table, so they see a
 * replacement at once. A reload builds the new records aside and swaps them in only after its
 * checks have passed.
 */
#include "Conf/HeroConfig.h"

#include "engine/FileUtils.h"
#include "engine/Log.h"
#include "engine/Time.h"
#include "frame/JsonUtil.h"

namespace {
ConfigTable<HeroConfig>& table() {
    static ConfigTable<HeroConfig> t(HeroConfig::kFile);
    return t;
}

std::vector<int> intList(const Json::Value& v) {
    std::vector<int> out;
    for (const JsonView& e : JsonView(v).elements()) out.push_back(e.asInt());
    return out;
}
}  // namespace

HeroConfig* HeroConfig::getByTag(int tag) { return table().find(tag); }
const std::map<int, engine::RefPtr<HeroConfig>>& HeroConfig::getHeroMap() { return table().records(); }
int HeroConfig::version() { return table().version(); }

HeroConfig* HeroConfig::createRecord(const Json::Value& value) {
    auto* record = engine::makeWith<HeroConfig>();
    record->initWithValue(value);
    return record;
}

HeroConfig* HeroConfig::random() {
    const auto& heroes = getHeroMap();
    if (heroes.empty()) return nullptr;
    auto it = heroes.begin();
    // The empty check above keeps the upper bound from becoming -1.
    std::advance(it, engine::Random::between(0, static_cast<int>(heroes.size()) - 1));
    return it->second.get();
}

bool HeroConfig::reloadConfig() {
    auto text = engine::FileUtils::get().readWritableText(kDownloadedFile);
    if (!text) {
        engine::logInfo("Load hero config file in download path error!!!");
        return false;
    }
    auto json = JsonUtil::parse(*text);
    if (!json || !json->isArray()) return false;
    auto fresh = ConfigTable<HeroConfig>::build(*json);
    // build() starts from -1 and returns to it when the last element has no version, so a negative
    // value marks an unversioned copy.
    if (fresh.version < 0) {
        engine::logInfo("Replace with local hero config fail! The new hero config is error!!!");
        return false;
    }
    // Copied out first, so that fresh is not read after the move.
    const int newVersion = fresh.version;
    table().swapIn(std::move(fresh));
    engine::logInfo("Replace with local hero config successful! The new hero config version is {}", newVersion);
    return true;
}

int HeroConfig::jobClass(int job) {
    // Job 197 gives r = 97 and class 3, 110 gives 10 and class 2, 112 gives 12 and class 1. The
    // test for r < 6 has to precede r < 11, or job 103 would become class 2.
    const int r = job % 100;
    if (r == 97 || r < 6) return 3;
    if (r == 96 || r == 98 || r < 11) return 2;
    return 1;
}

void HeroConfig::readMembers() {
    lead = getInt("lead");
    yuan = intList(at("yuan"));
    skill1 = getInt("skill1");
    skill2 = getInt("skill2");
    job = getInt("job");
}

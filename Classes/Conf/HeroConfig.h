#pragma once
/// The hero table: star, job, leadership, skills and fates of every hero. The one table that
/// can be replaced at run time, by a newer downloaded copy.

#include <map>
#include <string>
#include <vector>

#include "Conf/ConfigTable.h"
#include "Conf/ObjectConfig.h"

class HeroConfig : public ObjectConfig {
public:
    static constexpr const char* kFile = "CONF/config_hero.json";
    static constexpr const char* kDownloadedFile = "config_hero.json";

    static HeroConfig* getByTag(int tag);
    static const std::map<int, engine::RefPtr<HeroConfig>>& getHeroMap();
    /// A record of the loaded table at random; null when it is empty.
    static HeroConfig* random();
    /// Takes the downloaded copy into use when it loads with a version; the table in use is
    /// unchanged otherwise.
    static bool reloadConfig();
    static HeroConfig* createRecord(const Json::Value& value);

    /// The version of the table in use (0 before loading, -1 without version).
    static int version();
    /// The version the server announces.
    static inline int m_versionInNet = 0;

    /// 3, 2 or 1 from the job: r = job mod 100; 3 when r is 97 or below 6; 2 when 96, 98 or below 11.
    [[nodiscard]] int getJobClass() const { return jobClass(job); }
    static int jobClass(int job);

    int lead = 0;
    std::vector<int> yuan;
    int skill1 = 0, skill2 = 0, job = 0;

protected:
    void readMembers() override;
};

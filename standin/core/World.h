#pragma once

#include <json/json.h>

#include <map>
#include <string>
#include <vector>

namespace standin {

/// The game's static data as the stand-in needs it: the package tables, the language table it serves, and
/// the computer-made players that fill arenas and friend lists.
class World {
public:
    /// Reads everything from the package folder; on failure puts one line into error.
    bool load(const std::string& packageDir, std::string& error);

    const Json::Value* hero(int tag) const;
    const Json::Value* equipment(int tag) const;
    const Json::Value* prop(int tag) const;
    const Json::Value* treasure(int tag) const;
    const Json::Value* stage(int tag) const;
    const std::map<int, Json::Value>& heroes() const { return m_heroes; }
    const std::map<int, Json::Value>& stages() const { return m_stages; }
    /// Missions (maps) in table order, each with "ID" and "COPIES".
    const Json::Value& missions() const { return m_missions; }
    /// Value of the "cardvalue" table: section, star, level; 0 when absent.
    int cardValue(const std::string& section, int star, int level) const;
    /// Coins of feeding one card into another ("eatCard" table): the section's coefficient of
    /// `star` times its coins of `level`, rounded up; 0 when absent.
    int eatCost(const std::string& section, int star, int level) const;

    int heroConfigVersion() const { return m_heroVersion; }
    const std::string& heroConfigText() const { return m_heroConfigText; }
    /// The merged language table, or null when the package has none.
    const Json::Value& languageTable() const { return m_language; }
    int languageVersion() const;

    /// Computer-made players: "userId", "name", "pic", "level", "fightPower", "heroes".
    const std::vector<Json::Value>& players() const { return m_players; }
    /// A made-up name from the two name lists, in a shape the create page never suggests.
    std::string madeUpName(unsigned index) const;
    /// Whether the create page could suggest `name` (one family name and one given name).
    bool suggestable(const std::string& name) const;

private:
    bool loadTable(const std::string& path, std::map<int, Json::Value>& table, int* version, std::string& error);
    void loadLanguage(const std::string& langDir);
    void makePlayers();

    std::map<int, Json::Value> m_heroes;
    std::map<int, Json::Value> m_equipment;
    std::map<int, Json::Value> m_props;
    std::map<int, Json::Value> m_treasures;
    std::map<int, Json::Value> m_stages;
    Json::Value m_missions{Json::arrayValue};
    Json::Value m_cardValues;
    Json::Value m_eatCosts;
    Json::Value m_names;
    int m_heroVersion = 0;
    std::string m_heroConfigText;
    Json::Value m_language;
    std::vector<Json::Value> m_players;
};

}  // namespace standin

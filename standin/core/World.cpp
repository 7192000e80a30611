/*
 * Loads the package's tables into memory once and answers lookups from them. The five tag-keyed
 * tables and the mission list are required, while card values, feeding costs, names and language
 * may be absent and then give zeros or fallbacks. From the heroes and name lists it builds the
 * computer players by arithmetic alone, so these must be read before makePlayers runs. Lookups are
 * const and hand out pointers or references into the loaded data.
 */
#include "core/World.h"

#include <algorithm>
#include <cmath>
#include <filesystem>
#include <fstream>
#include <sstream>

#include "core/JsonText.h"

namespace standin {

namespace fs = std::filesystem;

namespace {

constexpr int kComputerPlayers = 30;
constexpr int kFirstComputerId = 90001;
constexpr int kComputerTeamSize = 3;
constexpr const char* kDefaultLanguageFolder = "zh";

// Returns null for an unknown tag; otherwise the pointer leads into the table itself and lives no
// longer than the World.
const Json::Value* findIn(const std::map<int, Json::Value>& table, int tag) {
    const auto it = table.find(tag);
    return it == table.end() ? nullptr : &it->second;
}

std::string readText(const fs::path& path) {
    std::ifstream in(path, std::ios::binary);
    std::ostringstream text;
    text << in.rdbuf();
    return text.str();
}

}  // namespace

bool World::loadTable(const std::string& path, std::map<int, Json::Value>& table, int* version, std::string& error) {
    const auto root = JsonText::readFile(path);
    if (!root || !root->isArray()) {
        error = "table " + path + " is missing or not a JSON array";
        return false;
    }
    for (const auto& element : *root) {
        // An element with a version describes the table and is not stored as a row. Among rows
        // with the same tag, the last one wins.
        if (element.isMember("version")) {
            if (version != nullptr) *version = JsonText::toInt(element["version"]);
        } else if (element.isObject()) {
            table[JsonText::toInt(element["tag"])] = element;
        }
    }
    return true;
}

// Stops at the first required table that fails, leaving those already read in place. A second call
// would add to the rows and players, not replace them.
bool World::load(const std::string& packageDir, std::string& error) {
    const std::string conf = packageDir + "/CONF/";
    if (!loadTable(conf + "config_hero.json", m_heroes, &m_heroVersion, error)) return false;
    if (!loadTable(conf + "config_equip.json", m_equipment, nullptr, error)) return false;
    if (!loadTable(conf + "config_prop.json", m_props, nullptr, error)) return false;
    if (!loadTable(conf + "config_treasure.json", m_treasures, nullptr, error)) return false;
    if (!loadTable(conf + "config_pve.json", m_stages, nullptr, error)) return false;
    // Keeps the file's own bytes, since writing the parsed table out again could change its
    // formatting.
    m_heroConfigText = readText(conf + "config_hero.json");
    const auto missions = JsonText::readFile(conf + "missions.txt");
    if (!missions || !(*missions)["MISSION"].isArray()) {
        error = "table " + conf + "missions.txt is missing or has no MISSION list";
        return false;
    }
    m_missions = (*missions)["MISSION"];
    m_cardValues = JsonText::readFile(conf + "cardvalue.txt").value_or(Json::Value());
    m_eatCosts = JsonText::readFile(conf + "eatCard.txt").value_or(Json::Value());
    m_names = JsonText::readFile(conf + "peoplename.txt").value_or(Json::Value());
    loadLanguage(packageDir + "/lang");
    makePlayers();
    return true;
}

// The package keeps its texts as bundles split by area; the table the game downloads is all of them merged.
void World::loadLanguage(const std::string& langDir) {
    std::string folder = kDefaultLanguageFolder;
    if (const auto map = JsonText::readFile(langDir + "/lang_map.json")) {
        const Json::Value& locale = (*map)["defaultLocale"];
        // The locale must be a string and must itself map to a folder name; otherwise the default
        // folder stays.
        if (locale.isString() && (*map)[locale.asString()].isString()) folder = (*map)[locale.asString()].asString();
    }
    const fs::path dir = fs::path(langDir) / folder;
    std::error_code ec;
    if (!fs::is_directory(dir, ec)) return;
    std::vector<fs::path> files;
    for (const auto& entry : fs::recursive_directory_iterator(dir, ec)) {
        if (entry.is_regular_file() && entry.path().extension() == ".json") files.push_back(entry.path());
    }
    // Directory order is unspecified; sorting fixes the merge order, and so the outcome when two
    // files share a key.
    std::sort(files.begin(), files.end());
    Json::Value table(Json::objectValue);
    for (const auto& file : files) {
        if (const auto part = JsonText::readFile(file.string()); part && part->isObject()) {
            JsonText::mergePatch(table, *part);
        }
    }
    // Checked before the version is filled in, as the table would never be empty after that.
    // Returning here leaves m_language null.
    if (table.empty()) return;
    if (!table["version"].isString()) table["version"] = "1";
    m_language = table;
}

int World::languageVersion() const { return m_language.isNull() ? 1 : JsonText::toInt(m_language["version"], 1); }

// Two family names and a given name: a shape the create page never suggests (it joins one of each), so a new
// player's suggested name never belongs to a computer-made player.
std::string World::madeUpName(unsigned index) const {
    const Json::Value& first = m_names["firstNames"];
    const Json::Value& second = m_names["secondNames"];
    if (!first.isArray() || !second.isArray() || first.empty() || second.empty()) {
        return "无名" + std::to_string(index);
    }
    // Picks list positions from the index. With 10 family and 8 given names, index 3 gives a = 3,
    // c = (0 + 9 + 1) % 10 = 0 and b = (0 + 21) % 8 = 5.
    const unsigned a = index % first.size();
    unsigned c = (index / first.size() + index * 3 + 1) % first.size();
    // Index 14 with 10 family names gives a = 4 and c = 44 % 10 = 4, so c moves on to 5. With a
    // single family name the two stay equal.
    if (c == a) c = (c + 1) % first.size();
    const unsigned b = (index / first.size() + index * 7) % second.size();
    return first[a].asString() + first[c].asString() + second[b].asString();
}

// Compares the joined text, so a name made of three parts still counts when some pair spells the
// same characters.
bool World::suggestable(const std::string& name) const {
    for (const auto& first : m_names["firstNames"])
        for (const auto& second : m_names["secondNames"])
            if (first.asString() + second.asString() == name) return true;
    return false;
}

// Deterministic, so that the same players come back on every run.
void World::makePlayers() {
    std::vector<int> tags;
    for (const auto& [tag, hero] : m_heroes) {
        // Leaves out one tag per star value: for star 2 that is 4099 + 200 = 4299.
        if (tag != 4099 + 100 * JsonText::toInt(hero["star"])) tags.push_back(tag);
    }
    // Without heroes there are no players; this also keeps the modulo below from dividing by zero.
    if (tags.empty()) return;
    for (int i = 0; i < kComputerPlayers; ++i) {
        Json::Value player;
        player["userId"] = std::to_string(kFirstComputerId + i);
        // Unique among them, and never a name the create page could offer.
        unsigned index = static_cast<unsigned>(i * 5 + 3);
        std::string name = madeUpName(index);
        while (suggestable(name) || std::any_of(m_players.begin(), m_players.end(), [&](const Json::Value& other) {
                   return other["name"].asString() == name;
               })) {
            // The jump changes all the picks at once, and in the fallback name it changes the
            // number.
            name = madeUpName(index += 256);
        }
        player["name"] = name;
        // Spreads levels over 5 to 64: i = 0, 1, 2 give 5, 42, 19. As 37 and 60 share no factor,
        // the 30 players all differ in level.
        player["level"] = 5 + (i * 37) % 60;
        Json::Value team(Json::arrayValue);
        for (int slot = 0; slot < kComputerTeamSize; ++slot) {
            // With 20 tags, player 1 takes positions 3, 14 and 25 % 20 = 5. A short list can give
            // the same hero twice.
            team.append(tags[static_cast<size_t>(i * 3 + slot * 11) % tags.size()]);
        }
        player["pic"] = std::to_string(team[0].asInt());
        player["heroes"] = team;
        // Grows with the level, plus a little per player: i = 1 at level 42 gets 800 + 5880 + 17 =
        // 6697.
        player["fightPower"] = 800 + player["level"].asInt() * 140 + i * 17;
        m_players.push_back(player);
    }
}

const Json::Value* World::hero(int tag) const { return findIn(m_heroes, tag); }
const Json::Value* World::equipment(int tag) const { return findIn(m_equipment, tag); }
const Json::Value* World::prop(int tag) const { return findIn(m_props, tag); }
const Json::Value* World::treasure(int tag) const { return findIn(m_treasures, tag); }
const Json::Value* World::stage(int tag) const { return findIn(m_stages, tag); }

int World::cardValue(const std::string& section, int star, int level) const {
    // A const lookup of a missing key yields null, and so does a lookup in null, so a gap at any
    // depth ends as 0.
    const Json::Value& value = m_cardValues[section][std::to_string(star)][std::to_string(level)];
    return JsonText::toInt(value);
}

int World::eatCost(const std::string& section, int star, int level) const {
    const Json::Value& table = m_eatCosts[section];
    const Json::Value& coefficient = table["cardCashCoefficient"][std::to_string(star)];
    const Json::Value& coins = table["cardCash"][std::to_string(level)];
    if (!coefficient.isNumeric() || !coins.isNumeric()) return 0;
    // A tenth of a coin's allowance keeps 1.1 x 50 at 55 whatever the binary fraction says.
    return static_cast<int>(std::ceil(coefficient.asDouble() * coins.asDouble() - 1e-6));
}

}  // namespace standin

#pragma once
/// One installable package of the build server, read from its address: its branch, build
/// number, date (release builds) and the label the switcher shows.

#include <string>

#include "engine/Ref.h"

class GameVersionItem final : public engine::Ref {
public:
    static GameVersionItem* create(const std::string& address) { return engine::makeWith<GameVersionItem>(address); }
    explicit GameVersionItem(const std::string& address);

    [[nodiscard]] const std::string& getURL() const { return m_url; }
    [[nodiscard]] const std::string& getBranch() const { return m_branch; }
    [[nodiscard]] const std::string& getDate() const { return m_date; }
    [[nodiscard]] int getVersion() const { return m_version; }
    [[nodiscard]] const std::string& getLabel() const { return m_label; }

private:
    std::string m_url;
    std::string m_branch;
    std::string m_date;
    int m_version = 0;
    std::string m_label;
};

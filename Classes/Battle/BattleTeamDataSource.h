#pragma once
/// Where the formation page takes its heroes from and how it saves them, when a page other than
/// the player's team supplies them.

#include <string>
#include <vector>

#include "Data/PNHeroDescInfo.h"
#include "engine/Ref.h"

class BattleTeamDataSource {
public:
    virtual ~BattleTeamDataSource() = default;
    /// The heroes the formation shows.
    virtual std::vector<engine::RefPtr<PNHeroDescInfo>> getBattleHeros() = 0;
    /// When true, the team-change reply's "fightHeroInfo" replaces the player's stored team.
    virtual bool getSaveBattleHeros() { return true; }
    /// Module and action of the team-change request (sent with "changeList").
    virtual std::string getSaveBattleTeamAPIMode() = 0;
    virtual std::string getSaveBattleTeamAPIName() = 0;
};

/// The page data of the formation page when a source is given: the source, read as null once the
/// object that implements it has died.
class BattleTeamSourceRef {
public:
    BattleTeamSourceRef() = default;
    /// The source must be implemented by an engine object (a page); otherwise it reads as null.
    explicit BattleTeamSourceRef(BattleTeamDataSource* source)
        : m_owner(dynamic_cast<engine::Ref*>(source)), m_source(source) {}
    [[nodiscard]] BattleTeamDataSource* get() const { return m_owner ? m_source : nullptr; }

private:
    engine::WeakPtr<engine::Ref> m_owner;
    BattleTeamDataSource* m_source = nullptr;
};

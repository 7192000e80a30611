#pragma once
/// The battle record: a fight reply read once into both teams, the rounds of steps with a
/// forward cursor, the outcome, the star rating and the rewards. Reading it also applies the
/// reply's rewards and user data to the player's stores, keeping the values from before, so that
/// the result screens can show old values and deltas.
///
/// Rounds without steps are left out; a record without any step stands over from the start
/// (`currentStep` null), so the battlefield shows the result at once. Steps and their entries
/// that cannot be read, or that name a fighter the record does not have, are skipped with a log
/// line when the record is built.

#include <json/value.h>

#include <map>
#include <vector>

#include "Battle/BattleHeroVO.h"
#include "Battle/BattleStepVO.h"
#include "Battle/BattleType.h"
#include "Data/AwardList.h"
#include "engine/Ref.h"
#include "frame/JsonView.h"

class BattleModel : public engine::Ref {
public:
    static constexpr int kSlots = 6;
    /// The star rating of a result without a battle.
    static constexpr int kStarWithoutFight = 6;

    using Round = std::vector<engine::RefPtr<BattleStepVO>>;

    /// Builds the record of a fight reply (the payload under module and action); never null.
    static BattleModel* createWithValue(BattleType type, const Json::Value& reply);
    static BattleModel* createWithValue(BattleType type, JsonView reply) {
        return createWithValue(type, reply.value());
    }
    virtual bool initWithValue(BattleType type, const Json::Value& reply);

    [[nodiscard]] virtual BattleType getBattleType() const { return m_type; }
    /// A copy of the reply.
    [[nodiscard]] virtual Json::Value getData() const { return m_reply; }
    [[nodiscard]] virtual bool getHasBoss() const { return m_hasBoss; }
    [[nodiscard]] virtual int getBossType() const { return m_bossKind; }
    [[nodiscard]] virtual bool getIsWin() const { return m_win; }
    [[nodiscard]] virtual bool getIsOver() const { return m_over; }
    [[nodiscard]] virtual int getRoundCount() const { return static_cast<int>(m_rounds.size()); }
    [[nodiscard]] virtual int getRoundIndex() const { return m_roundIndex; }
    [[nodiscard]] virtual bool getIsLastRound() const { return m_lastRound; }
    [[nodiscard]] virtual int getStepCount() const { return m_stepCount; }
    [[nodiscard]] virtual int getStepIndex() const { return m_stepIndex; }
    [[nodiscard]] virtual bool getIsLastStep() const { return m_lastStep; }
    [[nodiscard]] virtual const std::vector<int>& getOwnSlots() const { return m_ownSlots; }
    [[nodiscard]] virtual const std::vector<int>& getFoeSlots() const { return m_foeSlots; }
    /// The fight's rating in half-stars as the server sends it.
    [[nodiscard]] virtual int getStar() const { return m_star; }
    [[nodiscard]] virtual const AwardList& getRewards() const { return m_rewards; }
    [[nodiscard]] virtual int getExpOld() const { return m_expOld; }
    [[nodiscard]] virtual int getExpDelta() const { return m_expDelta; }
    [[nodiscard]] virtual int getCashDelta() const { return m_cashDelta; }
    [[nodiscard]] virtual int getLevelDelta() const { return m_levelDelta; }
    [[nodiscard]] virtual int getRankOld() const { return m_rankOld; }
    [[nodiscard]] virtual int getPointOld() const { return m_pointOld; }
    [[nodiscard]] virtual int getLeadOld() const { return m_leadOld; }
    [[nodiscard]] virtual int getLeadDelta() const { return m_leadDelta; }
    [[nodiscard]] virtual int getItemOld() const { return m_itemOld; }
    [[nodiscard]] virtual int getItemDelta() const { return m_itemDelta; }
    [[nodiscard]] virtual bool getReplay() const { return m_replay; }
    virtual void setReplay(bool replay) { m_replay = replay; }

    // --- cursor ---------------------------------------------------------------------------------
    /// The step at the cursor; null once over or when the record has no step.
    [[nodiscard]] BattleStepVO* currentStep() const;
    /// Moves on; null when the last step of the last round has been passed (then over).
    BattleStepVO* nextStep();
    void nextRound();
    /// Back to the first step, as a replay: the replay flag is set and every step's results may
    /// apply again.
    void replay();
    [[nodiscard]] const std::vector<Round>& getRounds() const { return m_rounds; }

    // --- fighters -------------------------------------------------------------------------------
    [[nodiscard]] BattleHeroVO* heroAt(int slot, bool isFoe) const;
    [[nodiscard]] BattleHeroVO* ownHeroAt(int slot) const { return heroAt(slot, false); }
    [[nodiscard]] BattleHeroVO* foeHeroAt(int slot) const { return heroAt(slot, true); }
    /// A fighter called in later, by its position (7 and above).
    [[nodiscard]] BattleHeroVO* heroNewFoeAt(int position) const;
    /// The position of the later fighter with that hId; 0 when none.
    [[nodiscard]] int getNewFoeAtPosition(int hId) const;
    /// Any fighter of the record by hId, on a slot or called later; null when unknown.
    [[nodiscard]] BattleHeroVO* heroById(int hId) const;
    /// The boss kind of the foe on slot 1; 0 when the slot is empty or holds no boss.
    [[nodiscard]] int getFoeSlotOneBossKind() const;

private:
    void parseFight(JsonView fight);
    void parseTeam(JsonView team, bool isFoe);
    void parseProcess(JsonView process);
    void parseRewards(JsonView reply);
    void collectRewardItems(JsonView r);
    /// Drops the entries of a step that name unknown fighters; marks an unknown actor.
    void checkStep(BattleStepVO& step, int round, int index) const;
    [[nodiscard]] bool isKnown(int hId) const { return heroById(hId) != nullptr; }
    void startRound(int index);

    BattleType m_type = BattleTypes::kNone;
    Json::Value m_reply;
    bool m_hasBoss = false;
    int m_bossKind = BattleHeroVO::kBossNone;
    bool m_win = false;
    bool m_over = false;
    int m_roundIndex = -1;
    bool m_lastRound = false;
    int m_stepCount = 0;
    int m_stepIndex = 0;
    bool m_lastStep = false;
    int m_star = 0;
    std::map<int, engine::RefPtr<BattleHeroVO>> m_ownHeroes;
    std::map<int, engine::RefPtr<BattleHeroVO>> m_foeHeroes;
    std::map<int, engine::RefPtr<BattleHeroVO>> m_laterFoes;
    std::map<int, BattleHeroVO*> m_byId;
    std::vector<int> m_ownSlots;
    std::vector<int> m_foeSlots;
    std::vector<Round> m_rounds;
    AwardList m_rewards;
    int m_expOld = 0, m_expDelta = 0, m_cashDelta = 0, m_levelDelta = 0;
    int m_rankOld = 0, m_pointOld = 0, m_leadOld = 0, m_leadDelta = 0;
    int m_itemOld = 0, m_itemDelta = 0;
    bool m_replay = false;
};

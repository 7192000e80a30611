#pragma once
/// A journey played against a hostile server, when the environment asks for it (the first Player made
/// over a stand-in makes one, and it watches each game of the journey as it starts: a journey may make
/// its players itself, one after another, beside the fixture's own). PELNO_SPOIL=Module/action
/// has the stand-in spoil the first reply of that action as PELNO_SPOIL_KIND says (one of the stand-in's
/// kinds, or "none" for the true reply), with the parts PELNO_SPOIL_SEED chooses. The journey plays as
/// written until that call has gone out; within that frame the spoiler takes over, steps the game
/// itself through the checks of a spoilt reply, writes what it found as JSON to PELNO_SPOIL_REPORT
/// (request, kind, delivered, faults, and the requests asked again too soon, which the true reply's run
/// allows) and ends the process at once, so that none of the journey's own expectations of the true
/// reply run. A journey that ends without sending the request reports it not delivered.
/// PELNO_SPOIL_RECORD=file instead writes, as the journey ends, every action it sent, first time only,
/// with the game seconds at which it went out, and the actions whose replies the journey shapes itself
/// (held, replaced or spoilt), which are not for spoiling in it.

#include <cstdint>
#include <memory>
#include <string>

#include "CallWatch.h"

namespace game_test {

class Player;
class StandIn;

class JourneySpoiler {
public:
    /// Null when the environment asks for neither.
    static std::unique_ptr<JourneySpoiler> fromEnvironment(Player& player, StandIn& standIn);

    JourneySpoiler(Player& player, StandIn& standIn);
    ~JourneySpoiler();
    JourneySpoiler(const JourneySpoiler&) = delete;
    JourneySpoiler& operator=(const JourneySpoiler&) = delete;

    /// A player's game has started: its frames are the ones watched from now on.
    void follow(Player& player);
    /// A player goes: when its game sent the spoilt request after its last frame, the checks run now,
    /// while that game is still there.
    void left(Player& player);
    /// The journey has ended (its first player goes): the record, or the report of a request never sent, is written.
    void finish();

private:
    void afterFrame();
    /// Runs the checks from the spoilt call on, writes the report and ends the process.
    [[noreturn]] void takeOver();
    void writeReport(const Json::Value& report) const;

    /// The player that made the spoiler, and the one whose game is watched.
    Player& m_owner;
    Player* m_player;
    StandIn& m_standIn;
    CallWatch m_watch;
    std::string m_module, m_action, m_kind;
    std::uint64_t m_seed = 0;
    std::string m_reportFile, m_recordFile;
    /// For a refusal, the stores as the last frame before the call left them.
    Json::Value m_beforeCall;
    bool m_takenOver = false;
    bool m_finished = false;
};

}  // namespace game_test

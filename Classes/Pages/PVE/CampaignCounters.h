#pragma once
/// The campaign stage counters that the battle controller and the victory page read: the stage
/// (map id × 100 + row) of the fight last started from the stage list (0 after a sweep), the
/// number of stage rows rendered since the list was last rebuilt, and the last stage row the
/// stage list rendered. They belong to one player and are cleared at logout.

struct CampaignCounters {
    static inline int enterMissionId = 0;
    static inline int currentMissionId = 0;
    static inline int lastMissionId = 0;

    static void reset() {
        enterMissionId = 0;
        currentMissionId = 0;
        lastMissionId = 0;
    }
};

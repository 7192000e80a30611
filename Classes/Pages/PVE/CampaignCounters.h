#pragma once
/// The campaign stage counters that the battle controller and the victory page read: the stage
/// (map id × 100 + row) of the fight last started from the stage list (0 after a sweep), and the
/// last stage row the stage list rendered.

struct CampaignCounters {
    static inline int enterMissionId = 0;
    static inline int lastMissionId = 0;
};

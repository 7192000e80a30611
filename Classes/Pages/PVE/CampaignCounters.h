#pragma once
/// The campaign stage counters that the battle controller and the victory page read: the stage
/// (map id × 100 + row) of the fight last started from the stage list (0 after a sweep), the
/// number of stage rows rendered since the list was last rebuilt, and the last stage row the
/// stage list rendered. They belong to one player and are cleared at logout.

struct CampaignCounters {
    static inline int m_enterMissonID = 0;
    static inline int m_currentMissonID = 0;
    static inline int m_lastMissonID = 0;

    static void reset() {
        m_enterMissonID = 0;
        m_currentMissonID = 0;
        m_lastMissonID = 0;
    }
};

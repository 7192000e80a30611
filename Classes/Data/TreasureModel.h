#pragma once
/// The treasure pages' selections handed from one page to the next.

#include "engine/Ref.h"

class TreasureModel : public engine::Ref {
public:
    static TreasureModel* getInstance();
    [[nodiscard]] int getTreasureConigId() const { return m_conigId; }
    void setTreasureConigId(int v) { m_conigId = v; }
    [[nodiscard]] int getTreaChoseConfigId() const { return m_choseConfigId; }
    void setTreaChoseConfigId(int v) { m_choseConfigId = v; }
    [[nodiscard]] int getTreasureEids() const { return m_eids; }
    void setTreasureEids(int v) { m_eids = v; }
    [[nodiscard]] int getReplaceConfId() const { return m_replaceConfId; }
    void setReplaceConfId(int v) { m_replaceConfId = v; }
    /// Forgets the picked material: its id and its configuration always go together.
    void clearChosen() {
        m_eids = 0;
        m_choseConfigId = 0;
    }
    /// Sets the picked material and its configuration together.
    void setChosen(int eId, int confId) {
        m_eids = eId;
        m_choseConfigId = confId;
    }

private:
    int m_conigId = 0, m_choseConfigId = 0, m_eids = 0, m_replaceConfId = 0;
};

#pragma once
/// One treasure of the player as a list row: its icon in the rim of its star, name and stars,
/// and either a check button (to pick it) or the upgrade button. The treasure is kept by id and
/// looked up in the store each time; a row whose treasure or configuration has gone draws what
/// exists. The row's tag is the configuration id.

#include <string>

#include "Data/PNTreasureGroupInfo.h"
#include "frame/ScrollListItemRenderer.h"

class TreasureConfig;

class TreasureItemRenderer final : public ScrollListItemRenderer {
public:
    static constexpr const char* kUpgradeIcon = "list/btn_222.png";
    static constexpr const char* kListBundle = "234";

    enum class Kind { pick, upgrade };

    static TreasureItemRenderer* create(int eId, Kind kind) {
        return engine::makeWith<TreasureItemRenderer>(eId, kind);
    }
    TreasureItemRenderer(int eId, Kind kind);

    [[nodiscard]] int getTreasureId() const { return m_eId; }
    /// The treasure of the store, or null once it has gone.
    [[nodiscard]] PNTreasureGroupInfo* getTreasure() const;
    [[nodiscard]] TreasureConfig* getConfig() const;
    /// A line under the name (the wearer on the list page); empty shows none.
    void setDesc(std::string text) { m_desc = std::move(text); }
    void setInTeam(bool on) { m_inTeam = on; }

    void renderItem() override;

private:
    int m_eId = 0;
    Kind m_kind = Kind::pick;
    std::string m_desc;
    bool m_inTeam = false;
};

/// The renderer of a treasure row, or null for another row.
TreasureItemRenderer* treasureRendererOf(engine::Node* row);

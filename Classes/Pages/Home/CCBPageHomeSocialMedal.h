#pragma once
/// The player's own honours (167), a tab of the social area: three crowns for the ranking
/// places, then one medal per honour kind, each with its count, four to a row in a scrolled
/// grid; a tap explains the honour. An honour never won shows grey.

#include <vector>

#include "List/PNScrollView.h"
#include "engine/LayoutOwner.h"
#include "engine/Sprite.h"
#include "frame/CCBPage_ScrollList.h"
#include "frame/CCNode_CCBNode.h"
#include "frame/JsonView.h"
#include "frame/PNNodeLoader.h"
#include "frame/PageBase.h"

class CCBPageHomeSocialMedal : public PageBase,
                               public CCNode_CCBNode,
                               public CCBPage_ScrollList,
                               public engine::LayoutOwner {
public:
    static constexpr int kPageId = 167;
    static constexpr int kInfoPopup = 745;
    static constexpr int kCrowns = 3;
    static constexpr int kPerRow = 4;
    static constexpr int kTemplateTag = 1;
    static constexpr int kGapWTag = 2;
    static constexpr int kGapHTag = 3;
    static constexpr int kCrownType = 1;
    static constexpr int kMedalType = 2;
    static constexpr int kNotWon = 1;
    static constexpr int kWon = 2;
    static constexpr const char* kMoveButtonEvent = "moveButton";

    CCBPageHomeSocialMedal();
    static CCBPageHomeSocialMedal* create() { return engine::make<CCBPageHomeSocialMedal>(); }

    void onAssignCCBMemberVariable(engine::MemberBinder&) override {}
    void onCCBLoaded() override;

    void Honor_getInfo(int code, JsonView reply);
    /// Builds the grid: the crowns, then the medals.
    void illustrations_getDetail();
    /// The honour's picture with its name on it, grey when `state` says it was never won; a
    /// picture that is missing gives null.
    static engine::Sprite* getPhoto(int kind, int type, int state);
    void btnSelector(engine::Node* sender);

    [[nodiscard]] int cellCount() const { return static_cast<int>(m_medals.size()) + kCrowns; }
    [[nodiscard]] int crownCount(int crown) const;
    [[nodiscard]] engine::Node* getGrid() const { return m_grid.get(); }

private:
    struct Medal {
        int id = 0;
        int number = 0;
    };
    void addCell(int cell, engine::Vec2 at);

    std::vector<Medal> m_medals;
    std::vector<int> m_crowns;
    engine::WeakPtr<engine::Node> m_template;
    engine::RefPtr<engine::Node> m_grid;
    engine::WeakPtr<PNScrollView> m_view;
};

using CCBPageHomeSocialMedalLoader = PNNodeLoader<CCBPageHomeSocialMedal>;

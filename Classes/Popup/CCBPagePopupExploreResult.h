#pragma once
/// The rewards of an exploration (popup 729): experience and coins gained, and a row of heads for
/// the heroes and items found, centred; the player's stores take what the reply brings.

#include <vector>

#include "Units/CCBUnitHead.h"
#include "engine/Label.h"
#include "engine/LayoutOwner.h"
#include "frame/CCNode_CCBNode.h"
#include "frame/PNNodeLoader.h"
#include "frame/PopupBase.h"

class CCBPagePopupExploreResult : public PopupBase, public CCNode_CCBNode, public engine::LayoutOwner {
public:
    static constexpr int kPageId = 729;
    static constexpr const char* kTitle = "探索奖励";
    static constexpr int kExpTag = 12;
    static constexpr int kCashTag = 22;
    static constexpr int kHiddenTags[] = {31, 32};
    static constexpr int kFirstHeadTag = 101;
    static constexpr int kSecondHeadTag = 102;

    CCBPagePopupExploreResult() : PopupBase(kPageId) {}
    static CCBPagePopupExploreResult* create() { return engine::make<CCBPagePopupExploreResult>(); }
    /// An exploration that found a hero and two items.
    static PageBase* gallerySample();

    void onAssignCCBMemberVariable(engine::MemberBinder& bind) override;
    void onCCBLoaded() override;
    /// Reads the reply (a Json::Value): its "awardInfo", or the reply itself, holds the rewards.
    void prepare(const PageData& data) override;

    /// The reward heads shown, left to right.
    [[nodiscard]] const std::vector<engine::WeakPtr<CCBUnitHead>>& getHeads() const { return m_heads; }

private:
    void showHeads(const std::vector<int>& confIds);

    engine::WeakPtr<engine::Label> m_titleLabel;
    std::vector<engine::WeakPtr<CCBUnitHead>> m_heads;
};

using CCBPagePopupExploreResultLoader = PNNodeLoader<CCBPagePopupExploreResult>;

#pragma once
/// The stone page (115): the six stone fragments, grey until the player holds one of that kind; with
/// all six the stone floats and the merge button turns them into one stone. Without them the message
/// box says where fragments are found and offers the friend duels and the campaign. The fortune hall
/// does not list it, so only the loader builds it.

#include "Units/CCBUnitButton.h"
#include "Units/CCBUnitHead.h"
#include "engine/Label.h"
#include "engine/LayoutOwner.h"
#include "engine/Sprite.h"
#include "frame/CCNode_CCBNode.h"
#include "frame/JsonView.h"
#include "frame/PNNodeLoader.h"
#include "frame/PageBase.h"

class CCBPageHomeLuckStone : public PageBase, public CCNode_CCBNode, public engine::LayoutOwner {
public:
    static constexpr int kPageId = 115;
    static constexpr int kFragmentKinds = 6;
    static constexpr int kFriendDuels = 420;
    static constexpr int kCampaignMap = 300;
    static constexpr float kFloatSeconds = 0.5f;
    static constexpr float kFloatHeight = 5;
    /// The rim of a fragment held.
    static constexpr int kHeldRim = 4;

    CCBPageHomeLuckStone() : PageBase(kPageId) {}
    static CCBPageHomeLuckStone* create() { return engine::make<CCBPageHomeLuckStone>(); }
    /// Built by the loader and shown as itself, since a request for 115 shows the fortune hall.
    static PageBase* gallerySample();

    void onAssignCCBMemberVariable(engine::MemberBinder& bind) override;
    void onCCBLoaded() override;

    void initStone();
    void renderStone();
    void showImageGray(CCBUnitHead* head, int index);
    void headSelector(engine::Node* sender);
    void actionBtnSelector(engine::Node* sender);
    void Operator_Stone_mergeHandler(int code, JsonView reply);
    void showAction();
    void receiveMovie_sceneCoverSelector(engine::Node* sender);

    [[nodiscard]] int getOwnedKinds() const { return m_owned; }
    [[nodiscard]] bool isFloating() const { return m_floating; }
    [[nodiscard]] CCBUnitHead* getHead(int index) const;
    [[nodiscard]] CCBUnitButton* getActionBtn() const { return m_actionBtn.get(); }

private:
    engine::WeakPtr<CCBUnitButton> m_actionBtn;
    engine::WeakPtr<engine::Label> m_tipLabel;
    engine::WeakPtr<engine::Sprite> m_stone;
    engine::WeakPtr<engine::Node> m_movie;
    int m_owned = 0;
    bool m_floating = false;
    bool m_sending = false;
};

using CCBPageHomeLuckStoneLoader = PNNodeLoader<CCBPageHomeLuckStone>;

#pragma once
/// The equipment upgrade (page 225): one piece, up to six unworn pieces picked on the feed page
/// to feed into it, the previewed coins, experience and gains, and the feeding itself with the
/// eating animation and a burst on the grown piece. The piece and the picks are kept by id and
/// looked up in the store each time.

#include <array>
#include <vector>

#include "Data/PNEquipInfo.h"
#include "Units/CCBUnitButton.h"
#include "Units/CCBUnitHeroValue.h"
#include "Units/CCBUnitPageTitle.h"
#include "Units/CCBUnitUpgradeGroup.h"
#include "engine/Label.h"
#include "engine/LayoutOwner.h"
#include "frame/CCBPage_Title.h"
#include "frame/CCNode_CCBNode.h"
#include "frame/JsonView.h"
#include "frame/PNNodeLoader.h"
#include "frame/PageBase.h"
#include "frame/QxEventListener.h"

class CCBPageCardsItemUpgrade : public PageBase,
                                public CCBPage_Title,
                                public CCNode_CCBNode,
                                public engine::LayoutOwner,
                                public QxEventListener {
public:
    static constexpr int kPageId = 225;
    static constexpr int kFeedPage = 226;
    static constexpr int kCoinsPage = 112;
    static constexpr int kFirstValueRow = 11;
    static constexpr int kValueRows = 4;
    static constexpr int kPreviewTag = 100;
    static constexpr int kBurstZ = 3;
    static constexpr float kFinishDelay = 0.6f;
    static constexpr int kTreasureType = 4;

    CCBPageCardsItemUpgrade();
    ~CCBPageCardsItemUpgrade() override;
    static CCBPageCardsItemUpgrade* create() { return engine::make<CCBPageCardsItemUpgrade>(); }
    /// The veteran leader's weapon with two pieces previewed.
    static PageBase* gallerySample();

    void initWithEquipInfo(PNEquipInfo* equip);
    /// The feed page's picks, in pick order; an empty list clears the slots.
    void takePicks(const std::vector<int>& picks);

    void onAssignCCBMemberVariable(engine::MemberBinder& bind) override;
    void onCCBLoaded() override;
    void onExit() override;

    void pickBtnSelector(engine::Node* sender);
    /// The feed page confirmed: it is the sender.
    void feedHandler(engine::Node* sender);
    void confirmBtnSelector(engine::Node* sender);
    void Equipment_inheritBeforeHandler(int code, JsonView reply);
    void Equipment_inheritHandler(int code, JsonView reply);

    // --- what tests read ------------------------------------------------------------------------
    [[nodiscard]] PNEquipInfo* getPiece() const;
    [[nodiscard]] const std::vector<int>& getPicks() const { return m_picks; }
    [[nodiscard]] const std::vector<int>& getShownPicks() const { return m_shownPicks; }
    [[nodiscard]] int getCost() const { return m_cost; }
    [[nodiscard]] bool isFinishing() const { return m_finishing; }
    [[nodiscard]] CCBUnitUpgradeGroup* getGroup() const { return m_group.get(); }
    [[nodiscard]] engine::Label* getCostLabel() const { return m_costLabel.get(); }
    [[nodiscard]] engine::Label* getExpLabel() const { return m_expLabel.get(); }
    [[nodiscard]] CCBUnitHeroValue* getRow(int i) const { return m_rows[i].get(); }
    /// The help key: the page followed by "_2" for a treasure, "_1" otherwise.
    [[nodiscard]] std::string helpKey() const;

private:
    void resetLabels();
    void sendPreview();
    void showPreview(const PNEquipInfo* preview, int exp);
    [[nodiscard]] std::vector<PNEquipInfo*> pickedPieces() const;
    [[nodiscard]] static std::string joined(const std::vector<int>& ids);
    void finishStep(float);
    void releaseLock();

    engine::WeakPtr<CCBUnitPageTitle> m_title;
    engine::WeakPtr<CCBUnitUpgradeGroup> m_group;
    engine::WeakPtr<engine::Label> m_costLabel, m_expLabel;
    engine::WeakPtr<CCBUnitButton> m_pickCardBtn, m_confirmBtn;
    std::array<engine::WeakPtr<CCBUnitHeroValue>, kValueRows> m_rows;

    int m_eId = 0;
    int m_type = 0;
    std::vector<int> m_picks;
    /// The picks the last good preview was made for; confirm sends these.
    std::vector<int> m_shownPicks;
    int m_cost = 0;
    bool m_finishing = false;
    bool m_holdsLock = false;
};

using CCBPageCardsItemUpgradeLoader = PNNodeLoader<CCBPageCardsItemUpgrade>;

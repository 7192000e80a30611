#pragma once
/// The top-up page (540): the platform's pay items as rows (monthly cards not yet bought, the
/// gold packs, then the bought monthly cards with their days left), the player's VIP level and
/// what the next level needs. A buy button starts the platform's payment; its confirmation is
/// the payment confirmer's, which rebuilds this page when it is shown.

#include <array>
#include <vector>

#include "List/CCBListItem.h"
#include "Units/CCBUnitButton.h"
#include "Units/CCBUnitPageTitle.h"
#include "engine/Label.h"
#include "engine/LayoutOwner.h"
#include "engine/Sprite.h"
#include "frame/CCBPage_ScrollList.h"
#include "frame/CCBPage_Title.h"
#include "frame/CCNode_CCBNode.h"
#include "frame/JsonView.h"
#include "frame/PNNodeLoader.h"
#include "frame/PageBase.h"

class CCBPageMarketPayment : public PageBase,
                             public CCBPage_Title,
                             public CCBPage_ScrollList,
                             public CCNode_CCBNode,
                             public engine::LayoutOwner {
public:
    static constexpr int kPageId = 540;
    static constexpr int kVipPopup = 731;
    static constexpr int kPayRows = 8;
    static constexpr int kCards = 2;
    static constexpr int kBoughtCardRow = 8;
    static constexpr int kFooterTag = 1002;
    static constexpr int kFrameTag = 1;
    static constexpr int kHeadTag = 2;
    static constexpr int kNameTag = 3;
    static constexpr int kButtonTag = 5;
    static constexpr int kGlitterTag = 7;
    static constexpr int kBadgeTags[] = {10, 11};
    static constexpr int kVipDigitTag = 30;
    static constexpr float kGlitterScale = 0.5f;
    static constexpr float kHeaderBottom = 548.f;

    CCBPageMarketPayment();
    ~CCBPageMarketPayment() override;
    static CCBPageMarketPayment* create() { return engine::make<CCBPageMarketPayment>(); }

    void onAssignCCBMemberVariable(engine::MemberBinder& bind) override;
    void onCCBLoaded() override;

    void Activity_MnWCard_getDetailHandler(int code, JsonView reply);
    void itemSelector(engine::Node* sender);
    void btnSelector(engine::Node* sender);
    void titleRightBtnHandler(engine::Node* sender) override;
    void userVIPHandler(engine::Ref* sender);
    void hidePic(engine::Ref* sender = nullptr);

    /// Reads the monthly cards' days: below 1 not bought.
    void getIsBuy(JsonView reply);
    void showTheButton(int row, bool bought);
    void fillList();
    void renderVIP();

    [[nodiscard]] bool cardBought(int card) const { return card >= 0 && card < kCards && m_cardDays[card] > 0; }
    [[nodiscard]] int cardDays(int card) const { return card >= 0 && card < kCards ? m_cardDays[card] : 0; }
    [[nodiscard]] int getBtnTag() const { return m_btnTag; }
    void setBtnTag(int tag) { m_btnTag = tag; }
    /// The row nodes the list shows, top first.
    [[nodiscard]] const std::vector<engine::RefPtr<engine::Node>>& getListRows() const { return m_listRows; }

private:
    /// A gold pack's row: its icon and name.
    void showPack(int row);
    void hideBadges(engine::Node* row);
    void glitterRound(engine::Node* row);

    engine::WeakPtr<CCBUnitPageTitle> m_title;
    engine::WeakPtr<engine::Label> m_currentLevelLabel;
    engine::WeakPtr<engine::Label> m_nextLevelLabel;
    engine::WeakPtr<engine::Sprite> m_vipNumber;
    engine::WeakPtr<engine::Node> m_fristpaybg;
    engine::WeakPtr<CCBUnitButton> m_refreshBtn;
    /// The layout's rows 0-9 and footer, kept while they move between the page and the list.
    std::array<engine::RefPtr<engine::Node>, kPayRows + kCards> m_rows;
    engine::RefPtr<engine::Node> m_footer;
    std::vector<engine::RefPtr<engine::Node>> m_listRows;
    std::array<int, kCards> m_cardDays{};
    bool m_firstPay = false;
    int m_btnTag = -1;
};

using CCBPageMarketPaymentLoader = PNNodeLoader<CCBPageMarketPayment>;

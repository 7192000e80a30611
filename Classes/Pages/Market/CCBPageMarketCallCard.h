#pragma once
/// The draw page of one recruiting kind (512): the kind's heroes passing by in a window, one draw
/// or ten for ingots (the first of the permanent kinds now and then for free), and the heroes
/// won shown one by one before they fly to the heroes button.

#include <array>
#include <string>
#include <vector>

#include "Pages/Market/RecruitCardShow.h"
#include "Units/CCBUnitButton.h"
#include "Units/CCBUnitCard.h"
#include "Units/CCBUnitPageTitle.h"
#include "engine/Label.h"
#include "engine/LayoutOwner.h"
#include "frame/CCBPage_Title.h"
#include "frame/CCNode_CCBNode.h"
#include "frame/JsonView.h"
#include "frame/PNNodeLoader.h"
#include "frame/PageBase.h"
#include "frame/ReceiveMovie.h"

class CCBPageMarketCallCard : public PageBase, public CCNode_CCBNode, public CCBPage_Title, public engine::LayoutOwner {
public:
    static constexpr int kPageId = 512;
    static constexpr int kDrawBtnTag = 40;
    static constexpr int kOneBtnPlaceTag = 20;
    static constexpr int kViewportTag = 1001;
    static constexpr int kPaymentPage = 540;
    static constexpr int kHeroListPage = 218;
    static constexpr int kTenVipLevel = 6;
    static constexpr int kTenDraws = 10;
    static constexpr float kTickSeconds = 1.0f;

    CCBPageMarketCallCard();
    static CCBPageMarketCallCard* create() { return engine::make<CCBPageMarketCallCard>(); }
    /// The first kind, chosen from the recruiting list as the player would.
    static PageBase* gallerySample();

    /// The single-draw price fixed in the game: 10, 100 or 300 ingots; 0 for another kind.
    [[nodiscard]] static int onePrice(int kind);

    void onAssignCCBMemberVariable(engine::MemberBinder& bind) override;
    void onCCBLoaded() override;

    void oneBtnSelector(engine::Node* sender);
    void tenBtnSelector(engine::Node* sender);
    void pageSelector(engine::Node* sender);
    void titleRightBtnHandler(engine::Node* sender) override { pageSelector(sender); }
    void Market_Lottery_getAwardHandler(int code, JsonView reply);

    void showUI();
    void showTime(bool redraw);
    void updata(float dt);
    void statisticsHeroCount();
    void openPopup();
    void showTheBuyMarket();
    void playMovie(bool again);
    static engine::Color3B setColor(int star);

    [[nodiscard]] int getKind() const { return m_kind; }
    [[nodiscard]] int getCountdown() const { return m_countdown; }
    [[nodiscard]] const std::vector<int>& getRewards() const { return m_show->getRewards(); }
    [[nodiscard]] ReceiveMovie* getMovie() const { return m_show->getMovie(); }

private:
    void buildCarousel();
    void addHeroCard(int confId, int index);
    void cardArrived(engine::Node* card);
    /// How far apart the cards pass through the window.
    [[nodiscard]] float cardSpacing() const;
    void setLabel(engine::WeakPtr<engine::Label>& label, const std::string& text, bool visible = true);

    engine::WeakPtr<CCBUnitPageTitle> m_title;
    engine::WeakPtr<CCBUnitButton> m_callOne, m_callTen;
    engine::WeakPtr<engine::Label> m_tipLabel;
    std::array<engine::WeakPtr<engine::Label>, 6> m_bgLabels;
    engine::Rect m_viewport;
    engine::RefPtr<engine::Node> m_clip;
    std::vector<int> m_pool;
    std::vector<engine::WeakPtr<engine::Node>> m_cards;
    int m_kind = 1;
    int m_heroCount = 0;
    int m_countdown = 0;
    std::vector<int> m_rewards;
    int m_rewardLevel = 1;
    engine::RefPtr<RecruitCardShow> m_show;
};

using CCBPageMarketCallCardLoader = PNNodeLoader<CCBPageMarketCallCard>;

#pragma once
/// The pet lottery (page 122): each draw costs coins or ingots, lights stalls of a six-stall
/// board, gives the shown pet experience (and so stars) and may return part of the price. From
/// VIP level 5 a one-key draw plays several stalls in a row. Free draws come back on a clock.
/// The pet page hands it the shown pet and the prices and redraws when it hears "PETGROW_EVENT".

#include <vector>

#include "Data/LotteryInfo.h"
#include "Data/PNPetInfo.h"
#include "Units/CCBUnitButton.h"
#include "Units/CCBUnitPageTitle.h"
#include "engine/Label.h"
#include "engine/LayoutOwner.h"
#include "engine/ProgressTimer.h"
#include "engine/Scale9Sprite.h"
#include "engine/Sprite.h"
#include "frame/CCBNode_RadioGroup.h"
#include "frame/CCBPage_Title.h"
#include "frame/CCNode_CCBNode.h"
#include "frame/JsonView.h"
#include "frame/PNNodeLoader.h"
#include "frame/PageBase.h"
#include "frame/QxEventDispatcher.h"
#include "frame/QxEventListener.h"

class PNAwardLayer;

class CCBPageHomePetLottery : public QxEventListener,
                              public QxEventDispatcher,
                              public PageBase,
                              // After the page: the group finds its choices among the page's children.
                              public CCBNode_RadioGroup,
                              public CCNode_CCBNode,
                              public CCBPage_Title,
                              public engine::LayoutOwner {
public:
    static constexpr int kPageId = 122;
    static constexpr const char* kGrowEvent = "PETGROW_EVENT";
    static constexpr int kNumberAnchorTag = 100;
    static constexpr int kSinglePlaceTag = 300;
    static constexpr int kPairPlaceTag = 301;
    static constexpr int kFirstStarTag = 11;
    static constexpr int kFirstMarkerTag = 1;
    static constexpr int kFirstMaskTag = 71;
    static constexpr int kFirstPriceTag = 90;
    static constexpr int kFirstIngotIconTag = 110;
    static constexpr int kFirstCoinIconTag = 120;
    static constexpr int kCoinRadio = 25;
    static constexpr int kIngotRadio = 26;
    static constexpr int kStalls = 6;
    static constexpr int kOneKeyVip = 5;
    static constexpr int kWealthBowlPage = 112;
    static constexpr int kTopUpPage = 540;

    CCBPageHomePetLottery();
    static CCBPageHomePetLottery* create() { return engine::make<CCBPageHomePetLottery>(); }
    static PageBase* gallerySample();

    void onAssignCCBMemberVariable(engine::MemberBinder& bind) override;
    void onCCBLoaded() override;

    void itemSelector(engine::Node* node) override;
    [[nodiscard]] virtual int getStar() const { return m_star; }
    virtual void setStar(int star);

    /// Stores both records (the pet page's own) and shows the pet.
    void initWithInfo(PNPetInfo* pet, LotteryInfo* info);
    void gameBegin(engine::Node* sender);
    void gameBeginAll(engine::Node* sender);
    void Pet_lotteryHandler(int code, JsonView reply);

    void changePetInfo();
    void setGoldAndCash();
    void setMaskShow();
    void setMaskAction();
    void maskShowSelector(float dt);
    void createAndRunTextAction();
    void starRun();
    void returnCash();
    void setRunStop();
    void actionEnd(engine::Node* node);
    void showTime();
    void refreshLeftTime(int seconds);
    void scheduleTickLeftTimeSelector(float dt);
    void leftTimes(int shown);
    void lightAction(float dt);
    void initLottery();

    [[nodiscard]] bool isReady() const { return m_ready; }
    [[nodiscard]] bool isOneKey() const { return m_oneKey; }
    [[nodiscard]] int getFreeDraws() const { return m_freeDraws; }
    [[nodiscard]] int getExpGained() const { return m_expGained; }
    [[nodiscard]] int getCashReturned() const { return m_cashReturned; }
    [[nodiscard]] const std::vector<int>& getViewStalls() const { return m_viewStalls; }
    [[nodiscard]] PNPetInfo* getPet() const { return m_pet.get(); }
    [[nodiscard]] engine::ProgressTimer* getBar() const { return m_bar.get(); }
    [[nodiscard]] engine::Label* label(const std::string& member) const;
    [[nodiscard]] CCBUnitButton* getBtn() const { return m_btn.get(); }
    [[nodiscard]] CCBUnitButton* getBtn2() const { return m_btn2.get(); }

private:
    /// Both draws: the coin test and its message box; false when the player is short.
    bool coinsSuffice();
    void sendLottery(bool ingots, bool oneKey);
    /// A picture with the amount in digits beside it, rising from the number anchor.
    engine::Sprite* risingAmount(const char* picture, int amount);
    void showLightStars(bool shown);
    /// Redraws the pet and makes the page ready when a reply plays nothing.
    void endWithoutAnimation();

    engine::WeakPtr<CCBUnitPageTitle> m_title;
    std::vector<std::pair<std::string, engine::WeakPtr<engine::Label>>> m_labels;
    engine::WeakPtr<engine::Sprite> m_petHead, m_experienceLine;
    /// The stall board, which grows with a tall screen.
    engine::WeakPtr<engine::Scale9Sprite> m_lotteryBG;
    engine::WeakPtr<CCBUnitButton> m_btn, m_btn2;
    engine::WeakPtr<engine::ProgressTimer> m_bar;
    std::vector<engine::WeakPtr<engine::Sprite>> m_lightStars;
    engine::WeakPtr<PNAwardLayer> m_awardLayer;

    // Held while shown, so that the records outlive an early end of the pet page.
    engine::RefPtr<PNPetInfo> m_pet;
    engine::RefPtr<LotteryInfo> m_info;
    bool m_ready = true;
    bool m_oneKey = false;
    bool m_ticking = false;
    std::vector<int> m_viewStalls;
    std::size_t m_stallCounter = 0;
    int m_expGained = 0;
    int m_cashReturned = 0;
    int m_freeDraws = 0;
    int m_star = 0;
};

using CCBPageHomePetLotteryLoader = PNNodeLoader<CCBPageHomePetLottery>;

#pragma once
/// The devil king's lobby (page 998): the time until the event opens, what it is about, the lucky
/// hero of the day and, after a finished event, the way to its rank awards. Its enter button leads
/// into the fight (999) or, while the player's cooldown runs, to the cooldown page (997).

#include <json/value.h>

#include "Units/CCBUnitButton.h"
#include "Units/CCBUnitCard.h"
#include "Units/CCBUnitPageTitle.h"
#include "engine/Label.h"
#include "engine/LayoutOwner.h"
#include "engine/Sprite.h"
#include "frame/CCBPage_Title.h"
#include "frame/CCNode_CCBNode.h"
#include "frame/JsonView.h"
#include "frame/PNNodeLoader.h"
#include "frame/PageBase.h"

class CCBPageHomeActivityDevilEntry : public PageBase,
                                      public CCNode_CCBNode,
                                      public CCBPage_Title,
                                      public engine::LayoutOwner {
public:
    static constexpr int kPageId = 998;
    static constexpr int kFightPage = 999;
    static constexpr int kCooldownPage = 997;
    static constexpr int kAwardPage = 996;
    static constexpr int kHeroPopup = 727;
    static constexpr int kStatusTag = 10;
    static constexpr int kCardPlaceTag = 100;
    static constexpr int kOver = -1;
    static constexpr float kTick = 1.0f;

    CCBPageHomeActivityDevilEntry();
    ~CCBPageHomeActivityDevilEntry() override;
    static CCBPageHomeActivityDevilEntry* create() { return engine::make<CCBPageHomeActivityDevilEntry>(); }
    /// The lobby as the player finds it: the fortune hall opened on its tab.
    static PageBase* gallerySample();

    void onAssignCCBMemberVariable(engine::MemberBinder& bind) override;
    void onCCBLoaded() override;
    void reactivate() override;

    void Activity_Devil_getDetailHandler(int code, JsonView reply);
    void Activity_Devil_getStatusHandler(int code, JsonView reply);
    void Hero_getRoleInfoHandler(int code, JsonView reply);
    void entryBtnSelector(engine::Node* sender);
    void rankBtnSelector(engine::Node* sender);
    void cardBtnSelector(engine::Node* sender);
    void tick(float dt);
    void onNetReload(engine::Ref* sender);

    [[nodiscard]] CCBUnitCard* getHeroImage() const { return m_card.get(); }
    [[nodiscard]] int getConfigId() const { return m_luckyId; }
    [[nodiscard]] int getOpenTime() const { return m_openTime; }
    [[nodiscard]] int getLastStatus() const { return m_lastStatus; }
    [[nodiscard]] CCBUnitButton* getEntryBtn() const { return m_entryBtn.get(); }
    [[nodiscard]] CCBUnitButton* getRankBtn() const { return m_rankBtn.get(); }
    [[nodiscard]] engine::Label* getStatusLabel() const;

private:
    void requestDetail();
    void showStatus(const std::string& text);
    void showEntry();
    void showRankAward();
    void showLuckyHero(JsonView hero);

    engine::WeakPtr<CCBUnitPageTitle> m_title;
    engine::WeakPtr<CCBUnitButton> m_entryBtn;
    engine::WeakPtr<CCBUnitButton> m_rankBtn;
    engine::WeakPtr<CCBUnitButton> m_cardBtn;
    engine::WeakPtr<engine::Label> m_cardDesc;
    engine::WeakPtr<engine::Label> m_gameDesc;
    engine::WeakPtr<engine::Sprite> m_pack;
    engine::WeakPtr<engine::Sprite> m_reward1;
    engine::WeakPtr<engine::Sprite> m_reward2;
    engine::WeakPtr<CCBUnitCard> m_card;
    int m_openTime = 0;
    int m_lastStatus = 0;
    int m_luckyId = 0;
};

using CCBPageHomeActivityDevilEntryLoader = PNNodeLoader<CCBPageHomeActivityDevilEntry>;

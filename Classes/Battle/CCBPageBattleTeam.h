#pragma once
/// The formation (page 701): the fighting team as cards on six slots in three rows. Dragging a
/// card onto another slot swaps or moves it; a drop that changes the arrangement is saved at
/// once and the fighting power asked for again. The fight button hands back to the battle
/// controller, which then sends the fight. Another page may supply the heroes and the save
/// request through a `BattleTeamDataSource` given as the page data.

#include <string>
#include <vector>

#include "Battle/BattleTeamDataSource.h"
#include "Units/CCBUnitButton.h"
#include "Units/CCBUnitCard.h"
#include "Units/CCBUnitPageTitle.h"
#include "Units/CCBUnitTeamPointInfo.h"
#include "engine/Label.h"
#include "engine/LayoutOwner.h"
#include "engine/Sprite.h"
#include "frame/CCBPage_Title.h"
#include "frame/CCNode_CCBNode.h"
#include "frame/CCNode_Selector.h"
#include "frame/JsonView.h"
#include "frame/PNNodeLoader.h"
#include "frame/PageBase.h"
#include "frame/QxEventDispatcher.h"

class QxEvent;

/// Row effect number of a team position: 1 for the front row (2, 3, 4), 2 for the middle (5, 6),
/// 3 for the back (1 and anything else).
int getPropertyAddition(int position);

class CCBPageBattleTeam : public BattleTeamDataSource,
                          public PageBase,
                          public CCNode_CCBNode,
                          public CCNode_Selector,
                          public CCBPage_Title,
                          public QxEventDispatcher,
                          public engine::LayoutOwner {
public:
    static constexpr int kPageId = 701;
    static constexpr int kFirstPosition = 1;
    static constexpr int kLastPosition = 6;
    /// Slot nodes are the children tagged position + 10.
    static constexpr int kSlotTagBase = 10;
    /// Guide arrows are tagged position + 110.
    static constexpr int kArrowTagBase = 110;
    static constexpr int kTouchPriority = -127;
    static constexpr int kCardZ = 1;
    static constexpr int kDraggedZ = 2;
    static constexpr int kEffectZ = 100;
    static constexpr int kArrowZ = 100;
    static constexpr float kCardScale = 0.45f;
    static constexpr float kCardLift = 10.f;
    static constexpr float kNameScale = 1.7f;
    static constexpr float kBadgeScale = 1.25f;
    static constexpr float kLevelDigitScale = 1.5f;
    static constexpr int kSkeletonBattle = 6;
    static constexpr const char* kEffectPicture = "p30_pve/team_effect_%d.png";
    static constexpr const char* kArrowPicture = "guider/guilder_click_arrow.png";
    static constexpr const char* kTeamChangeEvent = "tutorialTeamChange";
    static constexpr const char* kHideButtonsEvent = "hideButtonInPanel";

    CCBPageBattleTeam();
    ~CCBPageBattleTeam() override;
    static CCBPageBattleTeam* create() { return engine::make<CCBPageBattleTeam>(); }

    // The page's own source: the player's team, saved by "Hero"/"replace".
    std::vector<engine::RefPtr<PNHeroDescInfo>> getBattleHeros() override;
    std::string getSaveBattleTeamAPIMode() override { return "Hero"; }
    std::string getSaveBattleTeamAPIName() override { return "replace"; }

    void prepare(const PageData& data) override;
    void changeForamtion(QxEvent* event);
    void addHero(PNHeroDescInfo* hero, int position);
    void enterBtnSelector(engine::Node* sender);
    void complete();
    /// After a drop: sends the arrangement when it differs from the one last saved.
    void changeZhanliAndLeader();
    void Hero_getFightPowerHandler(int code, JsonView reply);
    void Hero_replaceHandler(int code, JsonView reply);

    bool ccTouchBegan(engine::Touch* touch) override;
    void ccTouchMoved(engine::Touch* touch) override;
    void ccTouchEnded(engine::Touch* touch) override;
    /// A drag the system takes away puts the card back on its slot; nothing is saved.
    void ccTouchCancelled(engine::Touch* touch) override;

    void onAssignCCBMemberVariable(engine::MemberBinder& bind) override;
    void onCCBLoaded() override;

    [[nodiscard]] BattleTeamDataSource* getDataSource();
    [[nodiscard]] const std::vector<engine::RefPtr<CCBUnitCard>>& getCards() const { return m_cards; }
    [[nodiscard]] engine::Node* getSlot(int position) const;
    [[nodiscard]] CCBUnitCard* getSelectedCard() const { return m_selected.get(); }
    [[nodiscard]] CCBUnitCard* cardAt(int position) const;
    [[nodiscard]] CCBUnitTeamPointInfo* getTeamInfo() const { return m_teamInfo.get(); }
    [[nodiscard]] CCBUnitButton* getEnterBtn() const { return m_enterBtn.get(); }
    /// The "hId:position" list of every card, in the order the cards were added.
    [[nodiscard]] std::string changeList() const;
    /// Guide arrows still on the page.
    [[nodiscard]] int arrowCount() const;

private:
    void setMoveSpriteLocation(engine::Vec2 delta);
    void calculateMoveSpriteReallyLocation(engine::Vec2 point);
    void setAdditionEffect(CCBUnitCard* card);
    void resetheroPosition();
    void addPositionGuider();
    void arrowAction(int slotTag);
    void setArrowPosSelector(engine::Node* arrow);
    void removeArrows();
    [[nodiscard]] engine::Vec2 cardPlace(int position) const;
    static void enlargeCorners(CCBUnitCard* card);
    void spreadOverTallScreen();
    [[nodiscard]] engine::Vec2 arrowPlace(int position) const;
    [[nodiscard]] bool guideWantsPositions() const;
    /// The position last saved for the i-th card (the store's, or the last list saved).
    /// The first slot position without a card; 0 when every slot holds one.
    [[nodiscard]] int firstFreePosition() const;
    [[nodiscard]] int savedPosition(std::size_t i, const CCBUnitCard* card) const;
    void rememberSaved();

    engine::WeakPtr<CCBUnitPageTitle> m_title;
    engine::WeakPtr<CCBUnitTeamPointInfo> m_teamInfo;
    engine::WeakPtr<CCBUnitButton> m_enterBtn;
    engine::WeakPtr<engine::Label> m_rowLabel1;
    engine::WeakPtr<engine::Label> m_rowLabel2;
    engine::WeakPtr<engine::Label> m_rowLabel3;
    engine::WeakPtr<engine::Label> m_tipLabel;
    BattleTeamSourceRef m_source;
    /// Whether a caller gave the heroes; then its death leaves the page with nothing to save.
    bool m_sourceGiven = false;
    std::vector<engine::RefPtr<CCBUnitCard>> m_cards;
    std::vector<engine::RefPtr<engine::Node>> m_slots;
    engine::WeakPtr<CCBUnitCard> m_selected;
    engine::Vec2 m_touchStart;
    int m_arrowTag = 0;
    std::vector<engine::WeakPtr<engine::Sprite>> m_arrows;
    /// Positions by card (array order) as last sent to be saved, for sources whose heroes the
    /// reply does not update.
    std::vector<int> m_savedPositions;
};

using CCBPageBattleTeamLoader = PNNodeLoader<CCBPageBattleTeam>;

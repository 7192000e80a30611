#pragma once
/// What the devil king's fight page (999) and its cooldown page (997) share: the boss card with
/// its name, health bar and attack show, the top three of the damage ranking, the return button and
/// the detail request that both repeat while they are shown.

#include <array>

#include "Units/CCBUnitButton.h"
#include "Units/CCBUnitCard.h"
#include "engine/Label.h"
#include "engine/LayoutOwner.h"
#include "engine/Scale9Sprite.h"
#include "engine/Sprite.h"
#include "frame/CCNode_CCBNode.h"
#include "frame/JsonView.h"
#include "frame/PageBase.h"

class CCBPageHomeActivityDevilBase : public PageBase, public CCNode_CCBNode, public engine::LayoutOwner {
public:
    static constexpr int kRanks = 3;
    static constexpr int kFirstRankMarkTag = 10;
    static constexpr int kBlinkTag = 100;
    static constexpr int kBlinkPercent = 10;
    static constexpr int kOver = -1;
    static constexpr int kAttackCardTag = 300;
    static constexpr float kDetailEvery = 15.0f;
    /// The name of a plain node that marks, with its position and height, a bare band between two
    /// groups of the column at the layout's own height.
    static constexpr const char* kGapName = "gap";

    explicit CCBPageHomeActivityDevilBase(int pageTag);

    void onAssignCCBMemberVariable(engine::MemberBinder& bind) override;
    void onExit() override;

    [[nodiscard]] virtual int getDevilMaxHp() const { return m_maxHp; }
    virtual void setDevilMaxHp(int hp) { m_maxHp = hp; }
    [[nodiscard]] virtual int getDevilCurrentHp() const { return m_currentHp; }
    virtual void setDevilCurrentHp(int hp) { m_currentHp = hp; }

    void requestDetail(float dt = 0);
    virtual void Activity_Devil_getDetailHandler(int code, JsonView reply) = 0;
    void attackAnimation(float dt);

    [[nodiscard]] CCBUnitCard* getDevilCard() const { return m_devilCard.get(); }
    [[nodiscard]] engine::Sprite* getHpBar() const { return m_hpBar.get(); }
    [[nodiscard]] engine::Node* rankBtn(int k) const { return m_rankBtn[static_cast<std::size_t>(k - 1)].get(); }
    [[nodiscard]] engine::Label* rankName(int k) const { return m_rankName[static_cast<std::size_t>(k - 1)].get(); }
    [[nodiscard]] engine::Label* rankHurt(int k) const { return m_rankHurt[static_cast<std::size_t>(k - 1)].get(); }

protected:
    /// Buttons are the page's own; the shared view is set up here from the stored detail.
    void setUpSharedView(int cardPlaceTag);
    /// On a screen taller than the page, the column's groups spread over the height: the spare
    /// room goes to the narrowest of the bands marked by the "gap" nodes first, until the bands are
    /// as even as the room allows, so that no piece is stretched and no group comes apart.
    void spreadColumn();
    void hideRanking();
    /// The current ranking's first three, from the ranking store.
    void showRanking();
    /// The boss card from the record; a repeated call replaces the card.
    void showDevilCard(JsonView baseInfo);
    void drawHpBar();
    void outline(engine::Label* label, const std::string& text);
    /// Whether a detail reply is to be read: a success while this page is the one shown.
    bool detailToRead(int code);

    engine::WeakPtr<CCBUnitButton> m_returnBtn;
    engine::WeakPtr<engine::Label> m_returnWord;

private:
    void detailReplied(int code, JsonView reply);
    void spark(engine::Vec2 at);
    void shake();

    std::array<engine::WeakPtr<engine::Node>, kRanks> m_rankBtn;
    std::array<engine::WeakPtr<engine::Label>, kRanks> m_rankName;
    std::array<engine::WeakPtr<engine::Label>, kRanks> m_rankHurt;
    engine::WeakPtr<engine::Label> m_devilName;
    engine::WeakPtr<engine::Label> m_devilFirstName;
    engine::WeakPtr<engine::Scale9Sprite> m_frame;
    engine::WeakPtr<CCBUnitCard> m_devilCard;
    engine::WeakPtr<engine::Sprite> m_hpBack;
    engine::WeakPtr<engine::Sprite> m_hpBar;
    int m_cardPlaceTag = 0;
    int m_maxHp = 0;
    /// Whether a detail request of this page waits for its reply.
    bool m_detailAsked = false;
    int m_currentHp = 0;
    bool m_holdsSheet = false;
};

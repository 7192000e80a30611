#pragma once
/// The first-hero choice: five heroes fly in, a frame drops, and a tap on a hero plays its
/// animation and shows its type and its rating of life, attack and defence; the enter button
/// sends the choice and leads to the story screen.

#include <array>

#include "engine/LayoutOwner.h"
#include "engine/Sprite.h"
#include "frame/CCNode_CCBNode.h"
#include "frame/JsonView.h"
#include "frame/PNNodeLoader.h"
#include "frame/PageBase.h"
#include "frame/QxEventListener.h"

class CCBUnitButton;
#include "frame/SceneCover.h"

class CCBSceneAvatar final : public PageBase,
                             public CCNode_CCBNode,
                             public engine::LayoutOwner,
                             public QxEventListener {
public:
    static constexpr int kPageId = 794;
    static constexpr int kStoryScreen = 791;
    static constexpr int kHeroCount = 5;
    static constexpr std::array<int, kHeroCount> kHeroIds = {4357, 4355, 4353, 4354, 4356};
    static constexpr int kFirstHeroTag = 4353;
    static constexpr int kDefaultHero = 4357;
    static constexpr int kHighlightTag = 20;
    static constexpr int kHitAreaTag = 50;
    static constexpr int kLabelTag = 30;
    static constexpr int kPipTag = 40;
    static constexpr int kPipCount = 9;
    static constexpr int kTypeIconTag = 10;

    static CCBSceneAvatar* create() { return engine::make<CCBSceneAvatar>(); }
    CCBSceneAvatar();
    bool init() override;

    void onAssignCCBMemberVariable(engine::MemberBinder& bind) override;
    void onCCBLoaded() override;
    bool ccTouchBegan(engine::Touch* touch) override;
    void onExit() override;

    void heroAction();
    void animation();
    void playDropMusic();
    void showUI();
    void addtype();
    void addAnimate(int index);
    void wukongAnimate();
    void longnvAnimate();
    void bajieAnimate();
    void shashengAnimate();
    void tangshengAnimate();
    void heroTagSelector();
    void addSceneCover();
    void setSceneCoverVisible(bool visible);
    void sureBtnSelector(engine::Node* sender);
    void selectHeroComplete(int code, JsonView reply);
    void User_Self_newUserGuide(int code, JsonView reply);

    [[nodiscard]] int getChosenHero() const { return m_chosenHero; }
    [[nodiscard]] bool isChoosing() const { return m_chosenHero != 0; }

private:
    [[nodiscard]] engine::Node* figure(int index) const { return getChildByTag(kHeroIds[index]); }
    /// The effect sprite of an animation, added to the page beside the figure.
    engine::Sprite* addEffect(const char* file, int index, engine::Vec2 offset, int z);
    void moveInFigures();
    void choiceRefused(int code);

    std::array<int, kHeroCount> m_heroes{};
    std::array<engine::Vec2, kHeroCount> m_layoutPositions{};
    int m_chosenHero = 0;
    int m_chosenIndex = 0;
    bool m_choiceSent = false;
    engine::RefPtr<SceneCover> m_cover;
    engine::WeakPtr<CCBUnitButton> m_enterBtn;
    engine::WeakPtr<engine::Sprite> m_wukong, m_tangsheng, m_bajie, m_longnv, m_shasheng;
    engine::WeakPtr<engine::Sprite> m_wukongLight, m_tangshengLight, m_bajieLight, m_longnvLight, m_shashengLight;
    engine::WeakPtr<engine::Sprite> m_bord, m_tipBg, m_redCircle;
};

using CCBSceneAvatarLoader = PNNodeLoader<CCBSceneAvatar>;

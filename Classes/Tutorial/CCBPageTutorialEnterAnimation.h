#pragma once
/// The opening story of a new account, told in parts around the first-hero choice: it types
/// the story's texts, saves the part reached on the server as each part starts, and leads to
/// the first-hero page or the home page. A skip button ends it early. One kept instance
/// answers the login and the name scene; each showing of the page is a page of its own.

#include <string>

#include "engine/LayoutOwner.h"
#include "engine/Ref.h"
#include "frame/CCNode_CCBNode.h"
#include "frame/PNNodeLoader.h"
#include "frame/PageBase.h"

namespace engine {
class Label;
class LayerColor;
class MemberBinder;
class Sprite;
}  // namespace engine
class CCBUnitButton;

class CCBPageTutorialEnterAnimation final : public PageBase, public CCNode_CCBNode, public engine::LayoutOwner {
public:
    static constexpr int kPageId = 792;
    static constexpr int kFirstHeroPage = 794;
    static constexpr int kHomePage = 100;
    /// Story parts as the server keeps them.
    static constexpr int kPartStart = 0;
    static constexpr int kPartFirstHero = 1;
    static constexpr int kPartHome = 2;
    static constexpr int kPartAfterName = 3;
    static constexpr int kPartAfterBattle = 4;
    static constexpr int kLastUnfinishedPart = 4;
    static constexpr int kPartSkipped = 6;
    /// One whole character is typed each tick.
    static constexpr float kTypingInterval = 0.03f;
    static constexpr float kTextStay = 2.0f;
    static constexpr float kTextFade = 1.0f;

    /// Set when the player skips the story; the name scene reads it.
    static inline bool passAnimation = false;

    static CCBPageTutorialEnterAnimation* create() { return engine::make<CCBPageTutorialEnterAnimation>(); }
    /// The kept instance that the login and the name scene ask.
    static CCBPageTutorialEnterAnimation* getInstance();
    /// Releases the kept instance (logout, end of the story).
    static void reload();

    CCBPageTutorialEnterAnimation();

    /// True past the last unfinished part; tells the guide pointer so as well.
    bool isComplete(int part);
    /// Saves the story part on the server; nobody waits for the answer.
    void senMessage(int part);

    void onAssignCCBMemberVariable(engine::MemberBinder& bind) override;
    void onCCBLoaded() override;
    void prepare(const PageData& data) override;

    void runAnimation(int part);
    void textMovie(const std::string& text);
    void resetTextAnimation();
    void resumeAnimation(float dt);
    void stepOne();
    void stepTwo();
    void stepThree();
    void stepFour();
    void stepFive();
    void stepSix();
    void stepSeven();
    void stepEight();
    void stepNine();
    void stepTen();
    void stepAvatar();
    void stepEleven();
    void passBtnSelector(engine::Node* sender);

private:
    void textFinished();
    void textFaded();
    void buildScene();
    engine::Sprite* addPicture(const char* file, int z = 1);
    static void playOnce(const char* music);

    float m_scale = 1;
    float m_margin = 0;
    engine::Vec2 m_centre;
    engine::WeakPtr<engine::Sprite> m_pictures[7];
    engine::WeakPtr<engine::Sprite> m_parts3[3];
    engine::WeakPtr<engine::Sprite> m_dialogues[4];
    engine::WeakPtr<engine::LayerColor> m_flash, m_dark;

    int m_part = kPartStart;
    int m_textPart = 0;
    std::string m_fullText;
    std::string m_shownText;
    std::size_t m_typedCount = 0;
    engine::WeakPtr<engine::Label> m_textLabel;
    engine::WeakPtr<CCBUnitButton> m_passBtn;
};

using CCBPageTutorialEnterAnimationLoader = PNNodeLoader<CCBPageTutorialEnterAnimation>;

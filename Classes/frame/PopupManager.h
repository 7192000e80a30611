#pragma once
/// The popup layer (z 40): at most one popup at a time over a dimming cover that swallows the
/// touches below, animated in and given its hooks. The same cover also lies under the colour
/// popup and the pet-birth animation; it stays while any of the three is up.

#include <string>

#include "engine/Node.h"
#include "engine/Ref.h"

class PopupBase;
class SceneCover;
class CCBUnitButton;
class CCBUnitColorPopup;
class Fireworks;

class PopupManager : public engine::Node {
public:
    static constexpr float kOpenDuration = 0.5f;
    static constexpr float kOpenPeriod = 0.8f;

    static PopupManager* getInstance();

    [[nodiscard]] bool getHasPopup() const { return m_hasPopup; }
    [[nodiscard]] engine::Node* getCurrentPopup() const { return m_currentPopup.get(); }
    [[nodiscard]] PopupBase* getCurrentPopupBase() const;
    [[nodiscard]] SceneCover* getCover() const { return m_cover.get(); }
    [[nodiscard]] bool isCoverShown() const;

    /// Shows `node` as the popup, closing the one shown; null changes nothing.
    engine::Node* open(engine::Node* node);
    /// Loads popup `id` and opens it without preparing it; null when it has no page.
    engine::Node* open(int id);
    void close();

    /// The colour popup: an announcement with a figure, built from the seven parts in the order the
    /// unit's addElement takes them, brought in one of five ways and followed by fireworks until
    /// its button ends it. It closes the popup shown (and an earlier colour popup) but is itself
    /// no popup: `getHasPopup` stays as it is.
    CCBUnitColorPopup* openColorPopup(bool side, const std::string& btnText, const std::string& npcFile,
                                      float npcStretch, const std::string& titleFile, const std::string& text,
                                      const std::string& imgFile);
    /// Ends the colour popup and its fireworks; nothing when none is shown.
    void closeColorPopup();
    [[nodiscard]] CCBUnitColorPopup* getColorPopup() const { return m_colorPopup.get(); }
    void coverSelector(engine::Node* sender);
    /// The colour popup has come in: its fireworks begin.
    void starAction();

    /// The pet-birth animation after a battle that won a pet; the feed button ends it and returns
    /// to the page below.
    void startPetAnimation();
    [[nodiscard]] bool isPetAnimationShown() const { return m_petShown; }
    /// Ends the pet animation (also on logout); nothing when it is not shown.
    void endPetAnimation();
    /// Logout: the popup, the colour popup and the pet animation go.
    void closeAll();

    void petAnimation_2();
    void petBornSelector(engine::Node* sender);
    void petSceneSelector(engine::Node* sender);

private:
    enum CoverUser : unsigned { kPopupUser = 1, kColorUser = 2, kPetUser = 4 };
    void showCover(CoverUser user);
    void bringInColorPopup(CCBUnitColorPopup* popup);
    void hideCover(CoverUser user);
    /// The pet animation's nodes and its claim on the cover.
    void removePetScene();

    engine::RefPtr<SceneCover> m_cover;
    unsigned m_coverUsers = 0;
    engine::RefPtr<engine::Node> m_currentPopup;
    bool m_hasPopup = false;
    bool m_closing = false;
    engine::RefPtr<CCBUnitColorPopup> m_colorPopup;
    engine::WeakPtr<Fireworks> m_fireworks;

    bool m_petShown = false;
    engine::WeakPtr<engine::Node> m_petBlack;
    engine::WeakPtr<engine::Node> m_petBackground;
    engine::WeakPtr<engine::Node> m_petEgg;
    engine::WeakPtr<engine::Node> m_petBurst;
    engine::WeakPtr<engine::Node> m_petLight;
    engine::WeakPtr<engine::Node> m_feedBtn;
};

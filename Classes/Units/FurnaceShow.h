#pragma once
/// The furnace ceremony played when heroes or items are used up to grow a hero: over a black
/// screen the hero's card rises, drops into the furnace with the materials, the lid jumps and
/// the fire flares, the card comes back with a flash of light; then the page shows its result
/// view and a tap on the cover ends the show. Everything lives on the top layer under fixed
/// tags, so that ending or leaving early removes it all and nothing keeps running.

#include <vector>

#include "Units/CCBUnitCard.h"
#include "engine/Callback.h"
#include "engine/LayerColor.h"
#include "engine/Node.h"
#include "engine/Ref.h"
#include "frame/SceneCover.h"

class FurnaceShow : public engine::Ref {
public:
    // Top-layer tags of the show's nodes, and of the result view the page adds.
    static constexpr int kCardTag = 50;
    static constexpr int kStoveTag = 51;
    static constexpr int kLidTag = 52;
    static constexpr int kInfoTag = 53;
    static constexpr int kFirstValueTag = 54;
    static constexpr int kTipTag = 58;
    static constexpr int kMaterialTag = 59;
    static constexpr int kFireTag = 60;
    static constexpr int kFlashTag = 61;
    static constexpr int kCardZ = 10;
    static constexpr int kResultZ = 11;
    static constexpr int kLayerZ = -1;
    static constexpr int kMaterialsPerRow = 3;
    static constexpr float kMaterialScale = 0.4f;

    static constexpr const char* kStove = "p01_common/stove.png";
    static constexpr const char* kLid = "p01_common/cover.png";
    static constexpr const char* kFlash = "p01_common/cardanimation.png";
    static constexpr const char* kFire = "particle/fire_up.plist";

    /// The cover takes touches at `coverPriority` (the page's priority less one).
    static FurnaceShow* create(int coverPriority) { return engine::make<FurnaceShow>(coverPriority); }
    bool init(int coverPriority);
    ~FurnaceShow() override;

    /// Starts the show with `card` (added to the top layer, tag 50) and the materials (small
    /// cards, flown in rows of three; row r takes flyTimes[r], the last time for further rows).
    /// `onReturn` runs the moment the card is back out of the furnace, before its flash;
    /// `cardBack` runs once the flash has passed.
    void play(CCBUnitCard* card, const std::vector<CCBUnitCard*>& materials, const std::vector<float>& flyTimes,
              engine::Callback<> cardBack, engine::Callback<> onReturn = {});
    /// Whether a material turns for the whole of its flight, or only for the first part of it.
    void setTurnsWholeFlight(bool whole) { m_turnsWholeFlight = whole; }
    /// The result view is complete: the blinking tip shows and a tap on the cover calls `onEnd`
    /// (after the show has cleared itself).
    void awaitTap(const std::string& tip, engine::Callback<> onEnd);
    /// Removes every node of the show, stops its actions, hides the black layer and the cover.
    /// Safe to call at any moment and more than once.
    void clear();

    [[nodiscard]] bool isRunning() const { return m_running; }
    [[nodiscard]] bool isAwaitingTap() const { return m_awaitingTap; }
    [[nodiscard]] SceneCover* getCover() const { return m_cover.get(); }
    [[nodiscard]] static engine::Node* layer();
    /// Where the card stands when it comes back: the design centre raised by one card height.
    [[nodiscard]] engine::Vec2 cardPlace() const { return m_cardPlace; }
    [[nodiscard]] engine::Size cardSize() const { return m_cardSize; }
    /// Where result row i (life, attack, defence, fight power) of size `row` stands: two columns
    /// about the design centre, the second line two row heights lower.
    [[nodiscard]] static engine::Vec2 valuePlace(int i, engine::Size row);
    /// A card's size, from its back plate when the card itself has none.
    [[nodiscard]] static engine::Size sizeOf(CCBUnitCard* card);

private:
    void showLayers();
    void addStove();
    void runCard(CCBUnitCard* card);
    void runMaterials(const std::vector<CCBUnitCard*>& materials, const std::vector<float>& flyTimes);
    void addFire();
    void cardReturned(engine::Node* card);
    void flashPassed();
    void coverTapped(engine::Node*);
    [[nodiscard]] engine::Vec2 mouth() const;

    engine::RefPtr<engine::LayerColor> m_black;
    engine::RefPtr<SceneCover> m_cover;
    engine::Callback<> m_cardBack;
    engine::Callback<> m_onReturn;
    engine::Callback<> m_onEnd;
    engine::Vec2 m_cardPlace;
    engine::Size m_cardSize;
    engine::Vec2 m_stovePlace;
    float m_stoveHeight = 0;
    bool m_running = false;
    bool m_awaitingTap = false;
    bool m_turnsWholeFlight = false;
};

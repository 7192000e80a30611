#pragma once
/// The large card of a hero or an item: its picture in a quality rim, phase rims, type icon,
/// name plate and level plate. Tinting or fading the card reaches every part. Cards are drawn
/// again as pages change what they show, so each drawing shows only the new state.

#include <string>

#include "Data/PNHeroDescInfo.h"
#include "engine/Label.h"
#include "engine/LayoutOwner.h"
#include "engine/Node.h"
#include "engine/Sprite.h"
#include "frame/CCNode_CCBNode.h"
#include "frame/PNNodeLoader.h"

class CCBUnitCard : public engine::Node, public CCNode_CCBNode, public engine::LayoutOwner {
public:
    static constexpr const char* kReaderName = "UnitCard";
    static constexpr const char* kFile = "ccb/unit_hero_card";
    static constexpr const char* kRimPicture = "p01_common/card_rim_{}.png";
    static constexpr const char* kAltRimPicture = "p01_common/card_rim_{}_1.png";
    static constexpr const char* kLevelPicture = "p01_common/card_lv_{}.png";
    static constexpr const char* kAltLevelPicture = "p01_common/card_lv_{}_1.png";
    static constexpr const char* kTypePicture = "p01_common/icon_type_{}.png";
    // Children by tag.
    static constexpr int kShadowTag = 0;
    static constexpr int kBackTag = 10;
    static constexpr int kRimTag = 100;
    static constexpr int kRim1Tag = 110;
    static constexpr int kRim2Tag = 120;
    static constexpr int kRim1AltTag = 130;
    static constexpr int kRim2AltTag = 140;
    static constexpr int kTypeTag = 50;
    static constexpr int kStarsTag = 60;
    static constexpr int kLevelPlateTag = 200;
    static constexpr int kLevelLabelTag = 71;
    static constexpr int kNamePlateTag = 81;
    static constexpr int kNameLabelTag = 82;
    static constexpr int kHeroPlaceTag = 30;
    static constexpr int kItemPlaceTag = 40;
    static constexpr int kImageTag = 100;
    // Drawing order.
    static constexpr int kShadowZ = -10;
    static constexpr int kBackZ = -9;
    static constexpr int kRimZ = -7;
    static constexpr int kLevelPlateZ = 10;
    /// The picture lies on the back plate, inside the rim.
    static constexpr int kImageZ = -8;
    static constexpr int kRim1Z = 11;
    static constexpr int kRim2Z = 12;
    static constexpr int kRim1AltZ = 130;
    static constexpr int kRim2AltZ = 140;
    static constexpr int kTypeZ = 16;
    static constexpr int kStarsZ = 17;
    static constexpr int kLevelLabelZ = 143;
    static constexpr int kNamePlateZ = 14;
    static constexpr int kNameLabelZ = 15;
    /// How far the level label moves right over the alternative first phase rim.
    static constexpr float kAltRim1Shift = 2.f;
    /// The share of the name plate's width that an enlarged name may fill.
    static constexpr float kNameRoom = 0.92f;
    /// The soul items, drawn in the purple and the gold rim whatever their table says.
    static constexpr int kPurpleSoulRim = 4;
    static constexpr int kGoldSoulRim = 5;

    static CCBUnitCard* create() { return engine::make<CCBUnitCard>(); }
    static CCBUnitCard* loadFromCCB();
    static CCBUnitCard* loadHeroFromCCB(int confId, bool withName, bool withType);
    static CCBUnitCard* loadItemFromCCB(int tag, bool withName);
    bool init() override;

    // --- heroes and items ---------------------------------------------------------------------
    void addHero(PNHeroDescInfo* hero, bool withName, bool withType, bool withLevel, bool withStars);
    void addHero(int confId, bool withName, bool withType);
    /// The picture, or the fallback card picture when it cannot be loaded.
    void addHero(const std::string& file, int rim, bool alt);
    void addHero(engine::Sprite* sprite, int rim, bool alt);
    void addItem(int tag, bool withName);
    void addItem(const std::string& file, int rim);
    void addItem(engine::Sprite* sprite, int rim);
    void addImage(engine::Node* node, engine::Vec2 at);

    // --- parts --------------------------------------------------------------------------------
    void addRim(int rim, bool alt);
    void addType(int type);
    void hideType();
    void addName(const std::string& text);
    void addName(const std::string& text, engine::Vec2 at, float scale);
    /// The name on the card's own plate, over the picture's own, its letters enlarged by `scale`
    /// (as far as the plate is wide) so that it stays readable on a card drawn small.
    void addLargeName(const std::string& text, float scale);
    void hideName();
    /// The level on the plate of style (rim tag mod 10).
    void addLevel(int level);
    /// Style 0 hides the level.
    void addLevel(int level, int style, bool alt);
    void hideLevel();
    void addPhaseRim(int phase, bool alt);
    void hidePhaseRim();
    void addRim1(bool alt);
    void addRim2(bool alt);
    void hideRim1();
    void hideRim2();
    void addShadow();
    void hideShadow();
    /// Cards show no stars; kept for the callers that ask.
    void addStars(int) {}
    void hideStars();

    [[nodiscard]] virtual int getID() const { return m_id; }
    virtual void setID(int id) { m_id = id; }
    [[nodiscard]] virtual int getIndex() const { return m_index; }
    virtual void setIndex(int index) { m_index = index; }
    [[nodiscard]] virtual engine::Node* getImage() const { return m_image.get(); }
    [[nodiscard]] int getRimNumber() const;
    [[nodiscard]] bool getRimAlt() const { return m_rimAlt; }
    [[nodiscard]] engine::Sprite* getRim() const { return m_rim.get(); }
    [[nodiscard]] engine::Sprite* getTypeIcon() const { return m_typeIcon.get(); }
    [[nodiscard]] engine::Sprite* getLevelPlate() const { return m_levelPlate.get(); }
    [[nodiscard]] engine::Label* getLevelLabel() const { return m_levelLabel.get(); }
    [[nodiscard]] engine::Label* getNameLabel() const { return m_nameLabel.get(); }

    void onCCBLoaded() override;

private:
    /// Where the first card read has its hero picture and item rectangle; shared by all cards.
    struct Places {
        bool known = false;
        engine::Vec2 hero;
        engine::Rect item;
    };
    static Places& places();
    void takePlaces();
    void placeLevelLabel(bool alt);
    [[nodiscard]] engine::Sprite* replaceSprite(engine::Sprite* old, const std::string& file, int z, int tag);
    static void setShown(engine::Node* node, bool shown);

    engine::WeakPtr<engine::Node> m_image;
    int m_id = 0;
    int m_index = 0;
    bool m_rimAlt = false;
    bool m_levelAlt = false;
    engine::WeakPtr<engine::Node> m_shadow;
    engine::WeakPtr<engine::Node> m_back;
    engine::WeakPtr<engine::Sprite> m_rim;
    engine::WeakPtr<engine::Node> m_rim1;
    engine::WeakPtr<engine::Node> m_rim2;
    engine::WeakPtr<engine::Node> m_rim1Alt;
    engine::WeakPtr<engine::Node> m_rim2Alt;
    engine::WeakPtr<engine::Sprite> m_typeIcon;
    engine::WeakPtr<engine::Node> m_stars;
    engine::WeakPtr<engine::Sprite> m_levelPlate;
    engine::WeakPtr<engine::Label> m_levelLabel;
    engine::WeakPtr<engine::Node> m_namePlate;
    engine::WeakPtr<engine::Label> m_nameLabel;
    engine::Vec2 m_levelLabelPlace;
    engine::Vec2 m_namePlatePlace;
    engine::Vec2 m_nameLabelPlace;
    float m_namePlateScale = 1.f;
    float m_nameLabelScale = 1.f;
};

using CCBUnitCardLoader = PNNodeLoader<CCBUnitCard>;

#pragma once
/// The round head of a hero, an item or a player: picture in a quality rim, nirvana rims, level
/// plate, name, VIP level, count badge and in-team mark. It can be a choice of a group (it draws
/// a selected rim), and it is drawn again and again as rows are reused, so each drawing shows
/// only the new state.

#include <string>

#include "Data/PNHeroDescInfo.h"
#include "Units/CCBUnitCountIcon.h"
#include "Units/CCBUnitRadioButton.h"
#include "engine/Label.h"
#include "engine/RenderTexture.h"
#include "engine/Sprite.h"

/// The look of the head's selected rim: 0 plain, any other value the second style.
using HeadSelectedIconType = int;

class CCBUnitHead : public CCBUnitRadioButton {
public:
    static constexpr const char* kReaderName = "UnitHead";
    static constexpr const char* kFile = "ccb/unit_head";
    static constexpr const char* kNonePicture = "p01_common/head_none.png";
    static constexpr const char* kRimPicture = "p01_common/head_rim_{}.png";
    static constexpr const char* kAltRimPicture = "p01_common/head_rim_{}_1.png";
    static constexpr const char* kNirvanaPicture = "p01_common/head_nirvana_{}.png";
    static constexpr const char* kSelectedRimPicture = "p01_common/head_rim_selected.png";
    static constexpr const char* kSelectedRimPicture2 = "p01_common/head_rim_selected_2.png";
    static constexpr const char* kVipDigitPicture = "font/font_{}.png";
    static constexpr int kIconSize = 60;
    static constexpr int kUserRim = 9;
    static constexpr int kAltRimOffset = 10;
    static constexpr int kMaxNirvana = 2;
    // Drawing order inside a head.
    static constexpr int kRimZ = -10;
    static constexpr int kSelectedRimZ = -9;
    static constexpr int kIconZ = -8;
    static constexpr int kNirvanaZ = -7;
    static constexpr int kVipZ = 0;
    static constexpr int kCountZ = 10;
    static constexpr int kNirvanaTag = 1000;
    static constexpr int kVipTag = 999;
    static constexpr float kVipScale = 0.45f;
    static constexpr float kVipOffsetX = 25.f;
    static constexpr const char* kLevelFont = "Helvetica";

    static CCBUnitHead* create() { return engine::make<CCBUnitHead>(); }
    /// A head read from its layout; null when it cannot be read.
    static CCBUnitHead* loadFromCCB();
    bool init() override;

    /// The nirvana level of a hero: 1 from the second stage, 2 at the third with its third skill.
    [[nodiscard]] static int nirvanaLevelOf(const PNHeroDescInfo* hero);

    // --- pictures -----------------------------------------------------------------------------
    /// Size 60 only shrinks to fit 60; another size fits size × size, enlarging too. A hero
    /// record gives the nirvana level; without one the head has none.
    void addIcon(const std::string& file, int rim, bool alt, int size, PNHeroDescInfo* hero);
    void addIcon(const std::string& file, int rim, PNHeroDescInfo* hero) { addIcon(file, rim, false, kIconSize, hero); }
    void addIcon(const std::string& file, int rim) { addIcon(file, rim, false, kIconSize, nullptr); }
    void addIcon(const std::string& file) { addIcon(file, 0); }
    void addIcon(int id, int rim, bool alt);
    void addIcon(int id, int rim) { addIcon(id, rim, false); }
    void addIcon(int id) { addIcon(id, 0, false); }
    void addIcon(engine::Sprite* sprite, int rim, bool alt);
    void addIcon(engine::Sprite* sprite, int rim) { addIcon(sprite, rim, false); }
    void addIcon(engine::Sprite* sprite) { addIcon(sprite, 0, false); }
    /// A player's head: rim 9. A picture name that is no plain id shows the fallback icon.
    void addIconUser(int id) { addIconUser(id, -1); }
    void addIconUser(const std::string& pic) { addIconUser(pic, -1); }
    /// The level mark too, for a level of 0 and above.
    void addIconUser(int id, int level);
    void addIconUser(const std::string& pic, int level);
    /// A hero of the player, rimmed by its configuration's star; an unknown hero shows the fallback.
    void addIconHero(PNHeroDescInfo* hero, bool withLevel);
    void addIconNone();

    void addRim(int rim, bool alt);
    void addRim(int rim) { addRim(rim, false); }
    void addNirvanaRim(int level);
    void addNirvanaRim(PNHeroDescInfo* hero);

    // --- labels and marks ---------------------------------------------------------------------
    void addName(const std::string& text);
    void hideName();
    void addLevel(int level);
    void hideLevel();
    void addVIPLevel(int level);
    void hideVIPLevel();
    void addCountIcon(int n);
    void hideCountIcon();
    void addIconInTeam();
    void hideIconInTeam();

    /// Scale so that the head is `width` wide.
    void fitSize(float width);
    void fitSize(engine::Size size) { fitSize(size.width); }

    void reset();
    void resetToIconNone();
    void resetToEmpty(const std::string& text);
    /// The empty head of an item kind: the text "common"/"item_type_<kind>".
    void resetToEmpty(int itemKind);

    // --- accessors ----------------------------------------------------------------------------
    [[nodiscard]] virtual HeadSelectedIconType getSelectedIconType() const { return m_selectedIconType; }
    virtual void setSelectedIconType(HeadSelectedIconType type) {
        m_selectedIconType = type;
        renderSelectedState();
    }
    [[nodiscard]] virtual int getTag_2() const { return m_tag2; }
    virtual void setTag_2(int tag) { m_tag2 = tag; }
    [[nodiscard]] virtual CCBUnitCountIcon* getCountIcon() const { return m_countBadge.get(); }
    [[nodiscard]] virtual engine::Sprite* getIcon() const { return m_icon.get(); }
    [[nodiscard]] virtual PNHeroDescInfo* getInfo() const { return m_info.get(); }
    [[nodiscard]] int getNirvanaLevel() const { return m_nirvanaLevel; }
    [[nodiscard]] const std::string& getIconFile() const { return m_iconFile; }
    [[nodiscard]] engine::Sprite* getRim() const { return m_rim.get(); }
    [[nodiscard]] engine::Label* getNameLabel() const { return m_nameLabel.get(); }
    [[nodiscard]] engine::Label* getLevelLabel() const { return m_levelLabel.get(); }
    [[nodiscard]] engine::Label* getEmptyLabel() const { return m_emptyLabel.get(); }
    [[nodiscard]] engine::Sprite* getLevelIcon() const { return m_levelIcon.get(); }
    [[nodiscard]] engine::Sprite* getVipLevel() const { return m_vipLevel.get(); }

    void onAssignCCBMemberVariable(engine::MemberBinder& bind) override;
    void onCCBLoaded() override;
    void renderSelectedState() override;

private:
    void removeNirvanaRims();
    void showIconSprite(engine::Sprite* sprite, int size);
    [[nodiscard]] static std::string rimFile(int rim, bool alt);
    static void setShown(engine::Node* node, bool shown);
    static void removeStroke(engine::WeakPtr<engine::RenderTexture>& stroke);

    engine::WeakPtr<engine::Sprite> m_rim;
    engine::WeakPtr<engine::Sprite> m_headRect;
    engine::WeakPtr<engine::Sprite> m_countPlace;
    engine::WeakPtr<engine::Sprite> m_levelIcon;
    engine::WeakPtr<engine::Sprite> m_inTeamIcon;
    engine::WeakPtr<engine::Sprite> m_vipLevel;
    engine::WeakPtr<engine::Label> m_levelLabel;
    engine::WeakPtr<engine::Label> m_nameLabel;
    engine::WeakPtr<engine::Label> m_emptyLabel;

    std::string m_iconFile;
    int m_nirvanaLevel = 0;
    engine::WeakPtr<engine::RenderTexture> m_nameStroke;
    engine::WeakPtr<engine::RenderTexture> m_levelStroke;
    engine::WeakPtr<engine::Sprite> m_icon;
    engine::WeakPtr<CCBUnitCountIcon> m_countBadge;
    engine::RefPtr<PNHeroDescInfo> m_info;
    int m_tag2 = 0;
    HeadSelectedIconType m_selectedIconType = 0;
    engine::WeakPtr<engine::Sprite> m_selectedRim;
    HeadSelectedIconType m_selectedRimType = 0;
};

using CCBUnitHeadLoader = PNNodeLoader<CCBUnitHead>;

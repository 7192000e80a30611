#pragma once
/// One slot of the team strip: a hero's head with its name, an invitation to add a hero, or a
/// lock with the level that opens it. A slot keeps its hero record alive while it shows it.

#include <string>

#include "Conf/HeroConfig.h"
#include "Data/PNHeroDescInfo.h"
#include "Units/CCBUnitHead.h"
#include "Units/CCBUnitRadioButton.h"
#include "engine/Label.h"
#include "engine/Sprite.h"

class CCBTeamPanelItem : public CCBUnitRadioButton {
public:
    static constexpr const char* kReaderName = "TeamPanelItem";
    static constexpr const char* kFile = "ccb/panel_team_item";
    /// A name wider than this is squeezed to it.
    static constexpr float kNameMaxWidth = 60;
    static constexpr float kBlinkHalf = 0.5f;
    static constexpr int kBlinkTag = 77;

    static CCBTeamPanelItem* create() { return engine::make<CCBTeamPanelItem>(); }
    bool init() override;

    [[nodiscard]] virtual PNHeroDescInfo* getHeroInfo() const { return m_hero.get(); }
    virtual void setHeroInfo(PNHeroDescInfo* hero);
    [[nodiscard]] virtual HeroConfig* getHeroConfig() const { return m_config.get(); }

    /// The name shown, squeezed horizontally to fit the slot.
    void showName(const std::string& text);
    /// The add mark shown (blinking when asked) or hidden; its blink never runs twice at once.
    void showAddIcon(bool shown, bool blinking);

    [[nodiscard]] CCBUnitHead* getHead() const { return m_head.get(); }
    [[nodiscard]] engine::Label* getNameLabel() const { return m_nameLabel.get(); }
    [[nodiscard]] engine::Sprite* getAddIcon() const { return m_addIcon.get(); }
    [[nodiscard]] engine::Sprite* getSlotBG() const { return m_slotBg.get(); }

    void onAssignCCBMemberVariable(engine::MemberBinder& bind) override;
    void onCCBLoaded() override;

private:
    engine::WeakPtr<engine::Sprite> m_slotBg;
    engine::WeakPtr<engine::Sprite> m_selectedMark;
    engine::WeakPtr<CCBUnitHead> m_head;
    engine::WeakPtr<engine::Label> m_nameLabel;
    engine::WeakPtr<engine::Sprite> m_addIcon;
    engine::RefPtr<PNHeroDescInfo> m_hero;
    engine::RefPtr<HeroConfig> m_config;
};

using CCBTeamPanelItemLoader = PNNodeLoader<CCBTeamPanelItem>;

#pragma once
/// The row template: read once from its layout and never shown. Rows take their size, the
/// gap between rows, the places of their parts and the style of their labels from it.

#include <map>
#include <string>

#include "engine/Label.h"
#include "engine/LayoutOwner.h"
#include "engine/Sprite.h"
#include "frame/CCNode_CCBNode.h"
#include "frame/PNNodeLoader.h"

class CCBListItemStub : public engine::Node, public CCNode_CCBNode, public engine::LayoutOwner {
public:
    static constexpr const char* kFile = "ccb/stub_list_item";
    static constexpr const char* kReaderName = "ListItemStub";

    static CCBListItemStub* create() { return engine::make<CCBListItemStub>(); }
    /// The template read from its layout; an empty template (every place at the origin, every
    /// size 0) when the layout cannot be read, so that rows still build.
    static CCBListItemStub* load();
    bool init() override { return true; }

    [[nodiscard]] virtual engine::Vec2 getIconCenter() const { return m_iconCenter; }
    [[nodiscard]] virtual engine::Vec2 getNameLeft() const { return m_nameLeft; }
    [[nodiscard]] virtual engine::Vec2 getSignLeft() const { return m_signLeft; }
    [[nodiscard]] virtual float getSignSize() const { return m_signSize; }
    [[nodiscard]] virtual engine::Vec2 getBtnCenter() const { return m_btnCenter; }
    [[nodiscard]] virtual engine::Vec2 getBtn2Center() const { return m_btn2Center; }
    [[nodiscard]] virtual engine::Vec2 getDescLeft() const { return m_descLeft; }
    [[nodiscard]] virtual engine::Vec2 getTipLeft() const { return m_tipLeft; }
    [[nodiscard]] virtual engine::Vec2 getTitleLeft() const { return m_titleLeft; }
    [[nodiscard]] virtual engine::Vec2 getContentLeft() const { return m_contentLeft; }
    [[nodiscard]] virtual engine::Vec2 getTraitional() const { return m_traitional; }
    [[nodiscard]] virtual engine::Vec2 getTraitionalLabel() const { return m_traitionalLabel; }
    [[nodiscard]] virtual engine::Vec2 getStone() const { return m_stone; }
    [[nodiscard]] virtual engine::Vec2 getStoneLabel() const { return m_stoneLabel; }
    [[nodiscard]] virtual engine::Vec2 getCash() const { return m_cash; }
    [[nodiscard]] virtual engine::Vec2 getCashLabel() const { return m_cashLabel; }
    [[nodiscard]] virtual engine::Vec2 getBitInfo() const { return m_bitInfo; }
    [[nodiscard]] virtual engine::Vec2 getBgInput() const { return m_bgInput; }
    [[nodiscard]] virtual engine::Vec2 getCashPic() const { return m_cashPic; }
    [[nodiscard]] virtual engine::Vec2 getCashNum() const { return m_cashNum; }
    [[nodiscard]] virtual engine::Vec2 getgetAward() const { return m_getAward; }
    [[nodiscard]] virtual engine::Vec2 getVipTip() const { return m_vipTip; }
    [[nodiscard]] virtual float getGap() const { return m_gap; }
    [[nodiscard]] virtual float getWidth() const { return m_width; }
    [[nodiscard]] virtual float getHeight() const { return m_height; }
    [[nodiscard]] virtual float getDistance() const { return m_distance; }

    /// A template label ("nameLabel", "descLabel"...) whose style rows copy; null when absent.
    [[nodiscard]] engine::Label* label(const std::string& member) const;
    /// A template picture ("traitional", "stone", "cash"...); null when absent.
    [[nodiscard]] engine::Sprite* sprite(const std::string& member) const;

    void onAssignCCBMemberVariable(engine::MemberBinder& bind) override;
    void onCCBLoaded() override;

private:
    [[nodiscard]] engine::Vec2 placeOf(const std::string& member) const;

    std::map<std::string, engine::RefPtr<engine::Label>> m_labels;
    std::map<std::string, engine::RefPtr<engine::Sprite>> m_sprites;
    engine::RefPtr<engine::Node> m_getAwardNode;

    engine::Vec2 m_iconCenter, m_nameLeft, m_signLeft, m_btnCenter, m_btn2Center, m_descLeft, m_tipLeft;
    engine::Vec2 m_titleLeft, m_contentLeft, m_traitional, m_traitionalLabel, m_stone, m_stoneLabel, m_cash;
    engine::Vec2 m_cashLabel, m_bitInfo, m_bgInput, m_cashPic, m_cashNum, m_getAward, m_vipTip;
    float m_signSize = 0;
    float m_gap = 0;
    float m_width = 0;
    float m_height = 0;
    float m_distance = 0;
};

using CCBListItemStubLoader = PNNodeLoader<CCBListItemStub>;

#pragma once
/// A compact pet card (page 121): the five form heads in a strip, the pet's life, attack and
/// defence, ten star marks and three buttons that report back to whoever opened the page
/// through its own selector.

#include "Data/PNPetInfo.h"
#include "Units/CCBUnitButton.h"
#include "Units/CCBUnitHead.h"
#include "Units/CCBUnitHeroValue.h"
#include "Units/CCBUnitPageTitle.h"
#include "Units/CCBUnitSelectorH.h"
#include "engine/Label.h"
#include "engine/LayoutOwner.h"
#include "engine/Sprite.h"
#include "frame/CCBPage_Title.h"
#include "frame/CCNode_CCBNode.h"
#include "frame/CCNode_Selector.h"
#include "frame/PNNodeLoader.h"
#include "frame/PageBase.h"

class CCBPageHomePetInfo : public PageBase,
                           public CCNode_CCBNode,
                           public CCNode_Selector,
                           public CCBPage_Title,
                           public engine::LayoutOwner {
public:
    static constexpr int kPageId = 121;
    static constexpr int kFirstStarTag = 11;
    static constexpr int kForms = 5;

    CCBPageHomePetInfo() : PageBase(kPageId) {}
    static CCBPageHomePetInfo* create() { return engine::make<CCBPageHomePetInfo>(); }
    static PageBase* gallerySample();

    void onAssignCCBMemberVariable(engine::MemberBinder& bind) override;
    void onCCBLoaded() override;

    [[nodiscard]] virtual int getStar() const { return m_star; }
    virtual void setStar(int stars);

    /// Stores the pet (not owned) and fills the strip of forms.
    void initPetBar(PNPetInfo* pet);
    void treatBtnSelector(engine::Node* sender);
    void luckBtnSelector(engine::Node* sender);
    void breakBtnSelector(engine::Node* sender);
    void avatirBtnSelector(engine::Node* sender);
    void subNaviSelector(engine::Node* node);
    void showPetMsg(int form);

    [[nodiscard]] CCBUnitSelectorH* getNaviBar() const { return m_naviBar.get(); }
    [[nodiscard]] CCBUnitHeroValue* value(const std::string& member) const;
    [[nodiscard]] CCBUnitButton* getBtn() const { return m_btn.get(); }

private:
    engine::WeakPtr<CCBUnitPageTitle> m_title;
    engine::WeakPtr<CCBUnitSelectorH> m_naviBar;
    engine::WeakPtr<CCBUnitHeroValue> m_life, m_attack, m_defence;
    engine::WeakPtr<engine::Label> m_name, m_skillLabel;
    engine::WeakPtr<CCBUnitButton> m_btn;
    engine::WeakPtr<CCBUnitHead> m_skillIcon;
    engine::WeakPtr<engine::Sprite> m_experienceLine;
    engine::RefPtr<PNPetInfo> m_pet;
    int m_star = 0;
};

using CCBPageHomePetInfoLoader = PNNodeLoader<CCBPageHomePetInfo>;

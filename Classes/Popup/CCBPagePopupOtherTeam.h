#pragma once
/// Another player's fighting team (726): up to six heroes in a strip, and for the chosen one its
/// job, fighting power, life, defence, attack and skills. Up to two buttons can be added below.

#include <map>
#include <string>

#include "Data/PNHeroDescInfo.h"
#include "Units/CCBUnitButton.h"
#include "engine/LayoutOwner.h"
#include "frame/CCBNode_RadioGroup.h"
#include "frame/CCNode_CCBNode.h"
#include "frame/JsonView.h"
#include "frame/PNNodeLoader.h"
#include "frame/PageData.h"
#include "frame/PopupBase.h"

class PNContainLayer;
class PNScrollView;

class CCBPagePopupOtherTeam : public PopupBase,
                              public CCNode_CCBNode,
                              public CCBNode_RadioGroup,
                              public engine::LayoutOwner {
public:
    static constexpr int kPageId = 726;
    static constexpr int kSlotsTag = 11;
    static constexpr int kSlots = 6;
    static constexpr int kJobIconTag = 21;
    static constexpr int kJobIconBase = 20;
    static constexpr int kFightLine = 31;
    static constexpr int kSkillLine = 35;
    static constexpr int kSecondSkillLine = 36;
    static constexpr int kThirdSkillLine = 37;
    static constexpr int kFirstBtnTag = 40;
    static constexpr int kSecondBtnTag = 41;
    static constexpr int kListAreaTag = 1001;
    static constexpr const char* kJobIcon = "p01_common/icon_type_%d.png";

    CCBPagePopupOtherTeam();
    static CCBPagePopupOtherTeam* create() { return engine::make<CCBPagePopupOtherTeam>(); }
    /// Opens the box with the team of the first computer-made player.
    static PageBase* gallerySample();

    /// `data` is the team reply, holding "fightHeroInfo".
    void prepare(const PageData& data) override;
    void renderHero(int slot);
    void slotSelector(engine::Node* sender);

    CCBUnitButton* addBtn(const std::string& label, CCNode_Selector::Selector selector);
    void refershBtn(CCBUnitButton* button, const std::string& label, CCNode_Selector::Selector selector);
    void conf(const std::string& label);
    void conf(const std::string& label1, const std::string& label2);
    /// The head tagged `headTag` shows the equipment of configuration `equipId` in its star's rim;
    /// an id below 1 leaves it as the empty head of that item kind.
    void renderItems(int headTag, int equipId);

    [[nodiscard]] PNHeroDescInfo* heroAt(int slot) const;
    [[nodiscard]] int heroCount() const { return static_cast<int>(m_heroes.size()); }

private:
    void showJob(int job);
    void setLine(int tag, const std::string& value);
    [[nodiscard]] CCBUnitButton* buttonAt(int tag) const;

    std::map<int, engine::RefPtr<PNHeroDescInfo>> m_heroes;
    engine::WeakPtr<PNScrollView> m_scrollView;
    engine::WeakPtr<PNContainLayer> m_content;
    engine::WeakPtr<CCBUnitButton> m_btn, m_btn2;
    engine::WeakPtr<engine::Node> m_jobIcon;
};

using CCBPagePopupOtherTeamLoader = PNNodeLoader<CCBPagePopupOtherTeam>;

#pragma once
/// The gates of one rebirth tower map (page 193), opened with the map's id: each fought in a
/// replayed battle until its attempts are used up, after which it reads as cleared.

#include "Pages/Home/TowerGates.h"
#include "Units/CCBUnitPageTitle.h"
#include "engine/LayoutOwner.h"
#include "frame/CCBPage_ScrollList.h"
#include "frame/CCBPage_Title.h"
#include "frame/CCNode_CCBNode.h"
#include "frame/JsonView.h"
#include "frame/PNNodeLoader.h"
#include "frame/PageBase.h"

class CCBPagehomeTowerList : public PageBase,
                             public CCNode_CCBNode,
                             public CCBPage_ScrollList,
                             public CCBPage_Title,
                             public engine::LayoutOwner {
public:
    static constexpr int kPageId = 193;
    static constexpr int kGalleryMap = 21;

    CCBPagehomeTowerList();
    static CCBPagehomeTowerList* create() { return engine::make<CCBPagehomeTowerList>(); }
    /// The first map of the rebirth tower, as its page opens it.
    static PageBase* gallerySample();

    void prepare(const PageData& data) override;
    void onAssignCCBMemberVariable(engine::MemberBinder& bind) override;
    void onCCBLoaded() override;
    void reactivate() override;

    void item_enterSelector(engine::Node* row);
    void item_passSelector(engine::Node* row);
    void Pve_Activity_getMapsInfoHandler(int code, JsonView reply);
    void Pve_Activity_fightingHandler(int code, JsonView reply);

    [[nodiscard]] int getMapsId() const { return m_mapsId; }
    [[nodiscard]] const TowerGates& getGates() const { return m_gates; }
    [[nodiscard]] int getNowNumber() const { return m_nowNumber; }
    [[nodiscard]] int getMaxNumber() const { return m_maxNumber; }

private:
    void requestGates();
    void buildRows();

    engine::WeakPtr<CCBUnitPageTitle> m_title;
    int m_mapsId = 0;
    TowerGates m_gates;
    int m_nowNumber = 0, m_maxNumber = 0;
    int m_fightGate = 0;
};

using CCBPagehomeTowerListLoader = PNNodeLoader<CCBPagehomeTowerList>;

#pragma once
/// The melting page (182): one row per nirvana fragment piece held; the pieces picked are melted
/// in the furnace into drug points, with the furnace rocking over a dark screen before the reward
/// is shown. Leaving calls back the page that opened it.

#include <map>
#include <string>

#include "Units/CCBUnitButton.h"
#include "Units/CCBUnitPageTitle.h"
#include "engine/LayerColor.h"
#include "engine/LayoutOwner.h"
#include "engine/Sprite.h"
#include "frame/CCBPage_ScrollList.h"
#include "frame/CCBPage_Title.h"
#include "frame/CCNode_CCBNode.h"
#include "frame/CCNode_Selector.h"
#include "frame/JsonView.h"
#include "frame/PNNodeLoader.h"
#include "frame/PageBase.h"
#include "frame/ScrollListItemRenderer.h"

/// One fragment piece; its tag is the fragment id.
class NirvanaPatchItemRenderer : public ScrollListItemRenderer {
public:
    static NirvanaPatchItemRenderer* create(int id) { return engine::makeWith<NirvanaPatchItemRenderer>(id); }
    explicit NirvanaPatchItemRenderer(int id = 0) { setTag(id); }
    void renderItem() override;
};

class CCBPageHomeBagNirvanaPatchList : public PageBase,
                                       public CCNode_CCBNode,
                                       public CCBPage_Title,
                                       public CCBPage_ScrollList,
                                       public CCNode_Selector,
                                       public engine::LayoutOwner {
public:
    static constexpr int kPageId = 182;
    static constexpr const char* kBoiler = "p01_common/icon_boiler.png";
    static constexpr const char* kBoilerCover = "p01_common/icon_boiler_cover.png";
    static constexpr const char* kDrugPicture = "p01_common/img_drug.png";
    static constexpr float kDarkenSeconds = 0.2f;
    static constexpr int kDarkOpacity = 153;
    static constexpr float kRockStep = 0.1f;
    static constexpr float kRockAngle = 20.0f;
    static constexpr int kRockSwings = 17;
    static constexpr float kRiseSeconds = 0.49f;
    static constexpr float kDropSeconds = 0.05f;
    static constexpr float kRise = 5.0f;
    static constexpr float kCoverInset = 10.0f;

    CCBPageHomeBagNirvanaPatchList();
    static CCBPageHomeBagNirvanaPatchList* create() { return engine::make<CCBPageHomeBagNirvanaPatchList>(); }

    /// The "confIds" of a melt request: "id:count," for each id picked above 0, ids ascending.
    static std::string confIdsOf(const std::map<int, int>& picked);
    /// The rocking of the furnace: the angles of its 19 steps (they add up to 0).
    static std::vector<float> rockAngles();

    void onAssignCCBMemberVariable(engine::MemberBinder& bind) override;
    void onCCBLoaded() override;
    void titleLeftBtnHandler(engine::Node* sender) override;
    /// Leaving while the furnace rocks (the back key still works) takes the furnace with it.
    void onExit() override;

    void addList();
    void itemSelector(engine::Node* sender);
    void confirmBtnSelector(engine::Node* sender);
    void Operator_Drug_matToPointsHandler(int code, JsonView reply);

    [[nodiscard]] const std::map<int, int>& getPicked() const { return m_picked; }
    [[nodiscard]] int getDrugGained() const { return m_drugGained; }
    [[nodiscard]] engine::LayerColor* getBoilerLayer() const { return m_boilerLayer.get(); }
    [[nodiscard]] engine::Sprite* getBoiler() const { return m_boiler.get(); }

private:
    void playFurnace();
    void furnaceDone();

    engine::WeakPtr<CCBUnitPageTitle> m_title;
    engine::WeakPtr<CCBUnitButton> m_confirmBtn;
    std::map<int, int> m_picked;
    engine::WeakPtr<engine::LayerColor> m_boilerLayer;
    engine::WeakPtr<engine::Sprite> m_boiler;
    int m_drugGained = 0;
    bool m_sending = false;
};

using CCBPageHomeBagNirvanaPatchListLoader = PNNodeLoader<CCBPageHomeBagNirvanaPatchList>;

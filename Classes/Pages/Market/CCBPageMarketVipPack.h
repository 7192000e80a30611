#pragma once
/// The VIP packs (530, the market's third tab while the VIP shop is open): event packs, the
/// daily red package and one pack per VIP level, two a row. A VIP or event pack shows its
/// contents in the VIP box popup, which buys it; the red package is bought in a one-unit box.

#include <vector>

#include "Conf/VipPackConfig.h"
#include "List/CCBListItem.h"
#include "engine/LayoutOwner.h"
#include "frame/CCBPage_ScrollList.h"
#include "frame/CCNode_CCBNode.h"
#include "frame/JsonView.h"
#include "frame/PNNodeLoader.h"
#include "frame/PageBase.h"

class CCBPageMarketVipPack : public PageBase,
                             public CCNode_CCBNode,
                             public CCBPage_ScrollList,
                             public engine::LayoutOwner {
public:
    static constexpr int kPageId = 530;
    static constexpr int kBoxPopup = 742;
    static constexpr int kBuyPopup = 712;
    static constexpr int kVipList = 0;
    static constexpr int kActivityList = 1;
    static constexpr const char* kRedPackagePicture = "p50_market/vippack0.png";

    CCBPageMarketVipPack();
    ~CCBPageMarketVipPack() override;
    static CCBPageMarketVipPack* create() { return engine::make<CCBPageMarketVipPack>(); }

    void onAssignCCBMemberVariable(engine::MemberBinder&) override {}
    void onCCBLoaded() override;

    void Market_Store_getCostVipBoxListHandler(int code, JsonView reply);
    void Market_Store_getVipBoxInfoHandler(int code, JsonView reply);
    void Market_Store_RedPackage_buyHandler(int code, JsonView reply);
    void itemSelector(engine::Node* sender);
    void popupBtnSelector(engine::Node* sender);
    /// "buyVipPack": the list again.
    void relink(engine::Ref* sender = nullptr);

    [[nodiscard]] const std::vector<engine::RefPtr<VipPackConfig>>& getGoods() const { return m_goods; }
    /// The red package's tip for a record: days bought and days still to come.
    [[nodiscard]] static int daysLeft(const VipPackConfig& pack);

private:
    void addList();

    std::vector<engine::RefPtr<VipPackConfig>> m_goods;
    engine::WeakPtr<VipPackConfig> m_redPackage;
};

using CCBPageMarketVipPackLoader = PNNodeLoader<CCBPageMarketVipPack>;

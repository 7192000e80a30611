#pragma once
/// One row of the VIP box popup: two of the box's entries side by side, each with its icon (on
/// the alternative rim), its name with the count, and its price or the "worth it" tip.

#include "Conf/VipPackDetailConfig.h"
#include "frame/ScrollListItemRenderer.h"

class VipItemRenderer : public ScrollListItemRenderer {
public:
    static constexpr int kHeadTag = 2;
    static constexpr int kIconSize = 60;
    static constexpr const char* kUnitFile = "ccb/list_item_prop";
    static constexpr int kSecondInset = 15;

    static VipItemRenderer* create(VipPackDetailConfig* first, VipPackDetailConfig* second, float rowWidth);
    [[nodiscard]] VipPackDetailConfig* getConfig1() const { return m_config1.get(); }
    void setConfig1(VipPackDetailConfig* c) { m_config1 = c; }
    [[nodiscard]] VipPackDetailConfig* getConfig2() const { return m_config2.get(); }
    void setConfig2(VipPackDetailConfig* c) { m_config2 = c; }
    void renderItem() override;

    /// The icon of a fixed entry by its type.
    [[nodiscard]] static std::string fixedIcon(int type);

private:
    void addPropItem(VipPackDetailConfig* config, bool second);

    engine::RefPtr<VipPackDetailConfig> m_config1;
    engine::RefPtr<VipPackDetailConfig> m_config2;
    float m_rowWidth = 0;
};

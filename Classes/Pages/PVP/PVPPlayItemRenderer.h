#pragma once
/// One friend of the duel list: head, name, arena rank and the duel button.

#include "Data/PNJingjiInfo.h"
#include "frame/ScrollListItemRenderer.h"

class PVPPlayItemRenderer : public ScrollListItemRenderer {
public:
    static constexpr const char* kButtonIcon = "list/btn_410.png";

    static PVPPlayItemRenderer* create(PNJingjiInfo* info);

    [[nodiscard]] PNJingjiInfo* getInfo() const { return m_info.get(); }
    void setInfo(PNJingjiInfo* info) { m_info = info; }
    void renderItem() override;

private:
    engine::RefPtr<PNJingjiInfo> m_info;
};

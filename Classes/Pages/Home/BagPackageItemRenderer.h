#pragma once
/// A bag row of one gift package: the package picture, how many are held, its name and the
/// open button. The row's data is the request that opens it, {"confId": id}.

#include "frame/ScrollListItemRenderer.h"

class BagPackageItemRenderer : public ScrollListItemRenderer {
public:
    static constexpr const char* kPicture = "p01_common/icon_package.png";

    static BagPackageItemRenderer* create(int id, int count) {
        return engine::makeWith<BagPackageItemRenderer>(id, count);
    }
    explicit BagPackageItemRenderer(int id = 0, int count = 0) : m_id(id), m_count(count) { setTag(id); }

    void renderItem() override;

    [[nodiscard]] int getId() const { return m_id; }
    [[nodiscard]] int getCount() const { return m_count; }
    void setCount(int count) { m_count = count; }

private:
    int m_id;
    int m_count;
};

#pragma once
/// The server list of the loading page: every server, the hot one, the player's last one and
/// the one picked.

#include <vector>

#include "Data/RealmItemVO.h"
#include "engine/Ref.h"
#include "frame/JsonView.h"

class RealmsModel : public engine::Ref {
public:
    static RealmsModel* getInstance();

    /// Fills the list from the server-list reply; callers reset first.
    void parse(JsonView reply);
    void reset();
    /// An index outside the list is ignored.
    void pickRealmAt(int index);

    [[nodiscard]] const std::vector<engine::RefPtr<RealmItemVO>>& getItems() const { return m_items; }
    [[nodiscard]] RealmItemVO* getHotItem() const { return m_hot.get(); }
    [[nodiscard]] RealmItemVO* getLastItem() const { return m_last.get(); }
    [[nodiscard]] RealmItemVO* getPickedItem() const { return m_picked.get(); }
    void setPickedItem(RealmItemVO* item) { m_picked = item; }

private:
    std::vector<engine::RefPtr<RealmItemVO>> m_items;
    engine::RefPtr<RealmItemVO> m_hot, m_last, m_picked;
};

#pragma once
/// One blessing a friend sent the player, waiting to be collected: the friend's head, name and
/// power and the collect button over the whole row. It draws the record the friends model
/// keeps, so the friend's id is known before the row is drawn.

#include <string>

#include "Data/FriendItem.h"
#include "frame/ScrollListItemRenderer.h"

class FriendBlessItemRenderer : public ScrollListItemRenderer {
public:
    static constexpr const char* kButtonPicture = "list/btn_164.png";
    /// The collection's "type" for one blessing.
    static constexpr const char* kSingleType = "1";

    static FriendBlessItemRenderer* create(FriendItem* item) { return engine::makeWith<FriendBlessItemRenderer>(item); }
    explicit FriendBlessItemRenderer(FriendItem* item);

    [[nodiscard]] virtual std::string getUserId() const;
    /// What a collection of this blessing sends: the friend's id and the single type.
    [[nodiscard]] Json::Value requestData() const;
    void renderItem() override;

private:
    engine::RefPtr<FriendItem> m_friend;
};

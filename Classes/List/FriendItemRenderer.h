#pragma once
/// One row of the friend list: the friend's head, name and power, the bless button (or the mark
/// that the friend was blessed today) and the medal button. It draws the friend record that the
/// friends model keeps, so a blessing marked in the model shows at the next drawing.

#include <string>

#include "Data/FriendItem.h"
#include "frame/ScrollListItemRenderer.h"

class FriendItemRenderer : public ScrollListItemRenderer {
public:
    static constexpr const char* kBlessPicture = "list/btn_161_1.png";
    static constexpr const char* kBlessedPicture = "list/btn_161_2.png";
    static constexpr const char* kMedalPicture = "p10_home/medal_00.png";

    static FriendItemRenderer* create(FriendItem* item) { return engine::makeWith<FriendItemRenderer>(item); }
    explicit FriendItemRenderer(FriendItem* item);

    /// Known from the record at once, before the row is drawn.
    [[nodiscard]] virtual std::string getUserId() const;
    [[nodiscard]] virtual std::string getUserName() const;
    [[nodiscard]] virtual std::string getUserPic() const;
    [[nodiscard]] virtual int getBlessState() const { return m_blessState; }
    virtual void setBlessState(int state) { m_blessState = state; }

    void renderItem() override;

private:
    engine::RefPtr<FriendItem> m_friend;
    int m_blessState = 0;
};

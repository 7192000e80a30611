#pragma once
/// One winner of the level wheel in its winners list: the player, what the wheel gave, and a
/// badge with the place in the list (gold for the first, silver for the next two).

#include <json/value.h>

#include <string>

#include "frame/ScrollListItemRenderer.h"

class TurnatabelListItemRenderer : public ScrollListItemRenderer {
public:
    static constexpr const char* kBundle = "117";
    static constexpr const char* kBadge = "list/icon_440_%d.png";
    static constexpr const char* kPlace = "list/b_440_%d.png";

    /// The row of place `tag` (from 0) showing `winner`, in the list of `page`.
    static TurnatabelListItemRenderer* create(int tag, PageBase* page, const Json::Value& winner);
    void renderItem() override;

    /// The badge picture of a place (from 0).
    [[nodiscard]] static std::string badgeOf(int tag);
};

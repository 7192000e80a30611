#pragma once
/// A row of the horse-hero event: a reward claimable once enough event cards are collected, with
/// the hero it stands for as its icon.

#include "frame/ScrollListItemRenderer.h"

class HorseHeroRenderer : public ScrollListItemRenderer {
public:
    static HorseHeroRenderer* create(const Json::Value& row);
    void renderItem() override;
};

#pragma once
/// Card pages without behaviour of their own, so that every card page identifier has a class.
/// 200 is registered but never read (the loader reads 200 as the hero hub); 213 shows the
/// content of its layout and nothing navigates to it; the shells of 211, 216 and 217 have no
/// loader and are never built — the real pages of those identifiers are other classes.

#include "engine/LayoutOwner.h"
#include "frame/CCNode_CCBNode.h"
#include "frame/PNNodeLoader.h"
#include "frame/PageBase.h"

/// The card area's tag 200: when its layout has been read it shows the arena button's badge
/// while the player is below the level that opens the arena.
class CCBPageCards final : public PageBase, public CCNode_CCBNode, public engine::LayoutOwner {
public:
    static constexpr int kPageId = 200;
    static constexpr int kArenaPage = 400;
    CCBPageCards() : PageBase(kPageId) {}
    static CCBPageCards* create() { return engine::make<CCBPageCards>(); }
    void onAssignCCBMemberVariable(engine::MemberBinder&) override {}
    void onCCBLoaded() override;
};

/// Page 213: an empty page with the standard panels.
class CCBPageCardsHeroDetail final : public PageBase, public CCNode_CCBNode, public engine::LayoutOwner {
public:
    static constexpr int kPageId = 213;
    CCBPageCardsHeroDetail() : PageBase(kPageId) {}
    static CCBPageCardsHeroDetail* create() { return engine::make<CCBPageCardsHeroDetail>(); }
    void onAssignCCBMemberVariable(engine::MemberBinder&) override {}
    void onCCBLoaded() override;
};

/// Shells of 216, 217 and 211 without a loader; the feed pick, the sale and the upgrade pages
/// are the classes built for those identifiers.
class CCBPageCardsHeroFeed final : public PageBase, public CCNode_CCBNode, public engine::LayoutOwner {
public:
    CCBPageCardsHeroFeed() : PageBase(216) {}
    void onAssignCCBMemberVariable(engine::MemberBinder&) override {}
    void onCCBLoaded() override {}
};

class CCBPageCardsSell final : public PageBase, public CCNode_CCBNode, public engine::LayoutOwner {
public:
    CCBPageCardsSell() : PageBase(217) {}
    void onAssignCCBMemberVariable(engine::MemberBinder&) override {}
    void onCCBLoaded() override {}
};

class CCBPageCardsUpgrade final : public PageBase, public CCNode_CCBNode, public engine::LayoutOwner {
public:
    CCBPageCardsUpgrade() : PageBase(211) {}
    void onAssignCCBMemberVariable(engine::MemberBinder&) override {}
    void onCCBLoaded() override {}
};

using CCBPageCardsLoader = PNNodeLoader<CCBPageCards>;
using CCBPageCardsHeroDetailLoader = PNNodeLoader<CCBPageCardsHeroDetail>;

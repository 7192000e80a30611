/*
 * Lists a hero's fates and lights those whose heroes are all in the team. Opening the popup only
 * sets its title; the caller must then pass a hero to showHeroMsg, which fills the head part and
 * builds a new scroll list. That method can be called again for another hero, as it removes the
 * earlier list first. Whether a fate is lit is worked out from the team at the time of the call
 * and is not updated later.
 */
#include "Popup/CCBPagePopupYuan.h"

#include <algorithm>

#include "Conf/HeroConfig.h"
#include "Conf/YuanConfig.h"
#include "Data/PNAllHeroData.h"
#include "List/PNContainLayer.h"
#include "List/PNScrollView.h"
#include "engine/Log.h"
#include "engine/MemberBinder.h"
#include "engine/Sprite.h"
#include "frame/Lang.h"
#include "frame/PNCCBUtil.h"
#include "frame/PopupManager.h"

namespace {

constexpr engine::Color3B kActiveColour{255, 233, 63};

}  // namespace

void CCBPagePopupYuan::onAssignCCBMemberVariable(engine::MemberBinder& bind) {
    bind("descLabel", m_descLabel);
    bind("scrollLabel", m_scrollLabel);
    bind("UnitHeroInfo", m_heroInfo);
}

void CCBPagePopupYuan::onCCBLoaded() { configPopupNode(this, kTitle); }

// Each id must be found in the team: ids {5, 8} with only hero 5 in the team give false. An empty
// list gives true, as std::all_of does for an empty range.
bool CCBPagePopupYuan::isActive(const std::vector<int>& heroConfIds) {
    const HeroList team = PNAllHeroData::getInstance()->getEmbattleHeros();
    return std::all_of(heroConfIds.begin(), heroConfIds.end(), [&team](int confId) {
        return std::any_of(team.begin(), team.end(), [confId](const auto& hero) { return hero->confId == confId; });
    });
}

void CCBPagePopupYuan::showHeroMsg(PNHeroDescInfo* hero) {
    if (!hero) return;
    m_itemId = hero->confId;
    const HeroConfig* config = HeroConfig::getByTag(m_itemId);
    if (auto* info = m_heroInfo.get()) info->changeHeroInfo(hero, true);
    if (auto* desc = m_descLabel.get()) desc->setString(config ? config->getDesc() : std::string());
    // The layout's placeholders are hidden rather than removed, so a second call finds them again
    // and does no harm.
    for (int tag = kFirstPlaceholder; tag <= kLastPlaceholder; ++tag) {
        if (engine::Node* placeholder = getChildByTag(tag)) placeholder->setVisible(false);
    }
    engine::Node* area = getChildByTag(kListAreaTag);
    if (!area) {
        engine::logMissing("fates popup: no list area (child 1001)");
        return;
    }
    if (auto* old = m_view.get()) old->removeFromParent(true);
    const engine::Rect rect = PNCCBUtil::getRect(area);
    PNScrollView* view = PNScrollView::create(getPageTouchPriority() + 1, rect.size);
    if (!view) return;
    view->setDirection(engine::ScrollDirection::Vertical);
    view->setPosition(rect.origin);
    addChild(view);
    m_view = view;
    m_labels.clear();

    engine::Node* rows = engine::Node::create();
    float bottom = 0;  // how far below the content's top the lowest row ends
    const std::vector<int> fates = config ? config->yuan : std::vector<int>();
    for (std::size_t k = 0; k < fates.size(); ++k) {
        // Rows hang downwards from y = 0, so their positions are negative: the third fate (k = 2)
        // stands at -5 - 180 = -185.
        const float y = kFirstRowY - kRowStep * static_cast<float>(k);
        const YuanConfig* fate = YuanConfig::getByTag(fates[k]);
        if (!fate) {
            engine::logMissing(fmt::format("fates popup: unknown fate {}", fates[k]));
            // An empty pointer keeps m_labels in step with the fate order. The row's place stays
            // blank as well, since y depends on k.
            m_labels.emplace_back();
            continue;
        }
        const bool active = isActive(fate->fate);
        const std::string text =
            Lang::insertEnter(Lang::format("%s：%s", fate->getName(), fate->getDesc()), kLineUnits);
        engine::Label* label = engine::Label::create(text, kFont, kFontSize);
        // The anchor at the top edge is what lets the sum for bottom below use the label's y as
        // its upper end.
        label->setAnchorPoint({0, 1});
        label->setHorizontalAlignment(engine::TextHAlignment::Left);
        label->setPosition(kTextX, active ? y - kActiveTextDrop : y);
        if (active) label->setColor(kActiveColour);
        engine::Sprite* icon = engine::Sprite::create(active ? kOnIcon : kOffIcon);
        icon->setAnchorPoint({0.5f, 1});
        icon->setPosition(kIconX, y);
        rows->addChild(icon);
        rows->addChild(label);
        m_labels.emplace_back(label);
        // A lit first row has y = -11; with a label 50 high it ends 11 + 50 = 61 below the top.
        // The maximum is needed because a long text higher up may end lower than the last row.
        bottom = std::max(bottom, -label->getPositionY() + label->getContentSize().height);
    }
    // The content reaches below the lowest row, so the last fate can always be scrolled to.
    const float height = std::max(rect.size.height, bottom + kBottomMargin);
    // Puts the rows' zero line at the content's top edge, from which their negative positions run
    // down.
    rows->setPosition(0, height);
    PNContainLayer* content = PNContainLayer::create(getPageTouchPriority() + 1);
    content->setContentSize({rect.size.width, height});
    content->addChild(rows);
    view->setContainer(content);
    // Starts the list at its top, with the first fate in view.
    view->setContentOffset(view->minContainerOffset());
}

PageBase* CCBPagePopupYuan::gallerySample() {
    HeroList team = PNAllHeroData::getInstance()->getEmbattleHeros();
    auto withFates = std::find_if(team.begin(), team.end(), [](const auto& hero) {
        const HeroConfig* config = HeroConfig::getByTag(hero->confId);
        return config && !config->yuan.empty();
    });
    // With no team hero that has fates, no popup is opened and the caller gets null.
    if (withFates == team.end()) return nullptr;
    auto* popup = dynamic_cast<CCBPagePopupYuan*>(PopupManager::getInstance()->open(kPageId));
    if (popup) popup->showHeroMsg(withFates->get());
    return popup;
}

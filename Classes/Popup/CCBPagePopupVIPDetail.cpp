/*
 * Builds the popup's rows from a template that sits in the popup's own layout. Loading measures
 * the template's children, makes a new row node for each level from those sizes, positions and
 * font settings, then removes the template and hands the rows to the scroll list. The texts come
 * from the language tables.
 */
#include "Popup/CCBPagePopupVIPDetail.h"

#include "List/CCBListContainer.h"
#include "Units/CCBUnitHeroValue.h"
#include "engine/Label.h"
#include "engine/Scale9Sprite.h"
#include "frame/Lang.h"

void CCBPagePopupVIPDetail::onCCBLoaded() {
    configPopupNode(this, Lang::getPageName(kPageId));
    createList(this, getPageTouchPriority());
    engine::Node* stub = getChildByTag(kTemplateTag);
    engine::Node* ground = stub ? stub->getChildByTag(kBackgroundTag) : nullptr;
    engine::Node* place = stub ? stub->getChildByTag(kTitlePlaceTag) : nullptr;
    auto* text = stub ? dynamic_cast<engine::Label*>(stub->getChildByTag(kTextTag)) : nullptr;
    CCBListContainer* list = getListContainer();
    // If a piece is missing, the popup keeps its title and its template but gets no rows, and
    // m_rows stays 0. A text child that is not a Label counts as missing too, since the cast then
    // gives null.
    if (!stub || !ground || !place || !text || !list) return;
    const engine::Size size = ground->getContentSize();
    std::vector<engine::RefPtr<engine::Node>> rows;
    for (int level = 1; level <= kLevels; ++level) {
        engine::Node* row = engine::Node::create();
        row->setContentSize(size);
        auto* panel = engine::Scale9Sprite::create(kGround);
        panel->setContentSize(size);
        panel->setPosition(size.width / 2, size.height / 2);
        row->addChild(panel);
        // A row whose heading fails to load still gets its background and text, so the row count
        // does not change.
        if (CCBUnitHeroValue* value = CCBUnitHeroValue::loadFromCCB()) {
            value->setPosition(place->getPosition());
            value->setTitle(Lang::format("VIP%d", level));
            value->setValue("");
            row->addChild(value);
        }
        auto* line = engine::Label::create(Lang::getStringWithKeyFormat("vip", "%d", level), text->getFontName(),
                                           text->getFontSize(), text->getDimensions(), text->getHorizontalAlignment());
        line->setAnchorPoint(text->getAnchorPoint());
        line->setPosition(text->getPosition());
        line->setColor(text->getColor());
        row->addChild(line);
        rows.emplace_back(row);
    }
    // The template may go only now: the loop above reads place and text, which are its children.
    stub->removeFromParent();
    list->setItemHeight(size.height);
    list->renderItems(rows, false);
    m_rows = static_cast<int>(rows.size());
}

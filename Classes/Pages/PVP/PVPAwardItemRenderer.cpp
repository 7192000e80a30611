/*
 * Draws a row of two goods from one unit layout, loaded once per goods and placed at the left or
 * right of the list row. renderItem chooses the content, either the two fixed pill offers or the
 * goods from the two maps, and addGoods builds each unit. A unit answers taps in two places: the
 * button behind it reports the offer through its tag, and the head reports the item through its
 * second tag.
 */
#include "Pages/PVP/PVPAwardItemRenderer.h"

#include "Conf/ObjectConfig.h"
#include "List/CCBListItem.h"
#include "Units/CCBUnitButton.h"
#include "Units/CCBUnitHead.h"
#include "engine/Label.h"
#include "frame/FileUtil.h"
#include "frame/Lang.h"
#include "frame/PNCCBLoader.h"

namespace {
constexpr const char* kBundle = "430";
constexpr int kNoStar = 1;
}  // namespace

PVPAwardItemRenderer* PVPAwardItemRenderer::create(Goods left, Goods right) {
    auto* r = engine::makeWith<PVPAwardItemRenderer>();
    r->m_left = std::move(left);
    r->m_right = std::move(right);
    return r;
}

// Falls back in steps: an id with neither a language entry nor a record is shown as its own
// digits, so 1701 would read "1701".
std::string PVPAwardItemRenderer::nameOf(int id) {
    const std::string bundle = Lang::formatInt(id);
    if (Lang::hasString(bundle, "name")) return Lang::getString(bundle, "name");
    const ObjectConfig* record = ObjectConfig::getByTag(id);
    return record ? record->getName() : bundle;
}

void PVPAwardItemRenderer::renderItem() {
    // The pill row returns before the maps are read, so goods handed to a row with this tag are
    // not drawn.
    if (getTag() == kFirstRowTag) {
        // Both offers show the same pill icon, so the button tags -1 and -2 are what tells the
        // single offer from the VIP one.
        addGoods(kSingleTag, kPill, Lang::getString(kBundle, "list_drug_1"),
                 Lang::getString(kBundle, "list_drug_desc_1"), false);
        addGoods(kVipTag, kPill, Lang::getString(kBundle, "list_drug_2"), Lang::getString(kBundle, "list_drug_desc_2"),
                 true);
        return;
    }
    // addGoods places a unit by its side alone: two entries in one map would lie on top of each
    // other, so a side should hold one at most.
    for (const auto& [id, points] : m_left)
        addGoods(id, id, nameOf(id), Lang::getStringWithFormat(kBundle, "list_desc", points), false);
    for (const auto& [id, points] : m_right)
        addGoods(id, id, nameOf(id), Lang::getStringWithFormat(kBundle, "list_desc", points), true);
}

void PVPAwardItemRenderer::addGoods(int tag, int iconId, const std::string& name, const std::string& desc, bool right) {
    CCBListItem* row = getItem();
    engine::Node* unit = PNCCBLoader::loadUnit(kUnitFile, "", nullptr, true);
    if (!row || !unit) return;
    CCBUnitButton* button = CCBUnitButton::createWithBG(kGround);
    button->setPosition(unit->getContentSize().width / 2, unit->getContentSize().height / 2);
    button->setTag(tag);
    button->setSelector(getSelector());
    button->setTouchPriority(getTouchPriorityInList());
    button->setEndTouchWhenScroll(true);
    // Order -1 puts the button behind the unit's other children, so the texts and the head stay
    // visible on it.
    unit->addChild(button, -1);
    for (int hidden : {kPriceTag, kPriceMarkTag})
        if (engine::Node* n = unit->getChildByTag(hidden)) n->setVisible(false);
    if (auto* label = dynamic_cast<engine::Label*>(unit->getChildByTag(kNameTag))) label->setString(name);
    if (auto* label = dynamic_cast<engine::Label*>(unit->getChildByTag(kDescTag))) {
        label->setVisible(true);
        label->setString(desc);
        const float width = label->getContentSize().width;
        // Longer descriptions shrink to fit: one 250 wide is scaled by 125 / 250 = 0.5.
        if (width > kDescWidth) label->setScale(kDescWidth / width);
    }
    if (auto* head = dynamic_cast<CCBUnitHead*>(unit->getChildByTag(kHeadTag))) {
        const ObjectConfig* record = ObjectConfig::getByTag(iconId);
        // An item without a record still gets its icon, with a star value of 1.
        head->addIcon(FileUtil::itemIcon(iconId), record ? record->star : kNoStar, false, kIconSize, nullptr);
        // The icon answers before the ground behind it, and tells which goods it shows.
        head->setTag_2(iconId);
        head->setSelector(getIconSelector());
        head->setEnabled(true);
        head->setTouchPriority(getTouchPriorityInList() - 1);
        head->setEndTouchWhenScroll(true);
    }
    const float rowWidth = CCBListItem::getStub()->getContentSize().width;
    // The right unit ends flush with the row's right edge: in a row 460 wide it starts at 460 -
    // 220 = 240.
    unit->setPosition(right ? rowWidth - static_cast<float>(kUnitWidth) : 0.0f, 0.0f);
    row->addChild(unit);
}

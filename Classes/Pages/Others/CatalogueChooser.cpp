/*
 * Shows one kind of a catalogue at a time and leads from a series button to the grid. A tab's tag
 * selects the kind, kindOf checks it against the table, and initIcon shows that kind's node and
 * fills in its names, icons and title picture. Tags carry the data: a button's tag is its series,
 * which btnSelector passes with m_kind to the grid's open. The setup in onCCBLoaded works on the
 * bound nodes, so binding has to come before it.
 */
#include "Pages/Others/CatalogueChooser.h"

#include <algorithm>
#include <cstring>

#include "List/CCBListItem.h"
#include "Pages/Others/CatalogueGrid.h"
#include "Units/RingMotion.h"
#include "engine/Log.h"
#include "engine/MemberBinder.h"
#include "engine/Sprite.h"
#include "frame/CCBPage_ScrollList.h"
#include "frame/Lang.h"
#include "frame/View.h"

// Only a reference to the table is kept, so the table has to outlive the page.
CatalogueChooser::CatalogueChooser(const CatalogueTable& table) : PageBase(table.chooserPage), m_table(table) {}

void CatalogueChooser::onAssignCCBMemberVariable(engine::MemberBinder& bind) {
    bind("tabBar", m_tabBar);
    bind("closeBtn", m_closeBtn);
    // Only the nodes this catalogue's kinds show: the hero catalogue has no two-series node.
    for (std::size_t i = 0; i < std::size(CatalogueTables::kNodes); ++i) {
        const bool used = std::any_of(m_table.kinds.begin(), m_table.kinds.end(), [i](const CatalogueKind& kind) {
            return std::strcmp(kind.node, CatalogueTables::kNodes[i]) == 0;
        });
        if (used) bind(CatalogueTables::kNodes[i], m_nodes[i]);
    }
}

engine::Node* CatalogueChooser::nodeOf(const char* member) const {
    for (std::size_t i = 0; i < std::size(CatalogueTables::kNodes); ++i)
        if (std::strcmp(CatalogueTables::kNodes[i], member) == 0) return m_nodes[i].get();
    return nullptr;
}

// Kinds count from 1 and the table from 0: kind 2 is kinds[1]. Zero, negatives and numbers past
// the last kind give null.
const CatalogueKind* CatalogueChooser::kindOf(int kind) const {
    if (kind < 1 || kind > static_cast<int>(m_table.kinds.size())) return nullptr;
    return &m_table.kinds[static_cast<std::size_t>(kind - 1)];
}

void CatalogueChooser::onCCBLoaded() {
    // On a tall screen the tabs stay under the information bar and the ground reaches over the
    // spare room; the rings keep the middle.
    CCBPage_ScrollList::spreadOverTallScreen(this);
    if (CCBUnitTabBar* bar = m_tabBar.get()) {
        for (int kind = 1; kind <= static_cast<int>(m_table.kinds.size()); ++kind)
            bar->configTab(kind, getLangWithKeyFormat("tab_bar_%d", kind), kind == 1);
        bar->config(CCNode_Selector::Selector(this, &CatalogueChooser::sortRadioSelector));
    }
    if (CCBUnitButton* close = m_closeBtn.get())
        close->config(Lang::btnClose(), this, &CatalogueChooser::closeBtnSelector);
    if (const CatalogueKind* first = kindOf(1)) initBtnSelector(first->series, nodeOf(first->node));
    initIcon(1);
    runAction(0);
}

void CatalogueChooser::sortRadioSelector(engine::Node* sender) {
    if (!sender || !kindOf(sender->getTag())) return;
    m_kind = sender->getTag();
    initIcon(m_kind);
}

void CatalogueChooser::initBtnSelector(int count, engine::Node* node) {
    if (!node) return;
    // The child's tag becomes the series number in btnSelector; tags without a button are passed
    // over.
    for (int i = 1; i <= count; ++i)
        if (auto* button = dynamic_cast<CCBUnitButton*>(node->getChildByTag(i)))
            button->config(CCNode_Selector::Selector(this, &CatalogueChooser::btnSelector));
}

void CatalogueChooser::initIcon(int kind) {
    const CatalogueKind* shown = kindOf(kind);
    if (!shown) return;
    m_kind = kind;
    m_names.clear();
    for (const char* member : CatalogueTables::kNodes)
        if (engine::Node* node = nodeOf(member)) node->setVisible(std::strcmp(member, shown->node) == 0);
    engine::Node* node = nodeOf(shown->node);
    if (!node) return engine::logMissing(fmt::format("[CatalogueChooser] no node {}", shown->node));
    initBtnSelector(shown->series, node);
    for (int i = 1; i <= shown->series; ++i) {
        // fmt fills in the kind and leaves %d for the series: kind 2, series 3 looks up
        // "kind_2_name_3", and its label has tag 13.
        m_names.push_back(getLangWithKeyFormat(fmt::format("kind_{}_name_%d", kind), i));
        if (auto* label = dynamic_cast<engine::Label*>(node->getChildByTag(i + kNameTagOffset)))
            label->setString(m_names.back());
        auto* button = dynamic_cast<CCBUnitButton*>(node->getChildByTag(i));
        // Without an icon format the button keeps the ground it has, though its name is still set
        // above.
        if (!shown->iconFormat || !button) continue;
        engine::Sprite* ground = engine::Sprite::create(kIconGround);
        engine::Sprite* icon = engine::Sprite::create(Lang::format(shown->iconFormat, i));
        // A missing ground leaves the button as it is; a missing icon still puts the plain ground
        // on it.
        if (!ground) continue;
        if (icon) {
            const engine::Size size = ground->getContentSize();
            icon->setPosition(size.width / 2, size.height / 2);
            ground->addChild(icon);
        }
        button->changeBG(ground);
    }
    // Buttons, holder and labels share the node's tags: with 4 series the buttons are 1 to 4, the
    // title holder 5 and the labels 11 to 14. Ten series would put the holder on 11, the first
    // label's tag, so a kind can have at most 9.
    if (engine::Node* holder = node->getChildByTag(shown->series + 1)) {
        // initIcon runs again on a tab change, and the pictures would pile up without this.
        holder->removeAllChildren();
        if (shown->titlePicture) {
            if (engine::Sprite* title = engine::Sprite::create(shown->titlePicture)) {
                const engine::Size size = holder->getContentSize();
                title->setPosition(size.width / 2, size.height / 2);
                holder->addChild(title);
            }
        }
    }
}

void CatalogueChooser::runAction(int) {
    RingMotion::turnAndFade(getChildByTag(kRingTag), RingMotion::kTurnDegrees, RingMotion::kFull, RingMotion::kFaded);
    // The inner rings turn against the outer one, with the two fade values swapped; nodes that
    // were not bound give null and are skipped.
    for (const char* member : CatalogueTables::kNodes) {
        engine::Node* node = nodeOf(member);
        if (!node) continue;
        RingMotion::turnAndFade(node->getChildByTag(kInnerRingTag), -RingMotion::kTurnDegrees, RingMotion::kFaded,
                                RingMotion::kFull);
        RingMotion::fade(node->getChildByTag(kGlowTag), RingMotion::kFaded, RingMotion::kFull);
    }
}

void CatalogueChooser::btnSelector(engine::Node* sender) {
    if (!sender) return;
    // Kind and series are read before toPage, so nothing of this page or the button is needed
    // after the change.
    const int kind = m_kind;
    const int series = sender->getTag();
    if (auto* grid = dynamic_cast<CatalogueGrid*>(View::toPage(m_table.gridPage))) grid->open(kind, series);
}

void CatalogueChooser::closeBtnSelector(engine::Node*) { View::back(); }

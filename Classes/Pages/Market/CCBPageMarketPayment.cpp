/*
 * Builds the top-up list from row nodes already in the layout instead of creating rows from data.
 * Loading hides ten tagged rows, names the gold packs and asks the server for the monthly cards'
 * days; the reply then decides which rows move into the list and draws the VIP panel. After that,
 * events redraw only the VIP panel and the badges, working on the row nodes kept from loading. A
 * buy button leads straight to the platform, and no payment result is handled here.
 */
#include "Pages/Market/CCBPageMarketPayment.h"

#include <limits>

#include "Data/PNUserData.h"
#include "List/CCBListContainer.h"
#include "Pages/Market/PaymentConfirmer.h"
#include "Units/CCBUnitHead.h"
#include "engine/MemberBinder.h"
#include "frame/CCActionUtil.h"
#include "frame/Event.h"
#include "frame/Lang.h"
#include "frame/View.h"
#include "net/Server.h"
#include "platform/GamePlatform.h"

namespace {
const engine::Color3B kDaysColour{225, 0, 0};
const engine::Color3B kStrokeColour{246, 234, 208};
constexpr const char* kPackIcon = "p01_common/img_cash.png";
constexpr float kStrokeWidth = 1.0f;
// Reply keys in card order: "60" is card 0 and "300" is card 1. getIsBuy indexes this table up to
// kCards, so the two must keep the same length.
constexpr const char* kCardKeys[] = {"60", "300"};
constexpr const char* kVipBundle = "vip";

// A missing node, or one that is not a label, is skipped, so callers can pass the result of
// getChildByTag unchecked.
void strokeLabel(engine::Node* node, const std::string& text) {
    auto* label = dynamic_cast<engine::Label*>(node);
    if (!label) return;
    label->setString(text);
    label->enableStroke(kStrokeColour, kStrokeWidth);
}
}  // namespace

CCBPageMarketPayment::CCBPageMarketPayment() : PageBase(kPageId) {
    // The confirmer hears the platform's reports from now on, whatever page is shown then.
    PaymentConfirmer::getInstance();
    // The handlers are registered before the layout is loaded. An early event then finds null rows
    // and an empty list, which is why both handlers test each node or walk m_listRows.
    Event::add(this, &CCBPageMarketPayment::userVIPHandler, "userVIP");
    Event::add(this, &CCBPageMarketPayment::hidePic, "hidePic");
}

// Ends both registrations of the constructor, so no event is sent to a destroyed page.
CCBPageMarketPayment::~CCBPageMarketPayment() { Event::remove(this); }

void CCBPageMarketPayment::onAssignCCBMemberVariable(engine::MemberBinder& bind) {
    bind("title", m_title);
    bind("currentLevelLabel", m_currentLevelLabel);
    bind("nextLevelLabel", m_nextLevelLabel);
    bind("vipNumber", m_vipNumber);
    bind("fristpaybg", m_fristpaybg);
    bind("refreshBtn", m_refreshBtn);
}

void CCBPageMarketPayment::onCCBLoaded() {
    if (auto* title = m_title.get()) {
        configPageTitle(title, kPageId);
        if (CCBUnitButton* right = title->getRightBtn()) right->config(getLang("btn_rights"));
    }
    // On a tall screen the title and VIP panel stay under the information bar and the list reaches
    // down to the menu bar.
    fillTallScreen(this, kHeaderBottom);
    createList(this, getPageTouchPriority());
    m_firstPay = PNUserData::getInstance()->getFirstPay();
    if (auto* refresh = m_refreshBtn.get())
        refresh->config(Lang::btnRefresh(), this, &CCBPageMarketPayment::btnSelector);
    // Tags 0-1 are the cards not yet bought, 2-7 the gold packs and 8-9 the same two cards once
    // bought. All stay hidden until fillList picks from them, so a failed request leaves none
    // showing.
    for (int i = 0; i < kPayRows + kCards; ++i) {
        m_rows[static_cast<std::size_t>(i)] = getChildByTag(i);
        if (engine::Node* row = m_rows[static_cast<std::size_t>(i)].get()) row->setVisible(false);
    }
    m_footer = getChildByTag(kFooterTag);
    // Starts at row 2: the card rows get their icon and name in showTheButton, once the reply
    // tells which of their two rows is used.
    for (int i = kCards; i < kPayRows; ++i) showPack(i);
    Server::request("Activity_MnWCard", "getDetail", {}, this,
                    &CCBPageMarketPayment::Activity_MnWCard_getDetailHandler);
}

void CCBPageMarketPayment::Activity_MnWCard_getDetailHandler(int code, JsonView reply) {
    if (!Server::succeeded(code)) return View::error(code);
    getIsBuy(reply);
}

void CCBPageMarketPayment::getIsBuy(JsonView reply) {
    for (int card = 0; card < kCards; ++card) {
        const int days = reply[kCardKeys[card]].asInt();
        // Stored before showTheButton runs, because that method reads the days back through
        // cardDays. Replies of 12 and -1 are kept as 12 and 0, so a negative value counts as not
        // bought.
        m_cardDays[static_cast<std::size_t>(card)] = days > 0 ? days : 0;
        showTheButton(card, days > 0);
    }
    // The list is filled first because renderVIP walks m_listRows, which fillList rebuilds.
    fillList();
    renderVIP();
}

void CCBPageMarketPayment::showTheButton(int row, bool bought) {
    // A card has two row nodes, kBoughtCardRow apart: card 1 is drawn in row 1 while unbought and
    // in row 9 once bought.
    engine::Node* node = m_rows[static_cast<std::size_t>(bought ? row + kBoughtCardRow : row)].get();
    if (!node) return;
    if (bought) {
        // In a bought card's row this tag belongs to a label with the remaining days, where the
        // other rows have their buy button under it.
        if (auto* days = dynamic_cast<engine::Label*>(node->getChildByTag(kButtonTag))) {
            days->setString(getLangWithFormat("next_time", cardDays(row)));
            days->setColor(kDaysColour);
            days->enableStroke(engine::Color3B::white(), kStrokeWidth);
        }
    }
    // Icon and name go by the card's number, not the node's tag, so card 1 looks the same in row 1
    // and row 9.
    if (auto* head = dynamic_cast<CCBUnitHead*>(node->getChildByTag(kHeadTag)))
        head->addIcon(Lang::format("p01_common/icon_Card_%d.png", row));
    strokeLabel(node->getChildByTag(kNameTag), getLangWithKeyFormat("pay_%d", row));
}

void CCBPageMarketPayment::showPack(int row) {
    engine::Node* node = m_rows[static_cast<std::size_t>(row)].get();
    if (!node) return;
    if (auto* head = dynamic_cast<CCBUnitHead*>(node->getChildByTag(kHeadTag))) head->addIcon(kPackIcon);
    strokeLabel(node->getChildByTag(kNameTag), getLangWithKeyFormat("pay_%d", row));
}

void CCBPageMarketPayment::fillList() {
    resetListItems();
    m_listRows.clear();
    const int items = static_cast<int>(GamePlatform::getInstance()->getPayItems().size());
    engine::Node* frame0 = m_rows[0] ? m_rows[0]->getChildByTag(kFrameTag) : nullptr;
    // Eight pay items let i run from 0 to 9 and so reach all ten rows. The second bound keeps a
    // longer platform list from reading past m_rows.
    for (int i = 0; i <= items + 1 && i < kPayRows + kCards; ++i) {
        engine::Node* row = m_rows[static_cast<std::size_t>(i)].get();
        if (!row) continue;
        if (i < kCards) {
            // Both rows of a card are switched together so that just one of them is visible. A
            // bought card then leaves the loop here, and its other row joins the list when i
            // reaches it.
            m_rows[static_cast<std::size_t>(i)]->setVisible(!cardBought(i));
            if (engine::Node* boughtRow = m_rows[static_cast<std::size_t>(i) + kBoughtCardRow].get())
                boughtRow->setVisible(cardBought(i));
            if (cardBought(i)) continue;
        }
        // Maps rows 8 and 9 back to cards 0 and 1. Adding them last puts bought cards below the
        // gold packs.
        if (i >= kPayRows && !cardBought(i - kBoughtCardRow)) continue;
        if (i < kPayRows) {
            if (engine::Node* frame = row->getChildByTag(kFrameTag)) row->setContentSize(frame->getContentSize());
            row->setVisible(true);
            if (auto* button = dynamic_cast<CCBUnitButton*>(row->getChildByTag(kButtonTag))) {
                button->setTouchPriority(getItemTouchPriority());
                button->setEndTouchWhenScroll(true);
                button->config(getLang("pay_btn"), this, &CCBPageMarketPayment::itemSelector);
            }
            // Badges are only ever hidden, and no method of this class shows them again. renderVIP
            // repeats this step after reading the first-pay flag anew.
            if (m_firstPay) hideBadges(row);
        }
        row->setVisible(true);
        m_listRows.emplace_back(row);
    }
    CCBListContainer* list = getListContainer();
    if (!list) return;
    if (frame0) list->setItemHeight(frame0->getContentSize().height);
    // A node can have one parent, so each row leaves its present one before the list takes it. The
    // references in m_rows and m_listRows keep it alive in between.
    for (const auto& row : m_listRows) row->removeFromParent();
    // The footer goes into a copy, so m_listRows keeps pay rows alone for renderVIP and
    // getListRows.
    std::vector<engine::RefPtr<engine::Node>> shown = m_listRows;
    if (m_footer) {
        // The footer closes the list, below its last row.
        m_footer->removeFromParent();
        m_footer->setVisible(true);
        shown.emplace_back(m_footer);
    }
    list->renderItems(shown, false);
}

void CCBPageMarketPayment::hideBadges(engine::Node* row) {
    for (int tag : kBadgeTags)
        if (engine::Node* badge = row->getChildByTag(tag)) badge->setVisible(false);
}

void CCBPageMarketPayment::renderVIP() {
    PNUserData* user = PNUserData::getInstance();
    m_firstPay = user->getFirstPay();
    const int level = user->getVipLevel();
    if (engine::Node* holder = m_fristpaybg.get()) {
        // The new digit takes over the old one's position and tag. Without the tag, the next call
        // would not find it and would draw a second digit on top.
        engine::Node* old = holder->getChildByTag(kVipDigitTag);
        const engine::Vec2 at = old ? old->getPosition() : engine::Vec2();
        if (old) old->removeFromParent();
        engine::Sprite* digit = engine::Sprite::create(Lang::format("font/font_%d.png", level));
        digit->setPosition(at);
        digit->setTag(kVipDigitTag);
        holder->addChild(digit);
    }
    if (auto* next = m_nextLevelLabel.get()) {
        // No level comes after the largest a level can be, whatever experience a server says is left.
        const int needed = user->getLeftVipExp();
        // With 120 experience needed at level 3 the label gets 120 and 4; with 0 needed it shows
        // the top-level text. The second test also keeps level + 1 from overflowing.
        const bool top = needed < 1 || level == std::numeric_limits<int>::max();
        next->setString(top ? Lang::getStringWithFormat(kVipBundle, "max_level")
                            : Lang::getStringWithFormat(kVipBundle, "next_level", needed, level + 1));
    }
    for (const auto& row : m_listRows) {
        if (m_firstPay) hideBadges(row.get());
        // Rows 8 and 9 are left out because they have no buy button to circle.
        if (row->getTag() >= 0 && row->getTag() < kPayRows) glitterRound(row.get());
    }
}

void CCBPageMarketPayment::glitterRound(engine::Node* row) {
    engine::Node* glitter = row->getChildByTag(kGlitterTag);
    engine::Node* button = row->getChildByTag(kButtonTag);
    if (!glitter || !button) return;
    glitter->setScale(kGlitterScale);
    const engine::Vec2 p = button->getPosition();
    const float w = button->getContentSize().width, h = button->getContentSize().height;
    // This runs again at each "userVIP" event, so the earlier path must end first or several would
    // move the same node at once.
    glitter->stopAllActions();
    // The four points go round the button from its top left corner, drawn in by 5 above and below
    // and by 15 on the right. A 100 by 50 button at (300, 40) gives (250, 60), (335, 60), (335,
    // 20) and (250, 20).
    CCActionUtil::pointAction(glitter, p + engine::Vec2(-w / 2, h / 2 - 5), p + engine::Vec2(w / 2 - 15, h / 2 - 5),
                              p + engine::Vec2(w / 2 - 15, -h / 2 + 5), p + engine::Vec2(-w / 2, -h / 2 + 5));
}

void CCBPageMarketPayment::itemSelector(engine::Node* sender) {
    engine::Node* row = sender ? sender->getParent() : nullptr;
    if (!row || row->getTag() < 0 || row->getTag() >= kPayRows) return;
    // The row's tag is also the pay item's number for the platform. It is stored before the
    // payment starts, so getBtnTag already answers for this row while pay runs.
    setBtnTag(row->getTag());
    GamePlatform::getInstance()->pay(row->getTag());
}

void CCBPageMarketPayment::btnSelector(engine::Node*) { PaymentConfirmer::getInstance()->checkPayment(); }

void CCBPageMarketPayment::titleRightBtnHandler(engine::Node*) { View::popup(kVipPopup); }

void CCBPageMarketPayment::userVIPHandler(engine::Ref*) { renderVIP(); }

void CCBPageMarketPayment::hidePic(engine::Ref*) {
    // Goes through m_rows rather than m_listRows, so rows that are hidden at the moment lose their
    // badges too.
    for (const auto& row : m_rows)
        if (row) hideBadges(row.get());
}

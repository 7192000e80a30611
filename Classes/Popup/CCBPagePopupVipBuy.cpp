/*
 * Shows what the stage held in VipPackModel contains and buys it. Loading turns the model's
 * parallel arrays into entries, which addList lays out in pairs; the button sends the request, and
 * the reply's handler updates the stores before the popup closes. The model is shared state: its
 * stage and arrays must be filled before the popup opens, and the stage is read again when the
 * button is pressed.
 */
#include "Popup/CCBPagePopupVipBuy.h"

#include "Data/PNFragmentData.h"
#include "Data/PNUserData.h"
#include "Data/VipPackModel.h"
#include "Popup/BoxOpener.h"
#include "Popup/VipItemRenderer.h"
#include "engine/MemberBinder.h"
#include "engine/Sprite.h"
#include "frame/Event.h"
#include "frame/Lang.h"
#include "frame/View.h"
#include "net/Server.h"

void CCBPagePopupVipBuy::onAssignCCBMemberVariable(engine::MemberBinder& bind) {
    bind("sureBtn", m_sureBtn);
    bind("title", m_title);
    bind("desc", m_desc);
    bind("vipNumber", m_vipNumber);
}

void CCBPagePopupVipBuy::onCCBLoaded() {
    // Must come before addList, which passes this width to each row; without a list area it stays
    // 0.
    if (engine::Node* area = getChildByTag(kListAreaTag)) m_rowWidth = area->getContentSize().width;
    createList(this, getPageTouchPriority());
    configPopupNode(this, "");
    const int stage = VipPackModel::getInstance()->getVipStage();
    // The limit itself belongs to the other branch: 100 shows the text under "festival_title_100",
    // while 99 shows the picture "font/font_99.png" and hides the title.
    if (stage > kFestivalAbove) {
        if (engine::Node* part = getChildByTag(kStagePartTag)) part->setVisible(false);
        if (auto* title = m_title.get()) title->setString(getLang("title"));
        if (auto* desc = m_desc.get()) desc->setString(Lang::getStringWithKeyFormat("530", "festival_title_%d", stage));
    } else {
        engine::Node* place = getChildByTag(kStagePlaceTag);
        engine::Sprite* digit = engine::Sprite::create(Lang::format("font/font_%d.png", stage));
        digit->setPosition(place ? place->getPosition() : engine::Vec2());
        digit->setTag(kStagePictureTag);
        addChild(digit);
        if (auto* title = m_title.get()) title->setVisible(false);
    }
    if (auto* sure = m_sureBtn.get()) {
        sure->config(Lang::btnBuy(), this, &CCBPagePopupVipBuy::closeSelector);
        sure->setTouchPriority(getPageTouchPriority());
    }
    const VipPackModel* model = VipPackModel::getInstance();
    m_contents.clear();
    // confId alone sets how many entries there are. The other arrays may be shorter, and the
    // fields they lack become 0: with three ids and two prices, the third entry has price 0.
    for (std::size_t i = 0; i < model->confId.size(); ++i) {
        VipPackDetailConfig* entry = VipPackDetailConfig::create();
        entry->confId = model->confId[i];
        entry->number = i < model->number.size() ? model->number[i] : 0;
        entry->start = i < model->start.size() ? model->start[i] : 0;
        entry->price = i < model->price.size() ? model->price[i] : 0;
        entry->kind = i < model->kind.size() ? model->kind[i] : 0;
        m_contents.emplace_back(entry);
    }
    addList();
}

void CCBPagePopupVipBuy::addList() {
    resetListItems();
    // Five entries give rows at i = 0, 2 and 4 with tags 0, 1 and 2; the last row gets null as its
    // second entry.
    for (std::size_t i = 0; i < m_contents.size(); i += 2) {
        VipPackDetailConfig* second = i + 1 < m_contents.size() ? m_contents[i + 1].get() : nullptr;
        auto* row = VipItemRenderer::create(m_contents[i].get(), second, m_rowWidth);
        row->setTag(static_cast<int>(i / 2));
        row->setPage(this);
        addRenderer(row);
    }
    renderList();
}

// Sends the purchase and leaves the popup open; only a successful reply closes it.
void CCBPagePopupVipBuy::closeSelector(engine::Node*) {
    Server::request("Market_Store", "buyCostVipBox",
                    {{"confId", Lang::formatInt(VipPackModel::getInstance()->getVipStage())}}, this,
                    &CCBPagePopupVipBuy::Market_Store_buyCostVipBoxHandler);
}

void CCBPagePopupVipBuy::Market_Store_buyCostVipBoxHandler(int code, JsonView reply) {
    // On failure nothing is booked and the popup stays open, so the button can be used again.
    if (!Server::succeeded(code)) return View::error(code);
    // The presenter brings the box's things to the stores: the bag changes, heroes, equipment,
    // treasures and the currencies of "delta". What it leaves is added here, once.
    BoxOpener* opener = BoxOpener::create(reply, false);
    if (opener) m_rewards = opener->getRewards();
    PNUserData* user = PNUserData::getInstance();
    user->addGold(reply["userInfo"]["mcash"].asDouble());
    VipPackModel::getInstance()->setVipOpen(reply["vipIsOpen"].asInt());
    if (reply["treasureInfo"]) PNFragmentData::getInstance()->getTreasureDataByJson(reply["treasureInfo"]);
    // Posted after the stores are updated, so that listeners read the new state.
    Event::post("buyVipPack");
    closePopup();
}

PageBase* CCBPagePopupVipBuy::gallerySample() {
    VipPackModel* model = VipPackModel::getInstance();
    // The stage and the contents go into the model before the popup opens, because onCCBLoaded
    // reads both. This overwrites what the shared model held.
    model->setVipStage(3);
    Json::Value award(Json::arrayValue);
    auto add = [&award](int confId, int number, int rim, int price, const char* marker) {
        Json::Value e;
        // An id of 0 leaves the key out altogether; such entries are told apart by their marker.
        if (confId) e["confId"] = confId;
        e["number"] = number;
        e["start"] = rim;
        e["price"] = price;
        if (marker) e[marker] = 1;
        award.append(e);
    };
    add(2, 3000, 3, -1, nullptr);
    add(1101, 6, 1, 20, nullptr);
    add(1301, 1, 3, 30, nullptr);
    add(0, 1, 4, -1, "isHero");
    add(0, 1, 4, 500, "isTreasure");
    add(0, 2, 2, -1, "isStuff");
    add(1701, 3, 2, 10, nullptr);
    model->parseVipPack(JsonView(award));
    return View::popup(kPageId);
}

/*
 * Shows one treasure at a time with its scraps around its picture, and sends the merge request
 * once the set is full. Server replies are not drawn directly: they go into PNFragmentData, and
 * the page draws when the store's treasure event reaches scrapModelHandler. There m_selectedId
 * decides the path: -1 builds the strip afresh, while any other value refreshes the records and
 * redraws that treasure. Each drawing works out m_mergePossible anew, and the merge button relies
 * on it.
 */
#include "Pages/Home/CCBPageHomeGrab.h"

#include "Conf/EquipConfig.h"
#include "Conf/PNFragmentConfList.h"
#include "Data/PNEquipData.h"
#include "Data/PNgetAwardInfo.h"
#include "List/CCBListItem.h"
#include "Pages/Home/CCBPageHomeGrabList.h"
#include "Units/CCBUnitCard.h"
#include "Units/CCBUnitSelectorItem.h"
#include "engine/Log.h"
#include "engine/MemberBinder.h"
#include "frame/CCBPage_ScrollList.h"
#include "frame/Display.h"
#include "frame/Lang.h"
#include "frame/QxEvent.h"
#include "frame/QxTopLayer.h"
#include "frame/ReceiveMovie.h"
#include "frame/View.h"
#include "net/Server.h"

// Listening starts at construction, before any widget is bound, so the drawing code has to cope
// with null widgets.
CCBPageHomeGrab::CCBPageHomeGrab() : PageBase(kPageId) {
    PNFragmentData::getInstance()->addEventListener(PNFragmentData::kTreasureEvent, this,
                                                    &CCBPageHomeGrab::scrapModelHandler);
}

// One table for the whole class, created on first use and kept until the program ends, so
// positions outlive the page that read them.
CCBPageHomeGrab::Places& CCBPageHomeGrab::places() {
    static Places table;
    return table;
}

void CCBPageHomeGrab::onAssignCCBMemberVariable(engine::MemberBinder& bind) {
    bind("title", m_title);
    bind("naviBar", m_naviBar);
    bind("treasureName", m_treasureName);
    bind("compositeBtn", m_compositeBtn);
}

void CCBPageHomeGrab::onCCBLoaded() {
    // On a tall screen the ground panel reaches over the spare room, with the buttons at its foot.
    CCBPage_ScrollList::spreadOverTallScreen(this);
    if (auto* title = m_title.get()) configPageTitle(title, kPageId);
    if (auto* merge = m_compositeBtn.get()) {
        merge->config(kMergeCaption, this, &CCBPageHomeGrab::compositeBtnSelector);
        merge->setVisible(false);
    }
    if (auto* name = m_treasureName.get()) name->setString("");
    // Only an empty table is filled; later pages reuse the positions already found.
    if (places().empty()) readPlaces();
    buildHolder();
    // Sent last, so the places and heads are ready whenever the reply comes.
    Server::request("Treasure", "getList", {}, this, &CCBPageHomeGrab::Treasure_getListHandler);
}

// A group's tag is its star, and it holds star + 1 places: star 2 has 3, star 5 has 6, which is
// kHeads. Positions are relative to the group, yet the heads stand in the holder, which
// buildHolder puts at the child tagged 2, the star 2 group itself. The other groups must share
// that point for their offsets to fit.
void CCBPageHomeGrab::readPlaces() {
    for (int star = kFirstStar; star <= kLastStar; ++star) {
        engine::Node* group = getChildByTag(star);
        if (!group) {
            engine::logMissing(fmt::format("treasure grab: no scrap places for star {}", star));
            continue;
        }
        for (int i = 1; i <= star + 1; ++i) {
            if (engine::Node* place = group->getChildByTag(i)) places()[star][i] = place->getPosition();
        }
    }
}

void CCBPageHomeGrab::buildHolder() {
    engine::Node* holder = engine::Node::create();
    if (engine::Node* place = getChildByTag(kHolderPlaceTag)) holder->setPosition(place->getPosition());
    // A head's tag is its 1-based scrap number, which scrapSelector turns back into an index. A
    // head that fails to load leaves a gap, and head() then returns null for that tag.
    for (int tag = 1; tag <= kHeads; ++tag) {
        CCBUnitHead* head = CCBUnitHead::loadFromCCB();
        if (!head) continue;
        head->setVisible(false);
        head->addName(getLangWithKeyFormat("scrap%d", tag));
        head->setEnabled(true);
        head->setSelector(this, &CCBPageHomeGrab::scrapSelector);
        holder->addChild(head, 0, tag);
    }
    // The child list keeps the holder alive; m_holder only watches it.
    addChild(holder);
    m_holder = holder;
}

CCBUnitHead* CCBPageHomeGrab::head(int tag) const {
    engine::Node* holder = m_holder.get();
    return holder ? holder->getChildByTag<CCBUnitHead>(tag) : nullptr;
}

void CCBPageHomeGrab::Treasure_getListHandler(int code, JsonView reply) {
    if (!Server::succeeded(code)) return View::error(code);
    PNFragmentData::getInstance()->getTreasureDataByJson(reply["treasureInfo"]);
}

void CCBPageHomeGrab::scrapModelHandler(QxEvent*) {
    // Nothing is selected yet, or showNothing has cleared the page, so the strip is built from the
    // start.
    if (m_selectedId == -1) return parseData();
    refreshData();
    if (m_treasures.count(m_selectedId)) return renderTreasure(m_selectedId);
    CCBUnitSelectorH* bar = m_naviBar.get();
    const int before = m_selectedId;
    // Removing the shown treasure selects another, which the strip's handler shows.
    if (bar) bar->removeSelected();
    // An unchanged id means no other treasure took over, or there is no strip, so the page still
    // shows the removed one and must be cleared.
    if (m_selectedId == before) showNothing();
}

// Applies the same filter as parseData but leaves the strip alone. It must run before
// renderTreasure, since heldOf counts from m_treasures and not from the store.
void CCBPageHomeGrab::refreshData() {
    m_treasures.clear();
    for (const auto& record : PNFragmentData::getInstance()->getAllTreasure()) {
        if (EquipConfig::getByTag(record->confId) && PNFragmentConfList::getTreasureConfByID(record->confId))
            m_treasures[record->confId] = record;
    }
}

void CCBPageHomeGrab::parseData() {
    CCBUnitSelectorH* bar = m_naviBar.get();
    m_treasures.clear();
    std::vector<CCBUnitRadioButton*> items;
    int first = -1;
    for (const auto& record : PNFragmentData::getInstance()->getAllTreasure()) {
        const EquipConfig* config = EquipConfig::getByTag(record->confId);
        if (!config || !PNFragmentConfList::getTreasureConfByID(record->confId)) {
            engine::logMissing(fmt::format("treasure grab: no treasure {}", record->confId));
            continue;
        }
        m_treasures[record->confId] = record;
        if (first == -1) first = record->confId;
        // The strip has no room under its pictures: the chosen treasure's name shows on the page.
        if (bar)
            items.push_back(CCBUnitSelectorItem::createWithSize(bar->getItemSize(), record->confId, config->star,
                                                                config->getIcon(), " "));
    }
    // m_selectedId becomes -1 here, so the next treasure event comes back to this method and tries
    // again.
    if (!bar || items.empty()) return showNothing();
    bar->config(items, getPageTouchPriority());
    bar->setSelector(this, &CCBPageHomeGrab::naviBarSelector);
    renderTreasure(first);
}

// The item's tag is taken as the treasure's id.
void CCBPageHomeGrab::naviBarSelector(engine::Node* sender) {
    if (sender) renderTreasure(sender->getTag());
}

int CCBPageHomeGrab::scrapIdAt(int treasureId, int index) {
    const PNFragmentConf* conf = PNFragmentConfList::getTreasureConfByID(treasureId);
    // With 4 scraps listed, indexes 0 to 3 pass and 4 gives 0. Callers treat 0 as "no scrap", so
    // it cannot serve as a real scrap id.
    if (!conf || index < 0 || index >= static_cast<int>(conf->SCRAP.size())) return 0;
    return conf->SCRAP[static_cast<std::size_t>(index)];
}

int CCBPageHomeGrab::heldOf(int treasureId, int scrapId) const {
    auto it = m_treasures.find(treasureId);
    if (it == m_treasures.end()) return 0;
    const PNScrapInfo* scrap = it->second->scraps.find(scrapId);
    return scrap ? scrap->number : 0;
}

void CCBPageHomeGrab::renderTreasure(int treasureId) {
    const EquipConfig* config = EquipConfig::getByTag(treasureId);
    if (!config) return showNothing();
    if (auto* merge = m_compositeBtn.get()) merge->setVisible(true);
    m_selectedId = treasureId;
    // Starts true, and any missing scrap below turns it false; nothing sets it back within the
    // loop.
    m_mergePossible = true;
    if (engine::Sprite* old = m_picture.get()) old->removeFromParent(true);
    engine::Sprite* picture = engine::Sprite::create(config->getIcon());
    // The picture is a child of the page, like the holder, so the holder's position can be used as
    // it is.
    if (engine::Node* holder = m_holder.get()) picture->setPosition(holder->getPosition());
    Display::restrain(picture, kPictureSize);
    addChild(picture);
    m_picture = picture;
    if (auto* name = m_treasureName.get()) name->setString(config->getName());

    const int star = config->star;
    // A star without places gets an empty entry here; every lookup then fails, all heads are
    // hidden and the merge is barred.
    const auto& starPlaces = places()[star];
    for (int i = 1; i <= kHeads; ++i) {
        CCBUnitHead* scrapHead = head(i);
        if (!scrapHead) continue;
        // For star 3, heads 1 to 4 take indexes 0 to 3. Heads 5 and 6 get 0 and are hidden without
        // affecting m_mergePossible.
        const int scrapId = i <= star + 1 ? scrapIdAt(treasureId, i - 1) : 0;
        auto place = starPlaces.find(i);
        // A scrap the tables do not list cannot be held: the set stays short.
        if (i <= star + 1 && (scrapId == 0 || place == starPlaces.end())) m_mergePossible = false;
        if (scrapId == 0 || place == starPlaces.end()) {
            scrapHead->setVisible(false);
            continue;
        }
        scrapHead->setVisible(true);
        scrapHead->setPosition(place->second);
        const int held = heldOf(treasureId, scrapId);
        if (held < 1) {
            // Heads are reused from treasure to treasure, so a count left by the last one has to
            // be hidden.
            scrapHead->hideCountIcon();
            scrapHead->addIconNone();
            m_mergePossible = false;
        } else {
            // The picture goes by star and place number, not by scrap id: star 4, scrap 2 gives
            // "p10_home/icon_scrap_4_2.png".
            scrapHead->addIcon(Lang::format(kScrapPicture, star, i), star);
            scrapHead->addCountIcon(held);
        }
    }
}

void CCBPageHomeGrab::showNothing() {
    m_selectedId = -1;
    m_mergePossible = false;
    if (auto* merge = m_compositeBtn.get()) merge->setVisible(false);
    if (auto* name = m_treasureName.get()) name->setString("");
    if (engine::Sprite* old = m_picture.get()) old->removeFromParent(true);
    for (int i = 1; i <= kHeads; ++i)
        if (CCBUnitHead* scrapHead = head(i)) scrapHead->setVisible(false);
}

void CCBPageHomeGrab::scrapSelector(engine::Node* sender) {
    if (!sender) return;
    const int scrapId = scrapIdAt(m_selectedId, sender->getTag() - 1);
    if (scrapId == 0) return;
    const EquipConfig* config = EquipConfig::getByTag(m_selectedId);
    // Built before the page change, while m_selectedId is at hand. After toPage no member of this
    // page is used.
    const std::string name =
        (config ? config->getName() + " · " : std::string()) + getLangWithKeyFormat("scrap%d", sender->getTag());
    if (auto* list = dynamic_cast<CCBPageHomeGrabList*>(View::toPage(kListPage))) {
        list->fill(scrapId);
        list->setScrapName(name);
    }
}

void CCBPageHomeGrab::compositeBtnSelector(engine::Node*) {
    if (!m_mergePossible) return QxTopLayer::ShowPromt(getLang("no_scrap").c_str());
    // Drops further taps until the reply arrives, so one set of scraps is not sent for merging
    // twice.
    if (m_sending) return;
    m_sending = true;
    Server::request("Treasure", "merge", {{"confId", std::to_string(m_selectedId)}}, this,
                    &CCBPageHomeGrab::Treasure_mergeHandler);
}

void CCBPageHomeGrab::Treasure_mergeHandler(int code, JsonView reply) {
    // Cleared before the error check, so a failed merge leaves the button usable.
    m_sending = false;
    if (!Server::succeeded(code)) return View::error(code);
    engine::RefPtr<PNgetAwardInfo> award(PNgetAwardInfo::create());
    PNEquipData::getInstance()->addEquipByJson(reply["equipmentInfo"], award.get());
    // Read only after addEquipByJson has been given the award to fill.
    const int confId = award->confId;
    const EquipConfig* config = EquipConfig::getByTag(confId);
    // The movie is optional: without a card or movie the step is skipped and the store is still
    // updated below.
    if (CCBUnitCard* card = CCBUnitCard::loadItemFromCCB(confId, false)) {
        if (ReceiveMovie* movie = ReceiveMovie::createWithLabel(card, config ? config->getName() : std::string(),
                                                                kMergedCaption, ReceiveMovie::Selector()))
            QxTopLayer::getInstance()->addChild(movie);
    }
    // Hands the scraps left after the merge to the store. If the merged treasure is no longer
    // among them, scrapModelHandler removes it from the strip.
    PNFragmentData::getInstance()->getTreasureDataByJson(reply["treasureInfo"]);
}

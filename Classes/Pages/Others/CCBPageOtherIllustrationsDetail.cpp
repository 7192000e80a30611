/*
 * Opens a hero's details from the catalogue. showEntry() asks the server for the chosen hero, and
 * the popup opens only when the reply has arrived and been parsed. gallerySample() fills the page
 * from the hero table instead, without a request.
 */
#include "Pages/Others/CCBPageOtherIllustrationsDetail.h"

#include <string>

#include "Conf/HeroConfig.h"
#include "Data/PNHeroDescInfo.h"
#include "Popup/CCBPagePopupHero.h"
#include "frame/PopupManager.h"
#include "frame/View.h"
#include "net/Server.h"

namespace {
constexpr Json::ArrayIndex kSampleEntries = 12;
}  // namespace

void CCBPageOtherIllustrationsDetail::showEntry(int confId) {
    Server::request("Hero", "getRoleInfo", Server::requestData("confId", std::to_string(confId)), this,
                    &CCBPageOtherIllustrationsDetail::Hero_getRoleInfoHandler);
}

void CCBPageOtherIllustrationsDetail::Hero_getRoleInfoHandler(int code, JsonView reply) {
    // A failed request shows its error, and a reply that yields no hero ends quietly; neither
    // opens the popup.
    if (!Server::succeeded(code)) return View::error(code);
    engine::RefPtr<PNHeroDescInfo> hero = PNHeroDescInfo::create(reply["heroInfo"].value());
    if (!hero) return;
    if (auto* popup = dynamic_cast<CCBPagePopupHero*>(PopupManager::getInstance()->open(kHeroPopup)))
        popup->showInfo(hero.get(), false, false);
}

PageBase* CCBPageOtherIllustrationsDetail::gallerySample() {
    auto* page = dynamic_cast<CCBPageOtherIllustrationsDetail*>(View::toPage(kPageId));
    if (!page) return nullptr;
    // The first heroes of the table, every third one not yet seen.
    Json::Value list(Json::arrayValue);
    for (const auto& [tag, hero] : HeroConfig::getHeroMap()) {
        if (list.size() >= kSampleEntries) break;
        Json::Value entry;
        entry["confId"] = tag;
        // The size is read before the append, so entries 3, 6, 9 and 12 get view 0: four of a full
        // twelve. A shorter table gives a shorter list.
        entry["view"] = list.size() % 3 == 2 ? 0 : 1;
        list.append(entry);
    }
    page->showEntries(JsonView(list));
    return page;
}

/*
 * Hands a tapped skill to its popup, and can fill the page from the local hero table through the
 * same showEntries call that a server reply goes through.
 */
#include "Pages/Others/CCBPageOtherSkillIllustrationsDetail.h"

#include "Conf/HeroConfig.h"
#include "Popup/CCBPagePopupSkillDetail.h"
#include "frame/PopupManager.h"
#include "frame/View.h"

namespace {
constexpr Json::ArrayIndex kSampleEntries = 12;
}  // namespace

void CCBPageOtherSkillIllustrationsDetail::showEntry(int confId) {
    if (auto* popup = dynamic_cast<CCBPagePopupSkillDetail*>(PopupManager::getInstance()->open(kSkillPopup)))
        popup->initSkillInfo(confId);
}

PageBase* CCBPageOtherSkillIllustrationsDetail::gallerySample() {
    auto* page = dynamic_cast<CCBPageOtherSkillIllustrationsDetail*>(View::toPage(kPageId));
    if (!page) return nullptr;
    // The skills of the first heroes, every third one not yet seen.
    Json::Value list(Json::arrayValue);
    for (const auto& [tag, hero] : HeroConfig::getHeroMap()) {
        for (int skill : {hero->skill1, hero->skill2}) {
            // A full list does not end the loops; further skills are passed over, like a skill id
            // of 0.
            if (skill == 0 || list.size() >= kSampleEntries) continue;
            Json::Value entry;
            entry["confId"] = skill;
            // The size is read before the append, so the entries at index 2, 5, 8 and 11 get view
            // 0.
            entry["view"] = list.size() % 3 == 2 ? 0 : 1;
            list.append(entry);
        }
    }
    page->showEntries(JsonView(list));
    return page;
}

/*
 * Chooses at most one announcement after a victory: the egg movie, else the popup of the feature
 * listed for the player's level, else the turntable page. show() returns true when it chose none.
 * The buttons of the movie and the popup are answered by a VictoryFeatureRoute made for each.
 */
#include "Battle/VictoryFeaturePopups.h"

#include <array>

#include "Battle/VictoryFeatureRoute.h"
#include "Conf/GameConfig.h"
#include "Data/PNUserData.h"
#include "Pages/PVE/CampaignCounters.h"
#include "Units/CCBUnitColorPopup.h"
#include "engine/Sprite.h"
#include "frame/Lang.h"
#include "frame/PopupManager.h"
#include "frame/QxTopLayer.h"
#include "frame/ReceiveMovie.h"
#include "frame/View.h"

namespace {

constexpr const char* kNewFeature = "font/font_newfunction.png";
constexpr const char* kNewStation = "font/font_newStation.png";

// Each level may stand here once, since featureAt returns the first match.
constexpr std::array<VictoryFeaturePopups::Feature, 5> kFeatures{{
    {6, true, "pvp", 1.0f, kNewFeature, "p03_menu/icon_menu_400.png", 410},
    {8, false, "homeLuck", -1.0f, kNewFeature, "p31_battle/icon_luck.png", 111},
    {9, false, "see", -1.0f, kNewFeature, "p31_battle/icon_Skeleton.png", 118},
    {11, false, "see", -1.0f, kNewFeature, "p31_battle/icon_Devil.png", 998},
    {12, false, "go", -1.0f, kNewStation, "p01_common/icon_treasure_open.png", 100},
}};

}  // namespace

const VictoryFeaturePopups::Feature* VictoryFeaturePopups::featureAt(int level) {
    for (const Feature& feature : kFeatures)
        if (feature.level == level) return &feature;
    return nullptr;
}

bool VictoryFeaturePopups::opensTurntable(int level) {
    // The upper limit comes first, so a multiple beyond it opens nothing; level 0 is ruled out
    // below because its remainder is 0 too.
    if (level > kTurntableMaxLevel) return false;
    return level == kTurntableFirstLevel || (level > 0 && level % kTurntableEvery == 0);
}

bool VictoryFeaturePopups::wonThePet() {
    const int petStage = GameConfig::pageOpenLevel(GameConfig::kPetPage);
    return CampaignCounters::m_lastMissonID == petStage && CampaignCounters::m_enterMissonID == petStage;
}

bool VictoryFeaturePopups::show(int levelsGained) {
    // Asked before the levels, so the egg shows even when no level was gained, and takes the place
    // of a level's announcement.
    if (wonThePet()) {
        showEgg();
        return false;
    }
    if (levelsGained <= 0) return true;
    // Only the level reached counts: a gain from 7 to 9 shows the entry for 9 and not the one for
    // 8.
    const int level = PNUserData::getInstance()->getLv();
    if (const Feature* feature = featureAt(level)) {
        showFeature(*feature);
        return false;
    }
    if (opensTurntable(level)) {
        View::toPage(kTurntablePage);
        return false;
    }
    return true;
}

void VictoryFeaturePopups::showEgg() {
    // The route answers the button even after the victory page has gone back.
    VictoryFeatureRoute* route = VictoryFeatureRoute::create();
    CCNode_Selector::Selector answer(route, &VictoryFeatureRoute::showPetAnimation);
    ReceiveMovie* movie = ReceiveMovie::createWithBtnSelector(engine::Sprite::create(kEggPicture), Lang::btnConfirm(),
                                                              std::move(answer.hold()), CCNode_Selector::Selector());
    // The movie hangs on the top layer and not on the victory page, so it does not go away with
    // that page.
    if (movie) QxTopLayer::getInstance()->addChild(movie);
}

void VictoryFeaturePopups::showFeature(const Feature& feature) {
    CCBUnitColorPopup* popup = PopupManager::getInstance()->openColorPopup(
        feature.side, Lang::getBtn(feature.caption), kNpcPicture, feature.mirror, feature.headline, "", feature.icon);
    if (!popup) return;
    // The tag is the only place where the popup is given the feature's page number.
    popup->setTag(feature.page);
    VictoryFeatureRoute* route = VictoryFeatureRoute::create();
    CCNode_Selector::Selector answer(route, &VictoryFeatureRoute::popupSelector);
    popup->setBtnSelector(std::move(answer.hold()));
}

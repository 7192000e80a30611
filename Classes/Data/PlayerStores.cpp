/*
 * Forgets the session before any data is dropped, then has each store and model reload or empty
 * itself through its own static call.
 */
#include "Data/PlayerStores.h"

#include "Data/DailyRewardsModel.h"
#include "Data/FriendsModel.h"
#include "Data/PNAllHeroData.h"
#include "Data/PNBagData.h"
#include "Data/PNEquipData.h"
#include "Data/PNMissionData.h"
#include "Data/PNTreasureGroupData.h"
#include "Data/PNUserData.h"
#include "Pages/PVE/CampaignCounters.h"
#include "net/Server.h"

void PlayerStores::logout() {
    Server::openCheck = false;
    Server::resetEncrypt();
    reloadStores();
    reloadModels();
}

void PlayerStores::reloadStores() {
    PNUserData::reload();
    PNBagData::reload();
    PNAllHeroData::reload();
    PNTreasureGroupData::reload();
    PNEquipData::reload();
    PNMissionData::reload();
}

void PlayerStores::reloadModels() {
    DailyRewardsModel::reload();
    // Unlike the stores, the friends model is emptied in place, so the instance other code points
    // to stays the same.
    FriendsModel::getInstance()->reset();
    CampaignCounters::reset();
}

#include "Data/PlayerStores.h"

#include "Data/DailyRewardsModel.h"
#include "Data/FriendsModel.h"
#include "Data/PNAllHeroData.h"
#include "Data/PNBagData.h"
#include "Data/PNEquipData.h"
#include "Data/PNMissionData.h"
#include "Data/PNTreasureGroupData.h"
#include "Data/PNUserData.h"
#include "net/Server.h"

void PlayerStores::logout() {
    Server::resetEncrypt();
    Server::openCheck = false;
    PNUserData::reload();
    PNAllHeroData::reload();
    PNBagData::reload();
    PNEquipData::reload();
    PNMissionData::reload();
    PNTreasureGroupData::reload();
    DailyRewardsModel::reload();
    FriendsModel::getInstance()->reset();
}

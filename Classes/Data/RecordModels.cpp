// The one instance of each model that is only a record, kept from its first use until the process ends.
#include "Data/DevilDetailModel.h"
#include "Data/DevilModel.h"
#include "Data/ProcessModel.h"
#include "Data/PveListModel.h"
#include "Data/RechargeModel.h"
#include "Data/TowerModel.h"
#include "Data/TreasureModel.h"

DevilDetailModel* DevilDetailModel::getInstance() { return processModel<DevilDetailModel>(); }
DevilModel* DevilModel::getInstance() { return processModel<DevilModel>(); }
PveListModel* PveListModel::getInstance() { return processModel<PveListModel>(); }
RechargeModel* RechargeModel::getInstance() { return processModel<RechargeModel>(); }
TowerModel* TowerModel::getInstance() { return processModel<TowerModel>(); }
TreasureModel* TreasureModel::getInstance() { return processModel<TreasureModel>(); }

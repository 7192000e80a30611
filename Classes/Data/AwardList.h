#pragma once
/// The items a reward reply granted, collected by the stores for the reward presenter.

#include <vector>

#include "Data/PNgetAwardInfo.h"
#include "engine/Ref.h"

using AwardList = std::vector<engine::RefPtr<PNgetAwardInfo>>;

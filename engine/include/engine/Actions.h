#pragma once
/// Every action of the engine: include this one header to animate nodes.

#include "engine/Action.h"
#include "engine/ActionsEase.h"
#include "engine/ActionsFlow.h"
#include "engine/ActionsInstant.h"
#include "engine/ActionsLook.h"
#include "engine/ActionsMotion.h"
#include "engine/Animation.h"
#include "engine/WaveAction.h"

/*
 * Derives the level-dependent fields of a user block, overwriting the old values.
 */
#include "game/PlayerLevel.h"

#include "core/JsonText.h"
#include "game/HeroCards.h"

namespace standin {

namespace {

constexpr int kLeadBase = 10;
constexpr int kLeadPerLevel = 2;

}  // namespace

// Level 5 gives 10 + 2 × 5 = 20.
int PlayerLevel::lead(int level) { return kLeadBase + kLeadPerLevel * level; }

void PlayerLevel::complete(Json::Value& info) {
    const int level = JsonText::toInt(info["level"], 1);
    info["maxExp"] = HeroCards::maxExp(level);
    info["lead"] = lead(level);
}

}  // namespace standin

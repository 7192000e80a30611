// Module "User_Self", the story's scripted battle: the player's first hero, helped by heavenly
// soldiers and the fifth pet, beats a band of small demons. It is always won, changes nothing in the
// account, and may be fought again when the story is watched again.

#include "core/Action.h"
#include "core/JsonText.h"
#include "core/World.h"
#include "game/FightSimulator.h"
#include "game/HeroCards.h"

namespace standin {

namespace {

constexpr int kStoryPet = 5;
constexpr int kHelperLevel = 30;
constexpr int kFoeLevel = 1;
constexpr int kHelperHIdBase = 8000;
constexpr int kFoeHIdBase = 9000;
constexpr int kHelpers[] = {4401, 4402};
constexpr int kFoes[] = {4104, 4105, 4204};
constexpr std::uint64_t kSeed = 792;

ActionResult userGuideFighting(ActionContext& context) {
    const World& world = context.world();
    FightSimulator::Team own;
    own.pet = kStoryPet;
    int position = 1;
    for (const auto& stored : context.account()["heroes"]) {
        if (JsonText::toInt(stored["position"]) < 1) continue;
        FightSimulator::Fighter hero = HeroCards::fighterOf(HeroCards::describe(world, stored));
        hero.position = position++;
        own.fighters.push_back(hero);
        break;  // only the first hero walks the story
    }
    for (int confId : kHelpers) {
        if (world.hero(confId) == nullptr) continue;
        own.fighters.push_back(HeroCards::fighterOf(
            HeroCards::describe(world, HeroCards::stored(kHelperHIdBase + position, confId, kHelperLevel, position))));
        ++position;
    }
    FightSimulator::Team foes;
    int slot = 1;
    for (int confId : kFoes) {
        if (world.hero(confId) == nullptr) continue;
        foes.fighters.push_back(HeroCards::fighterOf(
            HeroCards::describe(world, HeroCards::stored(kFoeHIdBase + slot, confId, kFoeLevel, slot))));
        ++slot;
    }
    if (own.fighters.empty() || foes.fighters.empty()) return ActionResult::error(Code::kNotAllowed);
    Json::Value data;
    data["fightInfo"] = FightSimulator::simulate(own, foes, FightSimulator::seedOf({kSeed}));
    data["star"] = 6;
    return ActionResult::ok(data);
}

const ActionRegistrar kUserGuideFighting{"User_Self", "userGuideFighting", &userGuideFighting};

}  // namespace

}  // namespace standin

/*
 * Fills the ordered list of 36 step names that the player guide runs through.
 */
#pragma once
/// The player guide's steps: the first battle, the daily reward, a draw, a second hero in the
/// team, feeding and reforming a hero, and a second battle.

#include "Tutorial/GuideBase.h"
#include "engine/Ref.h"

// A name's place in the list is the step number that is saved and resumed, so moving or inserting
// one changes the meaning of positions already saved. The checkpoint table of PlayerStep keeps the
// same order without the last name, and the step count in TutorialManager is the same 36.
class PlayerGuider : public engine::Ref, public GuideBase {
public:
    PlayerGuider() { PlayerGuider::inputStep(); }
    void inputStep() override {
        // The names are compared letter for letter, capitals included, and are also the keys of
        // the step texts.
        m_steps = {"start",
                   "pve_map",
                   "pve_item",
                   "pve_team",
                   "pve_team_change",
                   "pve_over",
                   "home",
                   "home_reward",
                   "home_reward_pick",
                   "home_reward_complete",
                   "market",
                   "market_card",
                   "recruit",
                   "market_Complete",
                   "hero",
                   "hero_pick",
                   "hero_select",
                   "hero_confirm",
                   "hero_confirm_complete",
                   "hero_2",
                   "hero_choose",
                   "hero_Upgrade",
                   "hero_Upgrade_pick",
                   "hero_Upgrade_list",
                   "hero_Upgrade_list_confirm",
                   "hero_Upgrade_confirm",
                   "hero_Upgrade_complete",
                   "hero_3",
                   "hero_nirvana",
                   "hero_nirvana_confirm",
                   "hero_Nirvana_complete",
                   "pve_2",
                   "pve_2_map",
                   "pve_2_listItem",
                   "pve_2_team",
                   "pve_2_over"};
    }
};

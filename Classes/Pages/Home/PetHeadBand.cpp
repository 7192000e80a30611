/*
 * Fills the widgets handed in from a pet's data; it keeps no state, so it can be called again
 * whenever the pet changes.
 */
#include "Pages/Home/PetHeadBand.h"

#include "Data/PNPetInfo.h"
#include "engine/Label.h"
#include "engine/ProgressTimer.h"
#include "engine/Sprite.h"
#include "frame/Lang.h"
#include "frame/QxButton.h"

namespace {
constexpr const char* kNameBundle = "pet_name";
constexpr float kHeadScale = 0.9f;
constexpr engine::Vec2 kHeadPosition{9, 9};
}  // namespace

namespace PetHeadBand {

void show(const PNPetInfo& pet, engine::ProgressTimer* bar, engine::Label* experience, engine::Label* name,
          engine::Sprite* headFrame) {
    if (bar) bar->setPercentage(static_cast<float>(pet.expPercent()));
    if (experience) experience->setString(Lang::format("%d/%d", pet.exp, pet.maxExp));
    if (const std::string key = pet.nameKey(); name && !key.empty()) name->setString(Lang::getString(kNameBundle, key));
    if (!headFrame) return;
    // The old head goes first, otherwise repeated calls would stack pictures under the same tag.
    // If the new picture yields no button, the frame stays empty.
    headFrame->removeChildByTag(kHeadTag);
    if (QxButton* small = QxButton::buttonWithFile(pet.iconFile(pet.form).c_str())) {
        small->setScale(kHeadScale);
        // With the anchor at the lower left, the position sets that corner and does not depend on
        // the picture's size.
        small->setAnchorPoint({0, 0});
        small->setPosition(kHeadPosition);
        headFrame->addChild(small, 0, kHeadTag);
    }
}

}  // namespace PetHeadBand

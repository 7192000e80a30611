#pragma once
/// The band over the pet page and the pet lottery: the pet's experience bar and count, its name,
/// and its small head picture in the head frame.

class PNPetInfo;
namespace engine {
class Label;
class ProgressTimer;
class Sprite;
}  // namespace engine

namespace PetHeadBand {

/// The small head picture is the head frame's child with this tag.
constexpr int kHeadTag = 101;

/// Shows the pet in the band; a missing part is passed over, and a name the pet has none for is
/// left as it stands.
void show(const PNPetInfo& pet, engine::ProgressTimer* bar, engine::Label* experience, engine::Label* name,
          engine::Sprite* headFrame);

}  // namespace PetHeadBand

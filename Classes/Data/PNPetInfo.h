#pragma once
/// One pet companion as the server reports it: form, level, stars, experience and its values now
/// and at the next step. The pet page owns these; the lottery page, the pet card and the form
/// popup work on the same objects, so a change made by one is seen by the others.

#include <string>

#include "engine/Ref.h"
#include "frame/JsonView.h"

class PNPetInfo : public engine::Ref {
public:
    static constexpr int kBoy = 5000;
    static constexpr int kGirl = 5001;
    static constexpr int kMaxStar = 10;
    static constexpr int kMaxLevel = 5;
    static constexpr int kBoyForms = 4;
    static constexpr int kGirlForms = 5;

    static PNPetInfo* create() { return engine::make<PNPetInfo>(); }
    bool init() { return true; }

    /// Overwrites every field from one element of "petInfo"; absent keys read as 0.
    void parse(JsonView json);

    /// Forms this pet can take: four for the boy, five for any other.
    [[nodiscard]] int formCount() const { return confId == kBoy ? kBoyForms : kGirlForms; }
    /// The key of the form's name in the bundle "pet_name"; empty for a form the pet has not.
    [[nodiscard]] std::string nameKey() const { return nameKeyOf(form); }
    [[nodiscard]] std::string nameKeyOf(int which) const;
    /// The small head of a form, "p10_home/pet_boy_icon<form>.png" or the girl's.
    [[nodiscard]] std::string iconFile(int which) const;
    [[nodiscard]] std::string statusFile() const;
    /// Experience as a whole percentage of the next step; 0 when the step is unknown.
    [[nodiscard]] int expPercent() const;

    int confId = 0;
    std::string name;
    int form = 0;
    int level = 0;
    int star = 0;
    int exp = 0;
    int maxExp = 0;
    int isFight = 0;
    double attackNow = 0;
    double defenceNow = 0;
    double lifeNow = 0;
    double attackNext = 0;
    double defenceNext = 0;
    double lifeNext = 0;
    int skillNext = 0;
    int skillNow = 0;
    int cash = 0;
};

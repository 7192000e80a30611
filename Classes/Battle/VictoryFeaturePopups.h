#pragma once
/// The announcements that close the victory page after the first fights at certain levels: the
/// pet's egg after the stage that opens pets, a colour popup for the features some levels open,
/// and the turntable page at level 5 and every tenth level up to 70.

#include <string>

class VictoryFeaturePopups {
public:
    static constexpr int kTurntablePage = 640;
    static constexpr int kTurntableMaxLevel = 70;
    static constexpr int kTurntableFirstLevel = 5;
    static constexpr int kTurntableEvery = 10;
    static constexpr const char* kEggPicture = "p10_home/img_pet_ege.png";
    static constexpr const char* kNpcPicture = "p10_home/pet_girl_status2.png";

    /// One level's colour popup: where the figure stands, the button's caption key, the
    /// figure's stretch, the headline and icon pictures, and the page the button opens.
    struct Feature {
        int level;
        bool side;
        const char* caption;
        float mirror;
        const char* headline;
        const char* icon;
        int page;
    };
    /// The colour popup of a level; null when the level has none.
    [[nodiscard]] static const Feature* featureAt(int level);
    /// Whether reaching this level opens the turntable page.
    [[nodiscard]] static bool opensTurntable(int level);
    /// Whether the fight just won was the first at the stage that opens pets.
    [[nodiscard]] static bool wonThePet();

    /// Shows what the fight earned, if anything: the egg, else (when levels were gained) the
    /// colour popup of the player's level or the turntable page. True when nothing was shown.
    static bool show(int levelsGained);

private:
    static void showEgg();
    static void showFeature(const Feature& feature);
};

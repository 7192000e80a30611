#pragma once
/// A page that shows the pet dialogue when the player comes back to it after the pet-birth
/// animation (the campaign stage list).

class PetDialogHost {
public:
    virtual ~PetDialogHost() = default;
    virtual void showPetDialog() = 0;
};

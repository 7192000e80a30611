#pragma once
/// What logout does to the game data: the session is forgotten and its calls dropped, the
/// profile, hero, bag, equipment, treasure and mission stores and the sign-in model are made
/// anew on their next use, and the friends model is emptied. The other models keep their content.

class PlayerStores {
public:
    static void logout();
};

#pragma once
/// What logout does to the game data: the session is forgotten and its calls dropped, the
/// profile, hero, bag, equipment, treasure and mission stores and the sign-in model are made
/// anew on their next use, and the friends model is emptied. The other models keep their content.

class PlayerStores {
public:
    /// The data side of a logout on its own: the session, then the stores, then the models.
    static void logout();
    /// The profile, bag, hero, treasure, equipment and mission stores, made anew in that order.
    static void reloadStores();
    /// The sign-in model made anew and the friends model emptied.
    static void reloadModels();
};

#pragma once

namespace game {

/// What the city's screens ask of the maps: entering one and leaving the city. The game's own,
/// CityBuilderMapManager, loads the scenes; a test or the gallery may put another in its place.
class CityNavigation {
public:
    virtual ~CityNavigation() = default;

    /// Enters an open map; false for a locked one or one outside the list, which stays where it is.
    virtual bool LoadMap(int index) = 0;
    /// Leaves the city for the game, as it was before the first map was entered.
    virtual void ReturnToMenu() = 0;

    /// The one that the screens call: the game's, unless another has been set.
    static CityNavigation& Get();
    /// Null gives the game's back.
    static void Set(CityNavigation* replacement);
};

} // namespace game

#pragma once

#include <vector>

#include "economy/city/city_map_table.h"

namespace game {

/// The city builder's progress in the preferences. A map's key holds a JSON array of the gold paid into each
/// plot, in the map's order. The key's presence unlocks the map, and an empty text means it was never
/// entered; the first map is open without one. "CityBuilderTut" is there once the first-visit tutorial is
/// over.
class CityMapSave {
public:
    static constexpr const char* kTutorialKey = "CityBuilderTut";

    static bool IsUnlocked(const CityBuilderMap& map, int index);
    /// Stores the empty text under a locked map's key. False when the key was already there.
    static bool Unlock(const CityBuilderMap& map);
    /// Whether the key holds something other than the empty text.
    static bool IsEntered(const CityBuilderMap& map);

    /// One value a plot. A value that is missing or not a whole number counts as 0, and each is held to
    /// 0..cost; a save that is no list counts as nothing paid. Each correction is logged once.
    static std::vector<int> ReadPaid(const CityBuilderMap& map);
    /// Indented, one value a line, as the save has always been written.
    static void WritePaid(const CityBuilderMap& map, const std::vector<int>& paid);

    static bool IsTutorialDone();
    static void SetTutorialDone();
};

} // namespace game

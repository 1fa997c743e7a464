#pragma once

#include <optional>
#include <string>
#include <string_view>

namespace engine {

/// A kind of walker that a navigation mesh is made for: the mesh keeps `radius` from every wall, leaves
/// out what is lower than `height` and joins floors that differ by at most `maxClimb`. Metres and degrees.
struct NavAgentType {
    int id = 0;
    std::string name;
    float radius = 0.5f;
    float height = 2;
    float maxClimb = 0.4f;
    /// The steepest walkable floor.
    float maxSlope = 45;
};

/// The agent types of the run, by name. "Humanoid" is always there, with id 0 and the defaults above.
class NavAgentTypes {
public:
    static constexpr int kHumanoid = 0;

    /// Registers a type under its name, gives it the next id and returns the id. A name that is taken
    /// keeps its first type, whose id is returned.
    static int Add(NavAgentType type);
    /// Ids run from 0 to Count() - 1 in the order the types were added.
    static int Count();
    /// The Humanoid for an id that has no type.
    static const NavAgentType& Get(int id);
    static std::optional<int> IdOf(std::string_view name);

private:
    friend void StartFreshRun();
    /// Leaves the Humanoid alone.
    static void Restart();
};

} // namespace engine

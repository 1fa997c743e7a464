#pragma once

#include <string>
#include <vector>

// Drops the plates of a level one at a time in the real game, to see that each leaves the view.
namespace levels {

/// One way in which a plate can lose its screws: all at once, or after it has hung from one of them.
struct Release {
    int plate = 0;
    /// The screw that it hangs from before that one goes, or -1.
    int lastScrew = -1;
};

/// Every way for each plate of the level. Whatever the order of play, a plate is released in one of these
/// ways, with at most the other plates of its layer still in place to land on.
std::vector<Release> ReleasesOf(int level);

/// Lets the plate fall from the level's start, the rest of the board as it is, and says where it came to
/// rest if that is inside the view; empty if it left the view.
std::string DropPlate(int level, const Release& release, const std::string& dataFolder);

} // namespace levels

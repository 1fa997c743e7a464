#pragma once

#include <string>
#include <vector>

namespace game {

/// The nicknames of simulated players, from tables/nicknames.json. Rivals are picked by position, so
/// reordering or resizing the table renames them all.
class NameGenerator {
public:
    static const std::vector<std::string>& Names();
    /// The position that a number which is not negative comes to, counting round the table.
    static int Wrap(int number);
    static const std::string& NameFor(int number) { return Names()[Wrap(number)]; }
};

} // namespace game

#pragma once

#include <string>
#include <vector>

namespace game {

struct Flag {
    /// A sprite's name.
    std::string picture;
    std::string name;

    std::string UpperCaseName() const;
};

/// The flags that a player can fly, from tables/flags.json. A country is an index into them, and is saved
/// as one.
struct FlagData {
    std::vector<Flag> flags;

    int Count() const { return static_cast<int>(flags.size()); }
    /// The country itself, or the first for a saved one that has no flag.
    int Valid(int country) const { return country >= 0 && country < Count() ? country : 0; }
    const Flag& Of(int country) const { return flags[Valid(country)]; }

    static const FlagData& Get();
};

} // namespace game

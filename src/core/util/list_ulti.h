#pragma once

#include <vector>

#include "core/prelude.h"

namespace game {

/// Draws from lists with the game's generator.
class ListUlti {
public:
    /// Throws std::out_of_range for an empty list.
    template <class T>
    static T GetRandom(const std::vector<T>& list) {
        return list.at(AnyIndex(list));
    }

    /// That many of the elements, in the order they had.
    template <class T>
    static std::vector<T> GetRandom(std::vector<T> list, int amount) {
        while (!list.empty() && std::ssize(list) > amount) list.erase(list.begin() + AnyIndex(list));
        return list;
    }

    /// Swaps each element with any other, which favours some orders a little. Random::Shuffle is even.
    template <class T>
    static void Shuffle(std::vector<T>& list) {
        for (T& element : list) std::swap(element, list[AnyIndex(list)]);
    }

private:
    template <class T>
    static int AnyIndex(const std::vector<T>& list) {
        return Random::Shared().Range(0, static_cast<int>(list.size()));
    }
};

} // namespace game

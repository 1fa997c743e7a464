/*
 * Draws a random list of parts that adds up exactly to a total, by first marking which smaller
 * totals can be reached and then drawing only parts that leave such a total.
 */
#include "puzzle/authoring/brox_extensions.h"

#include <algorithm>

#include "core/prelude.h"

namespace game {

std::vector<int> BroxExtensions::Detached(int value, std::vector<int>& parts) {
    std::sort(parts.begin(), parts.end());
    if (value <= 0) return {};

    // Knowing which remainders can be split keeps the draw out of dead ends.
    std::vector<bool> canSplit(static_cast<size_t>(value) + 1);
    canSplit[0] = true;
    const auto candidatesFor = [&](int remaining) {
        std::vector<int> candidates;
        for (int part : parts) {
            if (part > 0 && part <= remaining && canSplit[remaining - part]) candidates.push_back(part);
        }
        return candidates;
    };
    // Runs upwards because each sum looks up smaller ones. With parts 3 and 5, the sums 3, 5, 6
    // and 8 can be split but 7 cannot, so a value of 7 gives an empty list.
    for (int sum = 1; sum <= value; ++sum) canSplit[sum] = !candidatesFor(sum).empty();

    std::vector<int> result;
    for (int remaining = value; remaining > 0 && canSplit[remaining]; remaining -= result.back()) {
        const std::vector<int> candidates = candidatesFor(remaining);
        // The candidates are sorted, so the last is the largest. If it equals the remainder it is
        // taken without a draw, which ends the list.
        result.push_back(candidates.back() == remaining ? remaining : Random::Shared().Pick(candidates));
    }
    return result;
}

} // namespace game

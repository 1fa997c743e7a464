#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "core/prelude.h"
#include "engine/math/math.h"

namespace game {

/// The shape of a plate or of paint on it, written as a word and numbers: "circle 0 -0.4 0.3".
/// docs/content.md lists the kinds.
class PlateShape {
public:
    /// Empty when the word is unknown, the count of numbers is wrong or a size is not positive.
    static std::optional<PlateShape> Parse(std::string_view text);
    /// The text that Parse reads, to a hundredth of a unit.
    std::string ToString() const;

    /// Scaled about the origin, then moved. A negative scale mirrors left and right.
    PlateShape Placed(float scale, Vec2 offset) const;
    /// Turned counter-clockwise about the pivot.
    PlateShape TurnedAbout(Vec2 pivot, float degrees) const;

    /// A counter-clockwise polygon, possibly concave, whose corners are at least 0.01 apart.
    std::vector<Vec2> Outline() const;

    struct Kind;

private:
    const Kind* kind = nullptr;
    std::vector<float> numbers;
};

} // namespace game

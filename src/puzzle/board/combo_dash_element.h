#pragma once

#include <map>
#include <string>
#include <vector>

#include "core/prelude.h"
#include "engine/math/color.h"
#include "engine/scene/object.h"

namespace engine {
class Renderer;
}

namespace game {

/// From a colour's hex text to the colour that replaces it.
using Palette = std::map<std::string, Color>;

/// A colour that the palette does not hold stays as it is.
Color Recolored(Color color, const Palette& palette);

/// A piece of a board, which the combo-dash mode can hide, reveal and recolour.
class ComboDashElement : public Component {
public:
    virtual void SetVisual(bool isActive);
    virtual void SetColor(const Palette&) {}

    const std::vector<Ref<Renderer>>& AllRenders() const { return allRenders; }
    /// Counts every renderer on or under the object as part of this piece.
    void AddRenders(const Object& root);

    bool isActiveVisualComboDash = true;

private:
    std::vector<Ref<Renderer>> allRenders;
};

} // namespace game

#pragma once

#include <map>
#include <string>
#include <string_view>

#include "engine/render/paint.h"

namespace engine {

/// How a mesh looks. It is a value: each renderer has its own, and may change it freely.
struct Material : MeshPaint {
    /// The name of the property that fades the mesh away, from 0 (whole) to 1 (gone).
    std::string dissolveProperty;
    /// The name of the property that stands in for `fill.amount`.
    std::string fillProperty;
    std::map<std::string, float, std::less<>> properties;

    static Material Lit(Color color, float gloss = 0.5f) { return {{.color = color, .gloss = gloss}}; }
    static Material Unlit(Color color) { return {{.color = color, .lit = false}}; }

    void SetFloat(std::string_view name, float value) { properties[std::string(name)] = value; }
    float GetFloat(std::string_view name, float fallback = 0) const;

    /// With the properties applied.
    MeshPaint Resolved() const;
};

} // namespace engine

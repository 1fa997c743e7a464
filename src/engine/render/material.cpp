#include "engine/render/material.h"

namespace engine {

float Material::GetFloat(std::string_view name, float fallback) const {
    const auto found = properties.find(name);
    return found == properties.end() ? fallback : found->second;
}

MeshPaint Material::Resolved() const {
    MeshPaint paint = *this;
    paint.color.a *= 1 - Clamp01(GetFloat(dissolveProperty));
    paint.fill.amount = GetFloat(fillProperty, fill.amount);
    return paint;
}

} // namespace engine

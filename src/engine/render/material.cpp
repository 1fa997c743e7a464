/*
 * Looks up named properties, with fallbacks, and folds them into a copy of the material's plain
 * paint, leaving the material unchanged.
 */
#include "engine/render/material.h"

namespace engine {

float Material::GetFloat(std::string_view name, float fallback) const {
    const auto found = properties.find(name);
    return found == properties.end() ? fallback : found->second;
}

Color Material::GetColor(std::string_view name, Color fallback) const {
    const auto found = colors.find(name);
    return found == colors.end() ? fallback : found->second;
}

Sprite Material::GetPicture(std::string_view name, Sprite fallback) const {
    const auto found = pictures.find(name);
    return found == pictures.end() ? fallback : found->second;
}

MeshPaint Material::Resolved(double seconds) const {
    MeshPaint paint = *this;
    paint.color = GetColor(kBaseColor, color);
    paint.picture = GetPicture(kBaseMap, picture);
    paint.color.a *= 1 - Clamp01(GetFloat(dissolveProperty));
    // The two fades multiply: at an alpha of 1, a dissolve of 0.5 and a "_Transparent" of 1 leave
    // 0.5 * 0.25 = 0.125.
    paint.color.a *= 1 - (1 - kMostTransparent) * Clamp01(GetFloat(kTransparent));
    paint.fill.amount = GetFloat(fillProperty, fill.amount);
    const double slid = GetFloat(kSpeed) * seconds;
    // Subtracting the floor also wraps negative speeds forwards: -0.25 becomes 0.75.
    paint.slide = static_cast<float>(slid - std::floor(slid));
    return paint;
}

} // namespace engine

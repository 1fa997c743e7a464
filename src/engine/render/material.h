#pragma once

#include <map>
#include <string>
#include <string_view>

#include "engine/render/paint.h"

namespace engine {

/// How a mesh looks. It is a value: each renderer has its own, and may change it freely.
///
/// Properties by name, as a renderer reads them:
///
/// | name | kind | what it does |
/// |---|---|---|
/// | "_BaseColor" | colour | stands in for `color` |
/// | "_BaseMap" | picture | stands in for `picture` |
/// | "_Transparent" | 0..1 | see-through: at 1 a quarter as opaque, drawn among the translucent |
/// | "_Progress" | 0..1 | in a 3D camera, how much of the mesh stands, from its lowest point up |
/// | "_Height" | world units | the height that a "_Progress" of 1 shows; the mesh's own height if unset |
/// | "_Speed" | per second | how fast the picture slides across the mesh, in picture widths |
struct Material : MeshPaint {
    static constexpr std::string_view kBaseColor = "_BaseColor";
    static constexpr std::string_view kBaseMap = "_BaseMap";
    static constexpr std::string_view kTransparent = "_Transparent";
    static constexpr std::string_view kProgress = "_Progress";
    static constexpr std::string_view kHeight = "_Height";
    static constexpr std::string_view kSpeed = "_Speed";
    /// The opacity left at a "_Transparent" of 1.
    static constexpr float kMostTransparent = 0.25f;

    /// Caches of tinted copies tell base materials apart by it.
    std::string name;
    /// The name of the property that fades the mesh away, from 0 (whole) to 1 (gone).
    std::string dissolveProperty;
    /// The name of the property that stands in for `fill.amount`.
    std::string fillProperty;
    std::map<std::string, float, std::less<>> properties;
    std::map<std::string, Color, std::less<>> colors;
    std::map<std::string, Sprite, std::less<>> pictures;

    static Material Lit(Color color, float gloss = 0.5f) { return {{.color = color, .gloss = gloss}}; }
    static Material Unlit(Color color) { return {{.color = color, .lit = false}}; }

    void SetFloat(std::string_view name, float value) { properties[std::string(name)] = value; }
    float GetFloat(std::string_view name, float fallback = 0) const;
    bool HasFloat(std::string_view name) const { return properties.contains(name); }
    void SetColor(std::string_view name, Color value) { colors[std::string(name)] = value; }
    Color GetColor(std::string_view name, Color fallback = kWhite) const;
    void SetPicture(std::string_view name, Sprite value) { pictures[std::string(name)] = value; }
    Sprite GetPicture(std::string_view name, Sprite fallback = {}) const;

    /// With the properties applied. `seconds` is the time on which a sliding picture's place depends.
    MeshPaint Resolved(double seconds = 0) const;

    bool operator==(const Material&) const = default;
};

} // namespace engine

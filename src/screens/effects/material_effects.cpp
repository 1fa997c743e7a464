/*
 * The tile offset and the material number are stepped on every update, the mesh colour is set once
 * at creation. The stepping components fetch their Image or MeshRenderer in OnStart, so it must be
 * on the object by then.
 */
#include "screens/effects/material_effects.h"

#include "engine/render/mesh_renderer.h"
#include "engine/ui/image.h"

namespace game {
namespace {

/// `hue` is in turns of the colour wheel.
Color Pastel(float hue) {
    constexpr float kSaturation = 0.25f;
    constexpr float kValue = 0.87f;
    // Hue 0 gives k = 5, 3 and 1 for red, green and blue, hence 0.87, 0.6525 and 0.6525.
    const auto channel = [hue](float sextant) {
        const float k = std::fmod(sextant + hue * 6, 6.0f);
        return kValue * (1 - kSaturation * Clamp01(std::min(k, 4 - k)));
    };
    return {channel(5), channel(3), channel(1), 1};
}

} // namespace

void AutoScrollUV::OnStart() {
    rend = object.Get<Image>();
}

void AutoScrollUV::OnUpdate() {
    // Only the fraction matters to a repeating tile, and a small offset keeps its precision over a
    // long run.
    offset = glm::fract(offset + scrollSpeed * Time::Delta());
    rend->SetTileOffset(offset);
}

void MaterialValueModifier::OnStart() {
    rend = object.Get<MeshRenderer>();
    value = rend->material.GetFloat(propertyName);
}

void MaterialValueModifier::OnUpdate() {
    value += speed;
    if (value < valueMin || value > valueMax) {
        // An overshoot is put back on the bound before the turn: 0.95 + 0.1 becomes 1, then 0.9.
        value = value < valueMin ? valueMin : valueMax;
        speed = -speed;
    }
    rend->material.SetFloat(propertyName, value);
}

void MaterialModifier::OnCreate() {
    if (auto* mesh = object.Get<MeshRenderer>())
        mesh->material.color = isRandom ? Pastel(Random::Shared().Value()) : mainColor;
}

} // namespace game

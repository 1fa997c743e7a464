/*
 * Supplies the settings of four one-shot particle bursts, the ice block around a figure, and the
 * call that plays a burst. The block is built once by AddIceShell and afterwards only shown, faded
 * or hidden through ShowIceShell.
 */
#include "modes/character/skins/body_effects.h"

#include "engine/model/solids.h"
#include "engine/render/mesh_renderer.h"
#include "engine/render/particle_emitter.h"

namespace game::body_effects {

ParticleEffect Hurt() {
    return {.colors = {Color::Hex(0xE5304F), Color::Hex(0xFF6B7F), Color::Hex(0xFF8FB1)},
            .burst = 10,
            .lifetime = {0.35f, 0.6f},
            .speed = {1.5f, 3},
            .direction = {20, 160},
            .gravity = {0, -9},
            .size = {0.08f, 0.16f},
            .endScale = 0.6f};
}

ParticleEffect Frost() {
    return {.sprite = "fx/sparkle",
            .colors = {kWhite, Color::Hex(0xBDEBFF), Color::Hex(0x7FD3FF)},
            .burst = 14,
            .area = {0.6f, 1.2f},
            .lifetime = {0.5f, 0.9f},
            .speed = {0.2f, 0.8f},
            .gravity = {0, -0.6f},
            .size = {0.12f, 0.24f},
            .endScale = 0.4f,
            .spin = {-90, 90}};
}

ParticleEffect Thaw() {
    return {.colors = {kWhite, Color::Hex(0xBDEBFF)},
            .burst = 12,
            .area = {0.5f, 1},
            .lifetime = {0.4f, 0.7f},
            .speed = {1, 2.2f},
            .direction = {30, 150},
            .gravity = {0, -8},
            .size = {0.07f, 0.13f},
            .endScale = 0.5f,
            .spin = {-240, 240}};
}

ParticleEffect Sparks() {
    return {.sprite = "fx/sparkle",
            .colors = {kWhite, Color::Hex(0xFFE566), Color::Hex(0xFFB627)},
            .additive = true,
            .burst = 16,
            .lifetime = {0.2f, 0.45f},
            .speed = {1.5f, 3.5f},
            .drag = 5,
            .size = {0.1f, 0.22f},
            .endScale = 0.3f};
}

MeshRenderer& AddIceShell(Object& figure, Vec3 min, Vec3 max) {
    // The block is 0.08 wider than the box on each side in x and z, so the body does not poke
    // through its faces.
    const Vec3 size = max - min + Vec3(0.16f, 0.08f, 0.16f);
    // Taken from the shortest edge, so the bevels of opposite edges cannot meet.
    const float bevel = std::min({size.x, size.y, size.z}) * 0.2f;
    // Raising the centre by half of the extra 0.08 of height leaves the bottom at min.y and puts
    // all of the growth on top.
    Object& shell = figure.CreateChild("iceShell").SetLocalPosition((min + max) / 2.0f + Vec3(0, 0.04f, 0));
    auto& renderer =
        shell.Add<MeshRenderer>(MakeMesh({solid::BevelledBox(size, bevel)}), Material::Lit(kIce, 0.9f));
    // Starts inactive and fully transparent until an amount is given.
    ShowIceShell(renderer, 0);
    return renderer;
}

void ShowIceShell(MeshRenderer& shell, float amount) {
    // At 0.01 or less the object is switched off altogether rather than drawn almost invisible.
    shell.object.SetActive(amount > 0.01f);
    // Replaces the whole colour, alpha included: an amount of 0.5 gives an alpha of 0.3, and
    // amounts above 1 stay at 0.6.
    shell.material.color = Color::Hex(0xD6F4FF).WithAlpha(0.6f * Clamp01(amount));
}

void Burst(Object& figure, ParticleEffect effect, float height) {
    // A child of the figure, so the emitter's object moves along with it and goes when it goes.
    Object& fx = figure.CreateChild("fxBody").SetLocalPosition({0, height, 0});
    auto& emitter = fx.Add<ParticleEmitter>(std::move(effect));
    emitter.onStopped.Add(fx, [&fx] { fx.Destroy(); });
}

} // namespace game::body_effects

#pragma once

#include <array>

#include "core/prelude.h"
#include "engine/scene/component.h"
#include "engine/scene/object.h"

namespace engine {
class MeshRenderer;
}

namespace game::character {

/// A mine's pooled explosion in the toy look: a white puff, bright chunks and discs thrown out and up that
/// tumble, land and shrink away, and a pale ring that spreads over the floor and fades. It is drawn for a
/// unit reach, a little larger than the reach so that it reads from the round's camera, and scaling the
/// object to the trap's radius fits it to the blast. Everything is worked out from the time since it was
/// spawned; at `kSeconds` it is back in its pool and draws nothing.
class MineBlast : public Component {
public:
    static constexpr float kSeconds = 0.8f;
    static constexpr int kPuffs = 5;
    static constexpr int kChunks = 12;

    /// The explosion for a trap's `explosionFX`; its pool is this template's.
    static const Template& Pooled();
    /// Makes the puff, the chunks and the ring under `object`, as the template does.
    static void Build(Object& object);

    void OnEnable() override;
    void OnUpdate() override;

    /// Seconds since it was spawned.
    float Elapsed() const { return elapsed; }

private:
    void Show(float seconds);

    float elapsed = 0;
    std::array<Ref<Object>, kPuffs> puffs;
    std::array<Ref<Object>, kChunks> chunks;
    Ref<Object> ring;
    Ref<MeshRenderer> ringPaint;
};

} // namespace game::character

#pragma once

#include <vector>

#include "core/prelude.h"
#include "engine/math/color.h"
#include "engine/math/math.h"
#include "engine/scene/component.h"
#include "engine/scene/object.h"

namespace engine {
class MeshRenderer;
class ParticleEmitter;
} // namespace engine

namespace game {

/// A pooled splash of paint: the burst, then a stain laid flat on the navigation mesh that fades in,
/// holds and fades to a fifth, after which the effect goes back to its pool. 1.4 s in all.
class BloodController : public Component {
public:
    static constexpr float kSplashSeconds = 0.4f;
    static constexpr float kStainSeconds = 1;
    static constexpr float kFadeInSeconds = 0.3f;
    static constexpr float kFadeOutSeconds = 0.4f;
    /// How far from the effect the stain looks for the mesh.
    static constexpr float kMeshSearchRadius = 6;

    void OnDisable() override;

    /// Nothing unless the effect's object is active in the scene.
    void SplashBlood();
    bool IsRunning() const { return isRunning; }
    float Size() const { return size; }
    void SetSize(float value) { size = value; }
    /// The stain's opacity now, 0..1.
    float StainOpacity() const { return opacity; }

    Ref<ParticleEmitter> bloodSplashFX;
    Ref<Object> decal;
    /// What draws the stain; their colours keep their hue and take the opacity.
    std::vector<Ref<MeshRenderer>> images;

    /// Makes a paint splash of that colour with its stain, as a pool's template builds it.
    static void Build(Object& object, Color paint);

private:
    Routine Splash();
    Routine Fade();
    static Routine Recover(Ref<BloodController> blood);
    void SetOpacity(float value);
    void Finish();

    bool isRunning = false;
    float size = 1;
    float opacity = 0;
};

} // namespace game

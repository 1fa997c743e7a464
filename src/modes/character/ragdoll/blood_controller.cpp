/*
 * Builds and runs a splash effect as a chain of routines. Splash plays the burst, places the
 * stain, starts Fade beside itself and, once the stain's time is up, calls Finish, which returns
 * the object to its pool. The isRunning flag tells OnDisable whether a run was cut off halfway; if
 * so, Recover takes over on the game manager.
 */
#include "modes/character/ragdoll/blood_controller.h"

#include "core/flow/game_manager.h"
#include "core/scene/simple_pool.h"
#include "engine/navigation/navigation.h"
#include "engine/render/mesh_renderer.h"
#include "engine/render/particle_emitter.h"
#include "engine/scene/time.h"

namespace game {
namespace {

/// A round blob with four smaller drops about it, in the xy plane: laid flat, it faces up.
MeshPtr StainMesh() {
    // Built on the first call and shared by later ones.
    static const MeshPtr mesh = [] {
        MeshPart part;
        const auto disc = [&part](Vec2 centre, float radius) {
            // The centre's index; counting from it lets several discs share one part.
            const int first = static_cast<int>(part.vertices.size());
            constexpr int kSegments = 14;
            part.vertices.push_back({.position = Vec3(centre, 0)});
            for (int i = 0; i < kSegments; ++i) {
                const float angle = 2 * kPi * static_cast<float>(i) / kSegments;
                // A little wobble keeps it from reading as a plate.
                const float r = radius * (1 + 0.08f * std::sin(3.0f * angle));
                part.vertices.push_back(
                    {.position = Vec3(centre + r * Vec2(std::cos(angle), std::sin(angle)), 0)});
            }
            for (int i = 0; i < kSegments; ++i) {
                // A fan of triangles about the centre. The modulo closes the rim: for i = 13 the
                // next rim vertex is number 0 again, not 14.
                part.indices.insert(part.indices.end(),
                                    {first, first + 1 + (i + 1) % kSegments, first + 1 + i});
            }
        };
        disc(Vec2(0), 0.42f);
        disc(Vec2(0.55f, 0.18f), 0.11f);
        disc(Vec2(-0.45f, 0.36f), 0.08f);
        disc(Vec2(-0.2f, -0.55f), 0.1f);
        disc(Vec2(0.38f, -0.42f), 0.06f);
        return MakeMesh({part});
    }();
    return mesh;
}

} // namespace

void BloodController::Build(Object& object, Color paint) {
    BloodController& blood = object.Add<BloodController>();
    Object& burst = object.CreateChild("splash");
    ParticleEffect effect;
    effect.colors = {paint, Lerp(paint, kWhite, 0.35f)};
    effect.burst = 18;
    effect.duration = kSplashSeconds;
    effect.lifetime = {0.3f, 0.55f};
    effect.speed = {1.5f, 3.2f};
    effect.direction = {20, 160};
    effect.gravity = Vec2(0, -9);
    effect.drag = 1.5f;
    effect.size = {0.08f, 0.18f};
    effect.endScale = 0.6f;
    auto& particles = burst.Add<ParticleEmitter>(effect);
    // The burst waits for Splash to play it, rather than going off when the object is enabled.
    particles.playOnEnable = false;
    blood.bloodSplashFX = &particles;
    Object& stain = object.CreateChild("stain");
    auto& image = stain.Add<MeshRenderer>(StainMesh(), Material::Unlit(paint));
    image.material.doubleSided = true;
    image.sortingOrder = -1;
    stain.SetActive(false);
    blood.decal = &stain;
    blood.images.emplace_back(&image);
}

void BloodController::SplashBlood() {
    if (!object.IsActiveInTree()) return;
    // A call during a run starts over. Without this the earlier Splash would go on to Finish and
    // despawn the object in the middle of the new one.
    StopAllRoutines();
    StartRoutine(Splash());
}

Routine BloodController::Splash() {
    isRunning = true;
    if (bloodSplashFX) bloodSplashFX->Play();
    co_await Seconds(kSplashSeconds);
    if (decal) {
        decal->SetActive(true);
        const Vec3 at = object.Position();
        // With no mesh in reach the stain lies at the effect's own height. The 1 cm lift keeps it
        // from flickering against the floor, and the quarter turn below lays the xy mesh flat.
        decal->SetPosition(Navigation::SamplePosition(at, kMeshSearchRadius).value_or(at) +
                           Vec3(0, 0.01f, 0));
        decal->SetRotation(FromEuler({90, 0, 0}));
    }
    StartRoutine(Fade());
    co_await Seconds(kStainSeconds);
    Finish();
}

// Its phases of 0.3 s in, 0.3 s hold and 0.4 s out add up to kStainSeconds, after which Splash
// hides the stain. Changing one of these times means changing the others to match.
Routine BloodController::Fade() {
    SetOpacity(0);
    float elapsed = 0;
    while (elapsed < kFadeInSeconds) {
        co_await NextFrame();
        elapsed += Time::Delta();
        SetOpacity(std::min(elapsed / kFadeInSeconds, 1.0f));
    }
    co_await Seconds(kFadeInSeconds);
    elapsed = 0;
    while (elapsed < kFadeOutSeconds) {
        co_await NextFrame();
        elapsed += Time::Delta();
        // It fades to a fifth, and is hidden at about the same moment.
        SetOpacity(1 - 2 * std::min(elapsed, kFadeOutSeconds));
    }
}

void BloodController::Finish() {
    if (decal) decal->SetActive(false);
    // Cleared before the despawn, so that an OnDisable it brings about does not take this for an
    // interrupted run. The size goes back to 1 for the next user of the pooled object.
    isRunning = false;
    size = 1;
    SimplePool::Despawn(object);
}

void BloodController::SetOpacity(float value) {
    opacity = value;
    for (const Ref<MeshRenderer>& image : images) {
        if (image) image->material.color.a = value;
    }
}

void BloodController::OnDisable() {
    if (!isRunning) return;
    isRunning = false;
    // Switched off through a parent: the game manager, which outlives it, finishes or restarts it.
    if (object.IsActive() && GameManager::Instance()) {
        GameManager::Instance()->StartRoutine(Recover(Ref<BloodController>(this)));
    }
}

// Static and given a Ref because it runs on the game manager and the effect may be gone a frame
// later. An effect that is active again by then replays from the start; otherwise it goes back to
// the pool.
Routine BloodController::Recover(Ref<BloodController> blood) {
    co_await NextFrame();
    if (!blood) co_return;
    if (blood->object.IsActiveInTree()) {
        blood->SplashBlood();
    } else {
        SimplePool::Despawn(blood->object);
    }
}

} // namespace game

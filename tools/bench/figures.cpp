/*
 * Times the work behind moving figures: physics steps with walkers and a ragdoll, the building of
 * view fans by raycasts, and the arena's own view cones. Each measurement runs in a child process,
 * so the scene it fills does not reach the next one. All of them loop over a fixed number of
 * frames and report the mean and the slowest. The first two share the obstacles of BuildArena and
 * the places given by Start.
 */
#include "figures.h"

#include <cmath>

#include "drawing_cost.h"
#include "engine/model/model.h"
#include "engine/model/model_instance.h"
#include "engine/physics/character_controller.h"
#include "engine/physics/ragdoll.h"
#include "engine/render/procedural_mesh.h"
#include "engine/scene/frame.h"
#include "engine/scene/scene.h"
#include "engine/scene/time.h"
#include "modes/character/arena/character_arena.h"
#include "modes/character/character/character.h"
#include "modes/character/cone/field_of_view.h"
#include "process.h"

namespace bench {
namespace {

using namespace engine;

constexpr int kFigures = 10;
constexpr int kRays = 50;
constexpr int kSteps = 600;

/// A 24 m square floor walled round, with a row of walls and pillars across it.
void BuildArena(Object& arena) {
    const auto solid = [&](Vec3 center, Vec3 size) {
        arena.CreateChild("solid").SetPosition(center).Add<BoxCollider3D>(size);
    };
    // The floor is 1 thick and centred at -0.5, so its top is at height 0. The walls are 2 high
    // and centred at 1, which stands them on it.
    solid({0, -0.5f, 0}, {24, 1, 24});
    for (const float side : {-12.0f, 12.0f}) {
        solid({side, 1, 0}, {0.4f, 2, 24});
        solid({0, 1, side}, {24, 2, 0.4f});
    }
    for (int i = 0; i < 6; ++i) {
        solid({-9.0f + 3.6f * i, 1, 4}, {1.5f, 2, 0.3f});
        solid({-8.0f + 3.2f * i, 1, -4}, {0.5f, 2, 0.5f});
        // Low blocks of 0.2 in height, across the middle of the floor.
        solid({-7.0f + 3.0f * i, 0.1f, 0}, {1, 0.2f, 1});
    }
}

// Figure 7 starts at x = -10 + 15.4 = 5.4 and z = -8 + 1.5 * 2 = -5. Ten figures reach x = 9.8,
// still inside the walls at 12.
Vec3 Start(int i) {
    return {-10.0f + 2.2f * i, 0, -8.0f + 1.5f * (i % 5)};
}

} // namespace

Json StepFigures() {
    return InChild([] {
        Object& arena = ActiveScene().Create("Arena");
        BuildArena(arena);
        std::vector<CharacterController3D*> walkers;
        for (int i = 0; i < kFigures; ++i) {
            // The centre at 0.55 is half of the height of 1.1, so the walker's position is at its
            // feet, on the floor.
            walkers.push_back(&arena.CreateChild("Walker").SetPosition(Start(i)).Add<CharacterController3D>(
                0.3f, 1.1f, Vec3(0, 0.55f, 0)));
        }
        const auto toy = Model::Load("people/toy");
        Object& figure = InstantiateModel(*toy, arena, "Figure");
        figure.SetPosition({0, 0, 8});
        Ragdoll& ragdoll = figure.Add<Ragdoll>(*toy);

        double total = 0;
        double slowest = 0;
        for (int step = 0; step < kSteps; ++step) {
            const double start = WallMs();
            if (step % 25 == 0) {
                for (int i = 0; i < kFigures; ++i) {
                    // Each walker gets a new heading every 25 steps, 0.7 radians on from its last,
                    // at a constant speed of 3. At step 50 walker 2 heads along 1.4 + 2.6 = 4
                    // radians.
                    const float angle = 0.7f * step / 25 + 1.3f * i;
                    walkers[i]->SimpleMove({3 * std::cos(angle), 0, 3 * std::sin(angle)});
                }
            }
            // Falls, lies, and stands up again to fall once more.
            if (step % 150 == 0) ragdoll.SetActive(false);
            if (step % 150 == 5) ragdoll.SetActive(true);
            RunFrame(Time::kFixedStep);
            const double ms = WallMs() - start;
            total += ms;
            slowest = std::max(slowest, ms);
        }
        return Json::Object().Set("meanStepMs", total / kSteps).Set("slowestStepMs", slowest);
    });
}

Json RebuildFans() {
    return InChild([] {
        Object& arena = ActiveScene().Create("Arena");
        BuildArena(arena);
        struct Cone {
            Vec3 apex;
            ProceduralMesh mesh;
        };
        std::vector<Cone> cones(kFigures);
        for (int i = 0; i < kFigures; ++i) cones[i].apex = Start(i) + Vec3(0, 0.5f, 0);
        // One vertex more than there are rays: vertex 0 is the tip of the fan and is never written
        // in the loop, while ray k sets vertex k + 1.
        std::vector<Vec3> vertices(kRays + 1);
        std::vector<Vec2> uv(kRays + 1);
        std::vector<int> triangles(3 * kRays);
        std::vector<Vec3> directions(kRays);
        std::vector<std::optional<RaycastHit>> hits(kRays);
        // Holds each cone's latest mesh until the next frame replaces it.
        MeshPtr shown[kFigures];

        constexpr float kFov = 75;
        constexpr float kReach = 7;
        double total = 0;
        double slowest = 0;
        double rebuilding = 0;
        for (int frame = 0; frame < kSteps; ++frame) {
            const double start = WallMs();
            for (int i = 0; i < kFigures; ++i) {
                Cone& cone = cones[i];
                const float facing = 0.05f * frame + i;
                for (int k = 0; k < kRays; ++k) {
                    // The 50 rays have 49 gaps between them, so dividing by 49 puts a ray on both
                    // edges: ray 0 at 127.5 degrees, ray 49 at 52.5. The facing is in radians
                    // already and is added after the conversion.
                    const float angle = Radians(90 + kFov / 2 - kFov / (kRays - 1) * k) + facing;
                    directions[k] = {std::cos(angle), 0, std::sin(angle)};
                }
                Physics3D::RaycastFrom(cone.apex, directions, kReach, kAllLayers, QueryTriggers::Ignore,
                                       hits);
                for (int k = 0; k < kRays; ++k) {
                    // Positions are relative to the apex. A ray that hits nothing reaches the full
                    // 7.
                    vertices[k + 1] = directions[k] * (hits[k] ? hits[k]->distance : kReach);
                    uv[k + 1] = Vec2(1);
                    triangles[3 * k] = 0;
                    // Joins the tip with vertices k and k + 1. For k = 0 two of the corners are
                    // the tip, so that triangle has no area; the other 49 fill the gaps between
                    // the rays.
                    triangles[3 * k + 1] = k;
                    triangles[3 * k + 2] = k + 1;
                }
                // Timed apart from the raycasts but inside the frame's span, so `rebuildMs` is a
                // part of `meanFrameMs` and not an addition to it.
                const double rebuildStart = WallMs();
                cone.mesh.SetVertices(vertices);
                cone.mesh.SetUV(uv);
                cone.mesh.SetTriangles(triangles);
                shown[i] = cone.mesh.Rebuild();
                rebuilding += WallMs() - rebuildStart;
            }
            const double ms = WallMs() - start;
            total += ms;
            slowest = std::max(slowest, ms);
        }
        return Json::Object()
            .Set("meanFrameMs", total / kSteps)
            .Set("slowestFrameMs", slowest)
            .Set("rebuildMs", rebuilding / kSteps);
    });
}

Json ArenaCones() {
    return InChild([] {
        game::CharacterArena& arena = game::CharacterArena::Build(ActiveScene());
        // One fewer than kFigures, as the arena has its player already.
        for (int i = 0; i < kFigures - 1; ++i) {
            const float x = -5 + 1.2f * static_cast<float>(i);
            game::Character& figure =
                arena.Spawn(game::Role::Police, {x, 0, i % 2 ? 4.5f : -3.5f}, 30.0f * i);
            arena.RunTo(figure, {-x, 0, i % 2 ? -4.5f : 4.5f});
        }
        // Every cone of the default 50 rays, the player's drawn as a fan.
        for (const auto& figure : arena.Figures())
            figure.cone->SetParameter(std::make_shared<game::ConeFOVData>());
        double total = 0;
        double slowest = 0;
        constexpr int kFrames = 300;
        for (int frame = 0; frame < kFrames; ++frame) {
            // Moves the figures before the clock starts, so that the figures reported cover just
            // the calls to DrawFieldOfView below.
            RunFrame(1.0f / 60);
            const double start = WallMs();
            for (const auto& figure : arena.Figures()) figure.cone->DrawFieldOfView();
            const double ms = WallMs() - start;
            total += ms;
            slowest = std::max(slowest, ms);
        }
        return Json::Object().Set("meanFrameMs", total / kFrames).Set("slowestFrameMs", slowest);
    });
}

} // namespace bench

/*
 * Builds a made-up town of blocks and times two things on it: making its navigation mesh a few
 * tiles at a time, and stepping agents that walk between its crossings. Both measurements run in a
 * child process and hand their figures back as JSON. They share the same town geometry, and the
 * agents draw their places from a generator with a fixed seed, so runs can be compared.
 */
#include "navigation.h"

#include "drawing_cost.h"
#include "engine/navigation/nav_agent.h"
#include "engine/navigation/nav_surface.h"
#include "engine/scene/frame.h"
#include "engine/scene/scene.h"
#include "engine/scene/time.h"
#include "process.h"

namespace bench {
namespace {

using namespace engine;

constexpr float kTownSize = 80;
constexpr float kBlock = 16;
constexpr int kAgents = 20;
constexpr int kSteps = 1000;

/// An 80 m square of ground in blocks of 16 m between streets, each block with two buildings, a raised
/// pavement, trees and a fence: some solid, some obstacles, as a map would give them.
NavGeometry Town() {
    NavGeometry town;
    town.AddFloor(Vec3(0), Vec2(kTownSize));
    const int blocks = static_cast<int>(kTownSize / kBlock);
    for (int bx = 0; bx < blocks; ++bx) {
        for (int bz = 0; bz < blocks; ++bz) {
            // Block centres lie half a block in from the edges: with five blocks a side they run
            // from -32 to 32 in steps of 16.
            const Vec3 center(-kTownSize / 2 + (bx + 0.5f) * kBlock, 0,
                              -kTownSize / 2 + (bz + 0.5f) * kBlock);
            // The pavement is 0.15 high and 11 wide, which leaves 5 m of street between blocks.
            // The buildings and the fence are lifted by that 0.15 to stand on it: a building 4
            // high is centred at 2.15.
            town.AddBox(center + Vec3(0, 0.075f, 0), {11, 0.15f, 11});
            town.AddBox(center + Vec3(-2.5f, 2.15f, -2), {4, 4, 5}, 10.0f * bx);
            town.AddObstacle(center + Vec3(2.5f, 1.65f, 1.5f), {4, 3, 4}, 5.0f * bz);
            for (int tree = 0; tree < 4; ++tree) {
                town.AddObstacle(center + Vec3(-4.5f + 3 * tree, 1, 4.5f), {0.6f, 2, 0.6f});
            }
            town.AddBox(center + Vec3(4.8f, 0.65f, -2.5f), {0.1f, 1, 4});
        }
    }
    return town;
}

/// The street crossings, where the agents go.
std::vector<Vec3> Crossings() {
    std::vector<Vec3> crossings;
    // Gives -40, -24, -8, 8, 24 and 40 on each axis, so 36 crossings. The extra 0.1 keeps rounding
    // from losing the last one, and the clamp moves the outer ones 2 m in from the edge of the
    // ground.
    for (float x = -kTownSize / 2; x <= kTownSize / 2 + 0.1f; x += kBlock) {
        for (float z = -kTownSize / 2; z <= kTownSize / 2 + 0.1f; z += kBlock) {
            crossings.push_back({std::clamp(x, -38.0f, 38.0f), 0, std::clamp(z, -38.0f, 38.0f)});
        }
    }
    return crossings;
}

} // namespace

Json BuildTownMesh() {
    return InChild([] {
        const double start = WallMs();
        NavMesh mesh(Town(), NavAgentTypes::Get(NavAgentTypes::kHumanoid));
        double slowest = WallMs() - start;
        int frames = 1;
        for (bool built = false; !built; ++frames) {
            const double frameStart = WallMs();
            built = mesh.BuildTiles(NavMeshSurface::kTilesPerFrame);
            // The first frame also sorts the triangles into the tiles.
            slowest = std::max(slowest, WallMs() - (frames == 1 ? start : frameStart));
        }
        return Json::Object()
            .Set("tiles", mesh.TileCount())
            .Set("polygons", mesh.PolygonCount())
            .Set("frames", frames - 1)
            .Set("totalMs", WallMs() - start)
            .Set("slowestFrameMs", slowest);
    });
}

Json StepTownAgents() {
    return InChild([] {
        Object& town = ActiveScene().Create("Town");
        town.Add<NavMeshSurface>(Town()).BuildNow();
        const std::vector<Vec3> crossings = Crossings();
        std::vector<NavAgent*> agents;
        uint32_t chance = 12345;
        // The multiplication wraps at 32 bits by design. The lowest 8 bits are dropped because in
        // such a generator they repeat after short cycles.
        const auto next = [&] {
            chance = chance * 1664525u + 1013904223u;
            return crossings[(chance >> 8) % crossings.size()];
        };
        for (int i = 0; i < kAgents; ++i) {
            NavAgent& agent = town.CreateChild("Walker").SetPosition(next()).Add<NavAgent>();
            agent.SetDestination(next());
            agents.push_back(&agent);
        }
        double total = 0;
        double slowest = 0;
        for (int step = 0; step < kSteps; ++step) {
            const double start = WallMs();
            for (NavAgent* agent : agents) {
                // New destinations are set inside the timed part, so the cost of asking for paths
                // counts.
                if (agent->RemainingDistance() < 0.5f) agent->SetDestination(next());
            }
            RunFrame(Time::kFixedStep);
            const double ms = WallMs() - start;
            total += ms;
            slowest = std::max(slowest, ms);
        }
        return Json::Object().Set("meanStepMs", total / kSteps).Set("slowestStepMs", slowest);
    });
}

} // namespace bench

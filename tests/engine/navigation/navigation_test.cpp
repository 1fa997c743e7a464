/*
 * Runs agents over small floors and checks planning, walking, stopping, warping and the building
 * of meshes. Most tests make a surface from geometry in the active scene, place a walker, give it
 * a destination and then let frames pass, since agents move while frames run. Surface builds its
 * mesh at once; tests about gradual building add the component themselves. Agents and Navigation's
 * queries find the mesh through the scene and their agent type, not through a reference to the
 * surface. Agent types are shared by the whole program rather than by the scene.
 */
#include "engine/navigation/navigation.h"

#include <gtest/gtest.h>

#include "engine/frames.h"
#include "engine/navigation/nav_agent.h"
#include "engine/navigation/nav_surface.h"
#include "engine/render/mesh_renderer.h"
#include "engine/scene/scene.h"

namespace engine {
namespace {

/// A 20 m square floor with a wall across its middle from the west edge to x = 4, so that the way from
/// the south half to the north half goes round the wall's east end.
NavGeometry FloorWithWall() {
    NavGeometry geometry;
    geometry.AddFloor(Vec3(0), Vec2(20));
    // Centre and full size: x runs from -3 - 7 = -10 to -3 + 7 = 4, z from -0.2 to 0.2, and the
    // wall stands on the floor from 0 to 2.
    geometry.AddBox({-3, 1, 0}, {14, 2, 0.4f});
    return geometry;
}

/// Whole at once.
NavMeshSurface& Surface(NavGeometry geometry, int agentType = NavAgentTypes::kHumanoid) {
    auto& surface = ActiveScene().Create("Ground").Add<NavMeshSurface>(std::move(geometry), agentType);
    // Without this the tiles would be made over the coming frames, and a destination set right
    // after would have to wait.
    surface.BuildNow();
    return surface;
}

NavAgent& Walker(Vec3 at, int agentType = NavAgentTypes::kHumanoid) {
    return ActiveScene().Create("Walker").SetPosition(at).Add<NavAgent>(agentType);
}

TEST(Navigation, AnAgentWalksRoundAWallTurningAsItGoesAndStopsWithinItsStoppingDistance) {
    EXPECT_TRUE(Surface(FloorWithWall()).IsBuilt());
    NavAgent& agent = Walker({-5, 0, -5});
    agent.SetStoppingDistance(0.5f);
    const Vec3 goal(-5, 0, 5);

    ASSERT_TRUE(agent.SetDestination(goal));
    EXPECT_TRUE(agent.HasPath());
    EXPECT_FALSE(agent.PathPending());
    EXPECT_EQ(agent.PathStatus(), NavPathStatus::Complete);
    // Round the east end of the wall, where it keeps the agent's radius from it.
    EXPECT_GT(agent.RemainingDistance(), 2 * glm::distance(Vec2(-5, -5), Vec2(4.5f, 0)));

    float eastmost = -10;
    bool facedItsWay = true;
    // Ten seconds of frames at most, so an agent that gets stuck ends the loop and fails the
    // checks below instead of hanging the test.
    for (int frame = 0; frame < 10 * 60 && agent.RemainingDistance() > agent.StoppingDistance(); ++frame) {
        RunFrames(1);
        const Vec3 at = agent.object.Position();
        eastmost = std::max(eastmost, at.x);
        // The agent's centre must keep its radius from the wall, whose half thickness is 0.2, for
        // as long as it is west of the wall's end.
        EXPECT_FALSE(std::abs(at.z) < 0.2f + agent.Radius() && at.x < 4) << at.x << ", " << at.z;
        EXPECT_LE(glm::length(agent.Velocity()), agent.Speed() + 1e-3f);
        // After the first turn, it looks where it goes.
        if (frame > 60 && glm::length(agent.Velocity()) > 1) {
            const Vec3 forward = agent.object.Rotation() * Vec3(0, 0, 1);
            // A cosine of 0.8 is about 37 degrees. Slow frames are left out because a velocity
            // near zero has no direction worth comparing, and normalizing zero gives no usable
            // vector.
            facedItsWay &= glm::dot(forward, glm::normalize(agent.Velocity())) > 0.8f;
        }
    }
    EXPECT_TRUE(facedItsWay);
    EXPECT_GT(eastmost, 4.3f);
    // The loop ends as soon as the agent is within its stopping distance, when it may still be
    // moving. The extra second lets it come to rest.
    RunSeconds(1);
    const float distance = glm::distance(agent.object.Position(), goal);
    EXPECT_LE(distance, agent.StoppingDistance());
    // With the line before, this puts the halt between 0.4 and 0.5 m from the goal: the agent
    // stops at the stopping distance and doesn't drift on towards the goal.
    EXPECT_GT(distance, agent.StoppingDistance() - 0.1f);
    EXPECT_EQ(agent.Velocity(), Vec3(0));
    EXPECT_EQ(agent.NextPosition(), agent.object.Position());
}

TEST(Navigation, NearestPointsLieOnTheFloorWithinTheRadiusAndOutsideObstacles) {
    NavGeometry geometry = FloorWithWall();
    geometry.AddObstacle({5, 1, 5}, {2, 2, 2}, 45);
    Surface(std::move(geometry));
    struct Case {
        Vec3 point;
        float radius;
        std::optional<Vec3> nearest;
    };
    // The floor ends at x = 10 and the mesh a little before it, near 9.3. From x = 14 that is
    // about 4.7 m away, so a radius of 3 finds nothing and a radius of 6 does.
    const Case cases[] = {
        {{2, 1, -3}, 1.5f, Vec3(2, 0, -3)},  // above the floor
        {{2, 1, -3}, 0.5f, std::nullopt},    // the floor is a metre down
        {{14, 0, -3}, 3, std::nullopt},      // beyond the edge, which keeps the agent's radius
        {{14, 0, -3}, 6, Vec3(9.3f, 0, -3)}, //
        {{-3, 1, 0}, 0.5f, std::nullopt},    // in the wall
        {{5, 0, 5}, 1, std::nullopt},        // in the obstacle
    };
    for (const Case& test : cases) {
        const std::optional<Vec3> found = Navigation::SamplePosition(test.point, test.radius);
        // An assertion, because the lines below read both values and need the two to agree on
        // whether there is one.
        ASSERT_EQ(found.has_value(), test.nearest.has_value()) << test.point.x << ", " << test.point.z;
        if (!found) continue;
        EXPECT_LE(glm::distance(*found, test.point), test.radius);
        EXPECT_LT(glm::distance(*found, *test.nearest), 0.25f);
    }
    // The obstacle is a diamond: its sides are a metre from its centre, and the floor keeps the radius.
    const std::optional<Vec3> beside = Navigation::SamplePosition({5, 0, 5}, 3);
    ASSERT_TRUE(beside);
    // One metre from the centre to a side plus the agent's radius makes about 1.5. The nearest
    // point of a diamond's side lies on a diagonal, so x and z differ from the centre by about the
    // same amount.
    EXPECT_NEAR(glm::distance(Vec2(beside->x, beside->z), Vec2(5, 5)), 1.5f, 0.2f);
    EXPECT_NEAR(std::abs(beside->x - 5), std::abs(beside->z - 5), 0.3f);
    // The last argument is the agent type. No surface was made for type 7, so nothing is found
    // even though there is floor at this very point.
    EXPECT_FALSE(Navigation::SamplePosition({2, 0, -3}, 1, 7));
}

TEST(Navigation, ASurfaceGivenNoGeometryTakesTheMeshesOfItsTreeWhereTheyStand) {
    MeshPart tile;
    for (const Vec3 corner : {Vec3(-4, 0, -4), Vec3(4, 0, -4), Vec3(4, 0, 4), Vec3(-4, 0, 4)}) {
        tile.vertices.push_back({.position = corner});
    }
    // The tile has four vertices, so index 9 points past them. The bad triangle must be passed
    // over without spoiling the two good ones.
    tile.indices = {0, 1, 2, 0, 2, 3, 0, 1, 9}; // the last is spoilt
    const MeshPtr mesh = MakeMesh({tile});
    Object& map = ActiveScene().Create("Map").SetPosition({100, 2, 0});
    // Turned a quarter about y, the second place lies 8 m north of the first.
    Object& ground = map.CreateChild("Ground").SetLocalRotation(glm::angleAxis(Radians(90), Vec3(0, 1, 0)));
    // The turn takes local +x to world -z, so the place at 8 along x ends up at (100, 2, -8) once
    // the map's own position is added.
    ground.Add<MeshRenderer>(mesh).places = {Vec3(0), {8, 0, 0}};
    // In spite of its name this tile does count for the surface, which takes all layers here. It
    // lies at (100, 2, 20) and is left out below, where the mask drops layer 3.
    map.CreateChild("Hidden").SetLayer(3).SetLocalPosition({0, 0, 20}).Add<MeshRenderer>(mesh);
    map.Add<NavMeshSurface>().BuildNow();

    EXPECT_TRUE(Navigation::SamplePosition({100, 2, 0}, 0.1f));
    EXPECT_TRUE(Navigation::SamplePosition({100, 2, -8}, 0.1f));
    // Where the second place would be if the ground's turn were ignored. The first tile ends at x
    // = 104, so nothing is within a metre.
    EXPECT_FALSE(Navigation::SamplePosition({108, 2, 0}, 1));
    EXPECT_TRUE(Navigation::SamplePosition({100, 2, 20}, 0.1f));

    NavGeometry shown;
    shown.AddObjects(map, ~MaskOf(3));
    // A mesh can be made and asked without a surface or a scene. It answers for itself here, while
    // Navigation's queries go to the mesh of the surface above.
    NavMesh without(std::move(shown), NavAgentTypes::Get(NavAgentTypes::kHumanoid));
    EXPECT_TRUE(without.BuildTiles(without.TileCount()));
    EXPECT_TRUE(without.SamplePosition({100, 2, -8}, 0.1f));
    EXPECT_FALSE(without.SamplePosition({100, 2, 20}, 1));
}

TEST(Navigation, AnAgentOffTheMeshPlansNothingUntilWarpedOntoIt) {
    Surface(FloorWithWall());
    NavAgent& agent = Walker({30, 0, 30});
    EXPECT_FALSE(agent.IsOnNavMesh());
    EXPECT_FALSE(agent.SetDestination({-5, 0, -5}));
    EXPECT_FALSE(agent.Warp({30, 0, 20}));
    RunSeconds(0.5f);
    // Compared exactly: an agent without a mesh must not touch its object at all, not even by a
    // rounding error.
    EXPECT_EQ(agent.object.Position(), Vec3(30, 0, 30));
    EXPECT_EQ(agent.NextPosition(), Vec3(30, 0, 30));

    // The point is 0.3 m above the floor. The warp takes the nearest floor, so the agent lands at
    // height 0.
    ASSERT_TRUE(agent.Warp({7, 0.3f, -5}));
    EXPECT_TRUE(agent.IsOnNavMesh());
    EXPECT_LT(glm::distance(agent.object.Position(), Vec3(7, 0, -5)), 0.05f);
    ASSERT_TRUE(agent.SetDestination({7, 0, 5}));
    RunSeconds(0.5f);
    EXPECT_GT(glm::length(agent.Velocity()), 1);

    // A warp ends the walk where it lands; one that finds no floor changes nothing.
    EXPECT_FALSE(agent.Warp({7, 0, 40}));
    // The failed warp must leave the walk to (7, 0, 5) as it was, so a caller can try a warp
    // without losing the path.
    EXPECT_TRUE(agent.HasPath());
    ASSERT_TRUE(agent.Warp({-5, 0, -5}));
    EXPECT_FALSE(agent.HasPath());
    EXPECT_EQ(agent.Velocity(), Vec3(0));
    // Time passes to show that nothing of the old walk is left: neither speed nor destination
    // moves the agent from where it landed.
    RunSeconds(0.5f);
    EXPECT_LT(glm::distance(agent.object.Position(), Vec3(-5, 0, -5)), 0.05f);
}

TEST(Navigation, AnAgentLeavesAMeshThatGoesAndFindsOneThatComes) {
    NavMeshSurface& first = Surface(FloorWithWall());
    NavAgent& agent = Walker({-5, 0, -5});
    ASSERT_TRUE(agent.SetDestination({5, 0, -5}));
    RunSeconds(0.5f);
    // No frame runs before the checks below, so the agent has to lose its mesh and path at once
    // rather than at its next update.
    first.SetEnabled(false);
    EXPECT_FALSE(agent.IsOnNavMesh());
    EXPECT_FALSE(agent.HasPath());
    const Vec3 left = agent.object.Position();
    RunSeconds(0.5f);
    EXPECT_EQ(agent.object.Position(), left);

    first.object.Destroy();
    // The frame lets the destruction take effect, so the old surface is gone before the new one
    // comes.
    RunFrames(1);
    Surface(FloorWithWall());
    // The agent looks for a mesh by itself as frames run, and no warp is needed because it still
    // stands where there is floor.
    RunFrames(2);
    EXPECT_TRUE(agent.IsOnNavMesh());
    EXPECT_TRUE(agent.SetDestination({5, 0, -5}));
}

TEST(Navigation, ADestinationOffTheMeshIsRefusedAndOneOutOfReachIsComeAsNearAsThereIsFloor) {
    NavGeometry geometry = FloorWithWall();
    // Reaches from x = 28 to 32, with 18 m of nothing between it and the main floor.
    geometry.AddFloor({30, 0, 0}, Vec2(4)); // an island
    Surface(std::move(geometry));
    NavAgent& agent = Walker({-5, 0, -5});

    EXPECT_FALSE(agent.SetDestination({-5, 0, 40}));
    EXPECT_FALSE(agent.HasPath());
    ASSERT_TRUE(agent.SetDestination({5, 0, -5}));
    // Refused with a walk under way, unlike the first refusal. The old path must survive: it is
    // still complete and still 10 m long, from x = -5 to 5.
    EXPECT_FALSE(agent.SetDestination({-5, 0, 40}));
    EXPECT_EQ(agent.PathStatus(), NavPathStatus::Complete);
    EXPECT_NEAR(agent.RemainingDistance(), 10, 0.1f);

    ASSERT_TRUE(agent.SetDestination({30, 0, 0}));
    // The island has floor, so the destination is accepted, but no way leads there. The path ends
    // at the nearest reachable floor, by the east edge, and the agent comes to rest there.
    EXPECT_EQ(agent.PathStatus(), NavPathStatus::Partial);
    RunSeconds(8);
    EXPECT_NEAR(agent.object.Position().x, 9.3f, 0.2f);
    EXPECT_EQ(agent.Velocity(), Vec3(0));
}

TEST(Navigation, AnAgentSpeedsUpAndTurnsNoFasterThanItsAccelerationAndAngularSpeedAllow) {
    Surface(FloorWithWall());
    struct Case {
        float acceleration, angularSpeed;
    };
    // One slow and one quick agent, so that in turn the limits and the agent's top speed decide
    // the outcome.
    for (const Case limits : {Case{2, 90}, Case{8, 400}}) {
        SCOPED_TRACE(limits.angularSpeed);
        // Facing +z, sent the other way.
        NavAgent& agent = Walker({-5, 0, -3});
        agent.SetAcceleration(limits.acceleration);
        agent.SetAngularSpeed(limits.angularSpeed);
        ASSERT_TRUE(agent.SetDestination({-5, 0, -9}));
        float turned = 0;
        for (int frame = 1; frame <= 30; ++frame) {
            RunFrames(1);
            const float seconds = frame / 60.0f;
            const float speed = glm::length(agent.Velocity());
            // The slack of 0.04 s is a little over two frames and covers movement that runs
            // slightly ahead of the frame count.
            EXPECT_LE(speed, std::min(limits.acceleration * (seconds + 0.04f), agent.Speed()) + 1e-3f);
            const Vec3 forward = agent.object.Rotation() * Vec3(0, 0, 1);
            // The z of a unit forward vector is the cosine of its angle from +z. Rounding can push
            // it just past 1, where acos gives no number, hence the clamp.
            turned = Degrees(std::acos(std::clamp(forward.z, -1.0f, 1.0f)));
            EXPECT_LE(turned, limits.angularSpeed * (seconds + 0.04f) + 0.5f);
        }
        EXPECT_NEAR(glm::length(agent.Velocity()), std::min(limits.acceleration * 0.5f, agent.Speed()), 0.2f);
        // After half a second, 90 degrees a second must have given more than 45 - 20 = 25. For 400
        // the sum is 180, so the cap of 170 applies: the turn is a half circle and ends there.
        EXPECT_GT(turned, std::min(limits.angularSpeed * 0.5f - 20, 170.0f)) << "it turns all the while";
        // Removed at once, so that the next agent starts from the same spot without this one in
        // its way.
        agent.object.DestroyNow();
    }
}

TEST(Navigation, AStoppedAgentBrakesAndKeepsItsPath) {
    Surface(FloorWithWall());
    NavAgent& agent = Walker({-5, 0, -5});
    // High enough to reach full speed well within the second that follows, and to halt within the
    // short time allowed after the stop.
    agent.SetAcceleration(50);
    ASSERT_TRUE(agent.SetDestination({5, 0, -5}));
    RunSeconds(1);
    const float speed = glm::length(agent.Velocity());
    EXPECT_NEAR(speed, agent.Speed(), 1e-3f);

    agent.SetStopped(true);
    RunFrames(3);
    // Just a few frames in, the agent need only be slower. The full halt is checked after a
    // further 0.2 s.
    EXPECT_LT(glm::length(agent.Velocity()), speed);
    RunSeconds(0.2f);
    EXPECT_EQ(agent.Velocity(), Vec3(0));
    const Vec3 halted = agent.object.Position();
    RunSeconds(1);
    EXPECT_EQ(agent.object.Position(), halted);
    EXPECT_TRUE(agent.HasPath());

    agent.SetStopped(false);
    // No new destination is set: clearing the stop is enough to take up the kept path and reach
    // its end.
    RunSeconds(3);
    EXPECT_LT(glm::distance(agent.object.Position(), Vec3(5, 0, -5)), 0.05f);
}

TEST(Navigation, WithUpdatesOffTheAgentPlansAndAScriptMovesTheObject) {
    Surface(FloorWithWall());
    NavAgent& agent = Walker({-5, 0, -5});
    agent.SetUpdatePosition(false);
    agent.SetUpdateRotation(false);
    ASSERT_TRUE(agent.SetDestination({5, 0, -5}));
    RunSeconds(1);
    EXPECT_EQ(agent.object.Position(), Vec3(-5, 0, -5));
    // The plan has moved on by more than 2 m while the object stays put. NextPosition and the
    // object's position agree only when one is made to follow the other.
    EXPECT_GT(agent.NextPosition().x, -3);
    EXPECT_EQ(agent.object.Rotation(), kNoRotation);

    // The way a follower moves itself: to the agent's next position, every frame.
    for (int frame = 0; frame < 60; ++frame) {
        // Writing the agent's own position back must not count as a move by the script, or the
        // agent would be held up each time.
        agent.object.SetPosition(agent.NextPosition());
        RunFrames(1);
    }
    EXPECT_GT(agent.object.Position().x, 0);
    EXPECT_EQ(agent.object.Rotation(), kNoRotation);

    // Switched on again, the object follows the agent, and an object moved by a script takes the agent along.
    agent.SetUpdatePosition(true);
    // Holds before another frame has run, so switching updates on brings the object to the agent
    // at once.
    EXPECT_EQ(agent.object.Position(), agent.NextPosition());
    RunFrames(3);
    EXPECT_EQ(agent.object.Position(), agent.NextPosition());
    agent.object.SetPosition({-5, 0, -7});
    RunFrames(3);
    // The script put the object back at x = -5, far behind the agent. Three frames later the agent
    // is still near there, so it took over the object's place and didn't pull it back, and it kept
    // its path.
    EXPECT_LT(agent.NextPosition().x, -4.5f);
    EXPECT_TRUE(agent.HasPath());
}

/// Records where the agents are at each physics step.
class Recorder final : public Component {
public:
    void OnFixedUpdate() override {
        // One position for each agent in list order, so with five agents step s of agent i is at 5
        // * s + i. The pointers are plain ones, so the agents must live as long as the recorder
        // runs; here both belong to the same ground.
        for (const NavAgent* agent : agents) steps.push_back(agent->object.Position());
    }
    std::vector<NavAgent*> agents;
    std::vector<Vec3> steps;
};

std::vector<Vec3> RunOfFiveAgents() {
    Scene& scene = ActiveScene();
    Object& ground = scene.Create("Ground");
    // Not built at once, so the mesh grows while frames run and the agents' destinations wait for
    // it. The repeatability checked below includes that wait.
    ground.Add<NavMeshSurface>(FloorWithWall());
    Recorder& recorder = ground.Add<Recorder>();
    for (int i = 0; i < 5; ++i) {
        // Starts run from x = -8 to 4 and goals from 8 to -4, so the agents cross each other's
        // ways and have to round the wall at different speeds.
        Object& walker = ground.CreateChild("Walker").SetPosition({-8.0f + 3 * i, 0, -6});
        NavAgent& agent = walker.Add<NavAgent>();
        agent.SetSpeed(2.0f + 0.7f * i);
        agent.SetAcceleration(4.0f + 3 * i);
        agent.SetDestination({8.0f - 3 * i, 0, 7});
        recorder.agents.push_back(&agent);
    }
    EXPECT_TRUE(RunFramesUntil([&] { return recorder.steps.size() >= 5 * 400; })) << "the steps stopped";
    // Copied because the recorder goes with the ground below.
    std::vector<Vec3> steps = recorder.steps;
    // The last frame may hold more than one physics step, so the list can be longer than asked
    // for. Both runs are cut to the same 400 steps.
    steps.resize(5 * 400);
    ground.DestroyNow();
    return steps;
}

TEST(Navigation, TheSameWalkGivesTheSamePositionsAtEveryStep) {
    const std::vector<Vec3> first = RunOfFiveAgents();
    RunFrames(7); // the next run begins at another point between two physics steps
    const std::vector<Vec3> second = RunOfFiveAgents();
    ASSERT_EQ(first.size(), second.size());
    // Compares bits, which is stricter than comparing numbers: a difference in the last place, or
    // 0 against -0, fails.
    EXPECT_EQ(std::memcmp(first.data(), second.data(), first.size() * sizeof(Vec3)), 0);
    EXPECT_NE(first[5], first.back());
}

TEST(Navigation, AMeshMadeOverSeveralFramesKeepsTheDestinationWaiting) {
    NavGeometry geometry;
    geometry.AddFloor(Vec3(0), Vec2(60));
    auto& surface = ActiveScene().Create("Ground").Add<NavMeshSurface>(std::move(geometry));
    // With more than four tiles and two made in a frame, the mesh can't be whole after the single
    // frame below.
    surface.tilesPerFrame = 2;
    NavAgent& agent = Walker({-20, 0, -20});
    RunFrames(1);
    ASSERT_GT(surface.Mesh()->TileCount(), 4);
    EXPECT_FALSE(surface.IsBuilt());
    EXPECT_FALSE(agent.IsOnNavMesh());
    // Accepted though there is no mesh yet. True here means that the request is kept, and
    // PathPending tells it from a planned path.
    EXPECT_TRUE(agent.SetDestination({20, 0, 20}));
    EXPECT_TRUE(agent.PathPending());
    // A mesh in the making answers no queries, so a caller never gets a place from a half-made
    // floor.
    EXPECT_FALSE(Navigation::SamplePosition({0, 0, 0}, 1));

    ASSERT_TRUE(RunFramesUntil([&] { return surface.IsBuilt(); }));
    // One more frame for the agent to join the finished mesh and plan its waiting path. Over open
    // floor that is the straight 40 * sqrt(2), about 56.6 m.
    RunFrames(1);
    EXPECT_TRUE(agent.IsOnNavMesh());
    EXPECT_FALSE(agent.PathPending());
    EXPECT_TRUE(agent.HasPath());
    EXPECT_NEAR(agent.RemainingDistance(), 40 * std::sqrt(2.0f), 0.1f);
    EXPECT_TRUE(Navigation::IsBuilt());
}

TEST(Navigation, AgentTypesGoByNameAndEachHasItsOwnMesh) {
    EXPECT_EQ(NavAgentTypes::IdOf("Humanoid"), NavAgentTypes::kHumanoid);
    EXPECT_EQ(NavAgentTypes::IdOf("Dragon"), std::nullopt);
    const int small = NavAgentTypes::Add({.name = "Small", .radius = 0.2f, .height = 0.6f});
    EXPECT_EQ(small, 1);
    // A name that is taken gives back its id and keeps the first values: the radius stays 0.2, not
    // 3. The id of 1 and the count of 2 hold only if no other test has added a type.
    EXPECT_EQ(NavAgentTypes::Add({.name = "Small", .radius = 3}), small);
    EXPECT_EQ(NavAgentTypes::Get(small).radius, 0.2f);
    EXPECT_EQ(NavAgentTypes::Count(), 2);

    // A gap of 0.8 m in the wall lets the small through and keeps the humanoid going round.
    NavGeometry geometry;
    geometry.AddFloor(Vec3(0), Vec2(20));
    // Ends at x = -7.8 + 2.2 = -5.6, and the next box begins at 0.6 - 5.4 = -4.8, which leaves the
    // gap of 0.8. A radius of 0.2 taken off both sides leaves the small type a strip 0.4 wide.
    geometry.AddBox({-7.8f, 1, 0}, {4.4f, 2, 0.4f});
    geometry.AddBox({0.6f, 1, 0}, {10.8f, 2, 0.4f});
    // Copied, not moved, because the second surface needs the same geometry.
    Surface(geometry);
    Surface(geometry, small);
    NavAgent& big = Walker({-5, 0, -3});
    NavAgent& little = Walker({-5, 0, -3}, small);
    ASSERT_TRUE(big.SetDestination({-5, 0, 3}));
    ASSERT_TRUE(little.SetDestination({-5, 0, 3}));
    // Here the wall ends at x = 6, so the way round is at least 2 * sqrt(11² + 3²), about 22.8 m.
    // Through the gap it is little more than 6.
    EXPECT_GT(big.RemainingDistance(), 20);
    EXPECT_LT(little.RemainingDistance(), 7);
    EXPECT_TRUE(Navigation::SamplePosition({-5.2f, 0, 0}, 0.1f, small));
    EXPECT_FALSE(Navigation::SamplePosition({-5.2f, 0, 0}, 0.1f, NavAgentTypes::kHumanoid));
}

// A mesh kept from an earlier scene, or begun ahead of one, is finished by the surface that is given it and
// then walked on by the next without a tile made again.
TEST(Navigation, ASurfaceFinishesAMeshMadeElsewhereAndTheNextWalksOnItAsItIs) {
    NavGeometry geometry;
    geometry.AddFloor(Vec3(0), Vec2(60));
    auto mesh = std::make_shared<NavMesh>(std::move(geometry), NavAgentTypes::Get(NavAgentTypes::kHumanoid));
    // One tile only, so the surface receives a mesh that is begun but not whole.
    mesh->BuildTiles(1);
    Object& first = ActiveScene().Create("Ground");
    auto& surface = first.Add<NavMeshSurface>(mesh);
    // The surface works on the mesh it was given, not on a copy, so the tiles it makes stay with
    // the shared pointer after its object is gone.
    EXPECT_EQ(surface.Mesh(), mesh.get());
    ASSERT_TRUE(RunFramesUntil([&] { return surface.IsBuilt(); }));
    const int polygons = mesh->PolygonCount();
    first.Destroy();
    RunFrames(1);

    auto& again = ActiveScene().Create("Ground").Add<NavMeshSurface>(mesh);
    NavAgent& agent = Walker({-20, 0, -20});
    RunFrames(1);
    EXPECT_TRUE(again.IsBuilt());
    // An unchanged count after a single frame, with the surface already built, shows that the
    // finished mesh was taken over as it was.
    EXPECT_EQ(mesh->PolygonCount(), polygons);
    EXPECT_TRUE(agent.IsOnNavMesh());
    EXPECT_TRUE(agent.SetDestination({20, 0, 20}));
    RunFrames(1);
    EXPECT_NEAR(agent.RemainingDistance(), 40 * std::sqrt(2.0f), 0.1f);
}

} // namespace
} // namespace engine

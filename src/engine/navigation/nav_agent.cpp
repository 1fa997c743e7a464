/*
 * Moves an object over a navigation mesh with Detour's path corridor. Place ties the agent to a
 * built surface of its type, Plan fills the corridor with polygons toward the goal, and
 * FindCorners turns that into points to walk to. Step first deals with an object moved from
 * outside or a mesh not yet found, then Steer chooses a velocity and Follow carries it out and
 * updates the object. They share NavAgentState, where a null `surface` means off the mesh: the
 * native query and the corridor are then out of use until Place succeeds.
 */
#include "engine/navigation/nav_agent.h"

#include <DetourPathCorridor.h>

#include <array>

#include "engine/navigation/nav_native.h"
#include "engine/navigation/nav_surface.h"
#include "engine/navigation/nav_world.h"
#include "engine/scene/object.h"

namespace engine {

namespace {

// The room in the corridor and in a search's result. A longer route is cut off here, and Plan then
// reports it as Partial.
constexpr int kMostPolygons = 256;
constexpr int kMostCorners = 32;
/// How far ahead the path is straightened, in agent radii.
constexpr float kShortcutRange = 30;
/// Slower than this an agent does not turn, in metres a second.
constexpr float kLeastTurningSpeed = 0.01f;
constexpr Vec3 kUp{0, 1, 0};

Vec3 Flat(Vec3 v) {
    return {v.x, 0, v.z};
}

Vec3 CornerAt(const std::array<float, 3 * kMostCorners>& corners, int index) {
    return {corners[3 * index], corners[3 * index + 1], corners[3 * index + 2]};
}

/// In degrees about y, 0 along z.
float Heading(Vec3 direction) {
    // x comes first, so (0, 0, 1) is 0 degrees and (1, 0, 0) is 90.
    return Degrees(std::atan2(direction.x, direction.z));
}

} // namespace

namespace detail {

struct NavAgentState {
    int typeId = NavAgentTypes::kHumanoid;
    float speed = 3.5f;
    float acceleration = 8;
    float angularSpeed = 120;
    float stoppingDistance = 0;
    float radius = 0.5f;
    float height = 2;
    bool updatePosition = true;
    bool updateRotation = true;
    bool isStopped = false;

    // Not owned; LeaveSurface clears it when the surface goes.
    NavMeshSurface* surface = nullptr;
    dtPathCorridor corridor;
    // The agent's own place, which the object follows only while `updatePosition` is set.
    Vec3 position{0};
    Vec3 velocity{0};
    Vec3 destination{0};
    bool hasPath = false;
    bool isPending = false;
    NavPathStatus status = NavPathStatus::Invalid;
    // The length of the way through `corners`. When the path has more corners than fit, it reaches
    // only to the last one found.
    float remaining = 0;
    std::array<float, 3 * kMostCorners> corners{};
    std::array<unsigned char, kMostCorners> cornerFlags{};
    int cornerCount = 0;

    /// The object's position as the agent last left it, to tell when something else has moved it.
    Vec3 written{0};
    /// What an agent off the mesh last looked for, so that it looks again only when something changed.
    unsigned searchedGeneration = ~0u;
    Vec3 searchedAt{0};

    // Only to be called while `surface` is set.
    NavNative& Native() const { return surface->Mesh()->Native(); }
    /// Where it looks for the mesh around a point.
    Vec3 Reach() const { return {2 * radius, height, 2 * radius}; }
};

} // namespace detail

NavAgent::NavAgent(int agentTypeId) : state(std::make_unique<detail::NavAgentState>()) {
    // The corridor needs its buffer before the first reset or setCorridor.
    state->corridor.init(kMostPolygons);
    state->typeId = agentTypeId;
    const NavAgentType& type = NavAgentTypes::Get(agentTypeId);
    state->radius = type.radius;
    state->height = type.height;
}

NavAgent::~NavAgent() = default;

void NavAgent::OnEnable() {
    detail::NavWorld::Get().Add(*this);
    state->position = object.Position();
    Place(object.Position());
}

void NavAgent::OnDisable() {
    detail::NavWorld::Get().Remove(*this);
    LeaveMesh();
}

void NavAgent::LeaveSurface(const NavMeshSurface& surface) {
    if (state->surface == &surface) LeaveMesh();
}

// The surface is cleared first so that ResetPath leaves the corridor alone. Forgetting the last
// search lets the next step look for a mesh even if the agent has not moved.
void NavAgent::LeaveMesh() {
    state->surface = nullptr;
    state->velocity = Vec3(0);
    state->searchedGeneration = ~0u;
    ResetPath();
}

// Takes the first built surface of the agent's type with a polygon in reach, which need not be the
// nearest of several. With radius 0.5 and height 2 it looks 1 m to each side and 2 m up and down.
// `isPending` and `destination` are left alone, as Step still needs them to plan afterwards.
bool NavAgent::Place(Vec3 point) {
    detail::NavAgentState& s = *state;
    // Noted before the search, so that a failed one is not repeated until a mesh or the object
    // changes.
    s.searchedGeneration = detail::NavWorld::Get().MeshGeneration();
    s.searchedAt = point;
    for (NavMeshSurface* surface : detail::NavWorld::Get().Surfaces()) {
        if (surface->AgentTypeId() != s.typeId || !surface->IsBuilt()) continue;
        detail::NavNative& native = surface->Mesh()->Native();
        dtPolyRef polygon = 0;
        Vec3 nearest(0);
        native.query.findNearestPoly(detail::Raw(point), detail::Raw(s.Reach()), &native.filter, &polygon,
                                     &nearest.x);
        if (!polygon) continue;
        s.surface = surface;
        s.corridor.reset(polygon, detail::Raw(nearest));
        s.position = nearest;
        s.hasPath = false;
        s.cornerCount = 0;
        s.remaining = 0;
        if (s.updatePosition && object.Position() != nearest) object.SetPosition(nearest);
        // Kept even when the object was not moved, or the next step would take the difference for
        // a move from outside.
        s.written = object.Position();
        return true;
    }
    return false;
}

// Needs a surface. Each failure returns before the state is touched, which is what keeps the old
// path.
bool NavAgent::Plan(Vec3 target) {
    detail::NavAgentState& s = *state;
    detail::NavNative& native = s.Native();
    dtPolyRef end = 0;
    Vec3 onMesh(0);
    native.query.findNearestPoly(detail::Raw(target), detail::Raw(s.Reach()), &native.filter, &end,
                                 &onMesh.x);
    if (!end) return false;
    std::array<dtPolyRef, kMostPolygons> path{};
    int count = 0;
    const dtStatus found =
        native.query.findPath(s.corridor.getFirstPoly(), end, detail::Raw(s.position), detail::Raw(onMesh),
                              &native.filter, path.data(), &count, kMostPolygons);
    if (dtStatusFailed(found) || count == 0) return false;
    // A search that cannot reach the end still succeeds, with a path to the polygon that came
    // nearest.
    const bool isPartial = path[count - 1] != end;
    Vec3 goal = onMesh;
    // The last polygon does not hold the target, so the path ends at the point of that polygon
    // closest to it.
    if (isPartial) native.query.closestPointOnPoly(path[count - 1], detail::Raw(onMesh), &goal.x, nullptr);
    s.corridor.setCorridor(detail::Raw(goal), path.data(), count);
    // The full target is kept even for a partial path, so that planning again after a move aims
    // for it and not for the substitute goal.
    s.destination = onMesh;
    s.hasPath = true;
    s.isPending = false;
    s.status = isPartial ? NavPathStatus::Partial : NavPathStatus::Complete;
    FindCorners();
    return true;
}

bool NavAgent::SetDestination(Vec3 target) {
    detail::NavAgentState& s = *state;
    if (s.surface) return Plan(target);
    if (!IsMeshComing()) return false;
    // Stored as given; Plan moves it onto the mesh once Step has found one.
    s.destination = target;
    s.isPending = true;
    return true;
}

bool NavAgent::IsMeshComing() const {
    const auto& surfaces = detail::NavWorld::Get().Surfaces();
    return std::any_of(surfaces.begin(), surfaces.end(), [&](const NavMeshSurface* surface) {
        return surface->AgentTypeId() == state->typeId && !surface->IsBuilt();
    });
}

void NavAgent::FindCorners() {
    detail::NavAgentState& s = *state;
    s.cornerCount = 0;
    s.remaining = 0;
    if (!s.hasPath) return;
    detail::NavNative& native = s.Native();
    std::array<dtPolyRef, kMostCorners> polygons{};
    s.cornerCount = s.corridor.findCorners(s.corners.data(), s.cornerFlags.data(), polygons.data(),
                                           kMostCorners, &native.query, &native.filter);
    Vec3 from = s.position;
    for (int i = 0; i < s.cornerCount; ++i) {
        // Adds up straight pieces from the agent through each corner: corners 3 m ahead and 4 m
        // beyond that give 7.
        s.remaining += glm::distance(from, CornerAt(s.corners, i));
        from = CornerAt(s.corners, i);
    }
}

// Chooses the velocity for this step from the corners FindCorners left behind, changing it by no
// more than the acceleration allows. `seconds` must be above 0, as here and in Follow it is a
// divisor.
void NavAgent::Steer(float seconds) {
    detail::NavAgentState& s = *state;
    Vec3 wanted(0);
    if (s.hasPath && !s.isStopped && s.cornerCount > 0) {
        const bool endsHere = s.cornerFlags[s.cornerCount - 1] & DT_STRAIGHTPATH_END;
        // If the corners stop short of the path's end, there is more way to come, so neither the
        // stopping distance nor braking applies yet.
        const float left = endsHere ? s.remaining - s.stoppingDistance : s.remaining;
        const Vec3 toCorner = Flat(CornerAt(s.corners, 0) - s.position);
        const float length = glm::length(toCorner);
        if (left > 0 && length > 1e-5f) {
            float speed = s.speed;
            // Brakes so as to come to rest at the stopping distance, and never beyond it in one step.
            if (endsHere) speed = std::min({speed, std::sqrt(2 * s.acceleration * left), left / seconds});
            wanted = toCorner * (speed / length);
            detail::NavNative& native = s.Native();
            // Tries to cut straight to the second corner, or to the only one, within 15 m for a
            // radius of 0.5. This may change the corridor, so Follow looks for the corners again.
            s.corridor.optimizePathVisibility(&s.corners[3 * std::min(1, s.cornerCount - 1)],
                                              kShortcutRange * s.radius, &native.query, &native.filter);
        }
    }
    const Vec3 current = Flat(s.velocity);
    const float most = s.acceleration * seconds;
    // Braking has brought it to the end of its walk slowly enough to halt there.
    if (wanted == Vec3(0) && glm::length(current) <= 2 * most && s.remaining <= s.stoppingDistance) {
        s.velocity = Vec3(0);
        return;
    }
    Vec3 change = wanted - current;
    // Shortens the change but keeps its direction, so turning a corner costs acceleration just as
    // speeding up does.
    if (glm::length(change) > most) change *= most / glm::length(change);
    s.velocity = current + change;
}

void NavAgent::Follow(float seconds) {
    detail::NavAgentState& s = *state;
    if (s.velocity != Vec3(0)) {
        detail::NavNative& native = s.Native();
        const Vec3 to = s.position + s.velocity * seconds;
        // The corridor keeps the move on the mesh, so the point reached can differ from `to`. The
        // velocity is then taken from the way really covered, and walking against an edge slows
        // the agent.
        if (s.corridor.movePosition(detail::Raw(to), &native.query, &native.filter)) {
            const Vec3 reached(s.corridor.getPos()[0], s.corridor.getPos()[1], s.corridor.getPos()[2]);
            s.velocity = (reached - s.position) / seconds;
            s.position = reached;
        } else {
            s.velocity = Vec3(0);
        }
    }
    // Done even at rest, since the next Steer needs corners and a remaining distance that fit the
    // position and corridor as they are now.
    FindCorners();
    if (s.updatePosition && object.Position() != s.position) object.SetPosition(s.position);
    // Read back instead of copied from `position`, so that Step compares the object with its own
    // value.
    s.written = object.Position();

    const Vec3 heading = Flat(s.velocity);
    if (!s.updateRotation || glm::length(heading) < kLeastTurningSpeed) return;
    const float now = Heading(object.Rotation() * Vec3(0, 0, 1));
    // Brings the turn into -180 to 180, the shorter way round: from 170 to -170 the difference is
    // -340, which becomes 20.
    const float turn = std::remainder(Heading(heading) - now, 360.0f);
    const float most = s.angularSpeed * seconds;
    // Built afresh from the heading about y, so a tilted object is set upright. At 120 degrees a
    // second a step of 0.02 s turns it by 2.4 at most.
    object.SetRotation(glm::angleAxis(Radians(now + std::clamp(turn, -most, most)), kUp));
}

void NavAgent::Step(float seconds) {
    detail::NavAgentState& s = *state;
    // With `updatePosition` off, a script may move the object freely without this taking it for a
    // new place.
    if (s.surface && s.updatePosition && object.Position() != s.written) {
        // Something else moved the object: the agent goes where it was put, and on to its destination.
        const bool wasHeading = s.hasPath;
        const Vec3 destination = s.destination;
        // Place clears `hasPath`, which is why it was saved above. If there is no mesh here, the
        // destination is given up with the path.
        if (!Place(object.Position())) LeaveMesh();
        if (s.surface && wasHeading) Plan(destination);
    }
    if (!s.surface) {
        const Vec3 here = object.Position();
        // Spares a search in every step while neither the meshes nor the object have changed.
        if (s.searchedGeneration == detail::NavWorld::Get().MeshGeneration() && s.searchedAt == here) return;
        s.position = here;
        if (!Place(here)) {
            // Keeps waiting only while some surface of its type is still unbuilt.
            s.isPending = s.isPending && IsMeshComing();
            return;
        }
        // Plan clears the flag itself on success; a destination that cannot be reached from here
        // is dropped, not tried again.
        if (s.isPending && !Plan(s.destination)) s.isPending = false;
    }
    Steer(seconds);
    Follow(seconds);
}

Vec3 NavAgent::Destination() const {
    return state->destination;
}

// The velocity stays, so that Steer can brake it down over the next steps. The corridor shrinks to
// the polygon underfoot, from which moving and the next Plan go on.
void NavAgent::ResetPath() {
    detail::NavAgentState& s = *state;
    s.hasPath = false;
    s.isPending = false;
    s.status = NavPathStatus::Invalid;
    s.cornerCount = 0;
    s.remaining = 0;
    if (s.surface) s.corridor.reset(s.corridor.getFirstPoly(), detail::Raw(s.position));
}

bool NavAgent::HasPath() const {
    return state->hasPath;
}

bool NavAgent::PathPending() const {
    return state->isPending;
}

NavPathStatus NavAgent::PathStatus() const {
    return state->status;
}

float NavAgent::RemainingDistance() const {
    return state->remaining;
}

bool NavAgent::IsStopped() const {
    return state->isStopped;
}

void NavAgent::SetStopped(bool value) {
    state->isStopped = value;
}

float NavAgent::Speed() const {
    return state->speed;
}

void NavAgent::SetSpeed(float metresPerSecond) {
    // Negative values count as 0, as in the setters below.
    state->speed = std::max(metresPerSecond, 0.0f);
}

float NavAgent::Acceleration() const {
    return state->acceleration;
}

void NavAgent::SetAcceleration(float metresPerSecondSquared) {
    state->acceleration = std::max(metresPerSecondSquared, 0.0f);
}

float NavAgent::AngularSpeed() const {
    return state->angularSpeed;
}

void NavAgent::SetAngularSpeed(float degreesPerSecond) {
    state->angularSpeed = std::max(degreesPerSecond, 0.0f);
}

float NavAgent::StoppingDistance() const {
    return state->stoppingDistance;
}

void NavAgent::SetStoppingDistance(float metres) {
    state->stoppingDistance = std::max(metres, 0.0f);
}

float NavAgent::Radius() const {
    return state->radius;
}

void NavAgent::SetRadius(float metres) {
    state->radius = std::max(metres, 0.0f);
}

float NavAgent::Height() const {
    return state->height;
}

void NavAgent::SetHeight(float metres) {
    state->height = std::max(metres, 0.0f);
}

int NavAgent::AgentTypeId() const {
    return state->typeId;
}

void NavAgent::SetAgentTypeId(int id) {
    if (std::exchange(state->typeId, id) == id) return;
    LeaveMesh();
    // A disabled agent is placed by OnEnable instead.
    if (IsActiveAndEnabled()) Place(object.Position());
}

bool NavAgent::UpdatePosition() const {
    return state->updatePosition;
}

void NavAgent::SetUpdatePosition(bool value) {
    // Switched on, the object is put where the agent is, not the other way round.
    if (value && !std::exchange(state->updatePosition, value) && state->surface) {
        object.SetPosition(state->position);
        // Without this the next step would see a move from outside and drop the path to plan it
        // again.
        state->written = object.Position();
    }
    // Needed for switching off, where the test above stops before its exchange.
    state->updatePosition = value;
}

bool NavAgent::UpdateRotation() const {
    return state->updateRotation;
}

void NavAgent::SetUpdateRotation(bool value) {
    state->updateRotation = value;
}

Vec3 NavAgent::Velocity() const {
    return state->velocity;
}

Vec3 NavAgent::NextPosition() const {
    return state->surface ? state->position : object.Position();
}

bool NavAgent::Warp(Vec3 position) {
    // A failed placement changes nothing: the agent stays where it was, on its mesh or off it.
    if (!IsActiveAndEnabled() || !Place(position)) return false;
    state->velocity = Vec3(0);
    // Place leaves a waiting destination in place; this clears it too, so the agent stays where it
    // was put.
    ResetPath();
    return true;
}

bool NavAgent::IsOnNavMesh() const {
    return state->surface != nullptr;
}

} // namespace engine

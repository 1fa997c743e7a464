#pragma once

#include <memory>

#include "engine/math/math.h"
#include "engine/navigation/nav_agent_type.h"
#include "engine/scene/component.h"

namespace engine {

class NavMeshSurface;

namespace detail {
struct NavAgentState;
class NavWorld;
} // namespace detail

/// How much of the way to the destination the path covers.
enum class NavPathStatus { Complete, Partial, Invalid };

/// Walks its object over the navigation mesh of its agent type (NavMeshSurface) toward a destination,
/// speeding up, turning and braking within its limits. It moves on the fixed physics step, so the same
/// inputs give the same positions. Agents do not avoid one another. Metres, seconds and degrees.
class NavAgent final : public Component {
public:
    explicit NavAgent(int agentTypeId = NavAgentTypes::kHumanoid);
    ~NavAgent() override;

    void OnEnable() override;
    void OnDisable() override;

    /// Plans a path to the point of the mesh nearest to `target`; false, with the old path kept, when
    /// the agent or the target is off the mesh. A path that only comes as near as the mesh allows still
    /// counts (PathStatus says Partial). While the agent's mesh is still being made, the destination
    /// waits for it, PathPending() is true and the answer is true.
    bool SetDestination(Vec3 target);
    /// The point of the mesh it was last sent to, or the target itself while it waits for its mesh.
    Vec3 Destination() const;
    /// Forgets the path: the agent brakes to a stop.
    void ResetPath();
    bool HasPath() const;
    bool PathPending() const;
    NavPathStatus PathStatus() const;
    /// Along the path, from where the agent is to its end; 0 without a path.
    float RemainingDistance() const;

    /// A stopped agent brakes and keeps its path, to go on along it when released.
    bool IsStopped() const;
    void SetStopped(bool value);

    float Speed() const;
    void SetSpeed(float metresPerSecond);
    float Acceleration() const;
    void SetAcceleration(float metresPerSecondSquared);
    /// How fast it turns its object toward where it walks.
    float AngularSpeed() const;
    void SetAngularSpeed(float degreesPerSecond);
    /// It comes to rest this far from the end of its path.
    float StoppingDistance() const;
    void SetStoppingDistance(float metres);
    /// How far it reaches to find the mesh, for its position, a warp and a destination. The mesh
    /// itself keeps its agent type's radius from the walls.
    float Radius() const;
    void SetRadius(float metres);
    float Height() const;
    void SetHeight(float metres);
    int AgentTypeId() const;
    /// Takes it off its mesh: it finds the mesh of the new type where it stands.
    void SetAgentTypeId(int id);

    /// While off, the agent plans and moves only its own position (NextPosition), and the object is
    /// left to a script; switched on, the object follows the agent again.
    bool UpdatePosition() const;
    void SetUpdatePosition(bool value);
    /// While off, the agent does not turn its object.
    bool UpdateRotation() const;
    void SetUpdateRotation(bool value);

    /// Of the last step, in metres a second.
    Vec3 Velocity() const;
    /// Where the agent is on the mesh after its last step; the object's position when it is off the mesh.
    Vec3 NextPosition() const;
    /// Puts it at the point of the mesh nearest to `position`, at rest and without a path; false, with
    /// nothing changed, when there is no mesh there.
    bool Warp(Vec3 position);
    bool IsOnNavMesh() const;

private:
    friend class detail::NavWorld;
    void Step(float seconds);
    /// The surface is going: if it walks there, it is off the mesh until it finds another.
    void LeaveSurface(const NavMeshSurface& surface);
    void LeaveMesh();
    bool Place(Vec3 point);
    bool Plan(Vec3 target);
    /// Whether a mesh of its type is still being made.
    bool IsMeshComing() const;
    void Steer(float seconds);
    void FindCorners();
    void Follow(float seconds);

    std::unique_ptr<detail::NavAgentState> state;
};

} // namespace engine

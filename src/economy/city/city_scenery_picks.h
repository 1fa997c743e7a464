#pragma once

#include <functional>
#include <optional>
#include <span>
#include <vector>

#include "core/prelude.h"
#include "engine/math/color.h"
#include "engine/math/math.h"

namespace game {

/// What a person of a town does next, and when it changes its idle pose. Its scene component moves the
/// navigation agent and sets the animator from these answers. Chance comes from the generator it is given.
class CityWalker {
public:
    enum class Action { Wander, Idle };

    /// Metres: a person this close to its target picks a new one.
    static constexpr float kNearEnough = 5;
    /// Metres on the ground between two people, or two people's targets, under which they stand too close:
    /// the room a person keeps about it.
    static constexpr float kPersonalSpace = 1.5f;

    /// Least and most seconds an action lasts.
    engine::Vec2 actionInterval{4, 10};
    int idlePoseCount = 2;
    /// Least and most seconds between pose changes.
    engine::Vec2 poseChangeInterval{3, 8};
    /// Game seconds of the next pose change.
    float poseChangeTime = 0;
    /// Everyone first walks to the world origin.
    engine::Vec3 currentDestination{0};

    /// One who stands too close to another walks on rather than idles there.
    static Action ChooseAction(Random& random, bool crowded = false);
    /// Whether `point` lies within the personal space of any of `others`.
    static bool IsCrowded(engine::Vec3 point, std::span<const engine::Vec3> others);
    float ActionSeconds(Random& random) const;
    /// The wander's target: one who has come near the present target, or cannot reach it, picks a waypoint at
    /// random that it can reach (or any, when it reaches none); one who has not keeps walking to
    /// it, and so does one in a town without waypoints. `reaches` plans the way to a target and tells whether
    /// it gets there. A target near one of `taken`, where others are bound, is busy: it is given up, and a
    /// free one is picked while there is any, so that people do not end up standing in one another.
    engine::Vec3 Wander(engine::Vec3 position, const std::vector<engine::Vec3>& waypoints, Random& random,
                        const std::function<bool(engine::Vec3)>& reaches,
                        std::span<const engine::Vec3> taken = {});
    /// Every frame: walking pushes the next pose change later. Returns the pose for "IdlePose" when it is
    /// time to fire "ChangePose"; none in a figure without poses.
    std::optional<int> UpdatePose(float deltaTime, float gameTime, float velocity, Random& random);
    /// The animator's "Speed": 0..1 of the agent's speed, 0 for an agent that may not move.
    static float AnimatorSpeed(float velocity, float agentSpeed);
};

/// Which variants of a model show: each with even odds when several may, else exactly one. Empty for none.
std::vector<bool> PickVariants(int count, bool simultaneousActive, Random& random);
/// A colour of a palette; none from an empty one.
std::optional<engine::Color> PickColor(const std::vector<engine::Color>& palette, Random& random);

} // namespace game

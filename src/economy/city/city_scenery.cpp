#include "economy/city/city_scenery.h"

#include <cmath>

#include "economy/city/city_builder_camera.h"
#include "economy/city/city_builder_manager.h"
#include "engine/animation/ambient.h"
#include "engine/animation/animator.h"
#include "engine/navigation/nav_agent.h"
#include "engine/navigation/nav_surface.h"
#include "engine/render/mesh_renderer.h"
#include "engine/render/tinted_materials.h"
#include "engine/scene/object.h"
#include "engine/scene/time.h"

namespace game {
namespace {

Random& Chance() {
    return Random::Shared();
}

/// Seconds over which a person who comes to rest eases out of its stride into standing.
constexpr float kSettleSeconds = 0.35f;

/// The clip of the idle pose that "IdlePose" names: "idle", "idle2" and so on.
std::string StandingClip(const engine::Animator& animator) {
    const int pose = animator.GetInteger("IdlePose");
    return pose <= 0 ? "idle" : fmt::format("idle{}", pose + 1);
}

} // namespace

void CityBuilderNPC::OnStart() {
    if (!agent) agent = object.Get<engine::NavAgent>();
    if (!animator) animator = object.Get<engine::Animator>();
    // Awake, a person's clips keep to game time, so that its feet never slide along as the town slows.
    if (animator) animator->restsWithAmbient = false;
    ChooseAction();
}

std::vector<Vec3> CityBuilderNPC::Others(bool destinations) const {
    std::vector<Vec3> others;
    if (!object.Parent()) return others;
    for (Object* sibling : object.Parent()->Children()) {
        const CityBuilderNPC* other = sibling->Get<CityBuilderNPC>();
        if (!other || other == this) continue;
        others.push_back(destinations ? other->walker.currentDestination : sibling->Position());
        // One who stands still holds its place, wherever it was bound.
        if (destinations && other->isIdle) others.push_back(sibling->Position());
    }
    return others;
}

void CityBuilderNPC::ChooseAction() {
    const bool crowded = CityWalker::IsCrowded(object.Position(), Others(false));
    if (CityWalker::ChooseAction(Chance(), crowded) == CityWalker::Action::Wander) {
        StartRoutine(Wander());
    } else {
        StartRoutine(Idle());
    }
}

Routine CityBuilderNPC::Wander() {
    isIdle = false;
    if (agent) {
        agent->SetStopped(resting);
        const CityBuilderManager* manager = CityBuilderManager::Instance();
        static const std::vector<Vec3> none;
        engine::NavAgent& legs = *agent;
        // A target off the mesh, or on a part of it that the person's part does not join, is given up for
        // another: kept, it would hold the person still for ever. While the mesh is being made, it waits.
        const auto reaches = [&legs](Vec3 target) {
            if (!legs.SetDestination(target)) return false;
            if (legs.PathPending()) return true;
            return legs.PathStatus() == engine::NavPathStatus::Complete &&
                   glm::distance(legs.Destination(), target) < CityWalker::kNearEnough;
        };
        walker.currentDestination = walker.Wander(object.Position(), manager ? manager->waypoints : none,
                                                  Chance(), reaches, Others(true));
        agent->SetDestination(walker.currentDestination);
    }
    co_await Seconds(walker.ActionSeconds(Chance()));
    ChooseAction();
}

Routine CityBuilderNPC::Idle() {
    isIdle = true;
    if (agent) agent->SetStopped(true);
    co_await Seconds(walker.ActionSeconds(Chance()));
    ChooseAction();
}

void CityBuilderNPC::Settle(bool rest) {
    if (rest == resting) return;
    resting = rest;
    if (agent) agent->SetStopped(resting || isIdle);
    if (!animator) return;
    // At rest the clip holds its first pose once the person has eased into it, so nothing moves after.
    animator->restsWithAmbient = resting;
    if (!resting) return;
    animator->SetFloat("Speed", 0);
    animator->CrossFade(StandingClip(*animator), kSettleSeconds);
}

void CityBuilderNPC::OnUpdate() {
    Settle(engine::Ambient::IsResting());
    if (!agent || resting) return;
    const float velocity = glm::length(agent->Velocity());
    if (animator) animator->SetFloat("Speed", CityWalker::AnimatorSpeed(velocity, agent->Speed()));
    const std::optional<int> pose =
        walker.UpdatePose(Time::Delta(), static_cast<float>(Time::Elapsed()), velocity, Chance());
    if (pose && animator) {
        animator->SetFloat("IdlePose", static_cast<float>(*pose));
        animator->SetTrigger("ChangePose");
    }
}

void CityBuilderFaceCam::OnStart() {
    StartRoutine(Face());
}

Routine CityBuilderFaceCam::Face() {
    co_await NextFrame();
    const CityBuilderManager* manager = CityBuilderManager::Instance();
    if (!manager || !manager->cityBuilderCamera) co_return;
    // Upright: only the heading of the camera's forward direction, so that what stands on the ground stays on
    // it.
    const Vec3 forward = manager->cityBuilderCamera->object.Rotation() * Vec3(0, 0, 1);
    if (forward.x != 0 || forward.z != 0)
        object.SetRotation(FromEuler({0, glm::degrees(std::atan2(forward.x, forward.z)), 0}));
}

void RandomizeModel::OnCreate() {
    for (Object* child : object.Children()) {
        const bool ignored = std::ranges::any_of(
            ignoreTransform, [child](const Ref<Object>& kept) { return kept.Get() == child; });
        if (!ignored) models.emplace_back(*child);
    }
}

void RandomizeModel::OnEnable() {
    const std::vector<bool> shown =
        PickVariants(static_cast<int>(models.size()), simultaneousActive, Chance());
    for (size_t i = 0; i < shown.size(); ++i) {
        if (models[i]) models[i]->SetActive(shown[i]);
    }
}

void RandomizeColor::OnEnable() {
    if (!repick && !firstTime) return;
    if (firstTime) {
        for (const Ref<engine::MeshRenderer>& renderer : targetMaterials) {
            bases.push_back(renderer ? renderer->material : engine::Material{});
        }
    }
    firstTime = false;
    const std::optional<Color> color = PickColor(options, Chance());
    if (!color) return;
    for (size_t i = 0; i < targetMaterials.size(); ++i) {
        if (!targetMaterials[i]) continue;
        targetMaterials[i]->material =
            ExtraMaterialManager::Instance().GetColorMat(materialName, bases[i], *color);
    }
}

namespace {
bool materialManagerMade = false;
} // namespace

ExtraMaterialManager& ExtraMaterialManager::Instance() {
    static ExtraMaterialManager instance;
    materialManagerMade = true;
    return instance;
}

bool ExtraMaterialManager::HaveInstance() {
    return materialManagerMade;
}

const engine::Material& ExtraMaterialManager::GetColorMat(const std::string& baseName,
                                                          const engine::Material& base, Color color) {
    engine::Material named = base;
    named.name = baseName;
    return engine::TintedMaterials::WithColor(named, color);
}

const engine::Material& ExtraMaterialManager::GetTextureMat(const std::string& baseName,
                                                            const engine::Material& base,
                                                            const Sprite& picture) {
    engine::Material named = base;
    named.name = baseName;
    return engine::TintedMaterials::WithPicture(named, picture);
}

void DisableNavMeshSurface::OnStart() {
    if (!target) target = object.Get<engine::NavMeshSurface>();
}

} // namespace game

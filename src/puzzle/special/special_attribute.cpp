/*
 * Holds what the special screws share: placing the attribute on its screw, listening for
 * selections and turning them into counted moves. A subclass overrides OnSelected to react to a
 * selection itself, or OnCountedMove to react only while its screw is uncovered. Beside this stand
 * helpers for blockers and badges, and small components that react to a body or update a material.
 */
#include "puzzle/special/special_attribute.h"

#include "core/events/event_broker.h"
#include "core/flow/game_manager.h"
#include "core/scene/layers.h"
#include "core/sound/sound_manager.h"
#include "engine/physics/physics_2d.h"
#include "puzzle/board/brox_screw.h"
#include "puzzle/level/layout.h"
#include "puzzle/look/flat_looks.h"
#include "puzzle/special/tangle_screw.h"

namespace game {

SpecialAttribute::SpecialAttribute(BroxScrew& screw) : baseScrew(screw) {
    constexpr Vec3 kInFront{0, 0, -0.004f};
    object.SetPosition(screw.object.Position() + kInFront).SetLayer(layers::kSpecialScrew);
    // The screw points back to its attribute, which is how TangleScrew::Of finds it. A screw holds
    // one, so a second would take the place of the first.
    screw.specialAddtribute = this;
}

void SpecialAttribute::OnCreate() {
    AddRenders(object);
    if (!baseScrew.isActiveVisualComboDash) SetVisual(false);
}

void SpecialAttribute::OnStart() {
    // The member is virtual, so a subclass that overrides OnSelected gets the event without
    // subscribing again.
    EventBroker::Instance()->OnSelectedBolt.Add(this, &SpecialAttribute::OnSelected);
}

void SpecialAttribute::OnSelected(BroxScrew& screw) {
    const TangleScrew* tangle = TangleScrew::Of(screw);
    // The screw that follows its tangled partner is announced as a selection of its own. Skipping
    // it keeps the pair to one move.
    if (tangle && tangle->IsActiveTangleScrew) return;
    if (!baseScrew.IsScrewInBlock && baseScrew.CheckActive()) OnCountedMove();
}

Collider2D& AddScrewBlocker(Object& parent) {
    Object& blocker = parent.CreateChild("Blocker").SetLayer(layers::kSpecialScrew);
    return blocker.Add<CircleCollider2D>(layout::kScrewRadius * 1.05f);
}

TextRenderer& AddCountBadge(Object& parent, int count) {
    Object& badge = AddPicture(parent, "Count", "board/badge", 0.16f, {0.1f, -0.1f, -0.006f}).object;
    // Two digits get smaller type to fit the same disc.
    return badge.Add<TextRenderer>(std::to_string(count), TextStyle{.size = count < 10 ? 0.11f : 0.085f});
}

bool OnStartMovementSound::IsStill() const {
    const Vec2 velocity = object.Get<Body2D>()->Velocity();
    // Compares squares to spare a root: still means slower than 0.1 units a second.
    return glm::dot(velocity, velocity) < 0.01f;
}

void OnStartMovementSound::OnUpdate() {
    if (Time::Frame() % 3 != 0 || GameManager::Instance()->CurrentGameState() != GameState::IN_GAME) return;
    if (wasSleeping && !IsStill()) SoundManager::Instance()->PlayChainFallSound();
}

PhysicRelease::PhysicRelease(BroxScrew& screw) : screw(screw) {}

void PhysicRelease::OnStart() {
    EventBroker::Instance()->ActivatePhysic.Add(this, [this](BroxScrew& selected) {
        // Needs a Body2D on the same object, which this switches to dynamic.
        if (&selected == screw) object.Get<Body2D>()->SetType(BodyType::Dynamic);
    });
}

void QuadUpdate::OnUpdate() {
    object.Get<MeshRenderer>()->material.SetFloat("_UnscaledTime",
                                                  static_cast<float>(Time::UnscaledElapsed()));
}

} // namespace game

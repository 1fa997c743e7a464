/*
 * Holds 2D shapes as outlines grown by a radius, decides which pairs may touch, and answers point
 * queries without the simulation. Changes to shape, friction or trigger state unbuild the collider
 * in World2D, while changes to filtering only have existing contacts judged again. Queries use a
 * world-space copy of the outline, rebuilt when the object's transform version differs from the
 * cached one.
 */
#include "engine/physics/collider_2d.h"

#include <algorithm>
#include <limits>

#include "engine/math/polygon.h"
#include "engine/physics/layer_matrix.h"
#include "engine/physics/world_2d.h"

namespace engine {
namespace {

/// Has the pairs that the collider is part of judged again.
void Refilter(const Collider2D& collider) {
    for (b2Fixture* fixture : collider.GetState().fixtures) {
        fixture->Refilter();
        // Box2D skips contacts between sleeping bodies, so the new filter would go unnoticed until
        // one of them woke.
        for (b2ContactEdge* edge = fixture->GetBody()->GetContactList(); edge; edge = edge->next) {
            edge->other->SetAwake(true);
        }
    }
}

std::vector<Vec2> Corners(Vec2 size, Vec2 center) {
    const Vec2 half = size / 2.0f;
    // Counter-clockwise from the lower left: size (2, 4) about (1, 0) gives (0, -2), (2, -2), (2,
    // 2), (0, 2).
    return {center - half, center + Vec2(half.x, -half.y), center + half, center + Vec2(-half.x, half.y)};
}

} // namespace

Collider2D::Collider2D(std::vector<Vec2> outline, float rounding)
    : outline(std::move(outline)), rounding(rounding), state(std::make_unique<State>()) {}

Collider2D::~Collider2D() = default;

void Collider2D::OnEnable() {
    World2D::Get().Add(*this);
}

void Collider2D::OnDisable() {
    World2D::Get().Remove(*this);
}

Collider2D& Collider2D::SetTrigger(bool value) {
    if (std::exchange(isTrigger, value) != value) World2D::Get().Unbuild(*this);
    return *this;
}

Collider2D& Collider2D::SetExcludedLayers(LayerMask layers) {
    excludedLayers = layers;
    Refilter(*this);
    return *this;
}

Collider2D& Collider2D::SetFriction(float value) {
    friction = value;
    World2D::Get().Unbuild(*this);
    return *this;
}

void Collider2D::SetRounding(float value) {
    rounding = value;
    // The transform version does not change with the shape, so the cached world copy must be
    // dropped by hand.
    state->worldVersion.reset();
    World2D::Get().Unbuild(*this);
}

void Collider2D::IgnoreCollision(Collider2D& other, bool ignore) {
    for (auto [self, partner] : {std::pair(this, &other), std::pair(&other, this)}) {
        // Removing the partner first keeps a repeated call from listing it twice; empty references
        // are swept out as well.
        std::erase_if(self->ignored,
                      [partner = partner](Collider2D* entry) { return !entry || entry == partner; });
        if (ignore) self->ignored.emplace_back(partner);
        Refilter(*self);
    }
}

void Collider2D::ClearIgnored() {
    // The list is emptied before the loop because IgnoreCollision erases from it, which would
    // invalidate the iteration.
    for (Collider2D* other : std::exchange(ignored, {})) {
        if (other) IgnoreCollision(*other, false);
    }
}

bool Collider2D::CanTouch(const Collider2D& other) const {
    const int layer = object.Layer();
    const int otherLayer = other.object.Layer();
    return LayersCollide(layer, otherLayer) && !(excludedLayers & MaskOf(otherLayer)) &&
           !(other.excludedLayers & MaskOf(layer)) &&
           std::none_of(ignored.begin(), ignored.end(),
                        [&](const Collider2D* entry) { return entry == &other; });
}

Body2D* Collider2D::AttachedBody() const {
    Body2D* body = object.GetInParents<Body2D>();
    // An inactive body counts as none; no second search is made beyond it.
    return body && body->IsActiveAndEnabled() ? body : nullptr;
}

void Collider2D::RefreshWorldShape() const {
    const uint32_t version = object.TransformVersion();
    if (std::exchange(state->worldVersion, version) == version) return;

    constexpr float kFar = std::numeric_limits<float>::max();
    const Mat4& toWorld = object.WorldMatrix();
    state->worldRounding = rounding * glm::length(Vec3(toWorld[0]));
    state->worldOutline.clear();
    // Inverted bounds let the first point set both corners.
    state->worldBounds = {Vec2(kFar), Vec2(-kFar)};
    for (Vec2 local : outline) {
        const Vec2 point = toWorld * Vec4(local, 0, 1);
        state->worldOutline.push_back(point);
        state->worldBounds = {glm::min(state->worldBounds.min, point),
                              glm::max(state->worldBounds.max, point)};
    }
}

bool Collider2D::Overlaps(Vec2 point, float reach) const {
    RefreshWorldShape();
    // A circle of world radius 1 asked with reach 0.5 is hit up to 1.5 from its centre. The
    // widened box rejects distant points before the costlier outline distance.
    reach += state->worldRounding;
    const Bounds2 near{state->worldBounds.min - reach, state->worldBounds.max + reach};
    return near.Contains(point) && SignedDistance(state->worldOutline, point) <= reach;
}

BoxCollider2D::BoxCollider2D(Vec2 size, Vec2 offset) : Collider2D(Corners(size, offset), 0) {}

void PolygonCollider2D::SetPoints(std::vector<Vec2> points) {
    outline = std::move(points);
    // Even with no rounding, this call is what drops the cached world shape and unbuilds the
    // collider, so it follows the new outline.
    SetRounding(0);
}

} // namespace engine

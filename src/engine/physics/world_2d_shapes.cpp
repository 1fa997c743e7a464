// The half of World2D that turns colliders into fixtures and contacts into events.

#include <cmath>

#include "engine/math/polygon.h"
#include "engine/physics/world_2d.h"

namespace engine {
namespace {

/// The solver cannot tell corners apart that are closer than this, nor hold a piece thinner.
constexpr float kWeld = b2_linearSlop;
/// A collider that has moved less than this within its body keeps its fixtures.
constexpr float kDrift = 1e-3f;

Collider2D& ColliderOf(b2Fixture* fixture) {
    return *reinterpret_cast<Collider2D*>(fixture->GetUserData().pointer);
}

// Sorted by address, so that a pair has one key whichever of its fixtures comes first.
std::pair<const Collider2D*, const Collider2D*> PairOf(b2Contact* contact) {
    return std::minmax<const Collider2D*>(&ColliderOf(contact->GetFixtureA()),
                                          &ColliderOf(contact->GetFixtureB()));
}

// The angle is not wrapped, so it has to be compared modulo a full turn, as Refresh does.
Pose2D PoseWithin(const Object& object, const Body2D* owner) {
    const Pose2D pose = Pose2D::Of(object);
    if (!owner) return pose;
    const Pose2D frame = Pose2D::Of(owner->object);
    return {frame.ToLocal(pose.position), pose.angle - frame.angle};
}

void AddConvex(b2Body& body, b2FixtureDef def, std::span<const Vec2> corners, std::vector<b2Fixture*>& made) {
    std::vector<b2Vec2> points;
    float perimeter = 0;
    for (size_t i = 0; i < corners.size(); ++i) {
        points.push_back(ToNative(corners[i]));
        perimeter += glm::distance(corners[i], corners[(i + 1) % corners.size()]);
    }
    // Drops slivers. A strip of length L and thickness t has an area of L * t and a perimeter of
    // about 2 * L, so the limit lies at a thickness of about kWeld / 2.
    if (std::abs(SignedArea(corners)) < perimeter * kWeld / 4) return;
    b2PolygonShape shape;
    shape.Set(points.data(), static_cast<int>(points.size()));
    def.shape = &shape;
    made.push_back(body.CreateFixture(&def));
}

// Without rounding, the outline is split into convex pieces within Box2D's limit of corners. With
// rounding, a circle stands at each point, and two points also get a rectangle between them, which
// makes a capsule.
std::vector<b2Fixture*> AddShape(b2Body& body, b2FixtureDef def, std::span<const Vec2> outline,
                                 float rounding) {
    std::vector<b2Fixture*> made;
    if (rounding == 0) {
        for (const auto& piece : SplitConvex(outline, b2_maxPolygonVertices))
            AddConvex(body, def, piece, made);
        return made;
    }
    for (Vec2 end : outline) {
        b2CircleShape circle;
        circle.m_p = ToNative(end);
        circle.m_radius = rounding;
        def.shape = &circle;
        made.push_back(body.CreateFixture(&def));
    }
    if (outline.size() == 2) {
        // A polygon's skin makes up the rest of the radius.
        const Vec2 along = glm::normalize(outline[1] - outline[0]);
        // The lower bound of kWeld keeps the rectangle thick enough for AddConvex when the radius
        // is no larger than the skin.
        const Vec2 side = Vec2(-along.y, along.x) * std::max(rounding - b2_polygonRadius, kWeld);
        const Vec2 corners[] = {outline[0] - side, outline[1] - side, outline[1] + side, outline[0] + side};
        AddConvex(body, def, corners, made);
    }
    return made;
}

} // namespace

// Rebuilds a collider only when its layer, its place within its owner or its scale has changed.
// One that is merely carried along by its owner keeps its fixtures, and with them its contacts.
void World2D::Refresh(Collider2D& collider) {
    Collider2D::State& state = collider.GetState();
    if (state.isBuilt && state.builtLayer != collider.object.Layer()) Unbuild(collider);
    const uint32_t version = collider.object.TransformVersion();
    if (state.isBuilt && std::exchange(state.builtVersion, version) != version) {
        const Pose2D pose = PoseWithin(collider.object, state.owner);
        // Measured from where the fixtures were built and not from the last step, so a slow creep
        // adds up until it causes a rebuild.
        const bool hasMoved = glm::distance(pose.position, state.builtAt.position) > kDrift ||
                              std::abs(std::remainder(pose.angle - state.builtAt.angle, 2 * kPi)) > kDrift;
        if (hasMoved || glm::distance(Vec2(collider.object.WorldScale()), state.builtScale) > kDrift) {
            Unbuild(collider);
        }
    }
    if (!state.isBuilt) Build(collider);
}

void World2D::Build(Collider2D& collider) {
    Collider2D::State& state = collider.GetState();
    Body2D* owner = collider.AttachedBody();
    state.owner = owner;
    // Set even if every piece turns out too thin to add, so that such a collider is not built
    // again at each step.
    state.isBuilt = true;
    state.builtAt = PoseWithin(collider.object, owner);
    state.builtScale = collider.object.WorldScale();
    state.builtLayer = collider.object.Layer();
    state.builtVersion = collider.object.TransformVersion();
    if (owner) {
        // Box2D recomputes a body's mass as fixtures are added, so ApplyMass has to run before the
        // next step.
        owner->GetState().isMassStale = true;
    } else {
        const b2BodyDef def;
        state.ownBody = Native().CreateBody(&def);
    }

    collider.RefreshWorldShape();
    // The outline comes from object transforms, so the owner's object gives the frame and not its
    // simulated body, which may be ahead. Without an owner the frame is the origin, where a
    // default static body stands.
    const Pose2D frame = owner ? Pose2D::Of(owner->object) : Pose2D{};
    std::vector<Vec2> outline;
    for (Vec2 worldPoint : state.worldOutline) {
        const Vec2 point = frame.ToLocal(worldPoint);
        const auto isWelded = [&](Vec2 kept) { return glm::distance(kept, point) < kWeld; };
        // Comparing with the first corner as well drops a last one that closes the outline by
        // repeating the start.
        if (outline.empty() || !(isWelded(outline.back()) || isWelded(outline.front())))
            outline.push_back(point);
    }

    b2FixtureDef def;
    // Gives the pieces their proportions only; ApplyMass scales the sum to the body's mass.
    def.density = 1;
    def.friction = collider.friction;
    def.isSensor = collider.isTrigger;
    def.userData.pointer = reinterpret_cast<uintptr_t>(&collider);
    state.fixtures =
        AddShape(owner ? *owner->GetState().body : *state.ownBody, def, outline, state.worldRounding);
}

void World2D::Unbuild(Collider2D& collider) {
    Collider2D::State& state = collider.GetState();
    for (b2Fixture* fixture : std::exchange(state.fixtures, {})) {
        b2Body* body = fixture->GetBody();
        // What rested on it must notice that it is gone.
        for (b2ContactEdge* edge = body->GetContactList(); edge; edge = edge->next)
            edge->other->SetAwake(true);
        // Box2D calls EndContact from here for contacts that were touching, so the counts in
        // `touching` stay balanced and the end is reported after the next step.
        body->DestroyFixture(fixture);
    }
    if (state.ownBody) world->DestroyBody(std::exchange(state.ownBody, nullptr));
    if (state.owner) state.owner->GetState().isMassStale = true;
    state.isBuilt = false;
}

// Runs for each fixture that goes down with its body. Clearing `isBuilt` lets a collider that is
// still enabled be built again at the next step, on whichever owner it has then.
void World2D::SayGoodbye(b2Fixture* fixture) {
    Collider2D::State& state = ColliderOf(fixture).GetState();
    std::erase(state.fixtures, fixture);
    state.isBuilt = false;
}

bool World2D::ShouldCollide(b2Fixture* first, b2Fixture* second) {
    return ColliderOf(first).CanTouch(ColliderOf(second));
}

void World2D::BeginContact(b2Contact* contact) {
    // Colliders may touch with several pieces: as the count goes from 1 to 2 nothing new is
    // recorded, and EndContact stays silent until it is back at 0.
    if (++touching[PairOf(contact)] > 1) return;
    b2Fixture* first = contact->GetFixtureA();
    b2Fixture* second = contact->GetFixtureB();
    // A sensor's contact has no manifold points, so the first body's centre of mass serves
    // instead.
    b2Vec2 point = first->GetBody()->GetWorldCenter();
    if (contact->GetManifold()->pointCount > 0) {
        b2WorldManifold manifold;
        contact->GetWorldManifold(&manifold);
        point = manifold.points[0];
    }
    // The second body's velocity as seen from the first, with the share that their spin adds at
    // this point.
    const b2Vec2 closing = second->GetBody()->GetLinearVelocityFromWorldPoint(point) -
                           first->GetBody()->GetLinearVelocityFromWorldPoint(point);
    touches.push_back({ColliderOf(first), ColliderOf(second), true, FromNative(closing)});
}

void World2D::EndContact(b2Contact* contact) {
    if (--touching[PairOf(contact)] > 0) return;
    touching.erase(PairOf(contact));
    touches.push_back({ColliderOf(contact->GetFixtureA()), ColliderOf(contact->GetFixtureB()), false, {}});
}

void World2D::ReportTouches() {
    const auto report = [](Collider2D* self, Collider2D* other, bool isBeginning, Vec2 velocity) {
        // Either may have been destroyed since the touch was recorded, even by a handler called
        // earlier in the loop.
        if (!self || !other) return;
        // One trigger is enough to make the pair a trigger event for both sides. Two solid
        // colliders get an event when they meet and none when they part.
        if (self->isTrigger || other->isTrigger) {
            (isBeginning ? self->onTriggerEnter : self->onTriggerExit).Raise(*other);
        } else if (isBeginning) {
            self->onCollisionEnter.Raise({*other, velocity});
        }
    };
    // Box2D forbids making or destroying bodies during its step, so handlers run only now. The
    // list is taken out first because a handler that disables a collider can add new touches.
    for (const Touch& touch : std::exchange(touches, {})) {
        report(touch.first, touch.second, touch.isBeginning, touch.relativeVelocity);
        // Seen from the other side the velocity is reversed: (0, -3) for one is (0, 3) for the
        // other.
        report(touch.second, touch.first, touch.isBeginning, -touch.relativeVelocity);
    }
}

} // namespace engine

/*
 * Assembles bars and chains from level data as groups of jointed 2D bodies. BuildBar makes one
 * body from an outline and BuildChain a row of hinged links; both start with CreateRoot, place
 * parts at world positions through AddPart, and call AddEye to hinge a ring to the part at an eye.
 * A ring over a pinned hole is kinematic, so it carries the piece while the rest swings. Weights
 * and balloons hang on hinges too, as siblings of the part that they are tied to. The root must be
 * placed before its parts, which take their depth from it.
 */
#include "modes/pins/pin_pieces.h"

#include <cmath>

#include "core/scene/layers.h"
#include "engine/math/polygon.h"
#include "engine/physics/physics_2d.h"
#include "engine/render/mesh_builders.h"
#include "modes/pins/chain_manager.h"
#include "modes/pins/level_objects.h"
#include "modes/world/world_api.h"
#include "puzzle/look/flat_looks.h"
#include "puzzle/physics/bar_skin.h"

namespace game {
namespace {

// Masses are relative to that of a bar: five links of 0.2 weigh as much as one bar.
constexpr float kBarMass = 1;
constexpr float kLinkMass = 0.2f;
constexpr float kRingMass = 0.1f;
constexpr float kWeightMass = 0.7f;
constexpr float kBalloonMass = 0.3f;
/// As a share of the bar's weight: enough to raise one end of it, but not to keep it in the air.
constexpr float kBalloonLift = 0.8f;
/// Low, so that what is loose slides off the pins that it lands on.
constexpr float kFriction = 0.03f;

constexpr float kRingRadius = 0.05f;
constexpr float kEyeRadius = 0.092f;
constexpr float kBarOpacity = 0.8f;

constexpr float kLinkLength = 0.15f;
constexpr float kLinkRadius = 0.04f;
/// From the centre of a chain's eye to its rim, where the links begin.
constexpr float kChainEyeRadius = 0.13f;

constexpr float kWeightRadius = 0.15f;
// From the eye that it is tied to, to its centre.
constexpr float kWeightDrop = 0.38f;
constexpr float kBalloonRise = 0.5f;

BodyDef2D Damped(float mass) {
    return {.mass = mass, .linearDamping = 2, .angularDamping = 3};
}

// `layerOrder` is an index into layers::kLinks, and the layer found there also fixes the depth.
// The tag is what WorldAPI reads to tell bars from chains for collisions and break sounds.
Object& CreateRoot(Scene& scene, const char* tag, int layerOrder, Vec2 center) {
    const int layer = layers::kLinks[layerOrder];
    Object& root = scene.Create(tag).SetLayer(layer).SetPosition({center, WorldAPI::GetDepthOfLayer(layer)});
    root.tag = tag;
    root.Add<ChainManager2D>();
    return root;
}

Body2D& AddPart(Object& root, std::string name, Vec2 position, const BodyDef2D& body) {
    return root.CreateChild(std::move(name)).SetPosition({position, root.Position().z}).Add<Body2D>(body);
}

// The joint lives on `part` with its anchor in that body's local space, so `part` must already
// stand in its starting place.
void Hinge(Body2D& part, Body2D& to, Vec2 worldPoint) {
    part.object.Add<HingeJoint2D>(&to, Vec2(part.object.ToLocal({worldPoint, 0})));
}

// The hinge sits at the eye and not at the weight's centre, 0.38 below it, so the weight swings
// like a pendulum.
void HangWeight(Body2D& from, Vec2 eye) {
    Body2D& body = AddPart(*from.object.Parent(), "Weight", eye - Vec2(0, kWeightDrop), Damped(kWeightMass));
    Hinge(body, from, eye);
    body.object.Add<CircleCollider2D>(kWeightRadius).SetFriction(kFriction);
    AddPicture(body.object, "Picture", "board/weight", 0.4f, {0, 0.1f, 0.004f});

    // A trigger 0.02 wider than the solid collider, which excludes every layer but that of the
    // pins, so it notices a pin that the weight comes to rest on without pushing it.
    Object& feeler = body.object.CreateChild("Feeler").SetLayer(layers::kDefault);
    feeler.Add<CircleCollider2D>(kWeightRadius + 0.02f)
        .SetTrigger(true)
        .SetExcludedLayers(~MaskOf(layers::kBolt));
    feeler.Add<WeighSound>();
}

void TieBalloon(Body2D& to, Vec2 eye) {
    // The push of AntiGravity is fixed, so the balloon's own weight takes off what is too much.
    BodyDef2D def = Damped(kBalloonMass);
    // Mass times this scale is kStrength - 0.8, so what is left of the push is 0.8 of a bar's
    // weight, whatever kStrength is. A change to kBalloonMass leaves that lift as it is.
    def.gravityScale = (AntiGravity::kStrength - kBalloonLift * kBarMass) / kBalloonMass;
    Body2D& body = AddPart(*to.object.Parent(), "Balloon", eye + Vec2(0, kBalloonRise), def);
    Hinge(body, to, eye);
    body.object.SetLayer(layers::kDefault).Add<AntiGravity>();
    AddPicture(body.object, "Picture", "board/balloon", 0.44f, {0, -0.12f, -0.004f});
}

/// Gives `link` the eye that starts on this hole, with whatever is tied to it.
Object& AddEye(Body2D& link, const PinLevel& level, const PinLevel::Piece& piece, int hole) {
    const Vec2 at = level.holes[hole].position;
    Body2D& ring = AddPart(*link.object.Parent(), "Ring", at, Damped(kRingMass));
    ring.SetKinematic(level.holes[hole].hasPin);
    ring.object.SetLayer(layers::kRings[0]).Add<CircleCollider2D>(kRingRadius);
    Hinge(ring, link, at);
    // An empty optional equals no hole, so an untied eye gets nothing. What is tied hangs from the
    // link itself, not from the ring, and so pulls on the piece even while the ring is held by a
    // pin.
    if (piece.weight == hole) HangWeight(link, at);
    if (piece.balloon == hole) TieBalloon(link, at);
    return ring.object;
}

// The parts are in the level's coordinates, like the outline and the holes; BuildBar shifts them
// to the body's centre afterwards.
std::vector<MeshPart> BarLook(const PinLevel& level, const PinLevel::Bar& bar) {
    std::vector<MeshPart> parts = GlassParts(bar.outline, bar.color, kBarOpacity);
    for (const LevelPaint& paint : bar.paint) parts.push_back(FlatPolygon(paint.outline, paint.color));
    const std::vector<Vec2> eye = CircleOutline(kEyeRadius, 24);
    for (int hole : bar.eyes) {
        const Vec3 at(level.holes[hole].position, 0);
        parts.push_back(FlatPolygon(eye, kBoardInk.WithAlpha(0.25f)).Moved(at));
        parts.push_back(PolygonBorder(eye, 0.02f, bar.color.Lighter(0.7f)).Moved(at));
    }
    return parts;
}

/// The points where the links meet, from one rim to the other along a parabola. There is an odd number of
/// links, so that both end links are seen edge on, passing through the eyes.
std::vector<Vec2> ChainJoints(Vec2 from, Vec2 to, float sag) {
    // The parabola passes through both ends and hangs exactly `sag` below the straight line at t =
    // 0.5, where 4 * t * (1 - t) is 1.
    const auto at = [&](float t) { return Lerp(from, to, t) - Vec2(0, 4 * sag * t * (1 - t)); };
    // The divisor is the speed of the curve at t = 0, so `rim` is roughly the t at which it leaves
    // the eye's rim. For level ends 1 apart without sag it is 0.13.
    const float rim = kChainEyeRadius / glm::length(to - from - Vec2(0, 4 * sag));
    const float length = glm::distance(at(rim), at(0.5f)) + glm::distance(at(0.5f), at(1 - rim));
    // The length is that of two chords through the middle. With those ends it is 0.74, and 0.74 /
    // 0.15 rounds to 5 links. Setting the lowest bit turns an even count into the next odd one,
    // such as 4 into 5.
    const int links = std::max(3, RoundToInt(length / kLinkLength) | 1);
    std::vector<Vec2> joints;
    for (int i = 0; i <= links; ++i)
        joints.push_back(at(Lerp(rim, 1 - rim, static_cast<float>(i) / static_cast<float>(links))));
    return joints;
}

// The body stands midway and is turned along the line between the joints, so the capsule can lie
// on its local x axis.
Body2D& AddLink(ChainSkin& chain, Vec2 from, Vec2 to, bool isEdgeOn) {
    Body2D& link = AddPart(chain.object, "Link", (from + to) / 2.0f, Damped(kLinkMass));
    link.object.SetAngle(Degrees(std::atan2(to.y - from.y, to.x - from.x)));
    const float half = glm::distance(from, to) / 2;
    link.object.Add<CapsuleCollider2D>(Vec2(-half, 0), Vec2(half, 0), kLinkRadius).SetFriction(kFriction);
    // The picture is 0.07 longer than the link, so that neighbours overlap like real links.
    // Edge-on ones lie slightly nearer the viewer, as a smaller z is in front.
    chain.nodes.emplace_back(AddPicture(link.object, "Picture", isEdgeOn ? "board/link_side" : "board/link",
                                        2 * half + 0.07f, {0, 0, isEdgeOn ? -0.002f : 0}));
    return link;
}

} // namespace

Object& BuildBar(Scene& scene, const PinLevel& level, const PinLevel::Bar& source) {
    const Vec2 center = Centroid(source.outline);
    std::vector<Vec2> outline = source.outline;
    // The collider, shadow and meshes are local to a body that stands at the centroid: with a
    // centre of (1, 0.5), a corner at (1.2, 0.5) becomes (0.2, 0). The look below needs the same
    // shift, or the picture would part from the collider.
    for (Vec2& corner : outline) corner -= center;
    std::vector<MeshPart> look = BarLook(level, source);
    for (MeshPart& part : look) part = part.Moved({-center, 0});

    Object& root = CreateRoot(scene, tags::kBar, source.layer, center);
    Body2D& body = AddPart(root, "Body", center, Damped(kBarMass));
    body.object.Add<PolygonCollider2D>(outline).SetFriction(kFriction);
    body.object.Add<BarSound>();
    body.object.Add<ShadowRenderer>(outline);

    auto& skin = root.Add<BarSkin>();
    skin.bar = AddUnlit(body.object, std::move(look));
    skin.color = source.color;
    skin.layer = static_cast<LinkLayer>(root.Layer());
    for (int hole : source.eyes) AddEye(body, level, source, hole);
    return root;
}

// Uses the first and the last eye alone, so `eyes` must not be empty. The root stands midway
// between them.
Object& BuildChain(Scene& scene, const PinLevel& level, const PinLevel::Chain& source) {
    const Vec2 from = level.holes[source.eyes.front()].position;
    const Vec2 to = level.holes[source.eyes.back()].position;
    Object& root = CreateRoot(scene, tags::kChain, source.layer, (from + to) / 2.0f);
    auto& skin = root.Add<ChainSkin>();
    skin.layer = static_cast<LinkLayer>(root.Layer());

    const std::vector<Vec2> joints = ChainJoints(from, to, source.sag);
    std::vector<Body2D*> links;
    for (size_t i = 0; i + 1 < joints.size(); ++i) {
        // Even links are edge on. As the count is odd, the last index is even too, and both ends
        // match.
        links.push_back(&AddLink(skin, joints[i], joints[i + 1], i % 2 == 0));
        // Joint i is shared by links i - 1 and i, so the first link has no predecessor to hinge
        // to; its outer end is held by a ring instead.
        if (i > 0) Hinge(*links[i], *links[i - 1], joints[i]);
    }
    for (Object* ring : {&AddEye(*links.front(), level, source, source.eyes.front()),
                         &AddEye(*links.back(), level, source, source.eyes.back())}) {
        AddPicture(*ring, "Picture", "board/chain_ring", 2.4f * kChainEyeRadius);
    }
    // Runs last, so that the list holds the hinges of the rings and of anything tied on, besides
    // those between links.
    for (HingeJoint2D* hinge : root.GetAllInChildren<HingeJoint2D>())
        skin.listHingeJoints.emplace_back(hinge);
    return root;
}

} // namespace game

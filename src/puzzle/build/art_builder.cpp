/*
 * Turns the plates, screws and paint of a level file into scene objects with bodies, colliders and
 * meshes. BuildArt makes three passes, plates, screws, attributes, because a screw is hinged to a
 * finished plate and an attribute can refer to any screw by index. Outlines come in level
 * coordinates, and RelativeTo shifts them to a local origin: the centre of the bounds for a plate,
 * the feet for a figure. AddSilhouette works on a plate that BuildArt has made; BuildFigure needs
 * neither.
 */
#include "puzzle/build/art_builder.h"

#include <cmath>

#include "core/scene/layers.h"
#include "engine/animation/animator.h"
#include "engine/math/polygon.h"
#include "engine/physics/physics_2d.h"
#include "engine/render/mesh_builders.h"
#include "modes/world/world_api.h"
#include "puzzle/board/brox_screw.h"
#include "puzzle/board/brox_special_level_controller.h"
#include "puzzle/look/covered_mark.h"
#include "puzzle/look/flat_looks.h"
#include "puzzle/physics/bar_skin.h"
#include "puzzle/special/boom_screw.h"
#include "puzzle/special/chain_screw.h"
#include "puzzle/special/ice_screw.h"
#include "puzzle/special/key_lock_screw.h"
#include "puzzle/special/lock_screw.h"
#include "puzzle/special/tangle_screw.h"

namespace game {
namespace {

/// So damped, a released plate leaves the view in a second and a swinging one comes to rest in about six.
constexpr BodyDef2D kPlateBody{.mass = 1, .linearDamping = 2, .angularDamping = 3};
// Kinematic, so neither gravity nor the plate's pull moves it: it is the fixed point that the
// hinge holds the plate to.
constexpr BodyDef2D kRingBody{
    .type = BodyType::Kinematic, .mass = 0.05f, .linearDamping = 2, .angularDamping = 3};
constexpr float kRingRadius = 0.03f;
/// Low, so that a loose plate slides off what it lands on.
constexpr float kFriction = 0.05f;

/// How far a screw lies in front of its plate. Layers are 0.03 apart.
constexpr float kScrewHeight = 0.012f;
constexpr float kFigureDepth = 5;
constexpr float kPlateOpacity = 0.52f;
constexpr float kPlateHoleRadius = 0.052f;

// Takes the points by value, so the level's own outline stays unchanged. With the origin (2, 3),
// the corner (3, 5) becomes (1, 2).
std::vector<Vec2> RelativeTo(Vec2 origin, std::vector<Vec2> points) {
    for (Vec2& point : points) point -= origin;
    return points;
}

BarSkin& BuildPlate(Object& parent, const LevelFile& level, int index) {
    const LevelPlate& plate = level.plates[index];
    const int layer = layers::kLinks[plate.layer];
    const Vec2 center = BoundsOf(plate.outline).Center();
    const std::vector<Vec2> outline = RelativeTo(center, plate.outline);

    // This outer object has no body of its own, so it stays where it is built while its child Body
    // swings or falls.
    Object& bar =
        parent.CreateChild("Plate").SetLayer(layer).SetPosition({center, WorldAPI::GetDepthOfLayer(layer)});
    bar.tag = tags::kBar;
    Object& body = bar.CreateChild("Body");
    body.Add<Body2D>(kPlateBody);
    body.Add<PolygonCollider2D>(outline).SetFriction(kFriction);
    body.Add<BarSound>();
    body.Add<ShadowRenderer>(outline);

    std::vector<MeshPart> parts = GlassParts(outline, plate.color, kPlateOpacity);
    for (const LevelPaint& paint : plate.paint)
        parts.push_back(FlatPolygon(RelativeTo(center, paint.outline), paint.color));

    auto& skin = bar.Add<BarSkin>();
    skin.bar = AddUnlit(body, std::move(parts));
    // One small mesh in many places: each is drawn as a picture.
    static const MeshPtr kHole = MakeMesh(HollowParts(CircleOutline(kPlateHoleRadius, 16), 0.4f));
    std::vector<Vec3> holes;
    // Holes use the same origin as the outline, so they lie under their screws and move with the
    // body.
    for (const LevelScrew& screw : level.screws) {
        if (screw.plate == index) holes.emplace_back(screw.position - center, 0);
    }
    if (!holes.empty()) body.Add<MeshRenderer>(kHole, Material::Unlit(kWhite)).places = std::move(holes);
    skin.color = plate.color;
    // The scene layer's number is reused as the enum value, so LinkLayer has to agree with the
    // numbers in layers::kLinks.
    skin.layer = static_cast<LinkLayer>(layer);
    skin.AddRenders(body);
    return skin;
}

TypeScrew KindOf(const LevelScrew& screw) {
    // Comes before the trait, so a star screw with the Bomb trait is of kind Star. AddAttributes
    // looks at the trait alone and still gives it its bomb.
    if (screw.star) return TypeScrew::Star;
    switch (screw.trait) {
        case ScrewTrait::Bomb:
            return TypeScrew::Boom;
        case ScrewTrait::Ice:
            return TypeScrew::Ice;
        case ScrewTrait::Hatch:
            return TypeScrew::Lock;
        case ScrewTrait::Chain:
            return TypeScrew::Chain;
        case ScrewTrait::Key:
            return TypeScrew::Key;
        case ScrewTrait::Tangle:
            return TypeScrew::Tangle;
        case ScrewTrait::None:
            break;
    }
    return TypeScrew::PlusCircle;
}

// The ring's hinge holds the plate, while the screw is a separate object in front of it. The twist
// is 25 times a sine of the position, so it lies between -25 and 25 and comes out the same
// whenever the level is built.
BroxScrew& BuildScrew(Object& parent, const LevelScrew& source, const BarSkin& plate) {
    Object& body = plate.bar->object;
    const int ringLayer = layers::kRings[PhysicHelper::LayerToOrder(body.Layer())];
    const float plateDepth = body.Position().z;

    // A child of the plate's outer object and not of its moving body, so a swinging plate does not
    // carry the ring along.
    Object& ring =
        plate.object.CreateChild("Ring").SetLayer(ringLayer).SetPosition({source.position, plateDepth});
    ring.Add<Body2D>(kRingBody);
    ring.Add<CircleCollider2D>(kRingRadius);
    ring.Add<HingeJoint2D>(body.Get<Body2D>());

    // A smaller z is nearer. The 0.012 is less than the 0.03 between layers, so the screw stays
    // behind the next plate in front.
    Object& object = parent.CreateChild("Screw").SetPosition({source.position, plateDepth - kScrewHeight});
    auto& screw = object.Add<BroxScrew>(KindOf(source), source.color, ringLayer);
    object.Add<ScrewSound>();
    object.CreateChild("Mark").Add<CoveredMark>(screw);
    // It stops the other plates of its own depth, and no others.
    screw.M_Collider.SetExcludedLayers(~MaskOf(body.Layer())).IgnoreCollision(*body.Get<Collider2D>());
    // No two were tightened alike. A star stays upright, as its hole is.
    if (!source.star) screw.rig.SetTwist(25 * std::sin(97 * source.position.x + 61 * source.position.y));
    return screw;
}

// The screws have to be in the order of level.screws, as one index serves both lists. Key and
// Tangle need at least one entry in the source's others, since the first is read.
void AddAttributes(Object& parent, const LevelFile& level, const std::vector<Ref<BroxScrew>>& screws) {
    Object& chains = parent.CreateChild("Chains").Add<ChainScrewManager>().object;
    Object& tangles = parent.CreateChild("Tangles").Add<TangleManager>().object;
    size_t keys = 0;
    for (int i = 0; i < std::ssize(screws); ++i) {
        const LevelScrew& source = level.screws[i];
        BroxScrew& screw = *screws[i];
        std::vector<BroxScrew*> others;
        for (int other : source.others) others.push_back(screws[other]);
        switch (source.trait) {
            case ScrewTrait::Bomb:
                parent.CreateChild("Bomb").Add<BoomScrew>(screw, source.count);
                break;
            case ScrewTrait::Ice:
                parent.CreateChild("Ice").Add<IceScrew>(screw, source.count);
                break;
            case ScrewTrait::Hatch:
                parent.CreateChild("Hatch").Add<LockScrew>(screw, source.open);
                break;
            case ScrewTrait::Chain:
                chains.CreateChild("Chained").Add<ChainScrew>(screw, others);
                break;
            case ScrewTrait::Key:
                // The counter advances on keys alone: the first gets KeyMetal(0), the second
                // KeyMetal(1), whatever screws lie between them.
                parent.CreateChild("Key").Add<KeyLockScrew>(screw, *others[0], KeyMetal(keys++));
                break;
            case ScrewTrait::Tangle:
                // If screws 3 and 7 name each other, the pair comes up twice. At 3 the test 3 < 7
                // ties it, at 7 the test 7 < 3 fails, so it is tied once.
                if (i < source.others[0]) TangleScrew::Tie(tangles, screw, *others[0]);
                break;
            case ScrewTrait::None:
                break;
        }
    }
}

} // namespace

LevelArt BuildArt(Object& parent, const LevelFile& level) {
    LevelArt art;
    for (int i = 0; i < std::ssize(level.plates); ++i) art.plates.emplace_back(BuildPlate(parent, level, i));
    for (const LevelScrew& screw : level.screws)
        art.screws.emplace_back(BuildScrew(parent, screw, *art.plates[screw.plate]));
    AddAttributes(parent, level, art.screws);
    return art;
}

MeshRenderer& AddSilhouette(BarSkin& bar, const LevelPlate& plate) {
    // The bar still stands at the centre that BuildPlate used, so the outline gets the same local
    // coordinates as the plate's own mesh and covers it exactly. The plate passed in must be the
    // one the bar was built from.
    const std::vector<Vec2> outline = RelativeTo(bar.object.Position(), plate.outline);
    bar.combodashMeshRender = AddUnlit(bar.bar->object, GlassParts(outline, Color::Hex(0x7C86AE), 0.8f));
    return *bar.combodashMeshRender;
}

Animator& BuildFigure(Object& parent, const std::vector<LevelPaint>& figure) {
    std::vector<Vec2> corners;
    for (const LevelPaint& paint : figure)
        corners.insert(corners.end(), paint.outline.begin(), paint.outline.end());
    // An empty figure has no corners to measure, so it gets default bounds and a body without
    // parts.
    const Bounds2 bounds = corners.empty() ? Bounds2{} : BoundsOf(corners);
    // Bounds from (-1, 2) to (3, 8) give the origin (1, 2). Scaling and turning act about this
    // point, so the feet stay on the ground as the figure stretches and sways.
    const Vec2 feet(bounds.Center().x, bounds.min.y);

    std::vector<MeshPart> parts;
    for (const LevelPaint& paint : figure)
        parts.push_back(FlatPolygon(RelativeTo(feet, paint.outline), paint.color));
    Object& body = parent.CreateChild("Figure").SetPosition({feet, kFigureDepth});
    AddUnlit(body, std::move(parts));

    using Board = BroxSpecialLevelController;
    auto& animator = body.Add<Animator>();
    animator.AddClip(Board::animIdle, 2)
        .ScaleY(body, {{0, 1}, {1, 1.03f}, {2, 1}})
        .Turn(body, {{0, -1}, {1, 1}, {2, -1}});
    animator.AddClip(Board::animBegin, 0.8f)
        .Turn(body, {{0, 0}, {0.2f, 6}, {0.4f, -6}, {0.6f, 4}, {0.8f, 0}});
    // The body crouches to 0.86 before it leaves the ground at 0.12, is highest at 0.38 and lands
    // at 0.62. Width grows as height shrinks, and the reverse. First and last keys agree, so a
    // repeat does not jump.
    animator.AddClip(Board::animEndgame, 0.7f)
        .MoveY(body, {{0, 0}, {0.12f, 0}, {0.38f, 0.45f}, {0.62f, 0}, {0.7f, 0}})
        .ScaleY(body, {{0, 0.94f}, {0.1f, 0.86f}, {0.3f, 1.08f}, {0.6f, 1}, {0.7f, 0.94f}})
        .ScaleX(body, {{0, 1.04f}, {0.1f, 1.1f}, {0.3f, 0.95f}, {0.6f, 1}, {0.7f, 1.04f}});
    return animator;
}

} // namespace game

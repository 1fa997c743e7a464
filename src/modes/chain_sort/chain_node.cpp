/*
 * Builds a node of a chain and switches a link between hanging and being carried. The constructor
 * makes the ring, a hidden halo and idle sparkles, then gives an anchor a static body, and a link
 * a moving body with a collider and a hinge. Unhook and HookUnder reverse each other's changes to
 * those last three, so both need a link: an anchor gets no collider or hinge.
 */
#include "modes/chain_sort/chain_node.h"

#include "core/scene/layers.h"
#include "engine/physics/physics_2d.h"
#include "engine/render/mesh_builders.h"
#include "puzzle/look/board_effects.h"
#include "puzzle/look/flat_looks.h"
#include "screens/kit/flourishes.h"

namespace game {
namespace {

constexpr Vec2 kRingSize{0.225f, 0.275f};
constexpr float kWireWidth = 0.07f;
// Half a pitch above a link's centre, where it meets the point half a pitch below the centre of
// the node above.
constexpr Vec2 kHinge{0, ChainNode::kPitch / 2};
/// Damped so that a chain swings two or three times, and then hangs still for the next move.
constexpr BodyDef2D kLinkBody{.linearDamping = 3, .angularDamping = 4};

/// The front half of a round wire that follows a closed outline on its inside.
MeshPart Wire(const std::vector<Vec2>& outline, float width) {
    constexpr int kAcross = 5;
    const std::vector<Vec2> core = InsetOutline(outline, width / 2);
    const int count = static_cast<int>(core.size());
    MeshPart wire;
    for (int i = 0; i < count; ++i) {
        // The direction at a point comes from its two neighbours. Adding count - 1 keeps the index
        // from going negative at point 0.
        const Vec2 along = glm::normalize(core[(i + 1) % count] - core[(i + count - 1) % count]);
        for (int j = 0; j < kAcross; ++j) {
            // Five points, 45 degrees apart, arch towards -z and give four strips along each
            // stretch of the wire.
            const float angle = kPi * static_cast<float>(j) / (kAcross - 1);
            const Vec3 normal(Vec2(along.y, -along.x) * std::cos(angle), -std::sin(angle));
            wire.vertices.push_back({Vec3(core[i], 0) + normal * (width / 2), normal});
            if (j == 0) continue;
            const int here = i * kAcross + j;
            const int next = (i + 1) % count * kAcross + j;
            wire.indices.insert(wire.indices.end(), {here - 1, next - 1, next, here - 1, next, here});
        }
    }
    return wire;
}

void AddRing(Object& look, Color color) {
    // Static, so the outline and both meshes are made for the first ring and shared by the later
    // ones; only the materials differ.
    static const std::vector<Vec2> outline = RoundedRectOutline(kRingSize, kRingSize.x * 0.48f);
    static const MeshPtr ring = MakeMesh({Wire(outline, kWireWidth)});
    static const MeshPtr edge =
        MakeMesh({PolygonBorder(InsetOutline(outline, -0.008f), kWireWidth + 0.016f)});
    look.CreateChild("Shadow")
        .SetLocalPosition({0.01f, -0.025f, 0.02f})
        .Add<MeshRenderer>(edge, Material::Unlit(kBoardInk.WithAlpha(0.2f)));
    look.Add<MeshRenderer>(edge, Material::Unlit(color.Darker(0.5f)));
    look.Add<MeshRenderer>(ring, Material::Lit(color, 0.7f));
}

Object& AddHalo(Object& node) {
    Object& halo = AddPicture(node, "Halo", "board/chain_halo", 0.5f, {0, 0, 0.05f}).object;
    halo.Add<Pulse>(0.15f, 0.8f);
    halo.SetActive(false);
    return halo;
}

} // namespace

ChainNode::ChainNode(const layout::NamedColor& color, Object* above)
    : look(object.CreateChild("Look")),
      halo(AddHalo(object)),
      sparkles(effects::AddSparkles(object.CreateChild("Sparkles"), kRingSize)) {
    sparkles.playOnEnable = false;
    object.SetLayer(layers::kLinks[0]).tag = color.name;
    AddRing(look, color.color);
    if (!above) {
        object.Add<Body2D>(BodyDef2D{.type = BodyType::Static});
        return;
    }
    // Placed before the hinge is added, since the hinge keeps whatever gap it finds.
    object.SetPosition(PlaceBelow(*above));
    AddPicture(look, "Clasp", "board/chain_clasp", 0.075f, {kHinge, -0.05f});
    object.Add<Body2D>(kLinkBody);
    object.Add<BoxCollider2D>(kRingSize);
    object.Add<HingeJoint2D>(above->Get<Body2D>(), kHinge);
}

// The joint follows the node's tilt, but the link is taken to be upright. Under an unturned,
// unscaled node at y = 1.06 it is 1.06 - 0.145 - 0.145 = 0.77.
Vec3 ChainNode::PlaceBelow(const Object& node) {
    return node.ToWorld({-kHinge, 0}) - Vec3(kHinge, 0);
}

void ChainNode::Unhook() {
    Body2D& body = *object.Get<Body2D>();
    body.SetVelocity(Vec2(0));
    body.SetAngularVelocity(0);
    body.SetKinematic(true);
    // Only its own hinge lets go. The next link's hinge still holds this body, so the rest of the
    // chain comes along.
    object.Get<HingeJoint2D>()->SetConnectedBody(nullptr);
    object.Get<Collider2D>()->SetTrigger(true);
}

void ChainNode::HookUnder(Object& node) {
    // A hinge holds its bodies as it finds them, so any gap would stay.
    object.SetPosition(PlaceBelow(node)).SetAngle(0);
    object.Get<HingeJoint2D>()->SetConnectedBody(node.Get<Body2D>());
    Body2D& body = *object.Get<Body2D>();
    body.SetKinematic(false);
    body.SetVelocity(Vec2(0));
    body.SetAngularVelocity(0);
    object.Get<Collider2D>()->SetTrigger(false);
}

void ChainNode::SetCarried(bool isCarried) {
    for (Renderer* part : look.GetAllInChildren<Renderer>()) part->sortingOrder = isCarried ? 1 : 0;
}

void ChainNode::Sparkle() {
    sparkles.Play();
}

} // namespace game

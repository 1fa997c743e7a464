#include "modes/character/round/arena_door.h"

#include "engine/model/solids.h"
#include "engine/physics/physics_3d.h"
#include "engine/render/mesh_renderer.h"
#include "modes/character/arena/character_arena.h"
#include "modes/character/character/character.h"
#include "modes/character/traps/portal_opener.h"

namespace game {
namespace {

constexpr float kLeafThickness = 0.08f;
/// Between the two leaves, and between a leaf and its jamb.
constexpr float kLeafGap = 0.04f;

/// A leaf hinged at `hinge` that reaches `reach` metres along the frame's x (negative: the other way).
/// The frame's z is up, so the portal's turn about z swings the leaf about its hinge.
Object& MakeLeaf(Object& frame, const char* name, Vec2 hinge, float reach, Color color) {
    Object& pivot = frame.CreateChild(name);
    pivot.SetLocalPosition({hinge.x, hinge.y, 0});
    const float length = std::abs(reach) - kLeafGap;
    Object& leaf = pivot.CreateChild("leaf");
    leaf.SetLocalPosition({reach / 2, 0, ArenaDoor::kLeafHeight / 2 + 0.05f});
    leaf.Add<MeshRenderer>(
        // Plain boxes, the leaf and its knob: a room has many doors, and they are small on the screen.
        MakeMesh({solid::Box({length, kLeafThickness, ArenaDoor::kLeafHeight}),
                  solid::Placed(solid::Box({0.08f, 0.2f, 0.08f}),
                                {reach > 0 ? length / 2 - 0.12f : 0.12f - length / 2, 0, 0.1f}, kNoRotation,
                                Vec3(1))}),
        Material::Lit(color, 0.3f));
    // Shut, it stops the view cones as a wall does; open, it lies along the wall, clear of the doorway.
    leaf.Add<BoxCollider3D>(Vec3(length, kLeafThickness, ArenaDoor::kLeafHeight));
    return pivot;
}

} // namespace

ArenaDoor& ArenaDoor::Build(Object& parent, const ArenaLayout::Door& door, CharacterArena& arena) {
    Object& root = parent.CreateChild("Door");
    // Turned so that the leaves swing towards the camera, to lie open against the near face of the wall.
    root.SetPosition(door.at).SetRotation(FromEuler({0, door.alongX ? 180.0f : 270.0f, 0}));
    // Tipped so that its z is up and its x runs along the doorway; its -y is then the side they swing to.
    Object& frame = root.CreateChild("frame");
    frame.SetLocalRotation(FromEuler({-90, 0, 0}));
    const float half = door.width / 2;
    const float face = -(door.wallThickness / 2 + kLeafThickness / 2 + 0.01f);
    PortalOpener& portal = root.Add<PortalOpener>();
    portal.leftDoor = &MakeLeaf(frame, "left", {-half, face}, half, Color::Hex(0x6FC3E8));
    portal.rightDoor = &MakeLeaf(frame, "right", {half, face}, -half, Color::Hex(0x6FC3E8));
    ArenaDoor& keeper = root.Add<ArenaDoor>();
    keeper.portal = &portal;
    keeper.arena = &arena;
    return keeper;
}

bool ArenaDoor::AnyoneNear() const {
    if (!arena) return false;
    const Vec3 at = object.Position();
    for (const auto& figure : arena->Figures()) {
        const Character* character = figure.character.Get();
        if (!character || !character->IsAlive()) continue;
        const Vec3 by = character->object.Position() - at;
        if (glm::length(Vec2(by.x, by.z)) <= kNear) return true;
    }
    return false;
}

void ArenaDoor::OnUpdate() {
    if (!portal) return;
    const bool near = AnyoneNear();
    if (near && !open) {
        portal->Open();
        open = true;
    } else if (!near && open && !portal->IsOpenning()) {
        portal->Close();
        open = false;
    }
}

} // namespace game

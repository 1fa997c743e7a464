/*
 * Draws a hole as a stack of flat layers and keeps that picture in step with the hole's state. The
 * tile only reads the hole: each update it sets the ring by whether a screw is booked there, and
 * watches for the moment when the right one is. The celebration follows after a delay, because a
 * hole counts its screw from the booking, before the flight is over.
 */
#include "modes/hex_sort/hex_tile.h"

#include "core/sound/sound_manager.h"
#include "engine/render/mesh_builders.h"
#include "engine/tween/tween.h"
#include "modes/hex_sort/dc_hex_sort_hole.h"
#include "puzzle/look/board_effects.h"
#include "puzzle/look/flat_looks.h"
#include "screens/kit/palette.h"

namespace game {
namespace {

/// A little wider than a screw's head, which sets a screw off from a tile of its own colour.
constexpr float kHollowRadius = 0.108f;
/// How long a screw takes from being sent to being in.
constexpr float kLandingSeconds = 0.26f;

/// The parts of all tiles lie at the same depths, so that their trays join up into one.
Object& AddLayer(Object& tile, std::string name, Vec3 at, const MeshPtr& mesh, Material material) {
    return tile.CreateChild(std::move(name)).SetLocalPosition(at).Add<MeshRenderer>(mesh, material).object;
}

Object& AddFace(Object& tile, Color color) {
    // Static meshes are built once and shared by all tiles, so nothing in them may depend on one
    // tile. The tray is 0.1 wider than the pitch and overlaps its neighbours; the face is 0.014
    // narrower and leaves a seam.
    static const MeshPtr tray = MakeMesh({FlatPolygon(HexTile::Outline(HexTile::kPitch + 0.1f))});
    static const MeshPtr face =
        MakeMesh({ExtrudedPolygon(HexTile::Outline(HexTile::kPitch - 0.014f), 0.03f, 0.022f)});
    static const MeshPtr hollow = MakeMesh(HollowParts(CircleOutline(kHollowRadius, 28), 0.85f));

    AddLayer(tile, "TrayLip", {0, -0.05f, 0.4f}, tray, Material::Unlit(palette::kTray.Darker(0.32f)));
    AddLayer(tile, "Tray", {0, -0.005f, 0.3f}, tray, Material::Unlit(palette::kTray));
    AddLayer(tile, "Lip", {0, -0.016f, 0.2f}, face, Material::Unlit(color.Darker(0.45f)));
    Object& top = AddLayer(tile, "Face", {0, 0, 0.1f}, face, Material::Lit(color, 0.35f));
    AddLayer(top, "Hollow", {0, 0, -0.02f}, hollow, Material::Unlit(kWhite));
    // The hollow, and later the ring, are children of the face, so the punch in Celebrate scales
    // them with it while the lip and tray stay still.
    return top;
}

Object& AddEmptyRing(Object& face) {
    static const MeshPtr ring = MakeMesh({PolygonBorder(CircleOutline(kHollowRadius + 0.012f, 32), 0.022f)});
    return AddLayer(face, "EmptyRing", {0, 0, -0.04f}, ring, Material::Unlit(kWhite));
}

} // namespace

std::vector<Vec2> HexTile::Outline(float width) {
    constexpr float kRounding = 0.03f;
    const auto heading = [](int degrees) {
        return Vec2(std::cos(Radians(static_cast<float>(degrees))),
                    std::sin(Radians(static_cast<float>(degrees))));
    };
    // Distance from the centre to the middle of a corner's arc, chosen so that the sides end up
    // half the width away. For a width of 0.32 it is (0.16 - 0.03) / 0.866 = 0.15, and 0.15 *
    // 0.866 + 0.03 gives 0.16 again.
    const float toCorner = (width / 2 - kRounding) / heading(30).x;
    std::vector<Vec2> outline;
    for (int corner = 30; corner < 360; corner += 60) {
        // The outer two turns face squarely out from the sides next to the corner, so the arcs run
        // straight into them. Six corners of three points make 18.
        for (int turn : {-30, 0, 30})
            outline.push_back(heading(corner) * toCorner + heading(corner + turn) * kRounding);
    }
    return outline;
}

HexTile::HexTile(const DCHexSortHole& hole)
    : hole(hole),
      face(AddFace(object, hole.color)),
      emptyRing(AddEmptyRing(face)),
      sparkles(effects::AddSparkles(object.CreateChild("Sparkles"), Vec2(kPitch / 2))),
      wasCompleted(hole.IsScrewSameColor()) {
    // Together with wasCompleted taken from the hole, this keeps a tile that starts out completed
    // from sparkling at once.
    sparkles.playOnEnable = false;
    emptyRing.SetActive(!hole.currentScrew);
}

void HexTile::OnUpdate() {
    emptyRing.SetActive(!hole.currentScrew);
    const bool isCompleted = hole.IsScrewSameColor();
    // The exchange runs on every update, so leaving and coming home again counts as a new
    // completion, while staying home does not.
    if (!std::exchange(wasCompleted, isCompleted) && isCompleted)
        After(kLandingSeconds, [this] { Celebrate(); });
}

void HexTile::Celebrate() {
    // The screw may have been lifted again during the delay.
    if (!hole.IsScrewSameColor()) return;
    sparkles.Play();
    PunchScale(face, Vec3(0.16f), 0.3f, 6);
    SoundManager::Instance()->PlayFallSuccessSound();
}

} // namespace game

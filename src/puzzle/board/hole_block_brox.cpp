/*
 * Draws a hole as a round or star shape and keeps the state of the screw that belongs in it. Own
 * only records the screw, SetCanSelected closes the hole to others, and AddScrew marks the arrival
 * without storing its argument, so a caller has to call Own as well. RemoveScrew forgets the screw
 * and opens the hole again.
 */
#include "puzzle/board/hole_block_brox.h"

#include "engine/render/mesh_builders.h"
#include "puzzle/board/brox_screw.h"
#include "puzzle/look/flat_looks.h"

namespace game {
namespace {

constexpr float kRadius = 0.085f;
constexpr float kDarkness = 0.82f;
/// A filled hole shows as a dark seat around the head, which sets a screw off from a block of its own colour.
constexpr float kFilledScale = 1.32f;

} // namespace

HoleBlockBrox::HoleBlockBrox(TypeHole type)
    : type(type),
      basicShape(object.CreateChild("Basic")),
      starShape(object.CreateChild("Star")),
      targetRendererStar(starShape.CreateChild("Mark").SetLocalPosition({0, 0, -0.005f}).Add<MeshRenderer>()),
      transTargetHole(object.CreateChild("Seat")) {
    // The meshes are static: they are built with the first hole and shared by the later ones.
    static const MeshPtr round = MakeMesh(HollowParts(CircleOutline(kRadius, 28), kDarkness));
    static const MeshPtr star = MakeMesh(HollowParts(StarOutline(kRadius), kDarkness));
    static const MeshPtr mark = MakeMesh({FlatPolygon(StarOutline(kRadius * 0.36f))});
    basicShape.Add<MeshRenderer>(round, Material::Unlit(kWhite));
    starShape.Add<MeshRenderer>(star, Material::Unlit(kWhite));
    targetRendererStar.mesh = mark;
    transTargetHole.SetLocalRotation(ScrewRig::IntoBoard() * FromEuler({180, 0, 0}));
    SetColorMaterialComboDash(kWhite);
    SetShapeHole();
}

void HoleBlockBrox::SetHole(TypeHole value) {
    type = value;
    SetShapeHole();
}

void HoleBlockBrox::SetShapeHole() {
    basicShape.SetActive(type != TypeHole::Star);
    starShape.SetActive(type == TypeHole::Star);
}

void HoleBlockBrox::HideShape() {
    // The seat is a separate child of the object, so a screw parented to it stays visible.
    basicShape.SetActive(false);
    starShape.SetActive(false);
}

void HoleBlockBrox::SetColorMaterialComboDash(Color color) {
    targetRendererStar.material = Material::Unlit(color.Lighter(0.45f));
}

void HoleBlockBrox::Own(BroxScrew& screw) {
    ScrewInHole = screw;
}

void HoleBlockBrox::AddScrew(BroxScrew&) {
    canSelected = false;
    canCheckDone = true;
    // A round or star hole of radius 0.085 grows to about 0.112, while one of kind All keeps its
    // size.
    if (type != TypeHole::All) SetShapeScale(kFilledScale);
    if (type == TypeHole::Star) targetRendererStar.object.SetActive(false);
}

void HoleBlockBrox::RemoveScrew() {
    ScrewInHole = nullptr;
    canSelected = true;
    canCheckDone = false;
    SetShapeScale(1);
}

void HoleBlockBrox::SetShapeScale(float scale) {
    // The inactive shape is scaled too, so a later SetHole shows the right size.
    basicShape.SetLocalScale(scale);
    starShape.SetLocalScale(scale);
}

} // namespace game

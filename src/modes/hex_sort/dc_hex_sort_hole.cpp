/*
 * Keeps a hole's record of its screw in step with the scene tree: the held screw is a child of the
 * hole's seat, and a removed one has no parent.
 */
#include "modes/hex_sort/dc_hex_sort_hole.h"

#include "puzzle/commands/screw.h"

namespace game {
namespace {

/// In front of the hole, so that a press finds the screw first.
constexpr Vec3 kSeat{0, 0, -0.1f};
constexpr Vec3 kScrewInSeat{0, -0.005f, 0};

} // namespace

DCHexSortScrew::DCHexSortScrew(Color color) : baseScrew(object.Add<Screw>(color)), color(color) {}

DCHexSortHole::DCHexSortHole(Color color)
    : color(color), holeTransform(object.CreateChild("Seat").SetLocalPosition(kSeat)) {}

void DCHexSortHole::OnStart() {
    // AddScrew sets no position, so this offset goes only to a screw that the hole holds at its
    // start.
    if (currentScrew) currentScrew->object.SetLocalPosition(kScrewInSeat);
}

void DCHexSortHole::AddScrew(DCHexSortScrew& screw) {
    if (currentScrew) return;
    currentScrew = screw;
    screw.object.SetParent(&holeTransform);
}

void DCHexSortHole::RemoveScrew() {
    if (!currentScrew) return;
    currentScrew->object.SetParent(nullptr);
    currentScrew = nullptr;
}

} // namespace game

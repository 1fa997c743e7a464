#include "puzzle/board/row_tray.h"

#include "puzzle/board/brox_base_block.h"
#include "puzzle/look/flat_looks.h"

namespace game {
namespace {

constexpr Color kWood = Color::Hex(0xD9A566);
constexpr float kHeight = 0.31f;
/// From the centre of an end hole to the end of the tray.
constexpr float kOverhang = 0.195f;
constexpr float kStretchRate = 20; // 1/s

} // namespace

RowTray::RowTray(const BroxBaseBlock& row)
    : row(row), slab(object.Add<SlabRenderer>(Vec2(kHeight), kHeight / 2, kWood)) {
    Fit(1);
}

void RowTray::OnLateUpdate() {
    Fit(Clamp01(kStretchRate * Time::UnscaledDelta()));
}

void RowTray::Fit(float share) {
    const float left = row.HolesBlock().front()->object.LocalPosition().x;
    const float right = row.HolesBlock().back()->object.LocalPosition().x;
    // Ending the approach lets the picture come to rest, so that it need not be drawn again.
    const auto approach = [share](float from, float to) {
        return std::abs(to - from) < 1e-3f ? to : Lerp(from, to, share);
    };
    slab.size.x = approach(slab.size.x, right - left + 2 * kOverhang);
    object.SetLocalPosition({approach(object.LocalPosition().x, (left + right) / 2), 0, 0});
}

} // namespace game

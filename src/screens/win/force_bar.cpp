/*
 * Builds the row of multipliers and runs a handle across it with a tween that goes back and forth
 * until stopped. GetValue works from the handle's position alone, so it answers during the run as
 * well as after StopRunning has frozen the handle.
 */
#include "screens/win/force_bar.h"

#include "engine/ui/ui_tweens.h"
#include "screens/kit/kit.h"

namespace game {
namespace {

constexpr int kSlots = ForceBar::kValues.size();
// 720 pixels over five values make each slot 144 wide.
constexpr float kSlotWidth = (ForceBar::MaxPosition - ForceBar::MinPosition) / kSlots;
constexpr float kSecondsAcross = 0.95f;

Color ColorOf(int multiplier) {
    if (multiplier == 2) return Color::Hex(0x21B67D);
    return multiplier == 3 ? palette::kVideo : palette::kWarning;
}

} // namespace

ForceBar::ForceBar() : handle(AddChild(this, "handle").PinCenter(Anchor::BottomLeft, {0, -16})) {
    Sized(MaxPosition - MinPosition, 84);
    AddChild<Box>(this, "frame", palette::kInk, 30).Stretch({-6, -9});
    for (int i = 0; i < kSlots; ++i) {
        const Color color = ColorOf(kValues[i]);
        Slab& slot = AddChild<Slab>(this, "slot", color, 22, 7);
        slot.Pin(Anchor::TopLeft, {i * kSlotWidth + 3, 0}).Sized(kSlotWidth - 6, 77);
        AddHeading(slot, "txtValue", fmt::format("x{}", kValues[i]), 48, OutlineOn(color));
    }
    AddChild<Image>(handle, "pointer", "endgame/pointer");
    // The handle was created in the initialiser list, before the slots, and would otherwise lie
    // beneath them.
    handle.object.MoveToFront();
}

void ForceBar::StartRunning() {
    handleAnimation.Kill();
    handle.At(MinPosition, handle.AnchoredPosition().y);
    handleAnimation = TweenAnchoredX(handle, MaxPosition, kSecondsAcross)
                          .SetEase(Ease::Linear)
                          .SetLoops(kForever, LoopMode::BackAndForth)
                          .Unscaled();
}

void ForceBar::StopRunning() {
    handleAnimation.Kill();
}

int ForceBar::GetValue() const {
    // At x = 300, 300 / 144 is 2.08, so slot 2 and the value 5. At the right end 720 / 144 is 5,
    // one past the last slot, hence the clamp.
    const int slot = static_cast<int>((handle.AnchoredPosition().x - MinPosition) / kSlotWidth);
    return kValues[std::clamp(slot, 0, kSlots - 1)];
}

} // namespace game

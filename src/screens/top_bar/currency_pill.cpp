/*
 * Shows a number that can be written at once or counted up or down to a target, and ends each
 * finished count by calling ShowBalance.
 */
#include "screens/top_bar/currency_pill.h"

namespace game {

CurrencyPill::CurrencyPill(std::string labelName, Sprite picture, Balance balance)
    : Placed("", picture), balance(balance) {
    label.object.name = std::move(labelName);
}

void CurrencyPill::Write(int value) {
    shown = value;
    label.SetText(std::to_string(value));
}

void CurrencyPill::CountTo(int value) {
    from = shown;
    to = value;
    // The step reads from and to at every update, so restarting the same tween is enough:
    // interrupted at 40, a count to 10 runs from 40 down.
    if (count.IsActive()) return count.Restart();
    const auto step = [this](float progress) { Write(RoundToInt(Lerp<double>(from, to, progress))); };
    count = TweenValue(this, 0.0f, 1.0f, 0.3f, step).Unscaled().KeepAfterEnd();
    count.OnComplete([this] { ShowBalance(); });
}

void CurrencyPill::Punch() {
    punch.Kill();
    punch = Sequence(this)
                .Append(TweenScale(label.object, 1.4f, 0.1f))
                .Append(TweenScale(label.object, 1, 0.05f))
                .Unscaled();
}

} // namespace game

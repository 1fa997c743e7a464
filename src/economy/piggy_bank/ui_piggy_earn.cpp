/*
 * Plays a coin falling into the pig, moves the bar to the balance that the tickets lead to, and
 * closes by itself. `Init` has to run before `Show`, and both before the tickets are banked,
 * because each adds `amount` to the present balance. The `Earn` clip drives the coin, the sound
 * and the light through the callbacks, while a separate timer ends the screen and opens the win
 * screen if one is waiting.
 */
#include "economy/piggy_bank/ui_piggy_earn.h"

#include "core/config/constants.h"
#include "core/sound/sound_manager.h"
#include "core/statistics/statistic.h"
#include "economy/piggy_bank/piggy_data_controller.h"
#include "engine/animation/animator.h"
#include "engine/ui/ui_tweens.h"
#include "screens/kit/kit.h"
#include "screens/router/ui_controller.h"

namespace game {

using Bank = PiggyDataController;

// Runs as the `Idle` clip starts, so it also clears the coin away after each `Earn`.
void PiggyAnimCallback::OnIdle() {
    coin.SetActive(false);
}

void PiggyAnimCallback::OnEarn() {
    coin.SetActive(true);
    SoundManager::Instance()->PlayFxSound(coinToss, 1);
}

void PiggyAnimCallback::ShowLight() {
    light.SetActive(true);
    AfterUnscaled(1, [this] { light.SetActive(false); });
}

UIPiggyEarn::UIPiggyEarn() {
    Panel& board = BuildPopup("", {820, 960});
    AddPig(board);
    txtAmount = AddHeading(board, "txtAmount", "", 96).At(0, -230);
    imgProgress = AddChild<ProgressBar>(board, "imgProgress", palette::kPremium).At(0, -350).Sized(620, 68);
    imgProgress->label.object.name = "txtProgress";
}

void UIPiggyEarn::AddPig(Panel& board) {
    Object& light = AddChild<Rays>(board, "light").At(0, 70).Sized(760, 760).Hidden().object;
    Object& coin = AddChild<Image>(board, "coin", "icons/token").At(-40, 160).Sized(130, 130).Hidden().object;
    pig = AddChild<Image>(board, "pig").At(0, 70).Sized(500, 500);

    auto& callback = pig->object.Add<PiggyAnimCallback>(coin, light);
    // Runs on unscaled time like the bar and the closing timer, so the three stay in step when
    // game time is slowed or stopped.
    piggyAnim = pig->object.Add<Animator>(TimeMode::Unscaled);
    piggyAnim->AddClip("Idle", 0.1f).Call(0, [&callback] { callback.OnIdle(); });
    // The coin appears at 0.2 s, peaks at 0.6 s and drops into the pig at 1 s; the pig's squash is
    // deepest just after, at 1.05 s.
    piggyAnim->AddClip("Earn", 1.6f)
        .Call(0.2f, [&callback] { callback.OnEarn(); })
        .MoveX(coin, {{0.2f, -280}, {0.8f, 0}})
        .MoveY(coin, {{0.2f, 40}, {0.6f, 250}, {1, -60}})
        .Turn(coin, {{0.2f, 0}, {1, -360}})
        .Call(1, [&callback] { callback.ShowLight(); })
        .ScaleY(pig->object, {{0.9f, 1}, {1.05f, 0.86f}, {1.25f, 1.12f}, {1.5f, 1}})
        .ScaleX(pig->object, {{0.9f, 1}, {1.05f, 1.12f}, {1.25f, 0.95f}, {1.5f, 1}})
        .Then("Idle");
    piggyAnim->AddTransition({.to = "Earn", .trigger = "Earn"});
}

void UIPiggyEarn::Init(int tickets) {
    amount = tickets;
    const float capacity = Bank::Data().bankCapacity;
    pig->SetSprite(Bank::Data().PigSkin(Bank::Data().VisualStage(Bank::Fill())));
    // Tests the balance before this reward, so the tickets that fill the bank still read as "+10",
    // and "Full!" appears from the next reward on.
    txtAmount->SetText(Bank::IsFull() ? "Full!" : fmt::format("+{}", amount));
    imgProgress->SetValue(Bank::Fill());
    // Held to the capacity: 95 in a bank of 100 with 10 more reads 100/100.
    const float after = std::min(Bank::GetCurrentBankValue() + static_cast<float>(amount), capacity);
    imgProgress->label.SetText(fmt::format("{}/{}", after, capacity));
    showUiWin = Statistic::GetField(Statistic::ShowUIWin) == 1;
}

void UIPiggyEarn::Show(bool isShown, bool isHideMain) {
    UICanvas::Show(isShown, isHideMain);
    // A timer left from an earlier showing would otherwise close this one too soon.
    closing.Cancel();
    if (!isShown) return piggyAnim->SetBool("Earn", false);

    const float before = Bank::GetCurrentBankValue();
    const float capacity = Bank::Data().bankCapacity;
    oldBalance = static_cast<int>(before);
    // A bank that was already full has nothing to swallow, so the waiting win screen opens at
    // once.
    if (showUiWin && before >= capacity) return ChangeToUIWin();
    TweenFill(imgProgress->fill, Clamp01((before + static_cast<float>(amount)) / capacity), 1)
        .SetDelay(0.3f)
        .Unscaled();
    piggyAnim->SetTrigger("Earn");
    // Leaves time for the 1.6 s clip and for the light, which goes out at about 2 s.
    closing = AfterUnscaled(2.75f, [this] { showUiWin ? ChangeToUIWin() : AutoHide(); });
}

void UIPiggyEarn::ChangeToUIWin() {
    LogDebug("Current balance {}", amount + oldBalance);
    Screens().OpenUiWin(Constants::GOLD_WIN);
    AutoHide();
}

void UIPiggyEarn::AutoHide() {
    // Cleared so that the next reward does not open the win screen again unless the field is set
    // anew.
    Statistic::SetField(Statistic::ShowUIWin, 0);
    OnBackPressed();
}

} // namespace game

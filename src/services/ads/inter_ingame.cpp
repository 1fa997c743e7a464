/*
 * Shows an interstitial, either at once or behind a countdown panel that pays gold. ShowInter
 * makes the checks and picks the path by remote config, and both paths end in GameManager's
 * ShowInterAdsEndGame. The panel is built once, then only switched on and off until it is
 * destroyed with this object.
 */
#include "services/ads/inter_ingame.h"

#include "core/config/kestal_remote_config.h"
#include "core/flow/game_manager.h"
#include "core/wallet/profile.h"
#include "screens/base/screen_layers.h"
#include "screens/kit/kit.h"
#include "services/ads/ad_manager.h"

namespace game {
namespace {

constexpr int kBreakGold = 20;

} // namespace

bool InterIngame::ShowInter(const std::string& placement) {
    if (!GameManager::Instance()->MayShowPacedInterstitial()) return false;
    LogInfo("Show inter");
    if (!AdManager::Instance()->IsInterstitialLoaded(AdEnums::INTERSTITIAL)) return false;
    // A configured length of zero or less means no break. It also keeps CountDown from ever
    // dividing by zero.
    if (const int seconds = KestalRemoteConfig::GetIntConfig("tea_break_duration", 0); seconds > 0) {
        if (!panel) BuildPanel();
        panel->SetActive(true);
        StartRoutine(CountDown(placement, static_cast<float>(seconds)));
    } else {
        GameManager::Instance()->ShowInterAdsEndGame(placement);
        HidePanel();
    }
    return true;
}

void InterIngame::CancelShowInter() {
    StopAllRoutines();
    HidePanel();
}

void InterIngame::OnInterstitialDisplayedEvent(const std::string&) {
    LogInfo("Interstitial displayed");
    HidePanel();
}

// The placement is taken by value because the routine outlives the call that started it, and a
// reference could dangle by the time the ad is shown.
Routine InterIngame::CountDown(std::string placement, float duration) {
    // The gold is paid as the countdown begins, so CancelShowInter does not take it back.
    Profile::AddGold(kBreakGold, "inter_ingame");
    // Unscaled time keeps the countdown running at its normal pace when the game's time is slowed
    // or stopped.
    for (float elapsed = 0; elapsed < duration; elapsed += Time::UnscaledDelta()) {
        progress->SetValue(elapsed / duration);
        // Rounding up means zero is never shown: with a duration of 5, an elapsed 0.2 gives 5 and
        // an elapsed 4.3 gives 1.
        text->SetText(fmt::format("AD IN {}", static_cast<int>(std::ceil(duration - elapsed))));
        co_await NextFrame();
    }
    progress->SetValue(1);
    GameManager::Instance()->ShowInterAdsEndGame(placement);
    co_await UnscaledSeconds(0.5f);
    HidePanel();
}

void InterIngame::BuildPanel() {
    panel = AddChild(LayerRoot(ScreenLayer::Overlay), "InterIngame").Stretch().object;
    AddDimmer(panel);
    Panel& board = AddChild<Panel>(panel, "panel", "Tea break").Sized(800, 860);
    AddChild<Image>(board, "cup", "shop/tea_cup").At(0, 160).Sized(360, 360);
    AddChild<Pill>(board, "reward", fmt::format("+{}", kBreakGold), "icons/gold").At(0, -80).Sized(280, 92);
    text = AddCaption(board, "text", "", 60).At(0, -205).Sized(600, 80);
    progress = AddChild<ProgressBar>(board, "progress").At(0, -300).Sized(560, 52);
}

void InterIngame::HidePanel() {
    if (panel) panel->SetActive(false);
}

void InterIngame::OnDestroy() {
    if (panel) panel->Destroy();
}

} // namespace game

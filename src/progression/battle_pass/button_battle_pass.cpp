/*
 * Builds the lobby's battle pass button and decides which of its looks to show. Init works the
 * look out afresh from the stage number, the season's state and the claimable rewards, and runs
 * again when the countdown expires. A tap opens the pass or, while it is locked, a notice with the
 * level needed.
 */
#include "progression/battle_pass/button_battle_pass.h"

#include "core/config/constants.h"
#include "core/flow/stage_data.h"
#include "core/sound/sound_manager.h"
#include "progression/battle_pass/battle_pass_data.h"
#include "progression/battle_pass/battle_pass_helper.h"
#include "progression/battle_pass/key_widgets.h"
#include "progression/battle_pass/season_clock.h"
#include "progression/battle_pass/ui_battle_pass.h"
#include "screens/kit/kit.h"
#include "screens/router/ui_controller.h"
#include "screens/widgets/pop_up_info_text.h"
#include "services/analytics/analytics.h"

namespace game {
namespace {

using Pass = BattlePassHelper;

bool IsLocked() {
    return StageData::DisplayStage() < Pass::MIN_LEVEL();
}

// The countdown passes in the time left, but below the minimum level that time is ignored and the
// lock tag stands in its place.
std::string FormatTag(TimeSpan left) {
    return IsLocked() ? FeatureButton::LockTag(Pass::MIN_LEVEL()) : FormatSeasonTime(left);
}

// Without the premium path only the free track counts, so the badge does not light up for a prize
// the player cannot take yet.
bool HasRewardToClaim() {
    using enum BattlePassData::Tracks;
    const InfoPackage unclaimed =
        BattlePassData::Get().GetAllClaimableReward(Pass::GetUnlockPremiumPath() ? Both : Free);
    return !unclaimed.listRewardPack.empty();
}

} // namespace

ButtonBattlePass::ButtonBattlePass() {
    Sized(FeatureButton::kSize);
    btnBattlePass = AddChild<FeatureButton>(this, "btnBattlePass", "features/battle_pass", "");
    btnBattlePass->onClick.Add(this, &ButtonBattlePass::OnClick);
    btnBattlePass->caption.object.name = "txtTimeLeft";
    timeLeft = btnBattlePass->caption.object.Add<Countdown>(PlayerSeasonTimeLeft, FormatTag);
    timeLeft->onExpired.Add(this, &ButtonBattlePass::Init);
    endSeason =
        AddChild<Image>(btnBattlePass->tile, "endSeason", "icons/trophy").At(44, -24).Sized(72, 72).object;
    effectBP = AddChild<EffectAnimation>(this, "effectBP");
    effectBP->pointEnd = btnBattlePass->icon.object;
    popUpInfoText = AddChild<PopUpInfoText>(this, "popUpInfoText", "", Anchor::Left);
    popUpInfoText->label->object.name = "txtNotice";
}

EffectAnimation* ButtonBattlePass::EffectBattlePass() const {
    return effectBP;
}

void ButtonBattlePass::Init() {
    object.SetActive(StageData::DisplayStage() >= Constants::LEVEL_BACK_HOME());
    const bool isLocked = IsLocked();
    // Settling may reset the season, and UIBattlePass::ResetSeasonData then calls this Init again
    // from within. Whether the season has ended is therefore asked once more below instead of
    // being kept from before the call.
    if (!isLocked && Pass::CheckParticipateSeasonEnded()) Screens().UIBattlePass->SettleEndedSeason();

    btnBattlePass->SetLocked(isLocked);
    endSeason->SetActive(!isLocked && Pass::CheckParticipateSeasonEnded());
    btnBattlePass->notification.object.SetActive(!isLocked && HasRewardToClaim());
    timeLeft->Refresh();
}

void ButtonBattlePass::OnClick() {
    SoundManager::Instance()->PlaySoundButton();
    Analytics::LogEventSelectContent("button_open_battle_pass");
    if (IsLocked()) {
        popUpInfoText->label->SetText(fmt::format("Unlock Level {}", Pass::MIN_LEVEL()));
        popUpInfoText->Show(true);
    } else {
        Screens().OpenUiBattlePass();
    }
}

} // namespace game

/*
 * Warns a player who is about to leave a level that the win streak will be lost, and carries out
 * the choice. The constructor only lays the popup out; Init fills in the streak's length and the
 * prizes at stake, so it has to run again whenever the streak may have changed. One button resumes
 * the level, the other quits it and then asks for an ad.
 */
#include "progression/win_streak/popup_lose_win_streak.h"

#include "core/flow/game_manager.h"
#include "core/sound/sound_manager.h"
#include "progression/win_streak/win_streak_helper.h"
#include "progression/win_streak/win_streak_tables.h"
#include "screens/kit/kit.h"
#include "services/ads/inter_ingame.h"

namespace game {

PopupLoseWinStreak::PopupLoseWinStreak() {
    Panel& board = BuildPopup("GIVE UP?", {900, 1220});
    board.ribbon.SetTone(palette::kWarning);
    AddChild<Image>(board, "glow", "fx/glow").At(0, 320).Sized(620, 520).Colored(palette::kGold);
    AddChild<Image>(board, "robot", "characters/robot_sad").At(-150, 320).Sized(280, 370);
    Image& flame = AddChild<Image>(board, "flame", "icons/flame").At(140, 310).Sized(300, 300);
    txtStreak = AddHeading(flame, "txtStreak", "", 104).At(0, -56);
    AddBody(board, "txtWarning", "You will lose your win streak and its bonus!", 48).At(0, 60).Wide(680);
    prizes = AddChild<PrizeRow>(AddWell(board, "well").At(0, -130).Sized(700, 200), "prizes", 160, 30);

    backButton = AddChild<SlabButton>(board, "btnKeepPlaying", "Keep playing").At(0, -350).Sized(600, 140);
    backButton->onClick.Add(this, &PopupLoseWinStreak::KeepPlaying);
    AddChild<TextButton>(board, "btnQuitLevel", "Quit level")
        .At(0, -510)
        .onClick.Add(this, &PopupLoseWinStreak::QuitLevel);
}

void PopupLoseWinStreak::Init() {
    const int streak = WinStreakHelper::GetWinStreakLength();
    const InfoPackage* reward = WinStreakRewardData::Get().RewardFor(streak);
    txtStreak->SetText(std::to_string(streak));
    // A streak without a reward gives null, and the row is then handed an empty list, so that
    // prizes from an earlier showing do not stay.
    prizes->SetGifts(reward ? reward->listRewardPack : std::span<const DataElementGift>());
}

void PopupLoseWinStreak::KeepPlaying() {
    SoundManager::Instance()->PlaySoundButton();
    GameManager& game = *GameManager::Instance();
    // Both flags are cleared before the game resumes, since the player has chosen to stay in this
    // level.
    game.SetIsGoHome(false);
    game.SetIsAutoStart(false);
    game.Resume();
    OnBackPressed();
}

void PopupLoseWinStreak::QuitLevel() {
    SoundManager::Instance()->PlaySoundButton();
    // The popup goes first, then the stage is quit, and the ad is requested last.
    OnBackPressed();
    GameManager::Instance()->QuitStage();
    InterIngame::Instance()->ShowInter("quit_level");
}

} // namespace game

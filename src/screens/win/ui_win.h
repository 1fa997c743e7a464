#pragma once

#include "screens/base/ui_canvas.h"

namespace game {

class ForceBar;
class NewFeatureShow;
class StarsLevel;

/// Closes a won level of the campaign or a special one: the player takes its gold as it is, or multiplied
/// for a video, and goes back to the lobby.
class UiWin : public UICanvas {
public:
    UiWin();

    /// Show it first.
    void Init(int amount);
    /// Showing it books the win with the level reward and the weekly quest.
    void Show(bool isShown, bool isHideMain = true) override;
    /// Drops `back`.
    void OnBackPressed(std::function<void()> back = {}) override;
    /// Closes, points the stage index at the level just won, and reloads as a replay. Nothing starts it.
    Routine IEGoReplay();

private:
    void BuildWinnings(Panel& board);
    void BuildChoices(Panel& board);
    void OnCreate() override;
    void OnUpdate() override;

    void ShowGold();
    void ShowBonus();
    void ShowNextScrew();
    void ShowStreak();
    /// Either the rating or an offer.
    void SchedulePrompt();
    Routine PlayWinFX();
    Routine AskForRating();

    void OnClickBtnNoThank();
    void OnClickBtnBonus();
    void OnClickBtnHome();
    void GetBonus();
    /// True for the first choice of this win, which rules out the others.
    bool AcceptChoice();
    Routine Submit(bool bonus);
    void Pay(int multiplier) const;
    void ReturnToLobby();

    Ref<Group> canvasGroup;
    Ref<Object> winFX;
    /// The ranking by time. Nothing shows it at present.
    Ref<Object> endgameTopList;
    Ref<engine::Rect> rectVictory;
    Ref<Label> txtLevel;
    Ref<Label> txtTime;
    Ref<StarsLevel> endgameStars;
    Ref<engine::Rect> rectIcon;
    Ref<Image> iconGold;
    Ref<Label> txtCoin;
    Ref<Object> iconKeyBattlePass;
    /// Its parent is the streak badge.
    Ref<Label> winstreakTxt;
    Ref<engine::Rect> rectFeature;
    Ref<NewFeatureShow> showFeature;

    Ref<ForceBar> forceBar;
    Ref<SlabButton> btnBonusGold;
    Ref<Object> objVideo;
    Ref<Label> txtBonus;
    Ref<Button> btnCollectGold;
    Ref<Label> textGoldReward;
    Ref<Button> btnHome;

    Timer popupSale;
    int gold = 0;
};

} // namespace game

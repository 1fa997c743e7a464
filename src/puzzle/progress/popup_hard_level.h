#pragma once

#include "engine/tween/tween.h"
#include "screens/base/ui_canvas_popup.h"

namespace game {

class PopupInfo;
class PopupSale;
class PopupWinStreak;

/// Announces a hard level with a short animation, then closes itself. It also holds a win-streak section,
/// which the announcement leaves switched off.
class PopupHardLevel : public UICanvasPopup {
public:
    enum class LevelType { HARD, SUPER_HARD };

    PopupHardLevel();

    void Show(bool isShown, bool isHideMain = true) override;
    /// The later levels of a stage are not announced.
    void Play(LevelType, float /*duration*/) {}
    void OnClickBtnContinue() { OnClosePopup(); }

    /// Moves the icon out of the way, then closes.
    void ShowWinStreakSection();
    void ShowWinStreakPopup();
    /// Counts whole seconds down on the popup, then closes it.
    void StartClosing(float duration);

    void OnCreate() override;

private:
    void PlayIntro();
    void Leave();
    Routine IClosePopup(float duration);
    void OnClosePopup();
    void StopMoving();

    Ref<engine::Rect> rectHard;
    Ref<engine::Rect> rectCharacter;
    Ref<Image> iconHardLevel;
    Ref<Image> iconCharacter;
    /// Fades the icon's caption with it.
    Ref<Group> iconGroup;

    Ref<Object> winStreakSection;
    Ref<game::PopupWinStreak> PopupWinStreak;
    Ref<game::PopupSale> PopupSale;
    Ref<Button> btnContinue;
    Ref<Button> btnStreakInfo;
    Ref<PopupInfo> PopupWinStreakInfo;
    Ref<Label> txtTimeLeft;

    Sequence intro;
    RoutineHandle closePopup;
};

} // namespace game

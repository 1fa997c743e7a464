#pragma once

#include "engine/scene/event.h"
#include "engine/scene/object.h"
#include "puzzle/boosters/booster.h"
#include "puzzle/boosters/level_boosters.h"
#include "screens/kit/widgets_fwd.h"

namespace game {

class BoosterButton;
class TweenCharacterTalk;
class UIBoosterDaily;

/// The booster bar at the bottom of a level. It shows the level's set of boosters, locks those that the
/// player has not reached, and announces each on the level where it unlocks. In the first level the robot
/// stands here.
class CanvasButtonBooster : public Component {
public:
    CanvasButtonBooster();

    /// For each level, and again after a revive.
    void Init();
    /// These two slide it in and out, on unscaled time.
    void EnableBooster();
    void DisableBooster();
    /// With no slide.
    void Show(bool isShow) { object.SetActive(isShow); }

    // These four ignore any booster but the main puzzle's.
    void ShowTweenCollect(Booster booster);
    void ShowTutorialIntro(Booster booster);
    void ShowBoosterSuggestionCampaign(Booster booster);
    void SetDisableBooster(Booster booster, bool isActive);
    void SetDisableBoosterDaily(bool isDisable);

    void OnActivateBooster(Booster booster);
    /// Shows the hint that is due, if one is.
    void OnCompleteCommand();
    void TurnOffAllTuts();
    void ShowIntro();

    /// Whether the booster's hint has been shown.
    static bool GetInteractTuts(Booster booster);
    static void SetInteractTuts(Booster booster);
    /// Whether its unlocking has been announced.
    static bool CheckIntroBooster(Booster booster);
    static void SetIntroBooster(Booster booster);

    Ref<UIBoosterDaily> BoosterDaily() const { return boosterDaily; }

    void OnCreate() override;
    /// Its parts have been created by now, and listen while it is hidden.
    void OnStart() override { Show(false); }

private:
    using Row = std::vector<Ref<BoosterButton>>;

    Row AddRow(Object& parent, std::initializer_list<Booster> boosters);
    void AddPinHints(Object& pinBoard);
    void ShowSet(BoosterSet set);
    void ScheduleIntro();
    /// Null for any booster but the main puzzle's.
    BoosterButton* MainButton(Booster booster) const;

    /// The panel that slides.
    Ref<Group> rectBooster;
    /// Holds the boards below.
    Ref<Object> objBooster;
    Ref<Object> objBoard;
    Ref<Object> objPinBoard;
    Ref<UIBoosterDaily> boosterDaily;
    Row BoosterButtonCampains;
    Row BoosterButtonDaily;
    Row BoosterButtonPins;
    Ref<Object> undoHint;
    Ref<Object> replayHint;
    Ref<TweenCharacterTalk> talkLevel1;
    Ref<Image> tweenFrom;
    ListenerId introListener{};
};

} // namespace game

#pragma once

#include "core/prelude.h"
#include "engine/ui/widget.h"
#include "puzzle/boosters/booster.h"
#include "screens/kit/widgets_fwd.h"

namespace engine {
class UiParticles;
}

namespace game {

class ColorButton;
class SetupColorButton;
class SpeechBubble;
class TouchButton;

/// One button of the booster bar. It shows how many are owned, and a press uses one or offers more.
class BoosterButton : public Placed<BoosterButton> {
public:
    /// `tweenFrom` is where a new booster flies in from.
    BoosterButton(Booster booster, Image& tweenFrom);

    /// A press: says when it unlocks, or activates it.
    void Apply();
    void Activate();
    /// Uses one from the stock.
    void OnClickBtnUse(Booster kind);
    void UpdateSkillTurn();
    void ActivateBoosterHandler(Booster activated);

    bool IsLock() const { return isLock; }
    void SetLock(bool locked);
    int LevelUnlock() const;
    /// Puts the lock bubble away.
    void ShowOff();

    /// Unlocks it and flies the booster's icon in; for a buy, whatever `tweenFrom` shows.
    void PlayTween(bool isBuy);
    /// Wobbles for five seconds; with its hint unless it is a suggestion.
    void PlaySuggestion(bool isSuggest);
    void CancelSuggest();

    void SetEnable(bool isEnable);
    // These three are for a button of the daily challenge.
    Ref<game::SetupColorButton> SetupColorButton() const { return setupColorButton; }
    void SetDisable(bool isDisable);
    void InitDaily(bool isDisable);

    void OnCreate() override;
    void OnEnable() override { UpdateSkillTurn(); }

    const Booster booster;
    Ref<TouchButton> btnBooster;
    Event<> OnSetLock;

private:
    void BuildFaces();
    void BuildDailyColoring(Box& videoDisc);
    void Recolor();

    Ref<Slab> slab;
    Ref<Object> content;
    Ref<Object> lockFace;
    Ref<Label> txtLockLevel;
    Ref<SpeechBubble> lockMessage;
    Ref<Object> objTus;
    Ref<Image> icon;
    Ref<Object> videoIcon;
    Ref<Badge> turnSection;
    Ref<UiParticles> fxSuggest;
    Ref<Object> mask;
    Ref<Image> tweenIcon;
    Ref<Image> tweenFrom;
    Ref<ColorButton> colorButton;
    Ref<game::SetupColorButton> setupColorButton;
    bool isLock = false;
};

/// Keeps its object's undo button disabled while there is nothing to undo.
class CommandStackBoosterUpdater : public Component {
public:
    explicit CommandStackBoosterUpdater(BoosterButton& button) : boosterButton(button) {}

    void UpdateCommandStackHandler();

    void OnCreate() override;
    void OnEnable() override { UpdateCommandStackHandler(); }

private:
    BoosterButton& boosterButton;
};

} // namespace game

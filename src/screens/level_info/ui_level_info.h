#pragma once

#include "core/flow/game_enums.h"
#include "engine/scene/object.h"
#include "screens/kit/widgets_fwd.h"

namespace game {

class LevelTitle;
class StageProgress;
class StarProgress;

/// The bar over a level that is being played: its name, time, stars and stage, and the player's lives. It is
/// hidden by its canvas and stays active, so its parts keep listening.
class UILevelInfo : public Component {
public:
    UILevelInfo();

    void Show(bool isShow);
    /// Chooses the layout.
    void SetTotalPlayer(GameMode gameMode);
    /// Writes on odd frames only. The time appears with its first value, so an untimed level shows none.
    void UpdateTime(float timeLeft);

    void OnCreate() override;

    /// The lobby writes it.
    Ref<LevelTitle> objLevel;
    Ref<Object> btnPiggyBank;

private:
    void ClearLevel();
    void StartProgress();
    void UpdateLives();

    Ref<Canvas> canvas;
    Ref<Object> bgTop;
    Ref<Pill> timePill;
    Ref<Label> timeTxt;
    Ref<Pill> liveObj;
    Ref<StarProgress> starProgress;
    Ref<game::StageProgress> StageProgress;
};

} // namespace game

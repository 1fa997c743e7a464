#pragma once

#include "core/prelude.h"
#include "engine/scene/object.h"
#include "puzzle/boosters/booster.h"

namespace game {

/// Shows the pin boosters' hints in the first stage's later levels, until the player has used one of them.
class BoosterTutManager : public Component {
public:
    void ActivateBoosterStartScene();
    void OnCompleteCommand();
    void OnActivateBooster(Booster booster);
    void TurnOffAllTuts();

    static bool GetInteractTuts();
    static void SetInteractTuts();

    void OnCreate() override;

    Ref<Object> TutUnscrew;
    Ref<Object> TutUndo;
    Ref<Object> TutReplay;
    Ref<Object> TutHammer;
};

} // namespace game

#pragma once

#include <array>

#include "core/scene/singleton.h"

namespace engine {
class Rect;
}

namespace game {

/// The canvas that takes the presses meant for the board. It holds one view-filling object for each kind of
/// input, to which the main scene adds the handlers, and switches on the one that the mode needs.
class PlayerController : public Singleton<PlayerController> {
public:
    enum Input { kPuzzleInput, kDailyInput, kCharacterInput };

    PlayerController();

    void OnStart() override;
    void LoadLevelHandler();

    /// Where touch effects go.
    Rect& PlayerControllerRectTransform;
    /// By Input.
    std::array<Ref<Object>, 3> PlayerInteractor;
    /// The overlays on which the break-off and remove-pin boosters take their target.
    Ref<Object> ChainSelector;
    Ref<Object> BoltSelector;

private:
    Object& AddSurface(std::string name);
};

} // namespace game

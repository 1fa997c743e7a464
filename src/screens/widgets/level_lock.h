#pragma once

#include <functional>
#include <string>

#include "core/prelude.h"
#include "engine/scene/ref.h"

namespace game {

class FeatureButton;
class PopUpInfoText;

/// The lock of a lobby feature that opens at a level: the button greyed with the level until the player gets
/// there, and the notice that a tap on it shows meanwhile.
class LevelLock {
public:
    /// `unlockLevel` is read at each use, as tuning values are.
    LevelLock(FeatureButton& button, std::function<int()> unlockLevel, std::string caption);

    bool IsLocked() const;
    /// Shows the lock, or the caption, as the present stage has it.
    void Init();
    /// Clicks; true when the feature may open, and otherwise shows the notice.
    bool Press();

    Ref<PopUpInfoText> popUpInfoText;

private:
    FeatureButton& button;
    std::function<int()> unlockLevel;
    std::string caption;
};

} // namespace game

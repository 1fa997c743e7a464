#pragma once

#include <vector>

#include "core/prelude.h"
#include "engine/scene/object.h"

namespace engine {
class Button;
class Rect;
} // namespace engine

namespace game {

/// Tells the player when no hole has been able to take a pin for a while. It only warns, and ends nothing.
/// Its object fills the view.
class Hole2DWarning : public Component {
public:
    Hole2DWarning();
    void OnStart() override;
    void OnUpdate() override;

    /// Takes the loaded level's holes, as all usable.
    void Init();
    /// Whether no pin, cover, lock or bar keeps a pin out of the hole at this position.
    static bool CheckHole(Vec3 position);
    /// Whether any hole was usable when its turn last came.
    bool CheckAllHoles() const;

    /// Slides the text in, for five seconds.
    void ShowWarning();
    void HideWaring();
    void OnClickBtnWarning();

    /// Seconds without a usable hole before it warns.
    float timeOut = 2.5f;

private:
    std::vector<Ref<Object>> holes;
    std::vector<bool> checkHoleValues;
    /// Since a usable hole was last seen, in unscaled seconds.
    float currentTime = 0;
    engine::Timer hiding;
    Ref<Button> btnWarning;
    Ref<Rect> WarningTxt;
};

} // namespace game

#pragma once

#include <span>

#include "engine/assets/sprite.h"
#include "engine/math/color.h"
#include "engine/scene/object.h"
#include "screens/kit/widgets_fwd.h"

// What the screens of the battle pass, the win streak and the weekly quests have in common.
namespace game {

class UICanvas;

/// One line of a "how it works" board.
struct GuideStep {
    const char* name;
    Sprite picture;
    const char* text;
};

/// Numbered cards from the top of a panel down, 270 design pixels to each.
void AddGuideSteps(Panel& board, std::span<const GuideStep> steps, Color color);

/// The Play button of a popup: closes it and, in the lobby, does what the lobby's Play does.
void PlayFromPopup(UICanvas& popup);

/// The endless swell of a Play button that waits to be pressed. It ends with KillTweens.
void StartBeckoning(Object& button);

} // namespace game

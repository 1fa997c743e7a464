#pragma once

#include <string>

#include "core/prelude.h"
#include "engine/scene/scene.h"

// Interface that a level of another mode brings along. It lies on the main scene's canvases, and goes with
// the level's scene.
namespace game {

// Where the task line lies, from the middle of the view's top, and its size.
inline constexpr Vec2 kTaskLineOffset{0, -212};
inline constexpr Vec2 kTaskLineSize{980, 140};

/// Makes the widget, made on the main scene's canvases, go with the level's scene.
Object& GiveTo(Scene& level, Object& widget);

/// A view-filling object for the level's pointer handler, in front of the main puzzle's input.
Object& AddInputSurface(Scene& level);

/// A view-filling object over the board, which shows only while the level is being played.
Object& AddPlayOverlay(Scene& level, std::string name);

/// Says what to do, in one or two lines just below the info bar.
void AddTaskLine(Scene& level, std::string text);

} // namespace game

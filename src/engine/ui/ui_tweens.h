#pragma once

#include "engine/tween/tween.h"

// Tweens of widgets. Each ends with its widget, and KillTweens finds it by the widget's object, as it
// does that object's transform tweens.
namespace engine {

class FilledGraphic;
class Graphic;
class Group;
class Rect;
class ScrollView;

Tween TweenAnchored(Rect& rect, Vec2 to, float seconds);
Tween TweenAnchoredX(Rect& rect, float to, float seconds);
Tween TweenAnchoredY(Rect& rect, float to, float seconds);
Tween TweenSize(Rect& rect, Vec2 to, float seconds);

Tween TweenFade(Group& group, float to, float seconds);
Tween TweenFade(Graphic& graphic, float to, float seconds);
Tween TweenColor(Graphic& graphic, Color to, float seconds);
Tween TweenFill(FilledGraphic& graphic, float to, float seconds);

/// To a ScrollView::Value. It is killed when the player takes hold of the content.
Tween TweenScroll(ScrollView& view, float to, float seconds);

} // namespace engine

/*
 * Declares engine and kit widgets by name only, so that headers can hold references to them
 * without including their definitions.
 */
#pragma once

#include "core/prelude.h"

namespace engine {
class Box;
class Button;
class Canvas;
class Group;
class Image;
class Label;
class PagedView;
class Rect;
class ScrollView;
class TextInput;
class Toggle;
} // namespace engine

namespace game {
class Badge;
class Countdown;
class CountdownPill;
class FeatureButton;
class Panel;
class PictureButton;
class Pill;
class ProgressBar;
class Ribbon;
class Slab;
class SlabButton;
class TextButton;
} // namespace game

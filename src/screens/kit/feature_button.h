#pragma once

#include "screens/kit/buttons.h"
#include "screens/kit/indicators.h"

namespace game {

/// A lobby entry: a feature's picture on a cream tile, over a tag with its name or a countdown.
class FeatureButton : public Placed<FeatureButton, Button> {
public:
    static constexpr Vec2 kSize{156, 184};

    FeatureButton(Sprite picture, std::string name);

    /// Greys the picture and hangs a padlock on it. The button still answers, to say why.
    void SetLocked(bool locked);
    /// What the tag of a locked entry says: "Lv 20".
    static std::string LockTag(int unlockLevel);

    /// Holds everything below, and shrinks while pressed.
    Rect& visual;
    Slab& tile;
    Image& icon;
    Label& caption;
    Image& padlock;
    /// Hidden until the feature has something to claim.
    Badge& notification;
};

} // namespace game

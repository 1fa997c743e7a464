#pragma once

#include "screens/base/ui_canvas.h"

namespace game {

class LevelItem;
class MascotAnimation;

/// A chain of islands around the player's level, on which the avatar hops from the level won to the next.
/// It is not shown and hidden as a screen is: the router activates it.
class LevelMap : public UICanvas {
public:
    LevelMap();

    void Init();
    void PlayAnimation();
    int CurrentIndex() const { return currentIndex; }

private:
    /// In the strip's space.
    Vec3 PerchOn(int index) const;
    Routine Hop(float duration, Vec3 destination);

    Ref<ScrollView> view;
    /// From the bottom up.
    std::vector<Ref<LevelItem>> levelItems;
    Ref<MascotAnimation> avatar;
    /// What the view is centred on.
    Ref<engine::Rect> cam;
    /// The island of the player's level.
    int currentIndex = 7;
};

} // namespace game

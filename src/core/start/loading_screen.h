#pragma once

#include "core/prelude.h"
#include "engine/ui/group.h"

namespace engine {
class Box;
}

namespace game {

/// The first thing the player sees: the logo over a bar along which a screw rolls.
class LoadingScreen : public Placed<LoadingScreen, Group> {
public:
    LoadingScreen();

    /// From 0 to 1.
    float Progress() const { return progress; }
    void SetProgress(float value);

private:
    void AddScenery();
    void AddBar();

    Ref<Box> imgLoading;
    Ref<Rect> rectScrew;
    float progress = 0;
};

} // namespace game

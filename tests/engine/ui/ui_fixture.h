#pragma once

#include <gtest/gtest.h>

#include "engine/frames.h"
#include "engine/scene/scene.h"
#include "engine/ui/button.h"
#include "engine/ui/canvas.h"
#include "platform/input.h"

namespace engine {

/// A canvas, and a pointer that moves in its coordinates; each input takes one frame.
class UiTest : public testing::Test {
protected:
    // The buttons' handlers hold this fixture, so they end with it.
    void TearDown() override { ActiveScene().Close(); }

    static void Step() {
        RunFrames(1);
        platform::EndInputFrame();
    }

    static void Feed(void (*feed)(platform::ScreenPoint), Vec2 point) {
        const Vec2 pixel = CanvasToScreen(point);
        feed({pixel.x, pixel.y});
        Step();
    }

    static void Press(Vec2 point) { Feed(platform::FeedPointerPress, point); }
    static void Move(Vec2 point) { Feed(platform::FeedPointerMove, point); }
    static void Release(Vec2 point) { Feed(platform::FeedPointerRelease, point); }

    static void Tap(Vec2 point) {
        Press(point);
        Release(point);
    }

    /// Presses and moves, but does not let go.
    static void Drag(Vec2 from, Vec2 to, int frames) {
        Press(from);
        for (int i = 1; i <= frames; ++i) Move(Lerp(from, to, static_cast<float>(i) / frames));
    }

    /// A 200 by 100 button that adds its name to `clicks`.
    Button& AddButton(ParentObject parent, const std::string& name) {
        Button& button = AddChild<Button>(parent, name).Sized(200, 100);
        button.onClick.Add(button, [this, name] { clicks += name; });
        return button;
    }

    /// The names of the buttons that a tap there clicks.
    std::string Tapped(Vec2 point) {
        clicks.clear();
        Tap(point);
        return clicks;
    }

    Canvas& canvas = ActiveScene().Create("canvas").Add<Canvas>();
    std::string clicks;
};

inline testing::AssertionResult IsNear(Vec2 actual, Vec2 expected) {
    if (glm::distance(actual, expected) < 0.05f) return testing::AssertionSuccess();
    return testing::AssertionFailure()
           << fmt::format("({}, {}) is not ({}, {})", actual.x, actual.y, expected.x, expected.y);
}

} // namespace engine

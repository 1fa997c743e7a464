#include "engine/scene/scene.h"
#include "engine/ui/canvas.h"
#include "engine/ui/canvas_space.h"
#include "gallery/gallery.h"
#include "modes/character/input/fps_player_input.h"
#include "modes/character/input/joystick_manager.h"
#include "modes/character/praise/congratulation.h"
#include "screens/base/screen_layers.h"
#include "screens/kit/kit.h"

// The character mode's controls and cheers, over a plain floor in place of an arena.
namespace game {
namespace {

/// A canvas over everything else, showing a floor, which keeps the pointer from what lies below.
Object& RoundCanvas() {
    Object& root = ActiveScene().Create("RoundCanvas");
    root.Add<Canvas>(static_cast<int>(ScreenLayer::Overlay) * kSortOrdersPerLayer);
    AddChild<Box>(root, "floor").Stretch().Blocking().SetGradient(Color::Hex(0x9FD4F0), Color::Hex(0x8CC97A));
    return root;
}

platform::ScreenPoint Screen(Vec2 canvas) {
    const Vec2 point = CanvasToScreen(canvas);
    return {point.x, point.y};
}

const GalleryEntry joystick({.name = "CharacterJoystick", .open = [](Driver& driver) {
                                 Object& canvas = RoundCanvas();
                                 canvas.Add<FPSPlayerInput>();
                                 AddChild<JoystickManager>(canvas, "JoystickManager");
                                 driver.RunFrames(1);
                                 const Bounds2 view = ViewBounds();
                                 const Vec2 thumb(view.min.x + 300, view.min.y + 520);
                                 platform::FeedTouchDown(1, Screen(thumb));
                                 platform::FeedTouchDown(2, Screen({view.max.x - 260, view.min.y + 700}));
                                 driver.RunFrames(1);
                                 platform::FeedTouchMove(1, Screen(thumb + Vec2(110, 120)));
                             }});

const GalleryEntry joystickAlone({.name = "CharacterJoystick_waiting", .open = [](Driver&) {
                                      Object& canvas = RoundCanvas();
                                      canvas.Add<FPSPlayerInput>();
                                      AddChild<JoystickManager>(canvas, "JoystickManager");
                                  }});

void Praise(Driver& driver, int kills) {
    Congratulation& praise = AddChild<Congratulation>(RoundCanvas(), "Congratulation").Stretch();
    driver.RunFrames(1);
    if (kills == 1) {
        praise.PlaySingleKill();
    } else {
        praise.PlayMultiKill(kills);
    }
}

const GalleryEntry praiseOne({.name = "CharacterPraise_single",
                              .open = [](Driver& driver) { Praise(driver, 1); },
                              .settle = 0.6});
const GalleryEntry praiseThree({.name = "CharacterPraise_multi",
                                .open = [](Driver& driver) { Praise(driver, 3); },
                                .settle = 0.6});

} // namespace
} // namespace game

/*
 * Shows the character mode's joystick, praise and compass, first one by one over a painted floor
 * and then together over the loaded arena. RoundCanvas gives the single pictures their background,
 * while the last entry builds a canvas of its own on the HUD layer. Touches are fed through the
 * platform as a player's fingers would be, in screen points converted from canvas units. Frames
 * are run between building, pressing and moving, so that each step is taken in before the next
 * one.
 */
#include <span>

#include "core/flow/game_manager.h"
#include "engine/scene/scene.h"
#include "engine/ui/canvas.h"
#include "engine/ui/canvas_space.h"
#include "gallery/gallery.h"
#include "modes/character/arena/character_arena.h"
#include "modes/character/character/character.h"
#include "modes/character/compass/compass_strip.h"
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
    // The layer's number times the orders each layer has gives the first sorting order of the
    // overlay's range, which leaves room above it within the same layer.
    root.Add<Canvas>(static_cast<int>(ScreenLayer::Overlay) * kSortOrdersPerLayer);
    AddChild<Box>(root, "floor").Stretch().Blocking().SetGradient(Color::Hex(0x9FD4F0), Color::Hex(0x8CC97A));
    return root;
}

// Positions are laid out in canvas units, but the platform's touch calls take screen points, so
// every fed touch passes through here.
platform::ScreenPoint Screen(Vec2 canvas) {
    const Vec2 point = CanvasToScreen(canvas);
    return {point.x, point.y};
}

const GalleryEntry joystick({.name = "CharacterJoystick", .open = [](Driver& driver) {
                                 Object& canvas = RoundCanvas();
                                 canvas.Add<FPSPlayerInput>();
                                 AddChild<JoystickManager>(canvas, "JoystickManager");
                                 // Lets the new components run once before a finger comes down.
                                 driver.RunFrames(1);
                                 const Bounds2 view = ViewBounds();
                                 // Measured from the view's lower left corner, so that the thumb
                                 // keeps its distance from the edges on any screen shape.
                                 const Vec2 thumb(view.min.x + 300, view.min.y + 520);
                                 platform::FeedTouchDown(1, Screen(thumb));
                                 // A second finger near the right edge, with an id of its own,
                                 // stays down while the first one moves.
                                 platform::FeedTouchDown(2, Screen({view.max.x - 260, view.min.y + 700}));
                                 // The press needs a frame of its own; a move fed at once could
                                 // reach the joystick together with it.
                                 driver.RunFrames(1);
                                 // Same id as the first press, so this drags that finger: 110
                                 // right and 120 up, about 163 canvas units from where it came
                                 // down.
                                 platform::FeedTouchMove(1, Screen(thumb + Vec2(110, 120)));
                             }});

// No touch is fed here, which shows the joystick as it waits for one.
const GalleryEntry joystickAlone({.name = "CharacterJoystick_waiting", .open = [](Driver&) {
                                      Object& canvas = RoundCanvas();
                                      canvas.Add<FPSPlayerInput>();
                                      AddChild<JoystickManager>(canvas, "JoystickManager");
                                  }});

// Exactly one kill plays the single praise and any other number goes to the multiple one, so
// callers pass at least 1. The frame before it lets the new component run once.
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

/// A compass strip, its camera turned a little east of south, with a marker for each figure that faces
/// so (degrees about y) in that colour; the figure at `fallen` degrees has fallen.
void ShowCompass(Driver& driver, std::span<const std::pair<float, Color>> figures, float fallen) {
    Object& canvas = RoundCanvas();
    CompassStrip& strip = AddChild<CompassStrip>(canvas, "CompassStrip").Pin(Anchor::Top, {0, -230});
    driver.RunFrames(1);
    Object& camera = ActiveScene().Create("heading");
    camera.SetRotation(FromEuler({0, 150, 0}));
    // The strip takes its heading from this object, a bare one that is turned but has no camera on
    // it.
    strip.compass.target = &camera;
    for (const auto& [yaw, color] : figures) {
        Character& figure = ActiveScene().Create("figure").Add<Character>();
        // Only the yaw tells the figures apart. They are all created at the same place, so the
        // markers follow where a figure faces and not where it stands.
        figure.object.SetRotation(FromEuler({0, yaw, 0}));
        figure.Renew();
        strip.AddMarker(figure.object, color);
        // Compared exactly, which works because callers pass the same literal in both places. It
        // comes after AddMarker, so that the figure already has its marker when it falls.
        if (yaw == fallen) figure.Die(nullptr);
    }
}

/// Four figures about, one of them fallen.
const GalleryEntry compassStrip({.name = "CharacterCompass", .open = [](Driver& driver) {
                                     // Against the camera's heading of 150 degrees these lie at 0,
                                     // -90, 110 and -140, so they spread over the strip. The last
                                     // one, at 10, is the one that falls.
                                     const std::pair<float, Color> figures[] = {{150, palette::kWarning},
                                                                                {60, palette::kWarning},
                                                                                {-100, palette::kConfirm},
                                                                                {10, palette::kWarning}};
                                     ShowCompass(driver, figures, 10);
                                 }});

/// Seven figures facing the camera, or nearly, whose markers gather at both ends, and one by itself.
const GalleryEntry compassEnds({.name = "CharacterCompass_ends", .open = [](Driver& driver) {
                                    // The heading of 150 has its opposite at -30, where the
                                    // strip's two ends meet. A yaw of -32 is 178 degrees to one
                                    // side and -28 is 178 to the other, so close neighbours land
                                    // at opposite ends. The last one, at 100, is 50 degrees off
                                    // the heading and stands alone.
                                    const std::pair<float, Color> figures[] = {
                                        {-30, palette::kWarning}, {-32, palette::kConfirm},
                                        {-28, palette::kWarning}, {-25, palette::kWarning},
                                        {-34, palette::kWarning}, {-36, palette::kConfirm},
                                        {-31, palette::kWarning}, {100, palette::kWarning}};
                                    // No figure has a yaw of 1000, so none falls.
                                    ShowCompass(driver, figures, 1000);
                                }});

/// The controls, the compass and a praise over the test arena, as a round shows them.
const GalleryEntry inArena(
    {.name = "CharacterRound_arena",
     .open =
         [](Driver& driver) {
             for (const ScreenLayer layer : {ScreenLayer::Lobby, ScreenLayer::TabBar})
                 LayerRoot(layer).SetActive(false);
             GameManager::Instance()->LoadScene(CharacterArena::kSceneKey);
             // Gives the scene time to load before its instance is looked up; a null instance ends
             // the entry with an exception.
             driver.Wait(0.5);
             CharacterArena* arena = CharacterArena::Instance();
             if (!arena) throw std::runtime_error("the arena did not load");
             arena->Spawn(Role::Police, {2.5f, 0, 1.5f}, 200);
             arena->Spawn(Role::Mommy, {-1.5f, 0, 0.5f}, 150);
             arena->Spawn(Role::Grandpa, {3.5f, 0, 4}, 220);

             Object& canvas = ActiveScene().Create("RoundCanvas");
             // On the HUD's layer and without the painted floor, so that the arena shows through
             // behind the controls.
             canvas.Add<Canvas>(static_cast<int>(ScreenLayer::Hud) * kSortOrdersPerLayer);
             canvas.Add<FPSPlayerInput>();
             AddChild<JoystickManager>(canvas, "JoystickManager");
             CompassStrip& strip = AddChild<CompassStrip>(canvas, "CompassStrip").Pin(Anchor::Top, {0, -230});
             for (const auto& figure : arena->Figures()) {
                 // The player is among the arena's figures too and gets no marker.
                 if (!figure.character->IsPlayer())
                     strip.AddMarker(figure.character->object, palette::kWarning);
             }
             // The delayed call below captures this reference, which stands for the component on
             // the canvas and not for a local object, so it still holds after the entry's function
             // has returned. The praise starts at 1.5 seconds and the settle is 2, which leaves it
             // about half a second to unfold.
             Congratulation& praise = AddChild<Congratulation>(canvas, "Congratulation").Stretch();
             // Late enough to stand clear of the loading cover, which lifts meanwhile.
             praise.After(1.5f, [&praise] { praise.PlayMultiKill(2); });
             driver.RunFrames(1);
             const Bounds2 view = ViewBounds();
             const Vec2 thumb(view.min.x + 300, view.min.y + 520);
             platform::FeedTouchDown(1, Screen(thumb));
             driver.RunFrames(1);
             platform::FeedTouchMove(1, Screen(thumb + Vec2(-60, 140)));
         },
     .settle = 2});

} // namespace
} // namespace game

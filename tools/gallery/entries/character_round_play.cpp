#include <algorithm>
#include <cmath>

#include "drive/arena_entry.h"
#include "drive/ui_search.h"
#include "engine/render/camera.h"
#include "gallery/gallery.h"
#include "modes/character/arena/character_arena.h"
#include "modes/character/character/player_with_health.h"
#include "modes/character/input/controls_hint.h"
#include "modes/character/round/character_round.h"
#include "platform/input.h"
#include "platform/storage/preferences.h"

// A round of the first arena as the player meets it, entered from the lobby's arena button.
namespace game {
namespace {

/// A thumb down on the left half, pushed up and right by two thirds of full deflection (which is in pixels);
/// the trigger is left alone, so that the targets stand.
void HoldJoystick(Driver& driver) {
    constexpr Vec2 push(90, -180);
    const platform::ScreenSize screen = platform::GetScreenSize();
    const platform::ScreenPoint thumb{screen.width * 0.25f, screen.height * 0.78f};
    platform::FeedTouchDown(1, thumb);
    driver.RunFrames(1);
    platform::FeedTouchMove(1, {thumb.x + push.x, thumb.y + push.y});
}

/// The hunted figures still standing.
std::vector<Character*> Targets() {
    std::vector<Character*> targets;
    for (const auto& figure : CharacterRound::Instance()->Arena().Figures()) {
        Character* character = figure.character.Get();
        if (character && character->IsAlive() && ArenaLayout::IsHunted(character->GetRole()))
            targets.push_back(character);
    }
    return targets;
}

/// Turns the view, as a player would, by dragging the trigger finger across the right half until the camera
/// faces the nearest figure that is hunted, or that hunts: the round's camera follows the player, so a
/// figure elsewhere in the room is out of view.
void FaceNearest(Driver& driver, bool hunted) {
    CharacterRound& round = *CharacterRound::Instance();
    const Vec3 at = round.Arena().Player().object.Position();
    const Character* nearest = nullptr;
    for (const auto& figure : round.Arena().Figures()) {
        const Character* character = figure.character.Get();
        if (!character || character->IsPlayer() || ArenaLayout::IsHunted(character->GetRole()) != hunted)
            continue;
        if (!nearest ||
            glm::distance(character->object.Position(), at) < glm::distance(nearest->object.Position(), at))
            nearest = character;
    }
    if (!nearest) return;
    const Vec3 to = nearest->object.Position() - at;
    const Vec3 ahead = round.Arena().ViewCamera()->object.Rotation() * Vec3(0, 0, 1);
    float turn = Degrees(std::atan2(to.x, to.z) - std::atan2(ahead.x, ahead.z));
    turn -= 360 * std::floor((turn + 180) / 360);
    // Half a degree a pixel, in drags that stay on the right half.
    const platform::ScreenSize screen = platform::GetScreenSize();
    float pixels = turn * 2;
    while (std::abs(pixels) > 0.5f) {
        const float drag = std::clamp(pixels, -screen.width * 0.2f, screen.width * 0.2f);
        const platform::ScreenPoint from{screen.width * 0.75f, screen.height * 0.5f};
        platform::FeedTouchDown(2, from);
        driver.RunFrames(1);
        platform::FeedTouchMove(2, {from.x + drag, from.y});
        driver.RunFrames(1);
        platform::FeedTouchUp(2, {from.x + drag, from.y});
        driver.RunFrames(1);
        pixels -= drag;
    }
}

void KillTargets(int count) {
    CharacterRound& round = *CharacterRound::Instance();
    std::vector<Character*> targets = Targets();
    for (int i = 0; i < count && i < std::ssize(targets); ++i) round.Arena().Player().Kill(*targets[i]);
}

/// A first round as play begins: how the thumbs play it, until the first touch.
const GalleryEntry controls({.name = "CharacterRound_controls",
                             .open = [](Driver& driver) { EnterArena(driver); }});

/// The pause menu over a round: no board to darken here.
const GalleryEntry paused({.name = "CharacterRound_pause", .open = [](Driver& driver) {
                               EnterArena(driver);
                               Click(driver, "PauseButton");
                           }});

const GalleryEntry play({.name = "CharacterRound_play",
                         .open =
                             [](Driver& driver) {
                                 EnterArena(driver);
                                 HoldJoystick(driver);
                             },
                         .settle = 1.5});

/// The player run straight ahead until a wall stops it, the view looking at that wall.
const GalleryEntry atAWall(
    {.name = "CharacterRound_wall",
     .open =
         [](Driver& driver) {
             EnterArena(driver);
             const platform::ScreenSize screen = platform::GetScreenSize();
             const platform::ScreenPoint thumb{screen.width * 0.25f, screen.height * 0.78f};
             platform::FeedTouchDown(1, thumb);
             driver.RunFrames(1);
             platform::FeedTouchMove(1, {thumb.x, thumb.y - 270});
             driver.Wait(4);
             platform::FeedTouchUp(1, {thumb.x, thumb.y - 270});
         },
     .settle = 1});

const GalleryEntry vision({.name = "CharacterRound_vision",
                           .open =
                               [](Driver& driver) {
                                   EnterArena(driver);
                                   FaceNearest(driver, true);
                                   Click(driver, "VisionButton/btnApply");
                               },
                           .settle = 1});

/// Vision once the hunted have hidden in the wardrobes: they show through the roofs and walls.
const GalleryEntry revealed({.name = "CharacterRound_revealed",
                             // A player who has played before: the round runs while nothing is touched.
                             .prepare = [] { platform::Preferences::SetInt(ControlsHint::kShownKey, 1); },
                             .open =
                                 [](Driver& driver) {
                                     EnterArena(driver);
                                     CharacterRound::Instance()->Arena().Player().SetCanDie(false);
                                     driver.Wait(5);
                                     FaceNearest(driver, true);
                                     Click(driver, "VisionButton/btnApply");
                                 },
                             .settle = 0.5});

const GalleryEntry freeze({.name = "CharacterRound_freeze",
                           .open =
                               [](Driver& driver) {
                                   EnterArena(driver);
                                   // At once, while the hunter is still on its way to the player.
                                   FaceNearest(driver, false);
                                   Click(driver, "FreezeButton/btnApply");
                               },
                           .settle = 1});

const GalleryEntry praise({.name = "CharacterRound_praise",
                           .open =
                               [](Driver& driver) {
                                   EnterArena(driver);
                                   HoldJoystick(driver);
                                   // Within a frame, as a blow would: the praise counts the kills of each
                                   // frame.
                                   CharacterRound::Instance()->After(1, [] { KillTargets(2); });
                               },
                           .settle = 1.6});

/// Some way into the round, one target down, so that the compass has a dot fewer and the others have turned.
const GalleryEntry compass({.name = "CharacterRound_compass",
                            // A player who has played before, so that nothing touches the screen.
                            .prepare = [] { platform::Preferences::SetInt(ControlsHint::kShownKey, 1); },
                            .open =
                                [](Driver& driver) {
                                    EnterArena(driver);
                                    driver.Wait(2);
                                    KillTargets(1);
                                },
                            .settle = 2.5});

} // namespace
} // namespace game

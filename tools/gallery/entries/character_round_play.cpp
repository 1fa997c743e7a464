#include "drive/arena_entry.h"
#include "drive/ui_search.h"
#include "gallery/gallery.h"
#include "modes/character/arena/character_arena.h"
#include "modes/character/character/player_with_health.h"
#include "modes/character/round/character_round.h"
#include "platform/input.h"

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

void KillTargets(int count) {
    CharacterRound& round = *CharacterRound::Instance();
    std::vector<Character*> targets = Targets();
    for (int i = 0; i < count && i < std::ssize(targets); ++i) round.Arena().Player().Kill(*targets[i]);
}

const GalleryEntry play({.name = "CharacterRound_play",
                         .open =
                             [](Driver& driver) {
                                 EnterArena(driver);
                                 HoldJoystick(driver);
                             },
                         .settle = 1.5});

const GalleryEntry vision({.name = "CharacterRound_vision",
                           .open =
                               [](Driver& driver) {
                                   EnterArena(driver);
                                   Click(driver, "VisionButton/btnApply");
                               },
                           .settle = 1});

const GalleryEntry freeze({.name = "CharacterRound_freeze",
                           .open =
                               [](Driver& driver) {
                                   EnterArena(driver);
                                   // At once, while the hunter is still on its way to the player.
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
                            .open =
                                [](Driver& driver) {
                                    EnterArena(driver);
                                    driver.Wait(2);
                                    KillTargets(1);
                                },
                            .settle = 2.5});

} // namespace
} // namespace game

/*
 * Plays a real arena round up to the moments worth a picture: the role card at the start and the
 * end after a win or a loss. EnterArena stops at the card, and PlayArena goes on from there with
 * key presses until the round is under way, then grows the figures. The win and the loss are
 * brought about by deaths, so the round reaches its end by its own rules.
 */
#include "drive/game_view.h"
#include "gallery/gallery.h"
#include "modes/character/arena/character_arena.h"
#include "modes/character/character/player_with_health.h"
#include "modes/character/input/controls_hint.h"
#include "modes/character/round/arena_layout.h"
#include "modes/character/round/btn_arena.h"
#include "modes/character/round/character_round.h"
#include "modes/character/round/role_card.h"

// How an arena round opens and ends: the role card, and the leaderboard after a win and after a loss.
namespace game {
namespace {

// Returns once the card is up and the loading is over, or throws after 10 seconds. The poll tests
// the instance for null first, as the round may not exist yet, and its success is what makes the
// dereference at the end valid.
CharacterRound& EnterArena(Driver& driver) {
    StartNextArena();
    const bool shown = driver.WaitUntil(
        [] {
            const CharacterRound* round = CharacterRound::Instance();
            return round && round->Card().IsShown() && !IsLoading();
        },
        10);
    if (!shown) throw std::runtime_error("the arena's role card did not show");
    return *CharacterRound::Instance();
}

/// Past the card, with the hunters grown by kills of their own so that the places differ.
CharacterRound& PlayArena(Driver& driver) {
    CharacterRound& round = EnterArena(driver);
    platform::FeedKey(platform::Key::W);
    // The hint is asked about only after the round has begun, so the second key press is not fed
    // while the card is still closing.
    driver.WaitUntil([&round] { return round.HasBegun(); }, 2);
    // The first round's controls hint holds it until the next key.
    if (round.Hint().IsShown()) platform::FeedKey(platform::Key::W);
    driver.WaitUntil([&round] { return round.IsUnderway(); }, 2);
    // Each hunter gets 0.15 more than the one before: 1.3, 1.45, 1.6 and so on. The player's 1.15
    // stays below them all.
    float growth = 1.3f;
    for (const auto& figure : round.Arena().Figures()) {
        Character& character = *figure.character;
        if (character.IsPlayer() || ArenaLayout::IsHunted(character.GetRole())) continue;
        round.Arena().Grow(character, growth);
        growth += 0.15f;
    }
    round.Arena().Grow(round.Arena().Player(), 1.15f);
    return round;
}

const GalleryEntry role({.name = "CharacterRound_role",
                         .open = [](Driver& driver) { EnterArena(driver); },
                         .settle = 0.5});

const GalleryEntry win({.name = "CharacterRound_win", .open = [](Driver& driver) {
                            CharacterRound& round = PlayArena(driver);
                            // The deaths are credited to the player, and once no hunted figure is
                            // left the round is won.
                            for (const auto& figure : round.Arena().Figures()) {
                                Character& character = *figure.character;
                                if (ArenaLayout::IsHunted(character.GetRole()))
                                    character.Die(&round.Arena().Player());
                            }
                            driver.Wait(3);
                        }});

const GalleryEntry loss({.name = "CharacterRound_loss", .open = [](Driver& driver) {
                             CharacterRound& round = PlayArena(driver);
                             // One death need not be the end of a player with health, so it is
                             // repeated until the player is no longer alive. No killer is named.
                             PlayerWithHealth& player = round.Arena().Player();
                             while (player.IsAlive()) player.Die(nullptr);
                             driver.Wait(1);
                         }});

} // namespace
} // namespace game

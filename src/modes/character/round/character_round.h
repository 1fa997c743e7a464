#pragma once

#include <memory>
#include <vector>

#include "core/prelude.h"
#include "engine/scene/component.h"
#include "modes/character/round/arena_layout.h"

namespace engine {
class Group;
class Scene;
} // namespace engine

namespace game {

class Character;
class CharacterArena;
class CongratulationAction;
class ControlsHint;
class LevelManager;
class QuestTimer;
class RoleCard;
class RoundFigures;
class RoundHud;
class ShoulderCamera;
class UiLeaderBoardEndgame;

/// A round of the character mode: the player, who hunts, against the clock and the other hunters. The
/// arena's figures act by their role each frame (`Character::OnDoRole`, through `RoundFigures`): the hunted
/// hide in the closets, the hunters search for the player and strike what their cone holds. The round is won
/// when every hunted figure is down before the quest timer runs out (in a round to survive, when the time
/// ends or every hunter is down with the player standing), and lost when the player's hits are spent or the
/// time ends; the result goes once through the level's `LevelManager`. It opens on the role card (the game's
/// state SHOW_ROLE), and nothing moves or counts down until the card has gone; it ends on the round's
/// leaderboard, which pays the player's place.
class CharacterRound : public Component {
public:
    /// How much a kill grows the killer, and the most it grows to.
    static constexpr float kGrowthPerKill = 0.15f;
    static constexpr float kMostGrowth = 2;
    /// Metres within which a trap catches a figure.
    static constexpr float kTrapReach = ArenaLayout::kMineReach;

    /// The level of the arena: its LevelManager, the room, the figures, the controls and the HUD.
    static CharacterRound& Build(Scene& scene, const ArenaLayout& layout);
    /// The round that is loaded, or null.
    static CharacterRound* Instance();

    void OnCreate() override;
    void OnUpdate() override;
    void OnDestroy() override;

    CharacterArena& Arena() const { return *arena; }
    const ArenaLayout& Layout() const { return layout; }
    /// The player's kills in this round.
    int Kills() const { return kills; }
    /// Seconds; the whole of the round's time until it begins.
    float TimeLeft() const;
    /// Whether play has begun: the role card has gone.
    bool HasBegun() const { return begun; }
    /// Whether the clock runs and the figures go: play has begun and the first round's controls hint, if it
    /// showed, has been answered.
    bool IsUnderway() const { return underway; }
    RoleCard& Card() const;
    ControlsHint& Hint() const;
    RoundHud& Hud() const;
    /// The leaderboard that ends the round, made on first use.
    UiLeaderBoardEndgame& EndBoard();
    /// The hunted figures still standing.
    int TargetsLeft() const;
    /// The hunters still standing.
    int HuntersLeft() const;

private:
    void ShowRole();
    void Play();
    void Begin();
    void GetUnderway();
    void ShowResult();
    void SteerPlayer();
    void StrikePressed(Character& player);
    void ActByRole(Character& figure);
    void CheckTraps();
    void OnKill(Character& killer, Character& victim);
    void Finish(bool won);
    bool IsPlaying() const;
    void HoldForToast();
    void PauseOnBack();
    void SetBoostersLive(bool live);

    ArenaLayout layout;
    Ref<CharacterArena> arena;
    Ref<LevelManager> level;
    Ref<QuestTimer> timer;
    std::vector<Ref<Object>> traps;
    Ref<RoleCard> roleCard;
    Ref<Group> boosters;
    Ref<ControlsHint> controlsHint;
    Ref<ShoulderCamera> shoulder;
    Ref<RoundHud> hud;
    Ref<UiLeaderBoardEndgame> endBoard;
    std::unique_ptr<CongratulationAction> praise;
    /// What the figures do, from the start of play.
    std::unique_ptr<RoundFigures> figures;
    int kills = 0;
    bool roleShown = false;
    bool begun = false;
    bool underway = false;
    /// The round paused the game itself while a toast stands over it.
    bool heldForToast = false;
    float playerCooldown = 0;
};

} // namespace game

#pragma once

#include <string_view>
#include <vector>

#include "core/prelude.h"
#include "engine/math/math.h"
#include "engine/scene/component.h"

namespace engine {
class AudioSource;
}

namespace game {

class Character;
class CharacterArena;
class PlayerWithHealth;

/// What a round sounds like, heard from the events of its figures rather than called: a step for every
/// stride of the player and of the figures near it, each weapon's swing or shot as its attack starts, a
/// bonk when the player is struck (a buzz when a kill zone takes the hit) and a splat of paint when a
/// figure falls. Everything plays through the sound manager's effects, so the sound setting holds.
/// The round's win and loss are heard from the end of the level, as in the other modes.
class RoundSounds : public Component {
public:
    /// Metres walked between two steps, so that the steps follow the speed.
    static constexpr float kStride = 0.8f;
    /// Metres from the player within which another figure's steps and blows are heard.
    static constexpr float kHearing = 7;
    /// The gain of another figure's step beside the player, and at the edge of hearing.
    static constexpr float kNearStepGain = 0.5f;
    static constexpr float kFarStepGain = 0.15f;

    /// The swing or shot of a weapon model, such as "character/weapons/hammer"; empty for none.
    static std::string_view AttackSound(std::string_view weapon);

    void OnStart() override;
    void OnUpdate() override;

private:
    struct Walker {
        Ref<Character> figure;
        /// Its own, so that one figure's steps never cut another's short.
        Ref<AudioSource> source;
        Vec3 last{0};
        float walked = 0;
        int steps = 0;
    };

    bool IsPlaying() const;
    bool IsHeard(const Character& figure) const;
    void Step(Walker& walker);
    void OnAttack(Character& figure, std::string_view clip);
    void OnPlayerHit();
    void OnKill(Character& killer, Character& victim);
    void OnDie(Character& victim, Character* killer);

    Ref<CharacterArena> arena;
    std::vector<Walker> walkers;
    /// The player's hit of this frame came from a figure, not from a kill zone.
    bool struckByFigure = false;
};

} // namespace game

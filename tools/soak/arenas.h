#pragma once

#include "platform/enum_names.h"
#include "soak/monkey.h"
#include "soak/script.h"

namespace game::soak {

/// How a round is brought to its end.
NAMED_ENUM(RoundEnd, Won, Lost, Left);

/// A player of the character mode's rounds: from the lobby into the next arena by its button, a round of
/// fingers in every phase, held keys, boosters tapped at random instants, pauses, failing services and clock
/// jumps, an end, and back to the lobby. It checks the round's rules as it plays (docs/soak.md), and throws
/// Fault when one is broken or the arena never opens.
class ArenaPlayer {
public:
    ArenaPlayer(Script& script, uint64_t seed);

    /// About `seconds` of play at random, then the end. A round that ends by itself meanwhile, the player
    /// struck down or the time spent, goes home as it is. `boostersFirst` taps each booster once on entry,
    /// so that their stored keys are written.
    void PlayARound(double seconds, RoundEnd end, bool boostersFirst = false);
    /// Round after round, each short and ended in any of the ways, for a kill to fall into.
    [[noreturn]] void PlayOnAndOn();

    /// The lobby's arena button is open.
    static bool IsArenaOpen();

    /// Off: the clock and the services are left alone.
    bool causesTrouble = true;
    /// Called in the lobby just before each round is entered.
    std::function<void()> beforeEntering;

private:
    void Enter();
    void Act();
    void MoveAFinger();
    void ToggleAKey();
    void TapABooster();
    void TapTheBooster(std::string_view name);
    void Pause();
    void JumpTheClock();
    void UpsetAService();
    void AnswerWhatIsInFront();
    void LetGo();
    void Finish(RoundEnd end);
    void CheckTheRound();
    void CheckTheLobby();
    bool IsRoundUndecided() const;
    Vec2 Anywhere();

    Script& script;
    Random random;
    Monkey monkey;
    /// Where each finger that is down last was.
    std::map<int, Vec2> fingers;
    std::set<std::string> keys;
    /// Of the round being played.
    float longestTime = 0;
    float lastTimeLeft = 0;
    double freezeOpenedAt = -1;
    int winsBefore = 0;
    int livesBefore = 0;
};

} // namespace game::soak

#pragma once

#include <functional>
#include <optional>
#include <set>
#include <string>

#include "core/flow/game_enums.h"
#include "core/prelude.h"
#include "engine/scene/component.h"
#include "engine/scene/routine.h"
#include "modes/character/round/arena_layout.h"

namespace game {

/// Makes ahead, one piece a frame, what building an arena's scene would otherwise make in that one frame:
/// the physics world, the arena's room (ArenaRoom: its meshes and navigation mesh), the models of its
/// figures and their weapons, and then those of every other role. It works in the lobby's idle frames and
/// while a round's result is shown; an arena asked to start before it is ready starts once the pieces it
/// needs are made, one a frame, so that no frame of the way in is long whenever the player taps. It lives
/// in the persistent scene, and what it makes is kept for the run.
class ArenaWarmUp : public Component {
public:
    static ArenaWarmUp& Get();

    /// Makes what the arena of `level` needs in the idle frames to come.
    void Prepare(int level);
    /// Calls `start` once the arena of `level` is ready: now if it is, else in a later frame, unless another
    /// level starts loading or to be played meanwhile. A second call while one waits is ignored.
    void StartWhenReady(int level, std::function<void()> start);
    /// Whether a start waits for its pieces.
    bool IsStarting() const { return static_cast<bool>(pendingStart); }
    /// Whether the arena of `level` is the one being made ahead, and everything that it needs is made.
    bool IsReady(int level);

private:
    Routine Work();
    /// Makes one piece; false if nothing was left. With `onlyNeeded`, only what the arena needs.
    bool MakePiece(bool onlyNeeded);
    /// The next piece, not yet made.
    std::function<void()> NextPiece(bool onlyNeeded);
    void Aim(int next);
    std::string SceneKey() const;
    void Run();

    int level = 0;
    /// Of `level`, once read; nothing where its file cannot be read, as its load will then say.
    std::optional<ArenaLayout> layout;
    bool layoutRead = false;
    std::set<std::string> modelsRead;
    std::function<void()> pendingStart;
    int playTimesAtTap = 0;
    GameState stateAtTap = GameState::LOBBY;
    bool working = false;
};

} // namespace game

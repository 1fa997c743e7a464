#pragma once

#include "core/flow/game_enums.h"
#include "engine/scene/component.h"

namespace game {

class IPhysicMechanic;
class WorldAPI;

/// One in every level's scene, on the same object as the level's IPhysicMechanic. It tells the game manager
/// that the level is ready, and takes the result of each attempt once.
class LevelManager : public Component {
public:
    LevelManager();
    /// Of the level that is loaded, or null.
    static LevelManager* Instance();

    void OnStart() override;

    virtual void SetUpLevelEnvironment() { ResetLevelState(); }
    virtual void StartLevel();
    /// Reports Win or Lose. Later reports are ignored, unless the level is revived. A move that
    /// ends behind the pause menu has its result when the game goes on.
    virtual void EndGame(LevelResult levelResult);
    void Revive() { ResetLevelState(); }
    void ResetLevelState() { result = LevelResult::NotDecided; }
    void LogEventStartLevel();

    LevelResult Result() const { return result; }
    /// Null in a level that has none.
    IPhysicMechanic* PhysicMechanics() const;
    Ref<game::WorldAPI> WorldAPI() const { return worldAPI; }

    /// Set by whoever builds the level.
    Ref<game::WorldAPI> worldAPI;

private:
    Routine EndOnceResumed(LevelResult levelResult);

    LevelResult result = LevelResult::NotDecided;
};

} // namespace game

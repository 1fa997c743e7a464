#pragma once

#include "core/prelude.h"
#include "engine/scene/object.h"

// Components that show and hide a hint as the game goes on.
namespace game {

/// Shows its object's children in the lobby and during play, and hides them in every other state.
class IngameOnly : public Component {
    void OnUpdate() override;

    bool isEnable = true;
};

/// Destroys its object in any level above `maxLevel`.
class LevelOnly : public Component {
public:
    explicit LevelOnly(int maxLevel) : maxLevel(maxLevel) {}

private:
    void OnStart() override;

    int maxLevel;
};

/// Shows its first child from the end of a side quest until the level is won.
class MoveTuts : public Component {
    void OnStart() override;
};

/// Shows its first child from the start of the level until the end of a side quest.
class StartTuts : public Component {
    void OnStart() override;
};

} // namespace game

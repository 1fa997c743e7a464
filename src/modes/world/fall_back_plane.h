#pragma once

#include <vector>

#include "core/prelude.h"
#include "engine/math/color.h"
#include "engine/scene/object.h"

namespace engine {
class Collider2D;
class Collider3D;
} // namespace engine

namespace game {

enum class Booster;

/// The catch area below a level. It announces the bars and chains that fall into it and hides them, and wins
/// a pin level once all have. It never wins a level of the main puzzle.
class FallBackPlane : public Component {
public:
    /// It catches whatever reaches `top`, in 2D. For a 3D level, add a 3D trigger to the same object.
    explicit FallBackPlane(float top);
    void OnStart() override;

    void CheckEndgameWin();
    /// Remembers what has fallen so far, for an undo.
    void CommandHandler();
    /// For an undo booster: what fell since the last command began no longer counts, and shows again.
    void UndoChainHandler(Booster booster);
    void Clear();

    /// Set by the level: 2D falls count, and win in any game mode rather than only in the challenge.
    bool isPinLevel = false;
    std::vector<Ref<Object>> falledChains;

private:
    struct Hiding {
        Ref<Object> bar;
        engine::Timer timer;
    };

    void Catch(Collider2D& other);
    void Catch3D(Collider3D& other);
    bool HasFallen(const Object* bar) const;
    void Count(Object& bar);

    std::vector<std::vector<Ref<Object>>> falledChainStack;
    std::vector<Hiding> hidings;
};

/// Colours the landing effect beside it.
class SetupColorParticle : public Component {
public:
    /// To one of the screws' colours, at random.
    void ChangeColorBarFall();
};

} // namespace game

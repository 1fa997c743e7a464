#pragma once

#include <vector>

#include "engine/scene/ref.h"

namespace game {

/// The figures that one freeze has stopped: every living figure but the player that was not frozen already.
/// Freeing them later leaves alone those that died, were revived or were thawed by something else meanwhile.
template <class Figure>
class FrozenFigures {
public:
    template <class Figures>
    void FreezeAll(const Figures& figures) {
        for (Figure* figure : figures) {
            if (figure->IsPlayer() || !figure->IsAlive() || figure->IsFreeze()) continue;
            figure->SetIsFreeze(true);
            frozen.emplace_back(figure);
        }
    }

    void UnfreezeAll() {
        for (const engine::Ref<Figure>& figure : frozen) {
            if (figure && figure->IsFreeze()) figure->Unfreeze();
        }
        frozen.clear();
    }

    bool IsEmpty() const { return frozen.empty(); }

private:
    std::vector<engine::Ref<Figure>> frozen;
};

} // namespace game

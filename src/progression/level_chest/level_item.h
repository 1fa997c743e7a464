#pragma once

#include <vector>

#include "engine/ui/widget.h"
#include "screens/kit/widgets_fwd.h"

namespace game {

/// The stars that a level was won with.
class Stars : public Placed<Stars> {
public:
    Stars();

    void Init(int star);
    /// Fades them in one after another.
    void Play(int count);

private:
    std::vector<Ref<Image>> stars;
};

/// One level of the map: a floating island.
class LevelItem : public Placed<LevelItem> {
public:
    /// Levels from one chest mark to the next.
    static constexpr int kChestEvery = 5;

    LevelItem();

    /// There is no level 0 or below, and so no island.
    void Init(int level);

    Ref<Stars> StarLevel;
    /// The chest mark.
    Ref<Object> reward;

private:
    Ref<Label> txtLevel;
};

} // namespace game

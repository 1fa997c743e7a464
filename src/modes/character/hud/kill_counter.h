#pragma once

#include <vector>

#include "core/prelude.h"
#include "engine/ui/widget.h"
#include "screens/kit/widgets_fwd.h"

namespace game {

/// One opponent in the kill counter: a face, crossed out while its figure is dead.
class UIKillCounterItem : public Placed<UIKillCounterItem> {
public:
    explicit UIKillCounterItem(Color color = kWhite);

    /// Shows the dead mark exactly when it is false; the mark bounces in each time it is set dead.
    void SetAlive(bool isAlive);
    bool IsAlive() const;

    Box& disc;
    Image& face;
    /// The dead mark.
    Image& imgDead;
};

/// The row of opponents at the top of a round: how many are down and how many are left.
class UIKillCounter : public Placed<UIKillCounter> {
public:
    UIKillCounter() = default;

    /// Replaces the items with one for each colour, all alive.
    void SetOpponents(const std::vector<Color>& colors);
    const std::vector<Ref<UIKillCounterItem>>& Items() const { return items; }

private:
    std::vector<Ref<UIKillCounterItem>> items;
};

} // namespace game

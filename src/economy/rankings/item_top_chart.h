#pragma once

#include <cstdint>

#include "core/prelude.h"
#include "engine/ui/widget.h"
#include "screens/kit/widgets_fwd.h"

namespace game {

/// One line of a ranking.
struct ChartEntry {
    int rank = 0;
    std::string name;
    int64_t score = 0;
    int country = 0;
    /// A screw skin.
    int avatar = 0;
    bool isPlayer = false;
};

/// An entry as a row of a list, or as a step of the podium.
class ItemTopChart : public Placed<ItemTopChart> {
public:
    static constexpr float kRowHeight = 116;

    /// A row, with this picture before the score.
    explicit ItemTopChart(const char* scoreIcon);
    /// The podium's step for a place from 0.
    explicit ItemTopChart(int place);

    void Init(const ChartEntry& entry);

protected:
    Ref<Label> scoreText;

private:
    Ref<Slab> bg;
    Ref<Label> rankText;
    Ref<Label> nameRankText;
    Ref<Image> avatar;
    Ref<Image> flag;
    /// Behind the rank, in a row.
    Ref<Box> rankDisc;
    Color rivalColor = kWhite;
};

} // namespace game

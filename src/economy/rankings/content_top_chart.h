#pragma once

#include "economy/rankings/item_top_chart.h"

namespace game {

class MascotAnimation;
class RecycledList;

/// One tab of the charts: a podium over a window of rows around the player.
class ContentTopChart : public Placed<ContentTopChart> {
public:
    static constexpr int kRows = 31;
    static constexpr int kPodiumPlaces = 3;

    virtual void Init() {}

protected:
    ContentTopChart();

    virtual ChartEntry EntryAt(int rank) const = 0;
    void ShowRowsFrom(int rank);
    /// The rectangle on top of a step, for whoever stands there.
    Rect& AddStand(int place);

    Ref<RecycledList> scrollBar;
    std::vector<Ref<ItemTopChart>> topPlayerItem;
    int firstRank = 1;
};

/// A chart of players, with the best three as mascots.
class ContentPlayers : public ContentTopChart {
public:
    void Init() override;

protected:
    ContentPlayers();

    /// The player's score and rank.
    virtual ChartEntry PlayerStanding() const = 0;
    virtual ChartEntry RivalAt(int rank) const = 0;

private:
    ChartEntry EntryAt(int rank) const override { return rank == player.rank ? player : RivalAt(rank); }

    std::vector<Ref<MascotAnimation>> topPlayerMascots;
    ChartEntry player;
};

/// By all stars.
class ContentGlobal : public ContentPlayers {
    ChartEntry PlayerStanding() const override;
    ChartEntry RivalAt(int rank) const override;
};

/// By the stars of this week.
class ContentWeek : public ContentPlayers {
    ChartEntry PlayerStanding() const override;
    ChartEntry RivalAt(int rank) const override;
};

/// The countries, with the best three as trophies.
class ContentCountry : public ContentTopChart {
public:
    ContentCountry();

    void Init() override;

private:
    ChartEntry EntryAt(int rank) const override;
};

} // namespace game

/*
 * Fills the ranking charts: a podium for the first places above a recycled list that shows a
 * window of kRows ranks. The base class builds both and asks EntryAt for the data of each row,
 * counting from firstRank. The player charts centre the window on the player and differ in the
 * score and the ranking helper they use. The country chart ranks countries instead and puts prizes
 * on the podium in place of mascots.
 */
#include "economy/rankings/content_top_chart.h"

#include "core/player/player_data_manager.h"
#include "economy/profile/flag_data.h"
#include "economy/profile/profile_helper.h"
#include "economy/rankings/name_generator.h"
#include "economy/rankings/simulated_rankings.h"
#include "screens/kit/kit.h"
#include "screens/kit/recycled_list.h"
#include "screens/lobby/mascot_animation.h"

namespace game {
namespace {

// Half the window goes above the player, which puts the player's row near its middle.
constexpr int kRowsAbovePlayer = ContentTopChart::kRows / 2;
constexpr float kPodiumHeight = 500;
/// The middle's x and the height of each step, from first place to third.
constexpr Vec2 kSteps[] = {{0, 256}, {-340, 212}, {340, 180}};

// Builds an entry from the static functions of the ranking helper, so a new helper must offer all
// four. CalculateRankName gives a position in the list of names and must stay inside it.
template <class Ranking>
ChartEntry Rival(int rank) {
    return {.rank = rank,
            .name = NameGenerator::Names()[Ranking::CalculateRankName(rank)],
            .score = Ranking::CalculateRankScore(rank),
            .country = Ranking::CalculateRankCountry(rank),
            .avatar = Ranking::CalculateRankAvatar(rank)};
}

} // namespace

ContentTopChart::ContentTopChart() {
    Rect& podium = AddChild(this, "podium").Pin(Anchor::Top).Sized(1080, kPodiumHeight);
    AddChild<Image>(podium, "rays", "fx/rays").Colored(kWhite.WithAlpha(0.4f)).At(0, 40).Sized(620, 620);
    // Places count from 0 here, while ranks and widget names count from 1.
    for (int place = 0; place < kPodiumPlaces; ++place) {
        topPlayerItem.emplace_back(AddChild<ItemTopChart>(podium, fmt::format("place{}", place + 1), place)
                                       .Pin(Anchor::Bottom, {kSteps[place].x, 20})
                                       .Sized(324, kSteps[place].y));
    }

    Box& board = AddChild<Box>(this, "board", palette::kWell, 48).Stretch({0, kPodiumHeight + 10, 0, -60});
    // The first function creates a row widget and the second fills it for an index. Widgets are
    // reused, so the filler has to set everything that differs between entries. With firstRank at
    // 41, index 0 shows rank 41.
    scrollBar =
        AddChild<RecycledList>(
            board, "rows", RecycledList::Grid{.cell = {1020, ItemTopChart::kRowHeight}, .spacing = {0, 20}},
            [](Rect& parent) -> Rect& { return AddChild<ItemTopChart>(parent, "row", "icons/star").rect; },
            [this](Object& row, int index) { row.Get<ItemTopChart>()->Init(EntryAt(firstRank + index)); })
            .Stretch({0, 14, 0, 60});
}

// Needs the podium items, which the base constructor has already made when a derived constructor
// calls this.
Rect& ContentTopChart::AddStand(int place) {
    Rect& stand = AddChild(topPlayerItem[place], "stand").PinCenter(Anchor::Top, {0, 72});
    return stand.Sized(Vec2(place == 0 ? 200 : 180));
}

void ContentTopChart::ShowRowsFrom(int rank) {
    // Set before the count, because filling a row reads it.
    firstRank = rank;
    scrollBar->SetCount(kRows);
}

ContentPlayers::ContentPlayers() {
    for (int place = 0; place < kPodiumPlaces; ++place) {
        Rect& stand = AddStand(place);
        topPlayerMascots.emplace_back(AddChild<MascotAnimation>(stand, "mascot").Stretch());
        if (place == 0) AddChild<Image>(stand, "crown", "icons/crown").At(0, 100).Sized(92, 92);
    }
}

void ContentPlayers::Init() {
    // Replaces the whole entry, which clears what was left from the last opening, so the name,
    // country, avatar and mark are set after it. The rank must be known before the window is
    // chosen.
    player = PlayerStanding();
    player.name = ProfileHelper::GetPlayerName();
    player.country = ProfileHelper::GetPlayerCountry();
    player.avatar = PlayerDataManager::GetIdEquip(TypeEquipment::BOLT);
    player.isPlayer = true;

    // Near the top there are not enough ranks above the player, so the window starts at 1 and the
    // player's row sits higher in it.
    ShowRowsFrom(std::max(player.rank - kRowsAbovePlayer, 1));
    // The list wants a row index, not a rank: with the window starting at 1, rank 3 is row 2.
    scrollBar->ScrollToMiddle(player.rank - firstRank);
    for (int place = 0; place < kPodiumPlaces; ++place) {
        const ChartEntry entry = EntryAt(place + 1);
        topPlayerMascots[place]->Init(entry.avatar);
        topPlayerItem[place]->Init(entry);
    }
}

ChartEntry ContentGlobal::PlayerStanding() const {
    const int stars = ProfileHelper::GetOverallScore();
    return {.rank = ContentGlobalHelper::CalculatePlayerRank(stars), .score = stars};
}

ChartEntry ContentGlobal::RivalAt(int rank) const {
    return Rival<ContentGlobalHelper>(rank);
}

// Same steps as the global chart, with the week's score and the weekly helper.
ChartEntry ContentWeek::PlayerStanding() const {
    const int stars = ProfileHelper::GetWeekScore();
    const int rank = ContentWeekHelper::CalculatePlayerRank(stars);
    LogDebug("Weekly rank {}", rank);
    return {.rank = rank, .score = stars};
}

ChartEntry ContentWeek::RivalAt(int rank) const {
    return Rival<ContentWeekHelper>(rank);
}

ContentCountry::ContentCountry() {
    for (int place = 0; place < kPodiumPlaces; ++place) {
        // First place gets the trophy, the others medal_2 and medal_3.
        const std::string prize = place == 0 ? "icons/trophy" : fmt::format("icons/medal_{}", place + 1);
        AddChild<Image>(AddStand(place), "prize", prize).Stretch();
    }
}

void ContentCountry::Init() {
    // The last start that still fills the window: 200 countries and 50 rows would give 151,
    // showing 151 to 200. There must be at least kRows countries, since std::clamp requires its
    // lower bound not to exceed the upper.
    const int lastStart = ContentCountryHelper::UserCount() - kRows + 1;
    ShowRowsFrom(std::clamp(ContentCountryHelper::CalculatePlayerRank() - kRowsAbovePlayer, 1, lastStart));
    scrollBar->SetValue(1);
    for (int place = 0; place < kPodiumPlaces; ++place) {
        ChartEntry entry = EntryAt(place + 1);
        // Takes the player's mark off the podium copy; the same country keeps it in the list.
        entry.isPlayer = false;
        topPlayerItem[place]->Init(entry);
    }
}

ChartEntry ContentCountry::EntryAt(int rank) const {
    ChartEntry entry = Rival<ContentCountryHelper>(rank);
    // Rival fills in a name from the list of players, which the country's own name replaces here.
    entry.name = FlagData::Get().Of(entry.country).UpperCaseName();
    entry.isPlayer = rank == ContentCountryHelper::CalculatePlayerRank();
    return entry;
}

} // namespace game

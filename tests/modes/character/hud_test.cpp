/*
 * Builds HUD elements in the active scene, feeds them data and reads back their texts, active
 * flags, scales and positions. The leaderboard tests go from one row's text, through a board that
 * spreads entries over its rows, to a real ranking that decides which row is lit. The kill counter
 * and health bar tests also run frames, since a punch and a bar that follows its figure show only
 * as time passes. Elements are reused from case to case, so each new layout must also clear what
 * the one before it left.
 */
#include <gtest/gtest.h>

#include <cstring>

#include "engine/frames.h"
#include "engine/render/camera.h"
#include "engine/scene/scene.h"
#include "engine/text/text_layout.h"
#include "engine/ui/box.h"
#include "engine/ui/canvas.h"
#include "engine/ui/image.h"
#include "engine/ui/label.h"
#include "engine/ui/world_anchor.h"
#include "modes/character/hud/cooldown_sprite.h"
#include "modes/character/hud/kill_counter.h"
#include "modes/character/hud/leaderboard_rows.h"
#include "modes/character/hud/ui_leader_board_ingame.h"
#include "modes/character/round/round_hud.h"
#include "modes/character/round/round_ranking.h"
#include "platform/log.h"
#include "screens/kit/palette.h"

namespace game {
namespace {

// Covers the text of one row, first during a level and then at its end, where the last column
// shows either gold or scale.
TEST(Leaderboard, RowsWriteRankScaleAndGold) {
    struct Case {
        float scale;
        const char* shown;
    };
    // At most two decimals, with rounding and no trailing zeros: 1.256 becomes x1.26, 1.5 stays
    // x1.5 and 2 loses its point.
    for (const Case& c : {Case{1.5f, "x1.5"}, {2, "x2"}, {1.256f, "x1.26"}, {1, "x1"}, {0.1f, "x0.1"}})
        EXPECT_EQ(FormatLeaderboardScale(c.scale), c.shown) << c.scale;

    Canvas& canvas = ActiveScene().Create("canvas").Add<Canvas>();
    auto& ingame = AddChild<ElementLeaderboard>(canvas, "row");
    ingame.SetLayout({.Rank = 2, .Scale = 1.5f, .Name = "Pip"});
    EXPECT_EQ(ingame.txtRank.Text(), "#2");
    EXPECT_EQ(ingame.txtScale.Text(), "x1.5");
    EXPECT_EQ(ingame.txtName.Text(), "Pip");

    // Every name at the row's one size: a long one is cut short, never shrunk, and still fits.
    // Names with letters of several bytes, one before each plain one, where the cut must still step back by
    // a letter at a time and keep the longest start that fits.
    for (const char* name : {"Pip", "Super Quick Pickle", "Grandpa Jolly Comet", "ÉaÉaÉaÉaÉaÉaÉaÉaÉaÉa",
                             "aÉaÉaÉaÉaÉaÉaÉaÉaÉaÉ", "Ünïcödé Ōtter Name"}) {
        // The same row takes each name in turn, so a cut made for a long name must not linger when
        // a shorter one follows.
        ingame.SetLayout({.Rank = 3, .Scale = 1.15f, .Name = name});
        const TextLayout& laidOut = ingame.txtName.GetLayout();
        // The size of the finished layout is compared, not the style's, so text shrunk to fit
        // would be caught here.
        EXPECT_EQ(laidOut.size, ElementLeaderboard::kTextSize) << name;
        EXPECT_FALSE(ingame.txtName.Overflows()) << name;
        EXPECT_EQ(ingame.txtRank.GetLayout().size, ElementLeaderboard::kTextSize);
        EXPECT_EQ(ingame.txtScale.GetLayout().size, ElementLeaderboard::kTextSize) << "x1.15 fits whole";
        const std::string shown = ingame.txtName.Text();
        // A name that fits is shown as given and skips the checks below; they hold only for a name
        // that was cut.
        if (shown != name) {
            EXPECT_TRUE(shown.ends_with("...")) << shown;
            // Takes off the three bytes of the dots, leaving the part of the name that was kept.
            const std::string kept = shown.substr(0, shown.size() - 3);
            EXPECT_TRUE(std::string_view(name).starts_with(kept)) << shown;
            // One letter more would not have fitted.
            size_t next = kept.size() + 1;
            // In UTF-8 the bytes after a letter's first have 10 as their top bits, so this moves
            // on to the end of the next whole letter. With "a" kept from "aÉa", next starts at 2,
            // finds the second byte of É there and stops at 3.
            while (next < std::strlen(name) && (static_cast<unsigned char>(name[next]) & 0xC0) == 0x80)
                ++next;
            const std::string longer = std::string(name, next) + "...";
            // Together with the check that the shown text doesn't overflow, this pins the cut to
            // the longest start that fits: one letter more, with its dots, is wider than the
            // column.
            EXPECT_GT(MeasureText(longer, ingame.txtName.Style()).x, ElementLeaderboard::kNameWidth) << shown;
        }
    }
    // The row still holds the loop's last name, whose first word must have come through whole.
    EXPECT_EQ(ingame.txtName.Text().find("Ünïcödé"), 0u) << "cut between letters, never inside one";

    // At the end, only the gold paid shows as gold; every other place shows how far its figure grew.
    auto& endgame = AddChild<ElementLeaderboardEndgame>(canvas, "end");
    // The second argument is the gold paid; with it the column reads +150 and the scale of 1.3
    // isn't shown in it.
    endgame.SetLayout({.Rank = 3, .Scale = 1.3f, .Name = "Kit"}, 150);
    EXPECT_EQ(endgame.txtRank.Text(), "#3");
    EXPECT_EQ(endgame.txtGold.Text(), "+150");
    EXPECT_TRUE(endgame.coin.object.IsActive());
    // Without gold the same element must go back to the scale and switch off the coin that the
    // call before switched on.
    endgame.SetLayout({.Rank = 12, .Scale = 1.15f, .Name = "Kit"});
    EXPECT_EQ(endgame.txtRank.Text(), "12") << "a plain number past the podium";
    EXPECT_EQ(endgame.txtGold.Text(), "x1.15");
    EXPECT_FALSE(endgame.coin.object.IsActive());
}

TEST(Leaderboard, ARowOutsideItsListIsHiddenAndLoggedOnce) {
    std::vector<std::string> warnings;
    // The sink writes into a local vector by reference, so it has to be taken out again before the
    // test returns.
    platform::SetLogSink([&](platform::LogLevel level, std::string_view line) {
        if (level == platform::LogLevel::Warning) warnings.emplace_back(line);
    });
    auto& board = ActiveScene().Create("board").Add<UiLeaderBoardIngame>();
    // Puts the board into one string: a name or "-" for each list row, then a bar and the same for
    // the extra row. "abc|d" means three full rows with d under them.
    const auto shown = [&] {
        std::string rows;
        for (const Ref<ElementLeaderboard>& row : board.ListElementLeaderboards)
            rows += row->object.IsActive() ? row->txtName.Text() : "-";
        return rows + "|" +
               (board.myElementLeaderboard->object.IsActive() ? board.myElementLeaderboard->txtName.Text()
                                                              : "-");
    };
    const std::vector<InfoElementLeaderboard> five{
        {1, 2, "a"}, {2, 1.5f, "b"}, {3, 1.2f, "c"}, {4, 1, "d"}, {5, 1, "e"}};
    // Five entries meet three list rows and one extra: a, b and c fill the list, d goes under it
    // and e is not shown.
    board.SetLayout(five);
    EXPECT_EQ(shown(), "abc|d");
    board.SetLayout({five.begin(), five.begin() + 3});
    EXPECT_EQ(shown(), "abc|-") << "exactly as many entries as rows hides the extra row";
    // The board is not rebuilt between layouts, so the rows that held b and c must be hidden now,
    // not left with their old names.
    board.SetLayout({five.begin(), five.begin() + 1});
    EXPECT_EQ(shown(), "a--|-");
    board.SetLayout({});
    EXPECT_EQ(shown(), "---|-");
    // Counts over all four layouts above, so a board that warned again with each layout would
    // fail.
    EXPECT_EQ(warnings.size(), 1u) << "one line for the rows";
    // An empty sink replaces the one that refers to this test's vector.
    platform::SetLogSink({});
}

TEST(KillCounter, MarksTheFallenAndPunchesEachTime) {
    Canvas& canvas = ActiveScene().Create("canvas").Add<Canvas>();
    auto& counter = AddChild<UIKillCounter>(canvas, "counter");
    counter.SetOpponents({palette::kWarning, palette::kNeutral, palette::kGold});
    ASSERT_EQ(counter.Items().size(), 3u);
    // The middle of three, so that marking it can be told apart from marking its neighbour.
    UIKillCounterItem& item = *counter.Items()[1];
    EXPECT_TRUE(item.IsAlive());
    // The second pass marks an item that is dead already; it must punch again all the same.
    for (int time = 0; time < 2; ++time) {
        item.SetAlive(false);
        EXPECT_FALSE(item.IsAlive());
        // Six frames in, the punch is still under way and the mark is larger than its resting
        // size; half a second later it has settled at exactly 1 again.
        RunFrames(6);
        EXPECT_GT(item.imgDead.object.LocalScale().x, 1.01f) << "punched, time " << time;
        RunSeconds(0.5f);
        EXPECT_NEAR(item.imgDead.object.LocalScale().x, 1, 1e-4f) << "back at rest, time " << time;
    }
    item.SetAlive(true);
    EXPECT_TRUE(item.IsAlive());
    EXPECT_TRUE(counter.Items()[0]->IsAlive());
}

// Wherever the player stands in the ranking, its row and no other is lit: among the leaders, in the row
// under them, or nowhere when the player is absent.
TEST(Leaderboard, TheInLevelBoardLightsThePlayersRowWhereverItRanks) {
    auto& board = ActiveScene().Create("board").Add<UiLeaderBoardIngame>();
    // Collects the names of rows that are both active and highlighted. Hidden rows are passed
    // over, since a highlight left on one can't be seen.
    const auto lit = [&] {
        std::vector<std::string> names;
        for (const Ref<ElementLeaderboard>& row : board.ListElementLeaderboards)
            if (row->object.IsActive() && row->IsHighlighted()) names.push_back(row->txtName.Text());
        if (board.myElementLeaderboard->object.IsActive() && board.myElementLeaderboard->IsHighlighted())
            names.push_back(board.myElementLeaderboard->txtName.Text());
        return names;
    };
    struct Case {
        int figures;
        /// The player's place, from 1; 0 for a ranking without the player.
        int rank;
    };
    // The cases put the player first, last among the leaders, just under them, far below them, in
    // rankings too short to fill the rows, and nowhere. One board serves them all, so a highlight
    // from the previous case must be cleared.
    for (const Case c : {Case{6, 1}, {6, 2}, {6, 3}, {6, 4}, {6, 6}, {4, 4}, {3, 1}, {2, 2}, {5, 0}}) {
        std::vector<RoundRanking::Entrant> entrants;
        for (int place = 1; place <= c.figures; ++place) {
            const bool mine = place == c.rank;
            // The score falls by 0.1 with each place, from 2.9 for the first to 2.4 for the sixth,
            // so ranking by score gives each entrant the place it was made for.
            entrants.push_back({mine ? "YOU" : fmt::format("f{}", place), 3.0f - place * 0.1f, mine});
        }
        const RoundRanking ranking = RoundRanking::Rank(entrants);
        // The leaders and the player's own row are passed separately; the board has to light one
        // of them, not both.
        board.SetLayout(ranking.IngameRows(UiLeaderBoardIngame::kRows), MyIngameRow(ranking));
        // Compares the whole list, so the player lit twice fails just as a wrong name does.
        const std::vector<std::string> expected =
            c.rank > 0 ? std::vector<std::string>{"YOU"} : std::vector<std::string>{};
        EXPECT_EQ(lit(), expected) << c.figures << " figures, the player at " << c.rank;
    }
}

TEST(HealthBar, StandsOverItsFigureAndFillsByHealth) {
    // The eye stands at z -10, six units up and tilted down by 25 degrees, and looks along +z,
    // where the figure is.
    Camera& eye = ActiveScene().Create("eye").SetPosition({0, 6, -10}).Add<Camera>();
    eye.object.SetRotation(FromEuler({25, 0, 0}));
    Canvas& canvas = ActiveScene().Create("canvas").Add<Canvas>();
    Object& figure = ActiveScene().Create("figure").SetPosition({-2, 0, 2});
    CooldownSprite& bar = CooldownSprite::Follow(canvas, figure);
    ASSERT_NE(bar.Anchor(), nullptr);
    bar.Anchor()->camera = eye;
    RunFrames(1);
    EXPECT_TRUE(bar.Anchor()->IsShown());
    // A copy of the position, so it keeps the old place once the bar has moved.
    const Vec3 first = bar.Anchor()->object.Position();
    figure.SetPosition({2, 0, 2});
    RunFrames(1);
    EXPECT_GT(bar.Anchor()->object.Position().x, first.x + 10) << "follows its figure across the screen";
    EXPECT_EQ(bar.object.Rotation(), kNoRotation) << "drawn flat on the screen, so facing the camera";

    // The last two values lie outside the range: -1 must read back as 0 and 3 as 1.
    for (const float health : {1.0f, 0.6f, 0.2f, 0.0f, -1.0f, 3.0f}) {
        bar.SetValue(health);
        EXPECT_FLOAT_EQ(bar.Value(), Clamp01(health));
    }
    // The camera is at z -10, so z -20 lies behind it. A plain projection would still yield a
    // point on the screen there, which is why the anchor must hide the bar.
    figure.SetPosition({0, 0, -20});
    RunFrames(1);
    EXPECT_FALSE(bar.Anchor()->IsShown()) << "behind the camera";
}

} // namespace
} // namespace game

/*
 * Checks the rules by which gold turns into buildings: the table of maps, the save of each map,
 * the pace of payment, the free tutorial plot, the unlocking of the next map and the camera pose
 * kept for the way back. A test builds CityMaps over a table, makes a CityMapState on it and calls
 * Enter(); after that StartBuild and repeated Update calls move gold from the wallet to the plot.
 * Enter() reads the saved payments and the tutorial key, so whatever a test wants found there is
 * stored before it. Results are read both from the state and from the preferences, since both have
 * to agree.
 */
#include <gtest/gtest.h>

#include <numeric>

#include "core/player/player_data_manager.h"
#include "core/save/saved_values.h"
#include "core/wallet/profile.h"
#include "economy/city/city_map_save.h"
#include "economy/city/city_map_state.h"

namespace game {
namespace {

constexpr float kFrame = 1.0f / 60;

/// A town of two plots and one after it.
const std::vector<CityBuilderMap>& TwoTowns() {
    // Static, so that the reference handed out stays valid and every call gives the same towns.
    static const std::vector<CityBuilderMap> maps{
        {.name = "Test Town", .plots = {{.name = "shed", .cost = 100}, {.name = "barn", .cost = 60}}},
        {.name = "Next Town", .plots = {{.name = "hut", .cost = 10}}}};
    return maps;
}

void SetGold(int gold) {
    // Adds the difference, which may be negative, so the wallet ends at the given sum whatever it
    // held before.
    Profile::AddGold(gold - Profile::GetGold(), "test");
}

int PaidInSave(const CityBuilderMap& map) {
    // Reads the stored payments and not those in the state, so it shows what would be left if the
    // game ended now.
    const std::vector<int> paid = CityMapSave::ReadPaid(map);
    return std::accumulate(paid.begin(), paid.end(), 0);
}

/// Holds a plot until it finishes or the wallet runs dry; the frames it took.
int Hold(CityMapState& state, int plot, CityPaymentFrame* last = nullptr) {
    EXPECT_TRUE(state.StartBuild(plot));
    int frames = 0;
    // The limit keeps a plot that never finishes from hanging the test; the caller's checks then
    // fail instead. An empty wallet also ends the loop, because it clears isBuilding.
    while (state.buildingPlots[plot].isBuilding && frames < 100'000) {
        const CityPaymentFrame frame = state.Update(kFrame);
        // The finished plot, the dry wallet and the unlocked map are reported by the frame in
        // which they happen, so the caller gets the last frame.
        if (last) *last = frame;
        ++frames;
    }
    return frames;
}

TEST(CityMapTable, TheGamesMapsGrowDearerAndHaveKeysOfTheirOwn) {
    const std::vector<CityBuilderMap>& maps = CityMapTable::Maps();
    ASSERT_GE(maps.size(), 3u);
    for (size_t i = 0; i < maps.size(); ++i) {
        EXPECT_GE(maps[i].plots.size(), 6u) << maps[i].name;
        EXPECT_LE(maps[i].plots.size(), 10u) << maps[i].name;
        if (i > 0) {
            // Each map has to cost strictly more than the one before it, so two equal totals fail
            // as well.
            EXPECT_GT(maps[i].TotalCost(), maps[i - 1].TotalCost()) << maps[i].name;
        }
    }
    // The key comes from the map's name, so renaming the map would cut players off from what they
    // have paid. This check makes such a change show.
    EXPECT_EQ(maps[0].saveName(), "MapleCornerSave");
}

TEST(CityMapTable, RefusesWhatWouldSpoilASaveOrAPayment) {
    // Doubled braces are fmt's way of writing a single one; the result is an object with the given
    // maps in its list.
    const auto table = [](std::string_view maps) { return fmt::format(R"({{"maps": [{}]}})", maps); };
    const std::string plot = R"({"name": "shed", "cost": 100})";
    const auto town = [&](std::string_view name, std::string_view plots) {
        return fmt::format(R"({{"name": "{}", "icon": "i", "scene": "s", "plots": [{}]}})", name, plots);
    };
    // In order: no maps, no plots, a cost of zero, a build time of zero, an unknown field, two
    // plots of one name, a blank town name, and two names that become the same save key once their
    // spaces are gone.
    for (const std::string& text : {
             table(""),
             table(town("A", "")),
             table(town("A", R"({"name": "shed", "cost": 0})")),
             table(town("A", R"({"name": "shed", "cost": 5, "buildTime": 0})")),
             table(town("A", R"({"name": "shed", "cost": 5, "price": 5})")),
             table(town("A", plot + "," + plot)),
             table(town(" ", plot)),
             // One key for both.
             table(town("Maple Town", plot) + "," + town("MapleTown", plot)),
         }) {
        EXPECT_THROW(CityMapTable::Read(Json::Parse(text)), ContentError) << text;
    }
    // The same helpers with a good plot are accepted, so the refusals above come from the bad
    // values. The build time left out reads as 2.
    EXPECT_EQ(CityMapTable::Read(Json::Parse(table(town("A", plot))))[0].plots[0].buildTime, 2);
}

TEST(CityMapSave, KeysLoseOnlyTheirSpaces) {
    EXPECT_EQ(CityBuilderMap{.name = " Old  Mill "}.saveName(), "OldMillSave");
    // A tab is not a space and stays in the key.
    EXPECT_EQ(CityBuilderMap{.name = "Old\tMill"}.saveName(), "Old\tMillSave");
}

TEST(CityMapSave, IsAnIndentedListReadBackAsWritten) {
    const CityBuilderMap one{.name = "One", .plots = {{.name = "a", .cost = 5}}};
    CityMapSave::WritePaid(one, {0});
    // The exact text is compared, so a change of the stored layout fails here even if it would
    // read back correctly.
    EXPECT_EQ(Preferences::GetString("OneSave"), "[\n  0\n]");

    const CityBuilderMap& town = TwoTowns()[0];
    CityMapSave::WritePaid(town, {42, 60});
    EXPECT_EQ(CityMapSave::ReadPaid(town), (std::vector<int>{42, 60}));
    // Written on one line by someone else, it still reads.
    Preferences::SetString(town.saveName(), "[7,8]");
    EXPECT_EQ(CityMapSave::ReadPaid(town), (std::vector<int>{7, 8}));
}

TEST(CityMapSave, ASpoiledSaveIsReadWithinTheCostsWithOneWarningForEachCorrection) {
    const CityBuilderMap& town = TwoTowns()[0];
    std::vector<std::string> warnings;
    // The sink writes to a local vector, so it has to be replaced before the test returns.
    platform::SetLogSink([&](platform::LogLevel level, std::string_view line) {
        if (level == platform::LogLevel::Warning) warnings.emplace_back(line);
    });
    struct Case {
        const char* text;
        std::vector<int> paid;
        /// One a corrected value, each naming the save.
        int warnings;
    };
    // The costs are 100 and 60, so [-5, 61] becomes 0 and 60 with two warnings. A list of the
    // wrong length gives one warning, whether it is filled up with zeros or cut. The values of
    // three thousand million do not fit an int: cut to 32 bits before the limits are applied, they
    // would change sign and give 0 and 60 instead of 100 and 0. An empty text is a map not yet
    // entered and gives no warning.
    for (const Case& test : {
             Case{"", {0, 0}, 0},
             {"[0, 60]", {0, 60}, 0},
             {"[]", {0, 0}, 1},
             {"[30]", {30, 0}, 1},
             {"[1, 2, 3, 4]", {1, 2}, 1},
             {"[-5, 61]", {0, 60}, 2},
             {"[3000000000, -3000000000]", {100, 0}, 2},
             {"[1.5, 4]", {0, 4}, 1},
             {R"(["7", null])", {0, 0}, 2},
             {"[5,", {0, 0}, 1},
             {"garbage", {0, 0}, 1},
             {R"({"paid": [5, 5]})", {0, 0}, 1},
             {"12", {0, 0}, 1},
             {"null", {0, 0}, 1},
         }) {
        warnings.clear();
        Preferences::SetString(town.saveName(), test.text);
        // Read twice, as the town reads it.
        EXPECT_EQ(CityMapSave::ReadPaid(town), test.paid) << test.text;
        EXPECT_EQ(CityMapSave::ReadPaid(town), test.paid) << test.text;
        // Counted after both reads, so the second may not repeat the warnings of the first.
        EXPECT_EQ(
            std::ranges::count_if(
                warnings, [](const std::string& line) { return line.find("TestTownSave") != line.npos; }),
            test.warnings)
            << test.text;
        // With the count above, this shows that no warning leaves out the name of the save.
        EXPECT_EQ(std::ssize(warnings), test.warnings) << test.text;
    }
    // A key of another type still unlocks the map, and reads as never entered.
    Preferences::SetInt(TwoTowns()[1].saveName(), 3);
    EXPECT_TRUE(CityMapSave::IsUnlocked(TwoTowns()[1], 1));
    EXPECT_EQ(CityMapSave::ReadPaid(TwoTowns()[1]), std::vector<int>{0});
    platform::SetLogSink({});
}

TEST(CityPayment, RunsAtTheRemaindersPaceButNoSlowerThanFiftyASecond) {
    struct Case {
        int remainder;
        float seconds;
    };
    // The remainder is spread over 2 s, but at 50 a second or more: 1000 runs at 500 a second for
    // 2 s, while 60 would need only 30 a second, is raised to 50 and takes 1.2 s. 100 lies on the
    // border, and 99 just below it takes 1.98 s.
    for (const Case test : {Case{60, 1.2f}, {1000, 2.0f}, {100, 2.0f}, {99, 1.98f}}) {
        PlotPayment plot(CityPlotData{.cost = test.remainder});
        plot.Init();
        ASSERT_TRUE(plot.StartBuild());
        int frames = 0, gold = 0;
        while (plot.isBuilding) {
            // Advance returns the gold taken in this frame. The second argument is what the wallet
            // could give, set too high here to slow anything down.
            gold += plot.Advance(kFrame, 1'000'000);
            ++frames;
        }
        // A payment ends on a whole frame, so the time may be off by a frame and a little
        // rounding.
        EXPECT_NEAR(frames * kFrame, test.seconds, 1.5f * kFrame) << test.remainder;
        EXPECT_EQ(gold, test.remainder);
    }
}

TEST(CityPayment, HeldPlotsTakeExactlyTheirPrice) {
    // Every plot of the game, held from the start and held again after letting go half-way.
    for (const CityBuilderMap& map : CityMapTable::Maps()) {
        for (const CityPlotData& data : map.plots) {
            // These steps give fractions of a coin per frame. Whatever the rounding does with
            // them, the sum must neither lose nor gain a coin.
            for (const float frame : {kFrame, 1.0f / 30, 0.0123f}) {
                PlotPayment plot(data);
                plot.Init();
                int gold = 0;
                plot.StartBuild();
                for (int i = 0; i < 20; ++i) gold += plot.Advance(frame, 1'000'000);
                plot.StopBuild();
                // Starting again sets out from what is left to pay; the gold from both holds
                // together must make up the price.
                plot.StartBuild();
                while (plot.isBuilding) gold += plot.Advance(frame, 1'000'000);
                EXPECT_EQ(gold, data.cost) << data.name;
                EXPECT_EQ(plot.paid, data.cost) << data.name;
                EXPECT_FALSE(plot.StartBuild()) << data.name;
            }
        }
    }
}

TEST(CityPayment, TheWalletLimitsARunAndABalanceBelowZeroPaysNothingBack) {
    CityMaps maps(TwoTowns());
    // Without this the first visit would make plot 0 free, and the wallet would not limit it.
    CityMapSave::SetTutorialDone();
    CityMapState state(maps);
    state.Enter();
    SetGold(30);
    CityPaymentFrame last;
    Hold(state, 0, &last);
    EXPECT_EQ(state.buildingPlots[0].paid, 30);
    EXPECT_EQ(Profile::GetGold(), 0);
    EXPECT_TRUE(last.ranDry);
    EXPECT_EQ(PaidInSave(state.map), 30);

    // A balance stored below zero reads as nothing.
    PlayerDataManager::SetGold(-20);
    // If the payment were limited by the raw balance, it would be -20 here and take the plot from
    // 30 back to 10.
    Hold(state, 0);
    EXPECT_EQ(state.buildingPlots[0].paid, 30);
    EXPECT_EQ(Profile::GetGold(), 0);
}

TEST(CityPayment, TheWalletAndThePlotAreWrittenInTheSameFrameAndAnIdleFrameWritesNothing) {
    CityMaps maps(TwoTowns());
    CityMapSave::SetTutorialDone();
    CityMapState state(maps);
    state.Enter();
    // Less than the plot's 100, so the wallet runs dry after about 1.5 s, 90 of the 200 frames,
    // and the rest run with nothing to pay.
    SetGold(75);
    ASSERT_TRUE(state.StartBuild(0));
    // After every frame, what a kill would leave adds up to the same gold, in the backup and the preferences.
    for (int frame = 0; frame < 200; ++frame) {
        state.Update(kFrame);
        // An assertion that ends the test, so the number printed is the first frame in which the
        // two were out of step.
        ASSERT_EQ(Profile::GetGold() + PaidInSave(state.map), 75) << frame;
        ASSERT_EQ(Preferences::GetInt("GOLD") + PaidInSave(state.map), 75) << frame;
    }
    EXPECT_EQ(Profile::GetGold(), 0);

    // A frame that pays nothing leaves the save alone.
    Preferences::SetString(state.map.saveName(), "untouched");
    // The wallet is empty by now, so this plot starts but pays nothing. Any write would replace
    // the marker text stored above.
    state.StartBuild(1);
    state.Update(kFrame);
    state.Update(kFrame);
    EXPECT_EQ(Preferences::GetString(state.map.saveName()), "untouched");
}

TEST(CityTutorial, ThePlotOfTheFirstVisitIsFreeUntilAPlotIsFinished) {
    SetGold(1000);
    CityMaps maps(TwoTowns());
    {
        // The block ends this visit before the next state is made, so the second visit knows only
        // what SaveData stored.
        CityMapState first(maps);
        first.Enter();
        EXPECT_EQ(first.tutorial.phase(), CityTutorial::Phase::Waiting);
        EXPECT_TRUE(first.tutorial.StartTutorial());
        first.StartBuild(0);
        // Half a second, too short to finish the plot, which would end the tutorial.
        for (int i = 0; i < 30; ++i) first.Update(kFrame);
        first.StopBuild(0);
        first.SaveData();
        EXPECT_GT(first.buildingPlots[0].paid, 0);
        EXPECT_EQ(Profile::GetGold(), 1000);
    }
    // Left unfinished, it is free again on the next visit, where it goes on from what it had.
    CityMapState second(maps);
    second.Enter();
    const int before = second.buildingPlots[0].paid;
    EXPECT_GT(before, 0);
    EXPECT_TRUE(second.buildingPlots[0].isTutorial);
    EXPECT_TRUE(second.tutorial.StartTutorial());
    CityPaymentFrame last;
    Hold(second, 0, &last);
    EXPECT_EQ(last.finishedPlot, 0);
    // Reports the phase in which the tutorial ended: Showing, because StartTutorial was called.
    // The next test ends it while it is still Waiting.
    EXPECT_EQ(last.progress.tutorialEnded, CityTutorial::Phase::Showing);
    EXPECT_EQ(Profile::GetGold(), 1000);
    // This key marks the tutorial as done for all maps, which is why the next town gets no free
    // plot.
    EXPECT_TRUE(Preferences::HasKey("CityBuilderTut"));
    EXPECT_EQ(second.ProgressText(), "1 / 2");

    // Once over, no plot is free, on any map.
    maps.currentMapIndex = 1;
    CityMapSave::Unlock(TwoTowns()[1]);
    CityMapState other(maps);
    other.Enter();
    EXPECT_EQ(other.tutorial.phase(), CityTutorial::Phase::Off);
    EXPECT_FALSE(other.buildingPlots[0].isTutorial);
    EXPECT_FALSE(other.tutorial.StartTutorial());
}

TEST(CityTutorial, APlotFinishedDuringTheWaitKeepsTheHintFromStarting) {
    SetGold(1000);
    CityMaps maps(TwoTowns());
    CityMapState state(maps);
    state.Enter();
    CityPaymentFrame last;
    Hold(state, 1, &last);
    EXPECT_EQ(last.progress.tutorialEnded, CityTutorial::Phase::Waiting);
    EXPECT_FALSE(state.tutorial.StartTutorial());
    EXPECT_EQ(state.tutorial.phase(), CityTutorial::Phase::Off);
    // Plot 0 stays free for the rest of this visit, as it was when the visit began.
    Hold(state, 0);
    // Plot 1 was charged its 60, while the 100 of plot 0 were not taken.
    EXPECT_EQ(Profile::GetGold(), 1000 - 60);
}

TEST(CityTutorial, ALostKeyDoesNotBringItBackOnAMapWithABuilding) {
    // A finished plot in the save but no tutorial key: the building alone has to be enough to keep
    // the tutorial off, and Enter() writes the key again.
    CityMapSave::WritePaid(TwoTowns()[0], {100, 0});
    CityMaps maps(TwoTowns());
    CityMapState state(maps);
    state.Enter();
    EXPECT_EQ(state.tutorial.phase(), CityTutorial::Phase::Off);
    EXPECT_TRUE(Preferences::HasKey("CityBuilderTut"));
}

TEST(CityUnlock, FinishingTheLastPlotOpensTheNextMapOnceAndNothingFollowsTheLast) {
    CityMapSave::SetTutorialDone();
    SetGold(1000);
    CityMaps maps(TwoTowns());
    EXPECT_FALSE(maps.IsUnlocked(1));
    CityMapState state(maps);
    EXPECT_FALSE(state.Enter().unlockedMap);
    EXPECT_EQ(state.ProgressText(), "0 / 2");
    CityPaymentFrame last;
    Hold(state, 0, &last);
    // One of two plots is done, so nothing opens yet.
    EXPECT_FALSE(last.progress.unlockedMap);
    Hold(state, 1, &last);
    EXPECT_EQ(last.progress.unlockedMap, 1);
    EXPECT_TRUE(maps.IsUnlocked(1));
    // Unlocking stores an empty text: the key's presence opens the map, and its emptiness says
    // that nobody has entered it. The first Enter() below replaces it with a list.
    EXPECT_EQ(Preferences::GetString("NextTownSave"), "");
    // Both plots, 100 and 60, were paid for once.
    EXPECT_EQ(Profile::GetGold(), 1000 - 160);

    // Entering the complete map again checks the unlock and finds nothing to do.
    CityMapState again(maps);
    // The next map's key already exists, so no unlock is reported a second time.
    EXPECT_FALSE(again.Enter().unlockedMap);
    EXPECT_EQ(again.ProgressText(), "2 / 2");

    // The next map was never entered; the first visit saves it, and its completion unlocks nothing.
    ASSERT_TRUE(maps.Enter(1, {}));
    CityMapState next(maps);
    next.Enter();
    EXPECT_EQ(Preferences::GetString("NextTownSave"), "[\n  0\n]");
    Hold(next, 0, &last);
    // No map follows this one, so completing it reports none instead of an index past the end.
    EXPECT_FALSE(last.progress.unlockedMap);
    // A later run starts where the leading run of keys ends.
    EXPECT_EQ(CityMaps(TwoTowns()).currentMapIndex, 1);
}

TEST(CityUnlock, AMapWithoutPlotsIsCompleteOnEntry) {
    static const std::vector<CityBuilderMap> maps{{.name = "Empty"}, {.name = "After", .plots = {{"a", 5}}}};
    CityMaps list(maps);
    CityMapState state(list);
    // With no plots there is none left to finish, so entry alone completes the map and opens the
    // next. There is also no plot to give away, hence no tutorial.
    EXPECT_EQ(state.Enter().unlockedMap, 1);
    EXPECT_EQ(state.tutorial.phase(), CityTutorial::Phase::Off);
}

TEST(CityMaps, TheGameCamerasPoseIsKeptByAFlagEvenWhenItIsUnturned) {
    CityMaps maps(TwoTowns());
    // Nothing was entered, so there is no pose to go back to.
    EXPECT_FALSE(maps.Leave());
    // The rotation is all zeros on purpose: a check for a zero rotation would take this pose for
    // one never recorded.
    const CameraPose game{.position = {0, 12, -9}, .rotation = {0, 0, 0}};
    ASSERT_TRUE(maps.Enter(0, game));
    EXPECT_TRUE(maps.lastCam.recorded());
    // A locked map is refused, and going on to another map from the notice keeps the game's pose.
    EXPECT_FALSE(maps.Enter(1, {.position = {5, 5, 5}}));
    // An index outside the table is refused like a locked map, and neither call may disturb the
    // recorded pose.
    EXPECT_FALSE(maps.Enter(7, {}));
    CityMapSave::Unlock(TwoTowns()[1]);
    ASSERT_TRUE(maps.Enter(1, {.position = {5, 5, 5}, .rotation = {40, 0, 0}}));
    EXPECT_EQ(maps.currentMapIndex, 1);
    // Returns the pose from the first entry, not the one at 5, 5, 5 passed when moving on, and
    // clears the record so that the next entry can make its own.
    const std::optional<CameraPose> back = maps.Leave();
    ASSERT_TRUE(back);
    EXPECT_EQ(back->position, game.position);
    EXPECT_EQ(back->rotation, game.rotation);
    EXPECT_FALSE(maps.lastCam.recorded());

    // The next entry records the camera as it is then.
    ASSERT_TRUE(maps.Enter(0, {.position = {1, 2, 3}}));
    EXPECT_EQ(maps.Leave()->position, (Vec3{1, 2, 3}));
}

} // namespace
} // namespace game

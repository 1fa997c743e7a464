/*
 * Checks small helpers one by one: pooling, singletons, events, statistics, time texts, calendar
 * days, parsing and random picks. The pure ones are called and compared. Those that live in a
 * scene get an object in ActiveScene(), and RunFrame lets starts, scene loads and removals take
 * effect before the result is read.
 */
#include <gmock/gmock.h>

#include "core/events/event_broker.h"
#include "core/rewards/enum_uti.h"
#include "core/scene/random_grass_bg.h"
#include "core/scene/simple_pool.h"
#include "core/statistics/statistic.h"
#include "core/util/authoring_aids.h"
#include "core/util/extensions.h"
#include "core/util/helper.h"
#include "core/util/list_ulti.h"
#include "core/util/misc_helper.h"
#include "core/util/object_pooling.h"
#include "core/util/vector_ulti.h"
#include "engine/scene/frame.h"
#include "engine/scene/scene.h"

namespace game {
namespace {

const Template kSpark{"spark", [](Object&) {}};

TEST(SimplePool, ReusesTheOldestOnceAndSkipsTheDestroyed) {
    // With the first of the three destroyed, the oldest one left is made[1], and that is what
    // Spawn must hand out.
    const std::vector<Ref<Object>> made = SimplePool::Preload(kSpark, 3);
    made[0]->DestroyNow();
    Object& first = SimplePool::Spawn(kSpark, Vec3(1, 2, 3));
    EXPECT_EQ(&first, made[1].Get());
    EXPECT_TRUE(first.IsActive());
    EXPECT_EQ(first.Position(), Vec3(1, 2, 3));

    first.SetActive(false); // as an effect does when it ends
    SimplePool::Despawn(first);
    SimplePool::Despawn(first);
    // The two are made[2] and first; had the second Despawn queued the object again, the count
    // would be 3 and one object could be spawned twice.
    EXPECT_EQ(SimplePool::GetStackCount(kSpark), 2);
    // The returned object went to the back of the queue, so made[2] comes before it.
    EXPECT_EQ(&SimplePool::Spawn(kSpark), made[2].Get());

    const Ref<Object> stranger = ActiveScene().Create("stranger");
    SimplePool::Despawn(stranger.Get());
    // An object the pool did not make is destroyed instead of kept, which shows once a frame has
    // run.
    RunFrame(0);
    EXPECT_FALSE(stranger);
}

struct Toast : Singleton<Toast> {
    static constexpr SingletonAttribute kSingleton{"Popup/Toast", true};
};

TEST(Singleton, IsMadeOnFirstUseAndOutlivesScenesAndTheirCopies) {
    EXPECT_FALSE(Toast::Instantiated());
    const Ref<Toast> first = Toast::Instance();
    EXPECT_EQ(first->object.name, "Toast");

    RegisterScene(0, "next", [](Scene& scene) { scene.Create("copy").Add<Toast>(); });
    LoadScene(0);
    RunFrame(0);
    // The loaded scene adds a Toast of its own; only the first may remain.
    EXPECT_THAT(FindAll<Toast>(), testing::ElementsAre(first.Get()));
    EXPECT_EQ(Toast::Instance(), first.Get());
}

TEST(EventBroker, ANamedEventCanRemoveItselfAndAllItsListeners) {
    EventBroker& broker = ActiveScene().Create("broker").Add<EventBroker>();
    int calls = 0;
    // Removes the event while it is being emitted. The second listener must still get this call,
    // and neither may get the next, hence one call and not zero or two.
    broker.RegisterDynamicEvent("once", broker, [&] { broker.RemoveDynamicEvent("once"); });
    broker.RegisterDynamicEvent("once", broker, [&] { ++calls; });
    broker.EmitDynamicEvent("once");
    broker.EmitDynamicEvent("once");
    EXPECT_EQ(calls, 1);
}

TEST(Statistic, TheShortestLifetimeHidesTheOthers) {
    Statistic::SetField("key", 5, Statistic::Mode::Global);
    Statistic::SetField("key", 3, Statistic::Mode::InScene);
    Statistic::SetField("key", 2, Statistic::Mode::InStage);
    EXPECT_EQ(Statistic::GetField("key"), 2);
    // ResetAll uncovers the InScene value, so here it drops no more than the InStage one.
    Statistic::ResetAll();
    EXPECT_EQ(Statistic::GetField("key"), 3);
    Statistic::ResetInScene();
    EXPECT_EQ(Statistic::GetField("key"), 5);
    EXPECT_EQ(Statistic::SecondsInPlay(), 0);
}

TEST(Helper, WritesTimes) {
    // Larger units push out the smaller: 90060 s is 1 day, 1 hour and 1 minute, and the minute is
    // not shown. The TimeSpan form leaves out zero hours after days but keeps zero minutes after
    // hours.
    const std::pair<std::string, const char*> cases[] = {
        {Helper::GetTimeString(3725), "01h 02m 05s"},
        {Helper::GetTimeString(7), "07s"},
        {Helper::GetTimeString(TimeSpan::FromHours(48)), "2d"},
        {Helper::GetTimeString(TimeSpan::FromHours(27)), "1d 3h"},
        {Helper::GetTimeString(TimeSpan::FromHours(3)), "3h 0m"},
        {Helper::FormatTime(1, 5, 17, false), "01:05:17"},
        {Helper::FormatTimeDayHour(3, 5, true), "3d 05h"},
        {MiscHelper::DoubleToTimer(59), "00:59"},
        {MiscHelper::DoubleToTimer(3660), "01h:01m"},
        {MiscHelper::DoubleToTimer(90060), "01d:01h"},
    };
    for (const auto& [text, expected] : cases) EXPECT_EQ(text, expected);
}

TEST(Helper, CountsLocalCalendarDays) {
    // POSIX offsets count westwards, so this is nine hours ahead of UTC. 14:59 is 23:59 local
    // time; two minutes later a new local day begins, and 23 hours after that it is 23:01 on the
    // same day.
    setenv("TZ", "XXX-9", 1);
    Clock::SetManual({2026, 3, 10, 14, 59});
    EXPECT_EQ(Helper::GetDaysPlaying(), 1);
    Clock::Skip(120);
    EXPECT_EQ(Helper::GetDaysPlaying(), 2);
    Clock::Skip(23 * 3600);
    EXPECT_EQ(Helper::GetDaysPlaying(), 2);
}

TEST(MiscHelper, SundayBelongsToTheWeekThatItEnds) {
    for (int day = 9; day <= 15; ++day) {
        // 9 March 2026 is a Monday and the 15th a Sunday; all seven days must give the same two
        // dates.
        EXPECT_EQ(MiscHelper::GetDayOfTheWeek({2026, 3, day}, Weekday::Monday), DateTime(2026, 3, 9));
        EXPECT_EQ(MiscHelper::GetDayOfTheWeek({2026, 3, day}, Weekday::Sunday), DateTime(2026, 3, 15));
    }
}

TEST(MiscHelper, ReadsKeyValueLines) {
    using testing::Pair;
    // Empty pieces between colons are skipped and anything after the value is ignored, so the
    // second line gives b and 2.
    EXPECT_THAT(MiscHelper::GetResource("{a:1}\n{b::2:x}"),
                testing::ElementsAre(Pair("a", "1"), Pair("b", "2")));
    EXPECT_THROW(MiscHelper::GetResource("{a:1}\n{a:2}"), std::invalid_argument);
    EXPECT_THROW(MiscHelper::GetResource("{a}"), std::invalid_argument);
}

TEST(Utilities, KeepTheirCorners) {
    EXPECT_FLOAT_EQ(VectorUlti::GetAngleFromVector({0, 0, -1}), 270);
    // A vector this short counts as having no direction, otherwise it would give 270 like the one
    // above.
    EXPECT_EQ(VectorUlti::GetAngleFromVector({0, 0, -1e-6f}), 0);
    // Halves go to the even neighbour, also below zero.
    EXPECT_EQ(Extension::Round({0.5f, 1.5f, -2.5f}), Vec3(0, 2, -2));
    EXPECT_EQ(LayerMaskExtensions::AddLayer(0, "Link5"), 1u << 20);
    EXPECT_EQ(MiscHelper::ColorToHex(Color::Hex(0x21B67D, 0)), "21B67D00");
    EXPECT_FALSE(ObjectPooling<int>().New());

    const std::vector<int> some = ListUlti::GetRandom(std::vector{1, 2, 3, 4, 5}, 3);
    EXPECT_EQ(some.size(), 3u);
    // The source is ascending, so a sorted result shows that the picks keep their order.
    EXPECT_TRUE(std::ranges::is_sorted(some));

    // Only the gold is doubled, 20 to 40; the other gift keeps its amount.
    const InfoPackage pack{.listRewardPack = {{TypeGift::GOLD, 20}, {TypeGift::ADD_HOLE_BROX, 1}}};
    EXPECT_THAT(EnumUti::GetDoublePackage(pack).listRewardPack,
                testing::ElementsAre(DataElementGift{TypeGift::GOLD, 40}, pack.listRewardPack[1]));
}

TEST(Utilities, TheTestScriptFadesItsMeshOut) {
    MiscTestScript& script = ActiveScene().Create("script").Add<MiscTestScript>();
    script.render = script.object.Add<MeshRenderer>();
    script.Run();
    // 70 frames are about 1.17 s. The colour is then compared exactly, so the fade has to land on
    // its end value.
    for (int frame = 0; frame < 70; ++frame) RunFrame(1 / 60.0f);
    EXPECT_EQ(script.render->material.color, Color::Hex(0x1D1D1D, 0));
}

TEST(RandomGrassBG, GivesEachPointTheFirstElementWhoseChanceComesUp) {
    RandomGrassBG& grass = ActiveScene().Create("grass").Add<RandomGrassBG>();
    const Template rock{"rock", [](Object&) {}};
    // Order decides: the first never comes up, the second always does, so the third is not
    // reached. Each of the 81 points gets one child.
    grass.elements = {{"never", 0, {rock}}, {"always", 10, {kSpark}}, {"too late", 10, {rock}}};
    RunFrame(0);
    EXPECT_EQ(grass.object.Children().size(), 81u);
    EXPECT_FALSE(grass.object.Find("rock"));
}

} // namespace
} // namespace game

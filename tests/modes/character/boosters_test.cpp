/*
 * Plays the boosters of a character round, the freeze, the vision look and the extra quest time,
 * along with the stored flags that decide between a free use and a rewarded video. The fixture
 * brings the game to a quiet lobby, and each test then hangs real buttons on the HUD layer, clicks
 * them or calls them directly, and lets game time pass with Wait. Results are read back from the
 * figures, the timer, the preferences and the broker's events. Preferences outlive a button, so a
 * use spent on one button decides how the next one made in the same test starts.
 */
#include "core/events/event_broker.h"
#include "engine/animation/animator.h"
#include "engine/scene/scene.h"
#include "modes/character/boosters/booster_face.h"
#include "modes/character/boosters/freeze_button.h"
#include "modes/character/boosters/quest_time_button.h"
#include "modes/character/boosters/quest_timer.h"
#include "modes/character/boosters/vision_button.h"
#include "modes/character/character/character.h"
#include "screens/base/screen_layers.h"
#include "screens/kit/kit.h"
#include "screens/overlays/popup_dialog_canvas.h"
#include "support/flow_fixture.h"

namespace game {
namespace {

/// Below the level at which the lobby greets the player with popups.
constexpr int kQuietLevel = 6;
/// A rewarded video plays for five seconds, and the game stands still meanwhile.
constexpr double kVideo = 5;
// A second of slack beyond the video. The game stands still for the first five of these six
// seconds, so only about one second of play passes in the wait.
constexpr double kPastVideo = kVideo + 1;

class CharacterBoosters : public FlowTest {
protected:
    void SetUp() override {
        FlowTest::SetUp();
        StartAt(kQuietLevel);
        // Gives the lobby time to put up its popups; looked for at once, the offer could be missed
        // and appear later.
        Wait(1);
        // The lobby's race offer would stand over the round's buttons.
        if (Sees("BtnNoThanks")) Tap("BtnNoThanks");
        Wait(1);
        // Counts from here on, after the lobby has settled, so a test sees only what its own
        // buttons raise.
        EventBroker::Instance()->OnShowEnemy.Add(WholeRun(), [this] { ++shown; });
    }

    // Tests with two buttons alive at once give them different names.
    template <class Button>
    Button& Make(std::string name) {
        return AddChild<Button>(LayerRoot(ScreenLayer::Hud), std::move(name));
    }

    int shown = 0;
};

// The type counts as well as the value: an integer 0 leaves the use open, while a float 0 or the
// text "0" closes it.
TEST(CharacterBoosterFlags, OnlyAnUnsetKeyOrAZeroLeavesTheFreeUseOpen) {
    constexpr const char* kKey = "VisionSuggestion";
    // The write is kept as a function so that it runs after the key has been cleared, not while
    // the table is being built.
    struct Case {
        const char* stored;
        std::function<void()> store;
        bool isOpen;
    };
    const Case cases[] = {
        {"nothing", [] {}, true},
        {"0", [] { Preferences::SetInt(kKey, 0); }, true},
        {"1", [] { Preferences::SetInt(kKey, 1); }, false},
        {"7", [] { Preferences::SetInt(kKey, 7); }, false},
        {"-1", [] { Preferences::SetInt(kKey, -1); }, false},
        {"0.0", [] { Preferences::SetFloat(kKey, 0); }, false},
        {"text 0", [] { Preferences::SetString(kKey, "0"); }, false},
        {"text", [] { Preferences::SetString(kKey, "yes"); }, false},
    };
    for (const Case& c : cases) {
        // Without this the value of the row before would still be there, perhaps under another
        // type.
        Preferences::DeleteKey(kKey);
        c.store();
        EXPECT_EQ(IsFreeUseOpen(kKey), c.isOpen) << c.stored;
    }
    // The last row left the text "yes" under the key, so this also shows that marking replaces a
    // value of another type with the integer 1.
    MarkFreeUseTaken(kKey);
    EXPECT_EQ(Preferences::Find(kKey), platform::PreferenceValue(1));
    // The vision button reads this same key; left at 1, it would turn a first vision into a paid
    // one.
    Preferences::DeleteKey(kKey);
}

/// A living figure of a round, as the arena makes one.
Character& MakeFigure(std::string name, bool isPlayer = false) {
    Object& root = ActiveScene().Create(std::move(name));
    Character& figure = root.Add<Character>();
    // A freeze shows in this animator's speed, 0 while held and 1 once let go.
    figure.aliveAnimator = &root.Add<Animator>();
    // A bare child is enough for the cone, as the tests only ask whether it is active.
    figure.fovMeshFilter = &root.CreateChild("cone");
    figure.SetIsPlayer(isPlayer);
    figure.Renew();
    return figure;
}

TEST_F(CharacterBoosters, AFreezeHoldsEveryOtherFigureForFifteenSecondsOfPlay) {
    Character& player = MakeFigure("player", true);
    Character& hunter = MakeFigure("hunter");
    Character& seeker = MakeFigure("seeker");
    Character& fallen = MakeFigure("fallen");
    // Dead before the freeze begins, so the freeze has to pass it over.
    fallen.Die(nullptr);
    FreezeButton& button = Make<FreezeButton>("btnFreeze");
    EXPECT_FALSE(button.videoIcon->IsActive());
    EXPECT_TRUE(button.face.freeUses->object.IsActive()) << "the free use counted, as the 2D bar counts";
    EXPECT_EQ(button.face.freeUses->label.Text(), "1");

    button.face.button->Click();
    EXPECT_EQ(Preferences::GetInt("BoosterFreeze"), 1);
    EXPECT_TRUE(button.videoIcon->IsActive());
    EXPECT_FALSE(button.face.freeUses->object.IsActive());
    EXPECT_TRUE(button.IsWindowOpen());
    EXPECT_FALSE(player.IsFreeze());
    EXPECT_TRUE(hunter.IsFreeze() && seeker.IsFreeze());
    EXPECT_FALSE(fallen.IsFreeze());
    EXPECT_EQ(hunter.AliveAnimator()->speed, 0);
    EXPECT_FALSE(button.face.button->IsInteractable());

    // Revived mid-freeze, a figure is thawed; at the end it only gets its pace back.
    seeker.Die(nullptr);
    seeker.Revive();
    Wait(0.2);
    ASSERT_TRUE(seeker.IsAlive() && !seeker.IsFreeze());
    // With the 0.2 s already waited, this stops 0.2 s short of the end, and the next 0.4 s goes
    // 0.2 s past it. The two checks thus hold the length to within 0.2 s either way.
    Wait(FreezeButton::kDurationSeconds - 0.4);
    EXPECT_TRUE(hunter.IsFreeze());
    Wait(0.4);
    EXPECT_FALSE(button.IsWindowOpen());
    EXPECT_FALSE(hunter.IsFreeze());
    EXPECT_EQ(hunter.AliveAnimator()->speed, 1);
    EXPECT_FALSE(seeker.IsFreeze());
    EXPECT_EQ(seeker.AliveAnimator()->speed, 1);
    EXPECT_TRUE(button.face.button->IsInteractable());

    // The next one takes a video; with none, nothing freezes and the flag stays.
    Do("service network off");
    // Called directly, with the free use already spent by the click above.
    button.Apply();
    EXPECT_TRUE(Sees("No Internet!"));
    Tap("PopupDialogCanvas/btnClose");
    EXPECT_FALSE(button.IsWindowOpen() || hunter.IsFreeze());
    Do("service network on");
    button.Apply();
    // Half a second after the video's end: long enough for the reward to arrive, far too short for
    // the freeze to run out.
    Wait(kPastVideo - 0.5);
    EXPECT_TRUE(button.IsWindowOpen() && hunter.IsFreeze());

    // Put away mid-freeze, it lets them go at once.
    button.object.SetActive(false);
    // Checked with no Wait between, so the release has to happen within the SetActive call itself.
    EXPECT_FALSE(hunter.IsFreeze());
    EXPECT_EQ(Preferences::GetInt("BoosterFreeze"), 1);
}

TEST_F(CharacterBoosters, AThawGivesEachFigureBackTheConeItHadAndLeavesTheFallenDown) {
    Character& hunter = MakeFigure("hunter");
    // Being able to kill is what gives a figure its cone, so the three figures cover one with a
    // cone, one without, and one that loses it by dying mid-freeze.
    hunter.SetCanKill(true);
    Character& hunted = MakeFigure("hunted");
    hunted.SetCanKill(false);
    Character& fallen = MakeFigure("fallen");
    fallen.SetCanKill(true);
    FreezeButton& button = Make<FreezeButton>("btnFreeze");
    button.ApplyFree();
    // Dies after the freeze took hold, so the thaw meets a figure that had a cone when it was
    // frozen.
    fallen.Die(nullptr);
    Wait(FreezeButton::kDurationSeconds + 0.5);
    ASSERT_FALSE(button.IsWindowOpen());
    EXPECT_TRUE(hunter.fovMeshFilter->IsActive());
    EXPECT_FALSE(hunted.fovMeshFilter->IsActive()) << "the hunted have no cone";
    EXPECT_FALSE(fallen.fovMeshFilter->IsActive()) << "no cone over the fallen";
    EXPECT_FALSE(hunter.IsFreeze() || hunted.IsFreeze() || fallen.IsFreeze());
}

TEST_F(CharacterBoosters, TheFirstVisionIsFreeAndTheNextTakesAVideo) {
    VisionButton& first = Make<VisionButton>("btnVision");
    EXPECT_TRUE(first.showSuggestion);
    EXPECT_FALSE(first.videoIcon->IsActive());
    EXPECT_TRUE(first.face.freeUses->object.IsActive());
    first.face.button->Click();
    EXPECT_TRUE(first.IsVisionActive);
    EXPECT_EQ(shown, 1);
    EXPECT_EQ(Preferences::GetInt("VisionSuggestion"), 1);
    EXPECT_FALSE(first.object.IsActive());
    ASSERT_TRUE(first.feature);
    EXPECT_TRUE(first.feature->IsEnabled());
    EXPECT_EQ(first.feature->look, VisionButton::EyeLook());

    // The button has put its own object away by now, so the second tap is made by calling Apply.
    first.Apply();
    EXPECT_EQ(shown, 1) << "a second tap while the look is on does nothing";
    first.HideEnemies();
    EXPECT_FALSE(first.feature->IsEnabled());

    // Made only after the first has stored its flag, since that flag is what makes this one start
    // with the video icon.
    VisionButton& next = Make<VisionButton>("btnVision2");
    EXPECT_FALSE(next.showSuggestion);
    EXPECT_TRUE(next.videoIcon->IsActive());
    EXPECT_FALSE(next.face.freeUses->object.IsActive());
    next.Apply();
    EXPECT_FALSE(next.IsVisionActive);
    Wait(kPastVideo);
    EXPECT_TRUE(next.IsVisionActive);
    EXPECT_EQ(shown, 2);
}

TEST_F(CharacterBoosters, AVideoThatCannotPlayExplainsWhyAndGivesNothing) {
    struct Case {
        const char* service;
        const char* toast;
    };
    for (const Case c :
         {Case{"service ads none", "No Video!"}, Case{"service network off", "No Internet!"}}) {
        Do(c.service);
        // Spends the free use beforehand; otherwise Apply would grant the vision without asking
        // for a video.
        Preferences::SetInt("VisionSuggestion", 1);
        VisionButton& vision = Make<VisionButton>("btnVision");
        vision.Apply();
        EXPECT_TRUE(Sees(c.toast)) << c.service;
        Tap("PopupDialogCanvas/btnClose");

        auto& timer = ActiveScene().Create("timer").Add<QuestTimer>();
        timer.Begin(50);
        Make<QuestTimeButton>("btnQuestTime").Apply();
        EXPECT_TRUE(Sees(c.toast)) << c.service;
        Tap("PopupDialogCanvas/btnClose");

        // Waits as long as a video would have taken, so that a reward arriving late would be
        // caught too.
        Wait(kPastVideo);
        EXPECT_FALSE(vision.IsVisionActive) << c.service;
        EXPECT_EQ(shown, 0);
        EXPECT_LT(timer.TimeLeft(), 50) << c.service;
        EXPECT_EQ(Preferences::GetInt("VisionSuggestion"), 1);
        timer.object.Destroy();
        // Both services are restored whichever one the case switched off, so the next case fails
        // only for its own reason.
        Do("service network on");
        Do("service ads ready");
    }
}

TEST_F(CharacterBoosters, QuestTimeShowsWhereARoundIsTimedAndAVideoAddsToIt) {
    // A player without ads still pays for boosters with videos.
    Preferences::SetString("ExpireAD", "01/01/2030 00:00:00");
    QuestTimeButton& button = Make<QuestTimeButton>("btnQuestTime");
    Wait(0.1);
    EXPECT_FALSE(button.face.button->object.IsActiveInTree());

    auto& timer = ActiveScene().Create("timer").Add<QuestTimer>();
    int timeUps = 0;
    timer.OnTimeUp.Add(WholeRun(), [&] { ++timeUps; });
    Wait(0.1);
    EXPECT_TRUE(button.face.button->object.IsActiveInTree()) << "a round to be timed, before it begins";
    button.face.button->Click();
    Wait(kPastVideo);
    EXPECT_EQ(timer.TimeLeft(), 0) << "nothing runs yet to extend";
    timer.Begin(20);
    Wait(0.1);
    EXPECT_TRUE(button.face.button->object.IsActiveInTree());
    EXPECT_TRUE(button.face.videoIcon->IsActive());

    button.face.button->Click();
    const float before = timer.TimeLeft();
    Wait(kPastVideo);
    // The clock stood still for the video's 5 s and ran for the remaining 1 s of the wait, so the
    // time left is the old time plus one extension less that second.
    EXPECT_NEAR(timer.TimeLeft(), before + QuestTimer::kExtensionSeconds - (kPastVideo - kVideo), 0.1);

    // Adds time without a video and without a frame passing, so the second extension comes whole
    // and the deduction stays at 1 s.
    button.AddTime();
    EXPECT_NEAR(timer.TimeLeft(), before + 2 * QuestTimer::kExtensionSeconds - (kPastVideo - kVideo), 0.1);
    Wait(timer.TimeLeft() + 0.5);
    EXPECT_EQ(timeUps, 1);
    EXPECT_FALSE(timer.IsRunning());
    EventBroker::Instance()->EmitExtendQuestTime();
    EXPECT_EQ(timer.TimeLeft(), 0) << "an ended quest is not brought back";
    Wait(0.1);
    EXPECT_FALSE(button.face.button->object.IsActiveInTree());
}

TEST_F(CharacterBoosters, TheVisionLookEndsWithItsLevelAndItsRound) {
    // Three endings come as broker events and leave the button standing; the last destroys the
    // button itself, which must still switch the look off.
    const std::function<void(VisionButton&)> endings[] = {
        [](VisionButton&) { EventBroker::Instance()->EmitLoadNewLevelEvent(); },
        [](VisionButton&) { EventBroker::Instance()->OnEnterEndgameState.Raise(); },
        [](VisionButton&) { EventBroker::Instance()->EmitEnterLobbyState(); },
        [](VisionButton& button) { button.object.Destroy(); },
    };
    int hidden = 0;
    EventBroker::Instance()->OnHideEnemy.Add(WholeRun(), [&] { ++hidden; });
    for (int i = 0; i < std::ssize(endings); ++i) {
        VisionButton& button = Make<VisionButton>("btnVision");
        // Tells afterwards whether the button outlived its ending, as a plain reference could not.
        const Ref<VisionButton> kept = button;
        // The look sits on an object apart from the button, so it can still be examined once the
        // button is gone.
        Ref<RenderFeature> feature = &ActiveScene().Create("look").Add<RenderFeature>();
        feature->SetEnabled(false);
        button.feature = feature;
        button.ShowEnemies();
        ASSERT_TRUE(feature->IsEnabled());
        endings[i](button);
        Wait(0.1);
        EXPECT_FALSE(feature->IsEnabled()) << i;
        EXPECT_EQ(feature->look, ScreenLook{}) << i;
        // One more for each ending: a button left over from an earlier pass would answer the event
        // too and push the count higher.
        EXPECT_EQ(hidden, i + 1);
        feature->object.Destroy();
        if (kept) kept->object.Destroy();
    }
}

TEST_F(CharacterBoosters, TheHandPointsAtTheFreeVisionAfterAMinute) {
    VisionButton& button = Make<VisionButton>("btnVision");
    // Checks at 59.5 s and 60.5 s bracket the minute from both sides.
    Wait(59.5);
    EXPECT_FALSE(button.suggestHand->IsActive());
    Wait(1);
    EXPECT_TRUE(button.suggestHand->IsActive());

    // The flag is set before the second button is made, and past a full minute its hand still
    // stays hidden.
    MarkFreeUseTaken(VisionButton::kFreeKey);
    VisionButton& paid = Make<VisionButton>("btnVision2");
    Wait(61);
    EXPECT_FALSE(paid.suggestHand->IsActive());
}

} // namespace
} // namespace game

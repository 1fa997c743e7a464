#include "screens/road/manager_level_item.h"

#include "core/events/event_broker.h"
#include "core/flow/stage_data.h"
#include "engine/animation/ambient.h"
#include "screens/kit/kit.h"
#include "screens/road/circle_light_level.h"
#include "screens/road/item_level_lobby.h"
#include "screens/road/level_kind.h"
#include "screens/road/road_scenery.h"
#include "screens/road/road_track.h"

namespace game {
namespace {

constexpr int kNodeCount = 20;
/// The current level's node, and so the number of nodes below it.
constexpr int kCurrentIndex = 3;
/// Design pixels from the bottom edge up to the current level, and from the last node up to the road's end.
constexpr float kSpotHeight = RoadTrack::kFlatHeight;
constexpr float kTopMargin = 200;
/// Above the horizon, for what stands on it.
constexpr float kHeadroom = 60;

constexpr float kTimeRun = 1;        // seconds
constexpr float kFillSpeed = 0.5f;   // of the paved stretch, a second
constexpr float kOffsetSpeed = 1.5f; // dashes a second

/// What one node shows.
struct ShowContet {
    int level;
    bool isSpecial;
};

/// Bottom to top. A special level stands before the ordinary level of its number.
std::vector<ShowContet> ListLevelsAround(int current) {
    std::vector<ShowContet> shown;
    for (int level = current - kCurrentIndex; std::ssize(shown) <= kNodeCount; ++level) {
        if (IsSpecialLevel(level)) shown.push_back({level, true});
        shown.push_back({level, false});
    }
    if (shown[kCurrentIndex].level != current) shown.erase(shown.begin()); // A special level lies behind.
    return shown;
}

/// From the top of the scrolled content.
float DepthOf(int node) {
    return kTopMargin + static_cast<float>(kNodeCount - 1 - node) * RoadTrack::kSpacing;
}

} // namespace

ManagerLevelItem::ManagerLevelItem() {
    scrollView = AddChild<ScrollView>(this, "scrollView").Stretch({0, -kHeadroom, 0, 0});
    Rect& ground = AddChild(scrollView->content, "road").Pin(Anchor::Top);
    // Rows outside the view are skipped by their rectangles, so this one covers all that hangs on it.
    ground.StretchX().Tall(DepthOf(-kCurrentIndex));
    imgRoad = AddChild<RoadTrack>(ground, "imgRoad", rect, kCurrentIndex)
                  .PinCenter(Anchor::Top, {0, -DepthOf(kCurrentIndex)});
    AddRoadScenery(*imgRoad, kNodeCount);
    ringPlace = AddChild(imgRoad, "ringPlace").object;
    circleLightLevel = AddChild<CircleLightLevel>(ringPlace, "circleLightLevel");
    listItemLevel.resize(kNodeCount);
    for (int node = kNodeCount - 1; node >= 0; --node) {
        listItemLevel[node] = AddChild<ItemLevelLobby>(imgRoad, fmt::format("node{}", node));
        imgRoad->Stand(listItemLevel[node]->object, static_cast<float>(node));
    }
    blockPanel = AddChild<Blocker>(this, "blockPanel").Stretch().Hidden().object;
}

void ManagerLevelItem::OnCreate() {
    EventBroker::Instance()->OnFinishLoadingAnimation.Add(this, &ManagerLevelItem::RunAnimation);
    scrollView->rect.onResized.Add(this, [this] {
        if (!scrolling.IsActive()) scrollView->SetOffset(OffsetShowing(kCurrentIndex - isShowEndGame));
    });
}

void ManagerLevelItem::Init() {
    const int current = StageData::DisplayStage();
    const std::vector<ShowContet> listShowLevel = ListLevelsAround(current);
    idStart = 0;
    for (int node = 0; node < kNodeCount; ++node) {
        listItemLevel[node]->Init(listShowLevel[node].level, listShowLevel[node].isSpecial);
        if (listShowLevel[node].level < 1) idStart = node + 1;
    }
    // The content ends where the first level would rise above the spot.
    scrollView->content.Tall(DepthOf(idStart) + kSpotHeight);
    imgRoad->pavedFrom = static_cast<float>(idStart);
    imgRoad->pavedTo = kCurrentIndex;
    imgRoad->fillAmount = 1;
    isRun = isShowEndGame = false;
    SetCircle(current, false);
    circleLightLevel->object.SetActive(current > 1);
    ResetPositionScroll();
}

float ManagerLevelItem::OffsetShowing(int node) const {
    return DepthOf(node) + kSpotHeight - scrollView->rect.Height();
}

void ManagerLevelItem::ResetPositionScroll() {
    StopScrolling();
    scrollView->SetOffset(OffsetShowing(kCurrentIndex));
}

void ManagerLevelItem::StopScrolling() {
    scrolling.Kill();
    blockPanel->SetActive(false);
}

void ManagerLevelItem::SetCircle(int level, bool isShowAnim) {
    imgRoad->Stand(*ringPlace, isShowAnim ? kCurrentIndex - 1 : kCurrentIndex);
    circleLightLevel->Init(level, isShowAnim);
}

void ManagerLevelItem::SetupAnimationLevelUp() {
    const int level = StageData::DisplayStage();
    if (level <= 1) return; // Nothing has been won yet.
    scrollView->SetOffset(OffsetShowing(kCurrentIndex - 1));
    SetCircle(level - 1, true);
    listItemLevel[kCurrentIndex - 1]->ShowEndgame(level - 1, level - 1, true);
    listItemLevel[kCurrentIndex]->ShowEndgame(level, level - 1, true);
    const int behind = kCurrentIndex - idStart;
    imgRoad->fillAmount = behind == 1 ? 0.2f : behind == 2 ? 0.5f : 0.66f;
    isShowEndGame = true;
}

void ManagerLevelItem::RunAnimation() {
    if (!std::exchange(isShowEndGame, false)) return;
    isRun = true;
    blockPanel->SetActive(true);
    circleLightLevel->FadeCircle(false);
    const auto roll = [this](float progress) {
        scrollView->SetOffset(Lerp(OffsetShowing(kCurrentIndex - 1), OffsetShowing(kCurrentIndex), progress));
    };
    scrolling = TweenValue(this, 0.0f, 1.0f, kTimeRun, roll).SetEase(Ease::InOutSine).Unscaled();
    scrolling.OnComplete([this] { blockPanel->SetActive(false); });
}

void ManagerLevelItem::OnUpdate() {
    imgRoad->dashOffset = std::fmod(imgRoad->dashOffset - Ambient::Delta() * kOffsetSpeed, 1.0f);
    if (!isRun) return;
    imgRoad->fillAmount = Clamp01(imgRoad->fillAmount + Time::Delta() * kFillSpeed);
    if (imgRoad->fillAmount < 1) return;
    FinishAnimation();
    listItemLevel[kCurrentIndex]->Bounce();
    onArrived.Raise(kFillSpeed);
}

void ManagerLevelItem::CancelAnim() {
    if (scrolling.IsActive()) ResetPositionScroll();
    if (!isRun) return;
    FinishAnimation();
    onCancelled.Raise();
}

void ManagerLevelItem::FinishAnimation() {
    const int level = StageData::DisplayStage();
    isRun = false;
    imgRoad->fillAmount = 1;
    SetCircle(level, false);
    circleLightLevel->FadeCircle(true);
    listItemLevel[kCurrentIndex - 1]->ShowEndgame(level - 1, level, false);
    listItemLevel[kCurrentIndex]->ShowEndgame(level, level, false);
}

} // namespace game

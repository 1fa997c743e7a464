/*
 * Builds the selector's widgets and moves them to the positions MapSelectModel works out. A press
 * stops the snap and shrinks the middle card; a release, a wheel step or an opening makes the
 * model choose a middle card, after which UpdateSelectStatus brings the button, the dots and the
 * cards in line with it. The choice itself is stored in the model alone, whereas the open or
 * locked state is held by both the model and the cards and has to be set on both.
 */
#include "economy/city/map_select_ui.h"

#include "core/sound/sound_manager.h"
#include "economy/city/city_maps.h"
#include "economy/city/city_navigation.h"
#include "engine/ui/ui_tweens.h"
#include "screens/kit/kit.h"

namespace game {
namespace {

constexpr float kSelectedScale = 1.06f;
constexpr float kDeselectedScale = 0.94f;
/// Seconds.
constexpr float kSelectSeconds = 0.2f;
constexpr Vec2 kPictureSize{500, 420};

} // namespace

// Members are initialised in the order the class declares them, and this relies on it: sky is
// built inside visual, and the picture and the lock inside sky.
MapSelectElementUI::MapSelectElementUI()
    : visual(AddChild(this, "visual").Stretch()),
      sky(AddChild<Box>(AddCard(visual, "card").Stretch(), "sky", kWhite, 36)),
      iconDisplay(AddChild<Image>(sky, "iconDisplay").Sized(kPictureSize)),
      nameDisplay(AddCaption(visual, "nameDisplay", "", 52).Pin(Anchor::Bottom, {0, 46}).Sized(500, 80)),
      lockIcon(AddChild<Image>(sky, "lockIcon", "icons/lock").At(0, -10).Sized(190, 190).Hidden()) {
    Sized(kSize);
    sky.SetGradient(Color::Hex(0xC9EEFF), Color::Hex(0x8FD8FF))
        .Pin(Anchor::Top, {0, -30})
        .Sized(kPictureSize + Vec2(0, 20));
    // Starting at exactly this scale lets UpdateSelectStatus pass over cards that are already at
    // rest.
    visual.object.SetLocalScale(kDeselectedScale);
}

void MapSelectElementUI::SetUp(const CityBuilderMap& map) {
    iconDisplay.SetSprite(map.icon);
    nameDisplay.SetText(map.name);
}

void MapSelectElementUI::Lock() {
    unlocked = false;
    iconDisplay.SetColor(palette::kInk);
    lockIcon.object.SetActive(true);
}

void MapSelectElementUI::Unlock() {
    unlocked = true;
    iconDisplay.SetColor(kWhite);
    lockIcon.object.SetActive(false);
}

void MapSelectElementUI::Select() {
    KillTweens(visual.object);
    // Restarts from the small scale, so the growth plays in full even if the card was already
    // selected.
    visual.object.SetLocalScale(kDeselectedScale);
    TweenScale(visual.object, kSelectedScale, kSelectSeconds).Unscaled();
}

void MapSelectElementUI::Deselect() {
    KillTweens(visual.object);
    TweenScale(visual.object, kDeselectedScale, kSelectSeconds).Unscaled();
}

// A tween cut off halfway would leave the card between its two scales, so it is put back to rest
// here.
void MapSelectElementUI::OnDisable() {
    KillTweens(visual.object);
    visual.object.SetLocalScale(kDeselectedScale);
}

MapSelectScroll::MapSelectScroll() : Placed(ScrollAxis::Horizontal) {}

bool MapSelectScroll::OnWheel(float notches) {
    // One call moves by one card, however many notches it reports.
    if (notches != 0) onStep.Raise(notches > 0 ? -1 : 1);
    return notches != 0;
}

void MapSelectScroll::Drift(float seconds) {
    // The snap moves the content between a release and the next press; the scroll neither coasts nor springs
    // against it.
    if (IsTweening(content.object)) return StopMoving();
    ScrollView::Drift(seconds);
}

MapSelectUI::MapSelectUI() : model(CityMaps::Get().maps) {
    Panel& board = BuildPopup("TOWNS", {980, 1180});
    returnBtn = board.AddCloseButton("returnBtn");
    scrollRect = AddChild<MapSelectScroll>(board, "scrollRect").At(0, 80).Sized(kViewportWidth, 760);
    auto& select =
        AddChild<SlabButton>(board, "selectBtn", "ENTER").Pin(Anchor::Bottom, {0, 70}).Sized(720, 150);
    selectBtn = select;
    selectMsg = select.caption;
    select.caption.object.name = "selectMsg";
    Init();
}

void MapSelectUI::Init() {
    const auto& maps = model.maps;
    // Has to come before the cards are placed, since the inset, the step and the content size are
    // 0 until then.
    model.Layout(MapSelectElementUI::kSize, kViewportWidth);
    engine::Rect& content = scrollRect->content;
    content.Wide(model.contentSize.x);
    for (size_t i = 0; i < maps.size(); ++i) {
        auto& card = AddChild<MapSelectElementUI>(content, fmt::format("element{}", i));
        // With an inset of 170 and a step of 590, the cards' left edges lie at 170, 760, 1350 and
        // so on.
        card.Pin(Anchor::Left,
                 {static_cast<float>(model.leftInset) + static_cast<float>(i) * model.Step(), 0});
        card.SetUp(maps[i]);
        elements.emplace_back(card);
    }
    auto& row = AddChild<RowLayout>(scrollRect->object.Parent(), "dots", 20).At(0, -338);
    for (size_t i = 0; i < maps.size(); ++i)
        dots.emplace_back(
            AddChild<Box>(row, fmt::format("dot{}", i), palette::kTray, Box::kRound).Sized(28, 28));
}

void MapSelectUI::OnCreate() {
    returnBtn->onClick.Add(this, [this] {
        SoundManager::Instance()->PlaySoundButton();
        Close();
    });
    backButton = returnBtn;
    selectBtn->onClick.Add(this, &MapSelectUI::SelectMap);
    scrollRect->onPress.Add(this, &MapSelectUI::OnPress);
    scrollRect->onRelease.Add(this, &MapSelectUI::SnapToNearestElement);
    // The sum may fall outside the row; the model clamps it, so a step past either end selects the
    // end card again.
    scrollRect->onStep.Add(this, [this](int step) { SnapToElement(model.currentMap + step); });
}

void MapSelectUI::Open() {
    Show(true, true);
    // A snap still running would pull the content away from the position set below.
    snapTween.Kill();
    const float x = model.Open(CityMaps::Get().currentMapIndex);
    for (size_t i = 0; i < elements.size(); ++i) {
        if (model.elements[i].unlocked) {
            elements[i]->Unlock();
        } else {
            elements[i]->Lock();
        }
    }
    scrollRect->StopMoving();
    engine::Rect& content = scrollRect->content;
    content.At(x, content.AnchoredPosition().y);
    UpdateSelectStatus();
}

void MapSelectUI::Close() {
    OnBackPressed();
}

void MapSelectUI::SelectMap() {
    // Tested here as well as through the disabled button, since this method is public and can be
    // called without a click.
    if (!model.CanEnter()) return;
    SoundManager::Instance()->PlaySoundButton();
    // The selector stays up when LoadMap returns false.
    if (CityNavigation::Get().LoadMap(model.currentMap)) Show(false);
}

void MapSelectUI::UnlockMap(int index) {
    model.UnlockMap(index);
    if (index < 0 || index >= std::ssize(elements)) return;
    elements[index]->Unlock();
    // The button depends on the middle card only, so unlocking another one needs no refresh.
    if (index == model.currentMap) UpdateSelectStatus();
}

float MapSelectUI::ContentX() const {
    return scrollRect->content.AnchoredPosition().x;
}

void MapSelectUI::OnPress() {
    snapTween.Kill();
    snapTween = {};
    if (model.currentMap < std::ssize(elements)) elements[model.currentMap]->Deselect();
}

void MapSelectUI::SnapToNearestElement() {
    SnapTo(model.SnapToNearestElement(ContentX()));
}

// A wheel step comes without a press, so the press's work is done first. It must precede the
// model's call, which changes currentMap and with it the card that OnPress would shrink.
void MapSelectUI::SnapToElement(int index) {
    OnPress();
    SnapTo(model.SnapToElement(index));
}

void MapSelectUI::SnapTo(float contentX) {
    snapTween.Kill();
    snapTween =
        TweenAnchoredX(scrollRect->content, std::round(contentX), MapSelectModel::kSnapSeconds).Unscaled();
    UpdateSelectStatus();
}

void MapSelectUI::UpdateSelectStatus() {
    const bool canEnter = model.CanEnter();
    selectBtn->SetInteractable(canEnter);
    selectBtn->SetCaption(model.SelectMessage());
    for (int i = 0; i < std::ssize(dots); ++i)
        dots[i]->SetColor(i == model.currentMap ? palette::kNeutral : palette::kTray.WithAlpha(0.55f));
    // The middle card replays its growth on each call. Another card is tweened only if it is away
    // from its resting scale, such as one caught while still shrinking.
    for (int i = 0; i < std::ssize(elements); ++i) {
        if (i == model.currentMap) {
            elements[i]->Select();
        } else if (elements[i]->visual.object.LocalScale().x != kDeselectedScale) {
            elements[i]->Deselect();
        }
    }
}

} // namespace game

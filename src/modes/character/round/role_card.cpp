/*
 * Builds the round's opening card, fills it from the arena layout and decides when it goes. The
 * constructor leaves it hidden; `Show` sets the texts and picture, restarts the clock and
 * activates it. From then on `OnUpdate` polls raw input and adds up time until `Finish` hides the
 * card and raises `OnDone`. The text helpers read nothing but the layout.
 */
#include "modes/character/round/role_card.h"

#include <algorithm>

#include "core/flow/game_manager.h"
#include "core/util/helper.h"
#include "engine/text/utf8.h"
#include "engine/ui/canvas_space.h"
#include "modes/character/round/arena_layout.h"
#include "platform/input.h"
#include "screens/base/screen_layers.h"
#include "screens/kit/kit.h"

namespace game {
namespace {

constexpr Color kRoleTone = palette::kWarning;
/// Design pixels: narrow enough to leave the column of boosters at the right edge uncovered.
constexpr float kCardWidth = 800;

/// The button that stays in reach over the card: a press on it is the pause button's, not the card's. The
/// boosters wait, dimmed, for the card to go.
std::vector<Object*> ButtonsBeside() {
    // Looked up afresh on each call; with no pause button found the list is empty, and a new touch
    // anywhere dismisses the card.
    std::vector<Object*> buttons;
    if (Object* pause = LayerRoot(ScreenLayer::Hud).Find("levelButtons/PauseButton"))
        buttons.push_back(pause);
    return buttons;
}

// `point` must be in canvas space, as the widget's bounds are converted to it. A hidden button
// claims no touch.
bool IsOn(const Object& button, Vec2 point) {
    if (!button.IsActiveInTree()) return false;
    const Widget* widget = button.Get<Widget>();
    return widget && widget->rect.ToCanvas(widget->rect.LocalBounds()).Contains(point);
}

int Targets(const ArenaLayout& layout) {
    return static_cast<int>(std::ranges::count_if(layout.figures, [](const ArenaLayout::Figure& figure) {
        return ArenaLayout::IsHunted(figure.role);
    }));
}

} // namespace

std::string_view RolePicture(Role role) {
    switch (role) {
        case Role::Police:
            return "arena/role_police";
        case Role::Human:
            return "arena/role_human";
        default:
            return "features/arena";
    }
}

std::string RoundTask(const ArenaLayout& layout) {
    if (layout.goal == ArenaLayout::Goal::Survive) return "Stay standing until the time runs out!";
    return "Catch everyone before the time runs out!";
}

std::string RoundDetail(const ArenaLayout& layout) {
    const int targets = Targets(layout);
    const int hunters = static_cast<int>(layout.figures.size()) - targets;
    // Rounding comes before the split into minutes and seconds: 89.6 becomes 90, which gives 1 and
    // 30. A negative time shows as zero.
    const int seconds = std::max(RoundToInt(layout.seconds), 0);
    const std::string time = Helper::FormatTime(seconds / 60, seconds % 60, false);
    std::string detail = layout.goal == ArenaLayout::Goal::Survive
                             ? fmt::format("Hold out {}", time)
                             : fmt::format("{} to catch  ·  {}", targets, time);
    // Every figure that is not hunted counts as a hunter: four figures with three hunted leave
    // one, so "1 hunter after you". With none, the part is left out.
    if (hunters > 0) detail += fmt::format("  ·  {} hunter{} after you", hunters, hunters == 1 ? "" : "s");
    return detail;
}

RoleCard::RoleCard()
    : card(AddChild<Panel>(this, "card", "YOUR ROLE", kRoleTone).Sized(kCardWidth, 900)),
      txtRole(AddHeading(card, "txtRole", "", 96, OutlineOn(kRoleTone))
                  .Pin(Anchor::Top, {0, -380})
                  .Sized(kCardWidth - 80, 110)),
      txtTask(AddBody(card, "txtTask", "", 46).Pin(Anchor::Top, {0, -500}).Sized(kCardWidth - 90, 120)),
      txtDetail(AddCaption(card, "txtDetail", "", 38, palette::kSoftInk)
                    .Pin(Anchor::Top, {0, -630})
                    .Sized(kCardWidth - 90, 56)),
      picture(
          AddChild<Image>(
              AddChild<Box>(card, "disc", kRoleTone, Box::kRound).Pin(Anchor::Top, {0, -110}).Sized(250, 250),
              "figure")
              .Sized(190, 190)) {
    // The level's bar stays bright above the dimmed room, with the pause button in reach.
    Box& dimmer = AddDimmer(this);
    dimmer.Stretch({-200, kTopBarHeight, -200, -200});
    // The card reads touches straight from the platform input, so it needs no hits on the dimmer.
    dimmer.SetTakesHits(false);
    // The card was already added in the initializer list, so the dimmer has to be moved ahead of
    // it among the children.
    dimmer.object.SetSiblingIndex(0);
    AddHeading(card, "txtTap", "Tap to start", 52)
        .Pin(Anchor::Bottom, {0, 56})
        .Sized(600, 80)
        .object.Add<Pulse>();
    object.SetActive(false);
}

void RoleCard::Show(const ArenaLayout& layout) {
    txtRole.SetText(engine::UpperAscii(EnumName(layout.shape.playerRole)));
    picture.SetSprite(RolePicture(layout.shape.playerRole));
    txtTask.SetText(RoundTask(layout));
    txtDetail.SetText(RoundDetail(layout));
    // Without this reset, a second showing would start with the time of the first already spent.
    shownFor = 0;
    object.SetActive(true);
}

void RoleCard::OnUpdate() {
    const GameManager* manager = GameManager::Instance();
    // The pause menu's taps are the menu's.
    if (manager && manager->IsPause()) return;
    const platform::InputState& input = platform::Input();
    const std::vector<Object*> beside = ButtonsBeside();
    // Back is no go-ahead: it pauses, as the pause button does.
    const bool tapped =
        input.AnyKeyPressedBut(platform::Key::Escape) ||
        std::ranges::any_of(input.touches, [&](const platform::Touch& touch) {
            // Only a new touch counts, so a finger already resting on the screen does not dismiss
            // the card.
            if (touch.phase != platform::TouchPhase::Began) return false;
            const Vec2 point = ScreenToCanvas(Vec2(touch.position.x, touch.position.y));
            // Each touch is judged alone: one finger on the pause button does not stop a second
            // one elsewhere from dismissing the card.
            return std::ranges::none_of(beside, [&](const Object* button) { return IsOn(*button, point); });
        });
    // Seconds under the loading cover were never seen.
    if (!manager || manager->IsBoardInView()) shownFor += Time::Delta();
    if (tapped || shownFor >= kSeconds) Finish();
}

void RoleCard::Finish() {
    // Hidden before the event is raised, so listeners find `IsShown` false, and one that calls
    // `Show` again does not have its card hidden afterwards.
    object.SetActive(false);
    OnDone.Raise();
}

} // namespace game

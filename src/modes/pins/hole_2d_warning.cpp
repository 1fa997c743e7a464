/*
 * Watches whether some hole can still take a pin, and slides a text in when none could for timeOut
 * seconds. OnUpdate looks at one hole per frame and keeps the answers in checkHoleValues, which
 * CheckAllHoles sums up. The button's active state records whether the warning is on: it stays
 * while the level is stuck, even after the text has gone, and a click brings the text back.
 */
#include "modes/pins/hole_2d_warning.h"

#include <algorithm>

#include "core/flow/game_manager.h"
#include "core/flow/level_manager.h"
#include "core/scene/layers.h"
#include "engine/physics/physics_2d.h"
#include "engine/ui/ui_tweens.h"
#include "modes/common/level_widgets.h"
#include "modes/world/world_api.h"
#include "puzzle/physics/physic_mechanic.h"
#include "screens/kit/kit.h"

namespace game {
namespace {

constexpr float kSlideSeconds = 0.6f;
constexpr float kShownSeconds = 5;
constexpr Vec2 kOffRight{1080, 0};

bool IsDaily() {
    return GameManager::Instance()->GameMode() == GameMode::Daily;
}

} // namespace

Hole2DWarning::Hole2DWarning() {
    // Over the line that says what to do.
    Rect& place = AddChild(this, "place").Pin(Anchor::Top, kTaskLineOffset).Sized(kTaskLineSize);
    Slab& card = AddChild<Slab>(place, "WarningTxt", palette::kWarning, 44, 10)
                     .At(kOffRight)
                     .Sized(kTaskLineSize)
                     .Hidden();
    AddHeading(card, "txtWarning", "No free hole!", 50).At(0, 30).Sized(900, 64);
    AddCaption(card, "txtAdvice", "Undo a move or take out a pin.", 38, kWhite).At(0, -26).Sized(900, 50);
    WarningTxt = card.rect;

    btnWarning = AddGlyphButton(this, "btnWarning", "glyphs/exclamation", palette::kWarning)
                     .PinCenter(Anchor::BottomRight, {-100, 96})
                     .Sized(104, 104)
                     .Hidden();
    btnWarning->object.Add<Pulse>();
}

void Hole2DWarning::OnStart() {
    btnWarning->onClick.Add(this, &Hole2DWarning::OnClickBtnWarning);
    Init();
}

void Hole2DWarning::Init() {
    if (IsDaily()) return;
    const LevelManager* level = LevelManager::Instance();
    holes = level && level->worldAPI ? level->worldAPI->holes : std::vector<Ref<Object>>();
    // All count as usable until their first look, so the wait cannot start before each hole has
    // been checked.
    checkHoleValues.assign(holes.size(), true);
    WarningTxt->object.SetActive(false);
}

bool Hole2DWarning::CheckHole(Vec3 position) {
    const IPhysicMechanic* physics = IPhysicMechanic::Current();
    return physics && physics->CheckHole(position) &&
           !Physics2D::OverlapPoint(position, MaskOf(layers::kMask) | MaskOf(layers::kLock));
}

bool Hole2DWarning::CheckAllHoles() const {
    return std::count(checkHoleValues.begin(), checkHoleValues.end(), true) > 0;
}

void Hole2DWarning::OnUpdate() {
    const GameManager& game = *GameManager::Instance();
    if (holes.empty() || IsDaily() || game.CurrentGameState() != GameState::IN_GAME || game.IsPause()) return;
    // Spreads the physics queries over the frames: with 12 holes, frame 100 looks at hole 4, and
    // each hole comes round every 12 frames.
    const size_t index = Time::Frame() % holes.size();
    checkHoleValues[index] = holes[index] && CheckHole(holes[index]->Position());

    currentTime = CheckAllHoles() ? 0 : currentTime + Time::UnscaledDelta();
    const bool isStuck = !CheckAllHoles() && currentTime >= timeOut;
    // Goes on only when the state changes, so that the text and its timer are not started anew in
    // every stuck frame.
    if (isStuck == btnWarning->object.IsActive()) return;
    btnWarning->object.SetActive(isStuck);
    isStuck ? ShowWarning() : HideWaring();
}

void Hole2DWarning::ShowWarning() {
    KillTweens(WarningTxt->object);
    WarningTxt->object.SetActive(true);
    TweenAnchored(*WarningTxt, Vec2(0), kSlideSeconds);
    // A second call must not leave the earlier timer to hide the text too soon.
    hiding.Cancel();
    hiding = AfterUnscaled(kShownSeconds, [this] { HideWaring(); });
}

void Hole2DWarning::HideWaring() {
    hiding.Cancel();
    KillTweens(WarningTxt->object);
    // Leaves to the left and is then parked on the right, where the next slide begins.
    TweenAnchored(*WarningTxt, -kOffRight, kSlideSeconds).OnComplete([this] {
        WarningTxt->At(kOffRight).object.SetActive(false);
    });
}

void Hole2DWarning::OnClickBtnWarning() {
    if (!WarningTxt->object.IsActive()) ShowWarning();
}

} // namespace game

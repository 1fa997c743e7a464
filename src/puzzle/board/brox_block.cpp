/*
 * Draws a coloured block with a lid and plays its departure. CheckComplete decides at each arrival
 * whether the block is full; if so the board takes over, and otherwise it only checks its status.
 * Complete runs the closing and the flight as one sequence, whose last step hides the block and
 * reports back to the board. The lid, the wind and the sparkles stay inactive until that sequence
 * turns them on.
 */
#include "puzzle/board/brox_block.h"

#include "core/sound/sound_manager.h"
#include "engine/tween/tween.h"
#include "puzzle/board/brox_controller.h"
#include "puzzle/look/board_effects.h"
#include "puzzle/look/flat_looks.h"

namespace game {
namespace {

constexpr float kHeight = 0.38f;
constexpr float kCornerRadius = 0.1f;
constexpr Vec3 kLidOpen{0, 0.26f, 0};
/// As the lid shuts. The view is flat, so the squeeze in depth shows as a bulge.
constexpr Vec3 kSqueeze{1.06f, 0.9f, 0.6f};
// Used twice: for the short pull back to the left before the flight, and for the small step in
// depth at its end.
constexpr float kBackBlockX = 0.1f;
constexpr float kFlight = 2.5f;

} // namespace

// Members are initialised in the order in which the class declares them. The lid, wind and
// sparkles read the size of `body` or the lid's object, so those must stay declared ahead of them.
BroxBlock::BroxBlock(Color color, const std::vector<TypeHole>& holes)
    : BroxBaseBlock(holes),
      color(color),
      body(object.Add<SlabRenderer>(Vec2(Width(static_cast<int>(holes.size())), kHeight), kCornerRadius,
                                    color)),
      lidObj(object.CreateChild("Hinge").SetLocalPosition({0, 0.02f, -0.6f}).CreateChild("Lid")),
      lid(lidObj.Add<SlabRenderer>(body.size - 0.04f, kCornerRadius - 0.02f, color)),
      wind(AddPicture(object, "Wind", "board/wind", 0.6f, {-body.size.x / 2 - 0.28f, 0, 0}).object),
      wind2(object.CreateChild("Sparkles").SetLocalPosition({0, 0, -0.7f})) {
    AddPicture(lidObj, "Tick", "glyphs/check", 0.24f, {0, 0, -0.01f});
    effects::AddSparkles(wind2, body.size);
    lidObj.SetLocalPosition(kLidOpen);
    for (Object* hidden : {&lidObj, &wind, &wind2}) hidden->SetActive(false);
    AddRenders(object);
    Paint();
}

float BroxBlock::Width(int holes) {
    // Any count other than 2 or 4 gets the width 0.81, that of a block of three.
    if (holes == 2) return 0.55f;
    return holes == 4 ? 1.03f : 0.81f;
}

// The renderers and holes hold their own colours, so this has to run after each change of `color`.
void BroxBlock::Paint() {
    body.color = color;
    lid.color = color.Lighter(0.12f);
    for (HoleBlockBrox* hole : HolesBlock()) hole->SetColorMaterialComboDash(color);
}

void BroxBlock::SetColor(const Palette& palette) {
    color = Recolored(color, palette);
    Paint();
}

HoleBlockBrox* BroxBlock::AddScrewToBlock(const BroxScrew& screw) const {
    // A star screw is offered only a Star hole here, unlike in the holding row. The colour is not
    // tested; PlaceFor in the controller does that.
    return FreeHoleFor(screw, TypeHole::Star);
}

void BroxBlock::CheckComplete() {
    BroxController* board = BroxController::Instance();
    if (board && CheckCompleteBlock()) {
        board->CompleteCurrentBlock();
    } else {
        BroxBaseBlock::CheckComplete();
    }
}

void BroxBlock::Complete() {
    // Fixed in world space before the pull back, so the flight ends 2.5 units to the right of
    // where the block stood, not of where it was pulled to.
    const Vec3 away = object.Position() + Vec3(kFlight, 0, 0);
    lidObj.SetActive(true);
    SoundManager::Instance()->PlayLibClose();
    // The appended steps take 0.2, 0.1, 0.1, 0.1, 0.3 and 0.1 s, 0.9 s in all. The lid's fade is
    // joined to its shutting and adds no time.
    Sequence(this)
        .Append(TweenLocalMove(lidObj, Vec3(0), 0.2f).SetEase(Ease::Linear))
        .Join(TweenValue(this, 0.0f, 1.0f, 0.1f, [this](float alpha) { lid.color.a = alpha; }))
        .Append(TweenScale(object, kSqueeze, 0.1f).SetEase(Ease::Linear))
        .Call([this] { wind2.SetActive(true); })
        .Append(TweenScale(object, 1, 0.1f).SetEase(Ease::Linear))
        .Call([this] { wind.SetActive(true); })
        .Append(TweenLocalMoveX(object, object.LocalPosition().x - kBackBlockX, 0.1f))
        .Call([] { SoundManager::Instance()->PlayBoxFlyOut(); })
        .Append(TweenMove(object, away, 0.3f).SetEase(Ease::InCirc))
        .Append(TweenMove(object, away + Vec3(0, 0, kBackBlockX), 0.1f).SetEase(Ease::Linear))
        .Call([this] { FinishFlight(); })
        .Unscaled();
}

void BroxBlock::FinishFlight() {
    // Hidden before the board is told, so the board's next step starts with this block out of
    // view.
    object.SetActive(false);
    if (BroxController* board = BroxController::Instance()) board->MoveBlockDone();
}

} // namespace game

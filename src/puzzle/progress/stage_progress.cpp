/*
 * Draws a row of marks on a bar, one for each level of the current stage, and lights those
 * reached. Init rebuilds the row and ends with UpdateProgress, which can then be called alone when
 * the number of passed levels changes.
 */
#include "puzzle/progress/stage_progress.h"

#include "core/flow/game_manager.h"
#include "screens/kit/kit.h"

namespace game {
namespace {

constexpr float kMarkSize = 30;

Rect& AddMark(Rect& bar) {
    Box& mark =
        AddChild<Box>(bar, "mileStone", kWhite, Box::kRound).PinCenter(Anchor::Left).Sized(Vec2(kMarkSize));
    // Has to stay the first child, because UpdateProgress finds it at index 0.
    AddChild<Box>(mark, "light", palette::kConfirm, Box::kRound).Stretch(4);
    AddChild<Box>(mark, "rim", palette::kInk, Box::kRound).Stretch(-1).SetStroke(3);
    return mark.rect;
}

} // namespace

StageProgress::StageProgress() : bg(AddChild(this, "bg")) {
    AddChild<Box>(bg, "line", palette::kInk.WithAlpha(0.6f)).StretchX().Tall(8);
}

void StageProgress::Init() {
    for (Rect* mark : mileStones) mark->object.Destroy();
    mileStones.clear();

    const auto count = static_cast<float>(GameManager::Instance()->CurrentStage().Levels.size());
    bg->Sized(kMarkSize * count, kMarkSize);
    for (float i = 0; i < count; ++i) {
        // Three levels on a 90-wide bar stand at 0, 45 and 90. A single level goes in the middle,
        // which also avoids dividing by zero.
        const float along = count > 1 ? i / (count - 1) : 0.5f;
        mileStones.emplace_back(AddMark(*bg).At(bg->Width() * along, 0));
    }
    UpdateProgress();
}

void StageProgress::UpdateProgress() {
    const int reached = GameManager::Instance()->LevelPassInStage();
    // With no level passed the first mark is lit already.
    for (int i = 0; i < std::ssize(mileStones); ++i)
        mileStones[i]->object.Children()[0]->SetActive(reached >= i);
}

} // namespace game

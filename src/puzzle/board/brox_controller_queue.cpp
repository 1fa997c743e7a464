// How the board moves its queue of blocks. Only one thing happens to the queue at a time: whatever is
// asked for while it moves waits for ResumeQueue.

#include <algorithm>

#include "core/events/event_broker.h"
#include "engine/render/camera.h"
#include "platform/input.h"
#include "puzzle/board/brox_controller.h"
#include "puzzle/boosters/booster.h"

namespace game {

// The spacing is half the width of the view, measured in world units between the left and right
// screen edges. A view 5 units wide gives 2.5, which puts the blocks at 0, -2.5 and -5. Without a
// main camera the old spacing is kept.
void BroxController::ResetDistanceBlock() {
    if (const Camera* camera = Camera::Main()) {
        const Vec2 rightEdge(platform::GetScreenSize().width, 0);
        blockDistance =
            glm::distance(camera->ScreenToWorld(Vec2(0), 0), camera->ScreenToWorld(rightEdge, 0)) / 2;
    }
    for (size_t i = 0; i < broxBlocks.size(); ++i) {
        broxBlocks[i]->object.SetLocalPosition({-blockDistance * static_cast<float>(i), 0, 0});
    }
}

void BroxController::CompleteCurrentBlock() {
    if (isMovingBlock) return;
    // OpenBlocks returns its own vector, so erasing from the queue does not upset this loop.
    for (BroxBlock* block : OpenBlocks()) {
        if (!block->CheckCompleteBlock()) continue;
        block->Complete();
        std::erase(broxBlocks, block);
        ++blocksInFlight;
    }
    if (blocksInFlight == 0) return;
    isMovingBlock = true;
    // If the head left and the second block did not, the second is now the head and must not be
    // counted twice. If the second block itself is leaving, the reference stays until
    // MoveBlockDone clears it.
    if (secondBlock == CurrentBlock()) secondBlock = nullptr;
    // At once: an add-block bought during this fly-out would have no block to open.
    if (broxBlocks.size() < 2) CheckBlockRemains();
    ShiftQueue();
}

// Each block waits, backs off by 0.1, overshoots its slot by 0.1 and settles, 0.9 s in all. With a
// spacing of 2.5, the block that becomes the head goes from -2.5 to -2.6, then to 0.1, then to 0.
// The tweens are kept so that MoveBlockDone can end them early.
void BroxController::ShiftQueue() {
    constexpr float kSway = 0.1f;
    for (size_t i = 0; i < broxBlocks.size(); ++i) {
        Object& block = broxBlocks[i]->object;
        const float slot = -blockDistance * static_cast<float>(i);
        shifts.push_back(
            Sequence(block)
                .Wait(0.4f)
                .Append(TweenLocalMoveX(block, block.LocalPosition().x - kSway, 0.1f).SetEase(Ease::Linear))
                .Append(TweenLocalMove(block, {slot + kSway, 0, 0}, 0.3f).SetEase(Ease::InCirc))
                .Append(TweenLocalMove(block, {slot, 0, 0}, 0.1f).SetEase(Ease::InCirc))
                .Unscaled());
    }
}

// Expects one call for each block sent away. If two left together, the first call brings the count
// to 1 and returns, and the second does the rest.
void BroxController::MoveBlockDone() {
    if (--blocksInFlight > 0) return;
    // They end in this very frame, and whatever follows must start from the slots.
    for (const Tween& shift : std::exchange(shifts, {})) shift.Complete();
    secondBlock = nullptr;
    EventBroker::Instance()->EmitSetBoosterActive(Booster::AddBlock_Brox,
                                                  broxBlocks.size() > 1 && !isAddBlockWaiting);
    ResumeQueue();
}

// The order matters. Blocks that filled up during the move leave first, and if any do, the waiting
// add-block request keeps its flag until the next resume. The board is judged last, when it is
// known whether the queue moves again.
void BroxController::ResumeQueue() {
    isMovingBlock = false;
    CompleteCurrentBlock();
    if (!isMovingBlock && std::exchange(isAddBlockWaiting, false)) BoosterAddBlock();
    CheckBoardStatus();
}

void BroxController::BoosterAddBlock() {
    // A second block that is open with nothing in flight refuses another. During a fly-out the
    // request is accepted even if secondBlock is still set, because MoveBlockDone clears it before
    // the request is served.
    const bool staysOpen = secondBlock && blocksInFlight == 0;
    if (broxBlocks.size() < 2 || staysOpen) return;
    EventBroker::Instance()->EmitSetBoosterActive(Booster::AddBlock_Brox, false);
    if (isMovingBlock) {
        isAddBlockWaiting = true;
        return;
    }

    // Held until the second block's tween ends and calls ResumeQueue. Both tweens last equally
    // long, so one callback is enough.
    isMovingBlock = true;
    secondBlock = broxBlocks[1];
    const auto widthOf = [](const BroxBlock& block) {
        return SizeBlock(static_cast<int>(block.HolesBlock().size()));
    };
    const auto [headX, secondX] = GetLocalX(widthOf(*CurrentBlock()), widthOf(*secondBlock));
    constexpr float kSeconds = 0.25f;
    TweenLocalMoveX(CurrentBlock()->object, headX, kSeconds).SetEase(Ease::InOutBack);
    TweenLocalMoveX(secondBlock->object, secondX, kSeconds).SetEase(Ease::InOutBack).OnComplete([this] {
        ResumeQueue();
    });
}

// The head stands on the right and the second block on the left, with one gap between them and
// half a gap at each edge. With a spacing of 2.5 and two blocks of width 1, the gap is 1.5 and the
// centres are at 1.25 and -1.25. The lower limit of 0.01 keeps blocks that are too wide from
// overlapping.
std::pair<float, float> BroxController::GetLocalX(float headWidth, float secondWidth) const {
    const float gap = std::clamp((2 * blockDistance - headWidth - secondWidth) / 2, 0.01f, blockDistance);
    return {1.5f * gap - blockDistance + secondWidth + headWidth / 2,
            0.5f * gap - blockDistance + secondWidth / 2};
}

} // namespace game

#pragma once

#include <utility>
#include <vector>

#include "core/flow/game_enums.h"
#include "core/scene/singleton.h"
#include "engine/tween/tween.h"
#include "puzzle/board/brox_block.h"

namespace game {

class BarSkin;

/// The referee of a level of the main puzzle. It decides where a screw goes, moves held screws on, sends
/// full blocks away and reports the result. Instance() is null in a level of another mode.
class BroxController : public Singleton<BroxController> {
public:
    // The broker's dynamic events that the board raises or answers.
    static constexpr const char* kFirstMoveLevel = "first_move_level";
    static constexpr const char* kSuggestBooster = "suggest_booster";
    static constexpr const char* kCancelSuggest = "cancel_suggest";
    static constexpr const char* kMoveWithoutSuggest = "move_without_suggest";
    static constexpr const char* kCheckMaxHoles = "check_max_holes";
    static constexpr const char* kResizeDistanceBlock = "resize_distance_block";

    /// The add-hole booster grows the holding row this far.
    static constexpr int kMostRowHoles = 9;

    void Init() override;
    void OnStart() override;
    void OnUpdate() override;

    // Set by the level.

    Ref<BroxBaseBlock> broxBaseBlock;
    /// The queue, head first. A block leaves it when its fly-out starts.
    std::vector<Ref<BroxBlock>> broxBlocks;
    std::vector<Ref<BroxScrew>> allScrew;
    /// Hidden when the level is won.
    std::vector<Ref<Object>> allObjectHiden;
    /// Those that have neither fallen nor been broken off.
    std::vector<Ref<BarSkin>> allBar;
    /// Screws to tap, in an order that wins.
    std::vector<Ref<BroxScrew>> solution;
    /// Untimed, with the robot and the hand.
    bool isTutorial = false;

    // The state of play.

    /// Null once the queue is empty.
    BroxBlock* CurrentBlock() const;
    /// The block that the add-block booster has opened beside the head, or null.
    BroxBlock* SecondBlock() const { return secondBlock; }
    BroxBaseBlock& BaseBlock() const { return *broxBaseBlock; }
    int screwAmount() const { return static_cast<int>(allScrew.size()); }
    /// Those whose first move has not yet ended.
    const std::vector<Ref<BroxScrew>>& ListCheckScrew() const { return listCheckScrew; }
    /// Its index in `allScrew`, or -1.
    int PostitonScrew(const BroxScrew& screw) const;
    /// Blocks are flying out or sliding; every tapped screw goes to the holding row meanwhile.
    bool IsMovingBlock() const { return isMovingBlock; }
    bool CheckScrewMove() const;
    /// Screws are left on the art, but none that counts as selectable. A bomb does not.
    bool IsLevelNoScrewActive() const;

    // Moves.

    /// A full holding row refuses every tap, even one that a block could take.
    bool CanSelectScrew();
    void SetHoleBroxTmp();
    bool HasPlaceFor(const BroxScrew& screw) const { return PlaceFor(screw).second; }
    /// Sends it to an open block of its colour, or else to the holding row, or else nowhere.
    void AddScrew(BroxScrew& screw, float timeDelayPullOut);
    virtual void RemoveScrewDone(BroxScrew& screw);
    /// Unless blocks are moving: wins, loses, or moves held screws into the open blocks.
    void CheckBoardStatus();
    void CheckCompleteBase(BroxBaseBlock& block) const;

    // The queue (brox_controller_queue.cpp).

    void ResetDistanceBlock();
    /// Sends the full open blocks away; while blocks are moving, as soon as they stop.
    void CompleteCurrentBlock();
    void MoveBlockDone();
    /// Opens the second block; while blocks are moving, as soon as they stop.
    void BoosterAddBlock();
    static float SizeBlock(int holes) { return BroxBlock::Width(holes); }
    /// Where the head and the second block stand side by side.
    std::pair<float, float> GetLocalX(float headWidth, float secondWidth) const;

    // The result. Once a level has one, these do nothing.

    virtual void Win();
    void Lose(ReasonLose reason);
    void TurnOffObject();

    // Boosters and revives (brox_controller_boosters.cpp).

    void BooterAddHole();
    void ResetTimeSuggest();
    /// These three tell the booster bar when their booster can no longer be used.
    void CheckMaxHoles() const;
    void CheckBlockRemains() const;
    /// Forgets the bar, if one is given.
    virtual void CheckActiveBar(BarSkin* bar);
    void CheckReviveBooster();

    void OnRevive();
    void GetAllBoomScrewActive(BroxScrew& screw);
    void ReviveAllAddtributeScrew();
    void ReviveBoomScrewActive();

    int NumberHoleInTempBlock() const { return broxBaseBlock->NumberHoleRemains(); }
    /// Free holes of the block that the screw would move into by itself.
    static int NumberHoleBlockAvailable(const BroxScrew& screw, const BroxBlock& block);
    /// The same over the open blocks.
    int OpenHolesFor(const BroxScrew& screw) const;
    /// The room for two screws that leave together.
    int NumberBaseHoleAvailable(const BroxScrew& first, const BroxScrew& second) const;

private:
    static bool HasResult();
    static bool TakesByItself(const BroxBlock& block, const HoleBlockBrox& hole, const BroxScrew& screw);
    /// The head and, if it is open, the second block.
    std::vector<BroxBlock*> OpenBlocks() const;
    std::pair<BroxBaseBlock*, HoleBlockBrox*> PlaceFor(const BroxScrew& screw) const;
    std::vector<PairScrewHole> GetListAuto(const BroxBlock& block) const;
    void Move(BroxScrew& screw, BroxBaseBlock& block, HoleBlockBrox& hole, float ratio, float delay);
    void ShiftQueue();
    /// Blocks have stopped moving: does what had to wait for that.
    void ResumeQueue();
    void RunStuckTimer();
    void RunSuggestionTimer();

    Ref<BroxBlock> secondBlock;
    bool isMovingBlock = false;
    int blocksInFlight = 0;
    std::vector<Tween> shifts;
    bool isAddBlockWaiting = false;
    float blockDistance = 1.25f;

    std::vector<Ref<BroxScrew>> listCheckScrew;
    std::vector<Ref<BroxScrew>> listActiveBoom;
    bool isCheckSuggest = false;
    bool isCheckNoScrews = false;
    bool isFirstMove = true;
    /// Moves went on while the level counted as lost, and whatever they decided was dropped.
    bool isStatusStale = false;
    // Unscaled seconds.
    float currentTime = 0;
    float currentTimeSuggest = 0;
};

} // namespace game

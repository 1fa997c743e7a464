#pragma once

#include "puzzle/board/brox_controller.h"
#include "puzzle/board/brox_screw.h"
#include "puzzle/level/level_file.h"
#include "support/flow_fixture.h"

namespace game {

/// Plays small levels of the main puzzle by taps.
class BoardTest : public FlowTest {
protected:
    /// tests/fixtures/levels/NAME.json
    static LevelFile Fixture(const std::string& name);
    /// One plate with a free screw for each letter of `screws`, and a block for each word of `blocks`. A
    /// letter is the first of a colour's name.
    static LevelFile Grid(std::string_view screws, std::string_view blocks);

    /// Starts it in place of whatever was being played.
    void Play(const LevelFile& level);
    /// Quickly, one after another.
    void TapScrews(const std::vector<int>& indices);
    /// Each once the moves before it have ended.
    void Take(const std::vector<int>& indices);
    void Settle();
    /// For gold, on the lose screen.
    void Revive();

    static BroxController& Board() { return *BroxController::Instance(); }
    static BroxScrew& ScrewAt(int index) { return *Board().allScrew.at(index); }
    static bool IsFree(int index);
    static int Held();
    static LevelResult Result() { return LevelManager::Instance()->Result(); }
    static ReasonLose Reason();
};

} // namespace game

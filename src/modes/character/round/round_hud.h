#pragma once

#include <vector>

#include "core/prelude.h"
#include "engine/scene/component.h"

namespace game {

class Character;
class CharacterArena;
class QuestTimer;
class UIKillCounter;
class UiLeaderBoardIngame;
struct RoundRanking;

/// Which of the in-level board's entries (`RoundRanking::IngameRows`) is the player's; -1 for none.
int MyIngameRow(const RoundRanking& ranking);

/// What a round shows while it is played, beside the controls: the time left on the level bar's clock,
/// the kill counter with a face for each target (crossed out while it is down), and the in-level ranking
/// by size with the player's row.
class RoundHud : public Component {
public:
    /// Lays them out on the round's canvas, clear of the pause button, the compass, the boosters and the
    /// thumbs.
    static RoundHud& Build(Object& canvas, CharacterArena& arena, QuestTimer& timer, float roundSeconds);

    void OnUpdate() override;

    Ref<UIKillCounter> killCounter;
    Ref<UiLeaderBoardIngame> board;

private:
    void ShowTime();
    void MarkTheFallen();
    void RankBySize();

    Ref<CharacterArena> arena;
    Ref<QuestTimer> timer;
    float roundSeconds = 0;
    bool hasBegun = false;
    std::vector<Ref<Character>> targets;
    /// The sizes that the board shows, so that it is laid out again only when one changes.
    std::vector<float> shownSizes;
};

} // namespace game

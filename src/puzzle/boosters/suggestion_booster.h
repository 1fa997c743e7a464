#pragma once

#include <optional>

#include "core/prelude.h"
#include "engine/scene/object.h"
#include "puzzle/boosters/booster.h"

namespace game {

/// Suggests one of the main puzzle's boosters to a player who has been idle for a while, or whose holding row
/// is nearly full.
class SuggestionBooster : public Component {
public:
    void SetSuggestStartLevel();
    /// The idle time counts from the level's first move.
    void RunSuggest() { isRunSuggest = true; }
    /// Starts the idle time over, and allows a new suggestion.
    void ResetTimer();
    void SetListBoosterSuggest(Booster booster, bool isActive);
    void RandomSuggestion();

    void OnStart() override;
    void OnUpdate() override;

    /// Seconds of game time.
    float timeSuggestion = 12;
    /// The last one suggested.
    Booster BoosterSuggest = Booster::AddHole_Brox;

private:
    std::optional<Booster> Choose() const;
    bool CanSuggest(Booster booster) const;

    /// Those that are unlocked and that the board has a use for.
    std::vector<Booster> listSuggest;
    float time = 0;
    bool isShow = false;
    bool isRunSuggest = false;
};

} // namespace game

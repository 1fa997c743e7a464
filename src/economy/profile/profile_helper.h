#pragma once

#include <string>
#include <string_view>

#include "core/prelude.h"

#include "engine/scene/event.h"

namespace game {

/// What is shown of the player beside the rivals: a name, a country and stars.
class ProfileHelper {
public:
    /// In characters, for the fields in which it is typed.
    static constexpr int kLongestName = 16;

    /// At most `kLongestName` characters, all of which the fonts can draw, as the name fields allow; a
    /// stored name is cut and cleaned the same way.
    static std::string GetPlayerName();
    static void SetPlayerName(std::string_view name);
    /// An index into the flags.
    static int GetPlayerCountry();
    static void SetPlayerCountry(int country);
    /// Raised when the name or the country has been stored.
    static engine::Event<>& OnIdentityChanged();

    /// All stars. When none are stored they are estimated from the player's level.
    static int GetOverallScore();
    static void SetOverallScore(int score);
    /// Stars since Sunday began, in local time.
    static int GetWeekScore();
    static void SetWeekScore(int score);

    /// 0 to 3. A level that is not completed reads 0 and cannot be written.
    static int GetLevelScore(int level);
    static void SetLevelScore(int level, int stars);
    /// Makes up what is missing of the total and of the pages up to the next level's, from the levels
    /// completed now: a missing total from their number, the stars of a missing page from the total. Run it
    /// before the level count moves on, so that a win is not counted in the estimate as well as added to it.
    static void InitLevelScore();
};

class Character;

/// The name as the lobby's name field knows it, and the nicknames of the character mode's figures.
class NameUtil {
public:
    static std::string GetPlayerName() { return ProfileHelper::GetPlayerName(); }
    static void SetPlayerName(std::string_view name) { ProfileHelper::SetPlayerName(name); }

    /// Forgets every nickname handed out (modes/character/names).
    static void Init();
    /// The player's name for the player's figure; for any other, the nickname it was given, or else one
    /// drawn from the table that no other figure holds while any is left.
    static std::string GetName(const Character& character);
};

} // namespace game

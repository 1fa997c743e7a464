#pragma once

namespace game {

/// Both take a displayed level, within the campaign or past its end.
bool IsHardLevel(int level);
bool IsSpecialLevel(int level);

/// Whether the road shows this level as a special one around a level-up. A special level that was just won
/// has no number of its own any more, and stands in the place of the level before the current one.
bool IsShownAsSpecial(int level, bool isStartAnim);

} // namespace game

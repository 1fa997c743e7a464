/*
 * Lays out the level's name in a row with a tag for hard levels. Set updates text, outline and tag
 * together, so no look is left over from the level before.
 */
#include "screens/level_info/level_title.h"

#include "screens/kit/kit.h"

namespace game {

LevelTitle::LevelTitle() {
    auto& row = AddChild<RowLayout>(this, "objLevelTotal", 10);
    tagHardLevel = AddChild<Image>(row, "tagHardLevel", "features/hard_level").Sized(76, 76).Hidden().object;
    txtCurrentLevel = AddHeading(row, "txtCurrentLevel", "", 60);
}

void LevelTitle::Set(std::string text, bool isHard) {
    txtCurrentLevel->SetText(std::move(text));
    SetHeadingOutline(*txtCurrentLevel, isHard ? OutlineOn(palette::kWarning) : palette::kInk);
    tagHardLevel->SetActive(isHard);
}

} // namespace game

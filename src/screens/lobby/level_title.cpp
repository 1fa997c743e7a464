/*
 * Builds the level heading, a row with a badge for hard levels beside the text, and keeps text,
 * outline and badge in step through Set.
 */
#include "screens/lobby/level_title.h"

#include "screens/kit/kit.h"
#include "screens/tutorial/state_markers.h"

namespace game {

LevelTitle::LevelTitle() {
    Pin(Anchor::Top, {0, -26}).Sized(520, 84);
    object.Add<IngameOnly>();
    auto& row = AddChild<RowLayout>(this, "objLevelTotal", 10);
    tagHardLevel = AddChild<Image>(row, "tagHardLevel", "features/hard_level").Sized(76, 76).Hidden().object;
    txtCurrentLevel = AddHeading(row, "txtCurrentLevel", "", 56);
}

void LevelTitle::Set(std::string text, bool isHard) {
    txtCurrentLevel->SetText(std::move(text));
    // Both cases are written each time, so a normal level clears a hard one's look.
    SetHeadingOutline(*txtCurrentLevel, isHard ? OutlineOn(palette::kWarning) : palette::kInk);
    tagHardLevel->SetActive(isHard);
}

} // namespace game

/*
 * Ties a label to the playing state, and a rectangle's height to its parent's.
 */
#include "screens/widgets/display_helpers.h"

#include "core/flow/game_manager.h"
#include "engine/ui/label.h"

namespace game {

BonusText::BonusText(Label& textLabel) : textLabel(textLabel) {}

void BonusText::OnUpdate() {
    // Disables the label alone, not its object, so this update keeps running even if both share
    // one object.
    textLabel->SetEnabled(GameManager::Instance()->CurrentGameState() == GameState::IN_GAME);
}

RectHeightPercentage::RectHeightPercentage(Rect& rect, float percentageHeight)
    : rect(rect), percentageHeight(percentageHeight) {}

void RectHeightPercentage::OnCreate() {
    const Object* parent = rect->object.Parent();
    // At 50 percent, a parent 800 high gives 400; without a parent rectangle the height stays.
    if (const Rect* outer = parent ? Rect::Find(*parent) : nullptr)
        rect->Tall(outer->Height() * percentageHeight / 100);
}

} // namespace game

/*
 * The constructor nests every part under visual, so that one scale shrinks them all on a press.
 * SetLocked changes only the look, a grey icon and a padlock, and leaves the button interactable
 * as it was.
 */
#include "screens/kit/feature_button.h"

namespace game {
namespace {

Label& AddTag(ParentObject parent, std::string text) {
    Pill& tag = AddChild<Pill>(parent, "tag", std::move(text), Sprite(), palette::kInk);
    // In a button 184 high, this tag of 50 overlaps the tile of 142 by 8.
    return tag.Pin(Anchor::Bottom).Sized(FeatureButton::kSize.x, 50).label;
}

} // namespace

FeatureButton::FeatureButton(Sprite picture, std::string name)
    : visual(AddChild(this, "visual").Stretch()),
      tile(AddCard(visual, "tile", palette::kPanel).SetRadius(40).Pin(Anchor::Top).Sized(148, 142)),
      icon(AddChild<Image>(tile, "icon", picture).At(0, 4).Sized(128, 128)),
      caption(AddTag(visual, std::move(name))),
      padlock(AddChild<Image>(tile, "padlock", "icons/lock").At(44, -24).Sized(68, 68).Hidden()),
      notification(AddChild<Badge>(tile, "notification").Hidden()) {
    Sized(kSize);
    ShrinkWhilePressed(*this, visual.object);
}

std::string FeatureButton::LockTag(int unlockLevel) {
    return fmt::format("Lv {}", unlockLevel);
}

void FeatureButton::SetLocked(bool locked) {
    icon.SetGreyscale(locked);
    padlock.object.SetActive(locked);
}

} // namespace game

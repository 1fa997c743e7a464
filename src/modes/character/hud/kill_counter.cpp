/*
 * Builds a centred row of faces and crosses out those whose figure is dead. SetOpponents makes the
 * items afresh, so each SetAlive must follow it and go to an item from the current list.
 */
#include "modes/character/hud/kill_counter.h"

#include "engine/tween/tween.h"
#include "engine/ui/box.h"
#include "engine/ui/image.h"
#include "screens/kit/palette.h"

namespace game {
namespace {

constexpr float kItemSize = 84;
constexpr float kSpacing = 14;

} // namespace

UIKillCounterItem::UIKillCounterItem(Color color)
    : disc(AddChild<Box>(this, "disc", palette::kInk.WithAlpha(0.8f), Box::kRound).Stretch()),
      face(AddChild<Image>(this, "face", "glyphs/person").Stretch(14)),
      imgDead(AddChild<Image>(this, "imgDead", "glyphs/close").Stretch(4)) {
    face.SetColor(color);
    imgDead.SetColor(palette::kWarning);
    imgDead.object.SetActive(false);
    Sized(kItemSize, kItemSize);
}

void UIKillCounterItem::SetAlive(bool isAlive) {
    imgDead.object.SetActive(!isAlive);
    face.SetAlpha(isAlive ? 1 : 0.45f);
    if (!isAlive) PunchScale(imgDead.object, Vec3(1.3f), 0.5f, 5, 1);
}

bool UIKillCounterItem::IsAlive() const {
    // The dead mark's active flag is the only record of life: whatever hides the mark also makes
    // the item read as alive.
    return !imgDead.object.IsActive();
}

void UIKillCounter::SetOpponents(const std::vector<Color>& colors) {
    for (const Ref<UIKillCounterItem>& item : items)
        if (item) item->object.Destroy();
    items.clear();
    // Without the guard, an empty list would wrap the unsigned size() - 1. Three colours give 3 *
    // 84 + 2 * 14 = 280, which puts the item centres at -98, 0 and 98.
    const float width = colors.size() * kItemSize + (colors.size() > 0 ? (colors.size() - 1) * kSpacing : 0);
    Sized(width, kItemSize);
    for (size_t i = 0; i < colors.size(); ++i) {
        const float x = -width / 2 + kItemSize / 2 + i * (kItemSize + kSpacing);
        items.emplace_back(AddChild<UIKillCounterItem>(this, fmt::format("item{}", i), colors[i]).At(x, 0));
    }
}

} // namespace game

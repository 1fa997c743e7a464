#include "progression/special_levels/popup_special_level.h"

#include "core/player/player_data_manager.h"
#include "engine/ui/ui_tweens.h"
#include "progression/special_levels/special_levels.h"
#include "screens/kit/kit.h"

namespace game {
namespace {

// Seconds. The level's clock runs meanwhile, so the banner comes and goes in under two and a half.
constexpr float kTimeMove = 0.4f;
constexpr float kTimeShow = 1.5f;

} // namespace

PopupSpecialLevel::PopupSpecialLevel() {
    Slab& banner = AddChild<Slab>(this, "rect", palette::kPremium, 56, 18).Sized(980, 250);
    rect = banner.rect;
    AddChild<Image>(banner, "badge", "features/special_level").Pin(Anchor::Left, {30, 0}).Sized(200, 200);
    const Color outline = OutlineOn(palette::kPremium);
    AddHeading(banner, "txtTitle", "SPECIAL LEVEL", 70, outline).At(100, 44).Sized(700, 100);
    txtNotice = AddHeading(banner, "txtNotice", "", 48, outline).SetRich().At(100, -50).Sized(700, 80);
}

void PopupSpecialLevel::Init() {
    txtNotice->SetText(PlayerDataManager::DataShowSpecialLevel().noticeLevel.at(SpecialLevelIndex()));
}

void PopupSpecialLevel::Show(bool isShown, bool isHideMain) {
    // Killed first: closing may show the next popup in line, and that may be this banner again.
    slide.Kill();
    UICanvasPopup::Show(isShown, isHideMain);
    if (!isShown || !IsShow()) return; // Waiting its turn, it slides when shown.
    const float startX = (Rect().Width() + rect->Width()) / 2;
    rect->At(startX, 0);
    slide = Sequence(this)
                .Append(TweenAnchoredX(*rect, 0, kTimeMove))
                .Wait(kTimeShow)
                .Append(TweenAnchoredX(*rect, -startX, kTimeMove));
    slide.OnComplete([this] { Show(false); });
}

} // namespace game

/*
 * Builds a praise banner with confetti and plays it: the banner pops from nothing to full size,
 * then swings until a real-time timer stops it and hides the whole object. The words and colours
 * come from a table indexed by AdlibConstant, so the table must keep the order of that enum.
 */
#include "screens/win/adlib.h"

#include "engine/animation/ambient.h"
#include "screens/kit/kit.h"

namespace game {
namespace {

struct Praise {
    const char* words;
    Color color;
};

constexpr std::array<Praise, 7> kAdlibs{{{"Awesome!", palette::kVideo},
                                         {"Good job!", palette::kConfirm},
                                         {"Incredible!", palette::kPremium},
                                         {"Nice!", palette::kNeutral},
                                         {"Perfect!", palette::kWarning},
                                         {"Well done!", palette::kConfirm},
                                         {"Wonderful!", palette::kPremium}}};

} // namespace

Adlib::Adlib() {
    confetti = AddChild<Confetti>(this, "confetti");
    // High enough to leave the figure that a special level sets free in view.
    img = AddChild<Ribbon>(this, "img", "").At(0, 430).Sized(780, 190).Turned(4);
    img->title.SetFontSize(112);
    // First among the ribbon's children, so that the stars are drawn over the rays.
    AddChild<Rays>(img, "rays").Sized(900, 900).object.SetSiblingIndex(0);
    AddChild<Image>(img, "star", "icons/star")
        .PinCenter(Anchor::TopLeft, {10, -10})
        .Sized(140, 140)
        .Turned(18);
    AddChild<Image>(img, "star", "icons/star")
        .PinCenter(Anchor::BottomRight, {-8, 6})
        .Sized(110, 110)
        .Turned(-14);
}

void Adlib::Play(int adlib, float duration) {
    // An index outside 0..6 makes `at` throw std::out_of_range before anything is shown.
    const Praise& praise = kAdlibs.at(adlib);
    img->SetTone(praise.color).title.SetText(praise.words);
    object.SetActive(true);
    confetti->Throw();

    Object& banner = img->object;
    // Tweens left from an earlier call would fight the new pop over the banner's scale, so they go
    // first.
    KillTweens(banner);
    TweenScale(banner.SetLocalScale(0), 1, 0.25f).OnComplete([&banner] {
        Ambient::Swing(TweenScale(banner, 1.15f, 0.4f));
    });
    AfterUnscaled(duration, [this, &banner] {
        KillTweens(banner);
        object.SetActive(false);
    });
}

} // namespace game

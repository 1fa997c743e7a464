/*
 * Shows up to three stars over empty sockets, either at once or one after another by delayed
 * tweens in real time. Both ways go through InitMute, which drops waiting calls and running
 * tweens, so a new start replaces one still in progress.
 */
#include "screens/win/stars_level.h"

#include "core/sound/sound_manager.h"
#include "engine/ui/image.h"
#include "engine/ui/ui_tweens.h"

namespace game {
namespace {

// Seconds.
constexpr float kFirstStarDelay = 0.4f;
constexpr float kStarInterval = 0.2f;

} // namespace

StarsLevel::StarsLevel() {
    Sized(660, 260);
    for (const float side : {-1, 0, 1}) {
        Image& socket = AddChild<Image>(this, "socket", "icons/star_empty").Turned(-12 * side);
        socket.At(220 * side, side == 0 ? 0 : -34).Sized(Vec2(side == 0 ? 260 : 196));
        stars.emplace_back(AddChild<Image>(socket, "star", "icons/star").Stretch(-3));
    }
    InitMute(0);
}

void StarsLevel::Init(int starCount) {
    InitMute(0);
    // A count above three is cut to the stars there are; zero or less lights none.
    const int count = std::min<int>(starCount, std::ssize(stars));
    for (int i = 0; i < count; ++i) {
        // The stars start at 0.4, 0.6 and 0.8 seconds. The sound below gets the same first delay
        // and interval, which keeps the two in step.
        const float delay = kFirstStarDelay + kStarInterval * i;
        TweenFade(*stars[i], 1, kStarInterval).SetDelay(delay).Unscaled();
        TweenScale(stars[i]->object.SetLocalScale(2.2f), 1, 0.3f)
            .SetEase(Ease::OutBack)
            .SetDelay(delay)
            .Unscaled();
    }
    AfterUnscaled(kFirstStarDelay,
                  [count] { SoundManager::Instance()->PlayStarCollectedSound(count, kStarInterval); });
}

void StarsLevel::InitMute(int starCount) {
    // Drops the chimes that an earlier Init may still have waiting.
    CancelCalls(this);
    for (int i = 0; i < std::ssize(stars); ++i) {
        // Resets the scale too, since a pop cut short leaves its star enlarged.
        KillTweens(stars[i]->object.SetLocalScale(1));
        stars[i]->SetColor(kWhite.WithAlpha(i < starCount ? 1 : 0));
    }
}

} // namespace game

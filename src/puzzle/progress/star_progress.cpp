/*
 * Drains a bar with the level's time and puts out its three stars one after another. OnStart reads
 * the duration and subscribes to the clock's updates; Init has to follow it, since the milestones,
 * the places of the stars and the milestone statistics come from that duration. UpdateProgress
 * then compares the time used with the milestones and records the stars left.
 */
#include "puzzle/progress/star_progress.h"

#include <cmath>

#include "core/config/kestal_remote_config.h"
#include "core/events/event_broker.h"
#include "core/statistics/statistic.h"
#include "screens/kit/kit.h"

namespace game {

StarProgress::StarProgress() {
    Sized(380, 28);
    AddChild<Box>(this, "track", palette::kInk.WithAlpha(0.45f), Box::kRound).Stretch(-4);
    progress = AddChild<Box>(this, "progress", kWhite, Box::kRound).Stretch();
    progress->SetGradient(palette::kGold.Lighter(0.4f), palette::kGold).SetFill(FillFrom::Left);
    currentProgress = AddChild<Box>(this, "currentProgress", kWhite, Box::kRound)
                          .PinCenter(Anchor::Left)
                          .Sized(14, 42)
                          .rect;
    for (size_t i = 0; i < starRects.size(); ++i) {
        Image& socket =
            AddChild<Image>(this, "socket", "icons/star_empty").PinCenter(Anchor::Left).Sized(66, 66);
        starRects[i] = socket.rect;
        // Sockets run from right to left and stars from left to right, so socket 0 holds star 2,
        // the first to go out.
        stars[stars.size() - 1 - i] = AddChild<Image>(socket, "star", "icons/star").Stretch().object;
    }
}

void StarProgress::OnStart() {
    EventBroker::Instance()->OnUpdateLevelTimeLeft.Add(this, &StarProgress::UpdateProgress);
    // At least 1, because UpdateProgress divides by it.
    DURATION =
        static_cast<float>(std::max(KestalRemoteConfig::GetIntConfig("config_level_time_hard", 180), 1));
}

void StarProgress::Init() {
    object.SetActive(true);
    LogDebug("{}", Statistic::GetField(Statistic::bar_count));
    // A duration of 180 gives milestones of 60 and 120; 100 gives 33 and 66.
    milestone1 = std::floor(DURATION / 3);
    milestone2 = 2 * milestone1;
    LogDebug("{}", milestone2);

    const int played = Statistic::GetField(Statistic::Time);
    // Offset by the time already booked, so both milestones are readings of Statistic::Time and
    // not of this level's clock.
    Statistic::SetField(Statistic::milestone1, played + static_cast<int>(milestone1));
    Statistic::SetField(Statistic::milestone2, played + static_cast<int>(milestone2));
    Statistic::SetField(Statistic::StarInStage, 3);

    const float right = progress->rect.Width() - 10;
    progress->SetFillAmount(1);
    currentProgress->At(right, 2);
    starRects[0]->At(Lerp(right, 10.0f, milestone1 / DURATION), 5);
    starRects[1]->At(Lerp(right, 10.0f, milestone2 / DURATION), 5);
    starRects[2]->At(22, 5);
    for (Object* star : stars) star->SetActive(true);
}

void StarProgress::UpdateProgress(float timeLeft) {
    if (!object.IsActive()) return;
    const float share = timeLeft / DURATION;
    progress->SetFillAmount(share - 0.02f);
    // Bonus time can push the share above 1, and the frame of a loss can push it below 0; clamping
    // keeps the marker on the bar.
    currentProgress->At(Lerp(16.0f, progress->rect.Width() - 16, Clamp01(share)),
                        currentProgress->AnchoredPosition().y);

    // Seconds used, by star index. With 180, star 2 goes out once more than 60 are used, star 1
    // after 120, and star 0 only when the time left falls below zero. If two milestones are passed
    // at once, the second star waits for the next call.
    const std::array<float, 3> goesOutAfter{DURATION, milestone2, milestone1};
    for (int i = 2; i >= 0; --i) {
        if (!stars[i]->IsActive() || DURATION - timeLeft <= goesOutAfter[i]) continue;
        stars[i]->SetActive(false);
        PunchScale(*stars[i]->Parent(), Vec3(0.4f), 0.4f);
        Statistic::SetField(Statistic::StarInStage, i);
        return;
    }
}

} // namespace game

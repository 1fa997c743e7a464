/*
 * One set of coin images is created up front and reused by every flight. Fly stops whatever is
 * running, then gives each coin its own sequence: pop out, pause, fly to the target, report, hide.
 * Whether a coin is active doubles as the record that IsFlying reads.
 */
#include "screens/effects/coin_flight.h"

#include <algorithm>

#include "engine/tween/tween.h"
#include "engine/ui/image.h"

namespace game {
namespace {

constexpr int kCoins = 10;
constexpr float kScatter = 110; // design pixels

} // namespace

CoinFlight::CoinFlight(float coinSize) {
    for (int i = 0; i < kCoins; ++i)
        coinsIcon.emplace_back(
            AddChild<Image>(this, "coin", "icons/gold").Sized(Vec2(coinSize)).Hidden().object);
}

void CoinFlight::Fly(Vec3 from, Vec3 to, const std::function<void(int)>& onArrival) {
    Stop();
    Random& random = Random::Shared();
    for (int i = 0; i < kCoins; ++i) {
        Object& coin = *coinsIcon[i];
        coin.SetPosition(from).SetLocalScale(0).SetActive(true);
        const float scale = random.Range(0.65f, 0.9f);
        const float angle = random.Range(0.0f, 2 * kPi);
        // The square root spreads the coins evenly over the disc; a plain random radius would
        // crowd the centre.
        const float distance = kScatter * std::sqrt(random.Value());
        // Coin i arrives after 0.05 * i + 0.65 seconds: 0.65 for the first, 1.1 for the last.
        Sequence(coin)
            .Wait(0.05f * i)
            .Append(TweenScale(coin, scale, 0.15f))
            .Join(TweenMove(coin, from + distance * Vec3(std::cos(angle), std::sin(angle), 0), 0.15f))
            .Wait(0.1f)
            .Append(TweenMove(coin, to, 0.4f).SetEase(Ease::InBack))
            .Call([&coin, i, onArrival] {
                // The coin is still active here, so IsFlying is true even during the last call.
                onArrival(i);
                coin.SetActive(false);
            })
            .Unscaled();
    }
}

void CoinFlight::Stop() {
    for (Object* coin : coinsIcon) {
        KillTweens(coin);
        coin->SetActive(false);
    }
}

bool CoinFlight::IsFlying() const {
    return std::ranges::any_of(coinsIcon, [](const Object* coin) { return coin->IsActive(); });
}

} // namespace game

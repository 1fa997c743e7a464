#pragma once

namespace game {

struct DataRewardLuckyWheel;
struct RewardEndGame;

// The popups of the wheel's prizes. A prize is paid when the wheel stops, wherever the player is by then; its
// popup opens at once in the lobby, but a turn can end after a level or an arena round has begun, and a popup
// there would lie over the running clock. It then waits for the lobby, where, as anywhere, a popup asked for
// while another shows is dropped.

/// A skin, tokens or semi tokens. Ask before the skin is unlocked: it is shown as new if it was not owned
/// then.
void OpenPrizePopup(const RewardEndGame& reward);
/// Gold, a booster or unlimited lives.
void OpenPrizePopup(const DataRewardLuckyWheel& reward);

} // namespace game

#pragma once

#include "core/rewards/reward_types.h"
#include "engine/assets/sprite.h"
#include "engine/scene/event.h"
#include "screens/base/ui_canvas.h"

namespace game {

struct DataRewardLuckyWheel;
struct RewardEndGame;
enum class TypeDialogReward;

/// Shows one reward until the player claims it. It grants nothing: whoever opens it has done that.
class PopupRewardEndGame : public UICanvas {
public:
    PopupRewardEndGame();

    /// A skin or a currency. A skin that is already owned appears with the gold that stands in for it.
    void Init(const RewardEndGame& reward, TypeDialogReward type);
    /// As Init, for a skin that was new when it was won, though it may be owned by the time this shows.
    void Init(const RewardEndGame& reward, TypeDialogReward type, bool isNewSkin);
    /// Gold, tokens, a booster of the main puzzle, or unlimited lives.
    void InitChallenge(const DataRewardLuckyWheel& reward);
    void Show(bool isShown, bool isHideMain = true) override;

    /// It has hidden after a won level.
    Event<> OnCloseEndgame;

private:
    void OnCreate() override;
    /// An empty amount or currency is hidden.
    void Present(std::string title, Sprite picture, float pictureSize, std::string amount,
                 Sprite currency = {});
    void OnClickBtnClaim();

    Ref<Label> txtTitle;
    Ref<Image> imgIcon;
    Ref<Label> txtCoinReplace;
    Ref<Image> imgCoinReplace;
    Ref<Button> btnClaim;
    /// What the claim sounds and looks like.
    TypeGift giftShown = TypeGift::NONE;
};

} // namespace game

/*
 * Turns a reward into a title, a picture and an amount, and hands them to Present, which fills the
 * one board. Init serves the end of a level, where LookOfSkin tells skins from currencies, and
 * InitChallenge serves the wheel. Both also store the gift whose effect the claim plays, so one of
 * them has to run before the button is pressed.
 */
#include "screens/reward_popup/popup_reward_end_game.h"

#include "core/flow/level_manager.h"
#include "core/player/player_data_manager.h"
#include "core/rewards/data_texture.h"
#include "progression/rewards/claim_effect.h"
#include "progression/rewards/gift_look.h"
#include "progression/rewards/gift_table.h"
#include "screens/kit/kit.h"

namespace game {
namespace {

// Design pixels.
constexpr float kRewardSize = 240;
constexpr float kNewSkinSize = 500;

constexpr GiftKinds kWheelGifts = kPlainGifts | GiftKinds{TypeGift::TOKEN};

struct SkinLook {
    std::string title;
    /// Empty for a reward that is no skin.
    std::string picture;
};

// Init knows a skin by its non-empty picture, so a new kind of skin needs a line here, or it would
// be shown as a currency.
SkinLook LookOfSkin(const RewardEndGame& reward) {
    const DataTexture& textures = PlayerDataManager::DataTexture();
    if (reward.Type == TypeEquipment::BOLT) return {"NEW SCREW", textures.GetIconBolt(reward.Id)};
    if (reward.Type == TypeEquipment::BG) return {"NEW BACKGROUND", textures.GetIconBG(reward.Id)};
    if (reward.Type == TypeEquipment::PANEL) return {"NEW PANEL", textures.GetIconPanel(reward.Id)};
    return {};
}

// Whatever is not one of the two tokens becomes gold. That includes an owned skin, which is
// replaced by coins.
TypeGift CurrencyOf(TypeEquipment type) {
    if (type == TypeEquipment::TOKEN) return TypeGift::TOKEN;
    return type == TypeEquipment::SEMI_TOKEN ? TypeGift::SEMI_TOKEN : TypeGift::GOLD;
}

std::string AmountText(const DataRewardLuckyWheel& reward) {
    const int amount = reward.Amount;
    // The tag draws the icon inside the rich label, since InitChallenge passes no currency sprite
    // to Present.
    if (reward.Type == TypeGift::GOLD) return fmt::format("+{} <sprite=0>", amount);
    if (reward.Type != TypeGift::TIME_IMMORTAL) return fmt::format("+{}", amount);
    // Minutes up to and including 60, so 60 gives "+60m"; above that hours, so 180 gives "+3h".
    return amount <= 60 ? fmt::format("+{}m", amount) : fmt::format("+{}h", amount / 60);
}

} // namespace

PopupRewardEndGame::PopupRewardEndGame() {
    Panel& board = BuildPopup("REWARD", {840, 960});
    txtTitle = board.ribbon.title;
    AddChild<Rays>(board, "rays").At(0, 110).Sized(640, 640).object.SetSiblingIndex(1);
    imgIcon = AddChild<Image>(board, "imgIcon").At(0, 110);
    auto& amount = AddChild<RowLayout>(board, "amount", 14).At(0, -130);
    txtCoinReplace = AddHeading(amount, "txtCoinReplace", "", 96).SetRich();
    imgCoinReplace = AddChild<Image>(amount, "imgCoinReplace").Sized(96, 96);
    backButton = btnClaim = AddChild<SlabButton>(board, "btnClaim", "Claim").Pin(Anchor::Bottom, {0, 90});
}

void PopupRewardEndGame::OnCreate() {
    btnClaim->onClick.Add(this, &PopupRewardEndGame::OnClickBtnClaim);
}

void PopupRewardEndGame::Show(bool isShown, bool) {
    // The caller's second argument is ignored, and the base gets false every time.
    UICanvas::Show(isShown, false);
    const LevelManager* level = LevelManager::Instance();
    if (!isShown && level && level->Result() == LevelResult::Win) OnCloseEndgame.Raise();
}

void PopupRewardEndGame::Init(const RewardEndGame& reward, TypeDialogReward type) {
    // Ownership is looked up at this moment, so a skin that was granted before the call counts as
    // owned. A caller that grants first has to pass `isNewSkin` itself.
    Init(reward, type, !PlayerDataManager::GetUnlockSkin(reward.Type, reward.Id));
}

void PopupRewardEndGame::Init(const RewardEndGame& reward, TypeDialogReward, bool isNewSkin) {
    LogInfo("<color=yellow>END GAME</color>");
    const SkinLook skin = LookOfSkin(reward);
    const bool isSkin = !skin.picture.empty();
    if (isSkin && isNewSkin) {
        // A new skin comes with no currency, so the claim effect gets NONE and the empty amount
        // hides the whole row below the picture.
        giftShown = TypeGift::NONE;
        return Present(skin.title, skin.picture, kNewSkinSize, "");
    }
    giftShown = CurrencyOf(reward.Type);
    const Sprite currency = GiftIcon({giftShown});
    // An owned skin worth 200 coins shows its own picture above "+200" and the gold icon. A plain
    // currency uses its icon in both places.
    Present("REWARD", isSkin ? Sprite(skin.picture) : currency, kRewardSize,
            fmt::format("+{}", reward.NumberCoinReplace), currency);
}

void PopupRewardEndGame::InitChallenge(const DataRewardLuckyWheel& reward) {
    LogInfo("<color=yellow>LUCKY WHEEL</color>");
    // A kind outside the set is logged, but still shown and claimed like the others.
    if (!kWheelGifts.Has(reward.Type)) LogError("WRONG SET DATA");
    giftShown = reward.Type;
    const Sprite picture = reward.Type == TypeGift::GOLD
                               ? Sprite(PlayerDataManager::DataTexture().IconCoinLuckyWheel)
                               : GiftIcon({reward.Type, reward.Amount});
    Present("REWARD", picture, kRewardSize, AmountText(reward));
}

void PopupRewardEndGame::Present(std::string title, Sprite picture, float pictureSize, std::string amount,
                                 Sprite currency) {
    txtTitle->SetText(std::move(title));
    imgIcon->SetSprite(picture).Sized(pictureSize, pictureSize);
    PopIn(imgIcon->object, 0.15f);
    // Tested before the move below, after which the content of `amount` can't be relied on.
    txtCoinReplace->object.SetActive(!amount.empty());
    txtCoinReplace->SetText(std::move(amount));
    imgCoinReplace->SetSprite(currency).object.SetActive(static_cast<bool>(currency));
}

void PopupRewardEndGame::OnClickBtnClaim() {
    PlayClaimEffect(giftShown, imgIcon->object);
    OnBackPressed();
}

} // namespace game

/*
 * Presents a pack and plays the claim effect when the player collects it. Init fills the popup for
 * one pack at once, while ShowInTurn queues the pack in `waiting` and lets Show take it out when
 * the popup gets its turn. SetLayout spreads the gifts over one or two rows, and Collect plays the
 * effect and closes.
 */
#include "progression/rewards/popup_open_chest.h"

#include "progression/rewards/claim_effect.h"
#include "screens/base/animation_ui_popup.h"
#include "screens/kit/kit.h"
#include "screens/router/ui_controller.h"
#include "services/shop/shop_iap.h"

namespace game {
namespace {

constexpr size_t kMaxGiftsInOneRow = 2;

ChestItemRow& AddRow(ParentObject parent, std::string name, float cellSize, float y) {
    return AddChild<ChestItemRow>(parent, std::move(name), cellSize, 30, true).At(0, y).Sized(980, cellSize);
}

} // namespace

PopupOpenChest::PopupOpenChest() {
    AddDimmer(this).SetAlpha(0.9f);
    confetti = AddChild<Confetti>(this, "confetti").object;
    board = AddChild(this, "board").Sized(1080, 1700);
    animationPopup = object.Add<AnimationUIPopup>();
    animationPopup->boardPopup = board->object;

    infoObj = AddChild(board, "infoObj").At(0, 20).Sized(1000, 600);
    AddChild<Rays>(infoObj, "rays").Sized(1400, 1400);
    AddChild<Image>(infoObj, "glow", "fx/glow").Sized(1000, 1000).Colored(palette::kGold.WithAlpha(0.6f));
    // The three rows overlap in the same area; SetLayout activates either the middle one or the
    // outer two.
    layoutTop = AddRow(infoObj, "layoutTop", 250, 148);
    layoutMiddle = AddRow(infoObj, "layoutMiddle", 350, 0);
    layoutBottom = AddRow(infoObj, "layoutBottom", 250, -148);

    title = AddChild<Ribbon>(board, "title", "", palette::kPremium).At(0, 500).Sized(720, 150);
    titleTxt = title->title;
    for (const float side : {-1.0f, 1.0f})
        AddChild<Image>(title, "star", "icons/star").At(side * 365, 10).Sized(140, 140).Turned(side * -16);

    buttonGroupObj = AddChild(board, "buttonGroupObj").At(0, -480);
    backButton = btnClaim = AddChild<SlabButton>(buttonGroupObj, "btnClaim", "Collect");
}

void PopupOpenChest::OnCreate() {
    UICanvasPopup::OnCreate();
    btnClaim->onClick.Add(this, &PopupOpenChest::OnClickBtnClaim);
}

void PopupOpenChest::OnEnable() {
    PopIn(infoObj->object, 0.1f);
}

void PopupOpenChest::Init(const InfoPackage& data, const std::string& titleText) {
    // Kept as a copy, because ManagerClaim reads the gifts again when Collect is pressed.
    infoPack = data;
    LogDebug("<color=yellow>SHOW POPUP OPEN CHEST</color>");
    SetLayout(infoPack);
    titleTxt->SetText(titleText);
}

void PopupOpenChest::ShowInTurn(const InfoPackage& data, const std::string& titleText) {
    // Queued before Show, which looks in the queue for something to present.
    waiting.push_back({data, titleText});
    Show(true, true);
}

void PopupOpenChest::Show(bool isShown, bool hideMain) {
    // The turn is ours when no popup is current, or when the current one is this popup on its way
    // out. If A is open and B is queued, B stays in `waiting` and A's gifts remain on screen until
    // a later Show has the turn.
    const bool hasTurn = !CurrentPopupUI() || (CurrentPopupUI() == this && IsClosing());
    if (isShown && hasTurn && !waiting.empty()) {
        // Filled before the base class shows it, so the popup doesn't appear with the previous
        // pack.
        Init(waiting.front().pack, waiting.front().title);
        waiting.pop_front();
    }
    UICanvasPopup::Show(isShown, hideMain);
}

void PopupOpenChest::SetLayout(const InfoPackage& data) {
    const std::span gifts(data.listRewardPack);
    const bool inTwoRows = gifts.size() > kMaxGiftsInOneRow;
    layoutMiddle->object.SetActive(!inTwoRows);
    layoutTop->object.SetActive(inTwoRows);
    layoutBottom->object.SetActive(inTwoRows);
    if (inTwoRows) {
        // Rounded up, so the top row takes the odd gift: 5 gifts split into 3 and 2.
        const size_t onTop = (gifts.size() + 1) / 2;
        layoutTop->SetGifts(gifts.first(onTop));
        layoutBottom->SetGifts(gifts.subspan(onTop));
    } else {
        // Also the way for an empty pack, which leaves the row without gifts.
        layoutMiddle->SetGifts(gifts);
    }
}

void PopupOpenChest::OnClickBtnClaim() {
    // ManagerClaim calls front(), which is undefined on an empty list.
    if (!infoPack.listRewardPack.empty()) ManagerClaim();
    if (Screens().ShopIap.IsBuilt()) Screens().ShopIap->Init();
    OnBackPressed();
}

void PopupOpenChest::ManagerClaim() {
    const auto& gifts = infoPack.listRewardPack;
    LogDebug("<color=yellow>Reward: {} {}</color>", gifts.size(), EnumName(gifts.front().type));
    // A single gift gets the effect of its kind; a mixed pack passes NONE.
    PlayClaimEffect(gifts.size() == 1 ? gifts.front().type : TypeGift::NONE, layoutMiddle->object);
}

} // namespace game

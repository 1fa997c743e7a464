/*
 * Builds the win screen's widgets once, in the constructor, and keeps references to those that
 * UiWin later fills, moves or hides. Sizes and places given here are starting values for the
 * board, the well and the bonus button, which ShowGold and ShowNextScrew set again for each win.
 * The order among siblings matters, as it decides what is drawn over what.
 */
#include "economy/rankings/endgame_top_list.h"
#include "progression/battle_pass/key_widgets.h"
#include "progression/new_screws/new_feature_show.h"
#include "screens/kit/kit.h"
#include "screens/win/force_bar.h"
#include "screens/win/stars_level.h"
#include "screens/win/ui_win.h"

// The winnings hang from the board's top and the choices stand on its bottom, so its height can change.
namespace game {

UiWin::UiWin() {
    canvasGroup = object.Get<Group>();
    Panel& board = BuildPopup("Level complete", {900, 1340});
    // Kept because ShowNextScrew changes the board's height between 1340 and 1200.
    rectVictory = board.At(0, -70).rect;
    AddChild<Rays>(this, "rays", palette::kGold.WithAlpha(0.3f))
        .At(0, 420)
        .Sized(2300, 2300)
        .object.SetSiblingIndex(1);
    BuildWinnings(board);
    BuildChoices(board);
    endgameTopList = AddChild<EndgameTopList>(board, "endgameTopList").Hidden().object;
    // Behind the board, as it falls, so that it never hides what was won.
    winFX = AddChild<Confetti>(this, "winFX").Hidden().object;
    // Next after the rays, which took index 1 above; the two numbers have to change together.
    winFX->SetSiblingIndex(2);
}

void UiWin::BuildWinnings(Panel& board) {
    txtLevel = AddCaption(board, "txtLevel", "", 50).PinCenter(Anchor::Top, {0, -122}).Sized(600, 70);
    endgameStars = AddChild<StarsLevel>(board, "endgameStars").Pin(Anchor::Top, {0, -150});
    txtTime =
        AddCaption(board, "txtTime", "", 38, palette::kSoftInk).Pin(Anchor::Top, {0, -416}).Sized(700, 56);

    // Has no offset yet: ShowNextScrew puts it at -492 or -510.
    rectIcon = AddWell(board, "rectIcon").Pin(Anchor::Top).Sized(440, 130).rect;
    iconGold = AddChild<Image>(rectIcon, "iconGold", "icons/gold").Sized(104, 104);
    // A child of the coin, so ShowGold moves both when it shifts iconGold.
    txtCoin = AddCaption(iconGold, "txtCoin", "", 72)
                  .SetAlignment(Anchor::Left)
                  .Pin(Anchor::Left, {116, 0})
                  .Sized(170, 100);
    iconKeyBattlePass = AddChild<UIItemBattlePass>(rectIcon, "iconKeyBattlePass").At(148, 0).object;

    // Hangs from the well's right edge and so follows it when ShowGold widens the well for the
    // key.
    Image& streak =
        AddChild<Image>(rectIcon, "streak", "icons/flame").PinCenter(Anchor::Right, {82, 8}).Sized(150, 150);
    winstreakTxt = AddHeading(streak, "winstreakTxt", "", 54).At(0, -34).Sized(130, 76);

    // Spans 650 to 810 below the top. The force bar's upper edge is 404 + 84 = 488 above the
    // bottom, thus 852 down a board of 1340 but 712 down one of 1200, so this row fits only the
    // tall board.
    rectFeature = AddChild(board, "rectFeature").Pin(Anchor::Top, {0, -650}).Sized(720, 160);
    showFeature = AddChild<NewFeatureShow>(rectFeature, "showFeature");
}

void UiWin::BuildChoices(Panel& board) {
    forceBar = AddChild<ForceBar>(board, "forceBar").Pin(Anchor::Bottom, {0, 404});

    btnBonusGold = AddChild<SlabButton>(board, "btnBonusGold").Pin(Anchor::Bottom, {0, 180}).Sized(640, 150);
    auto& offer = AddChild<RowLayout>(btnBonusGold->face, "offer", 20);
    objVideo = AddChild<Image>(offer, "objVideo", "glyphs/video").Sized(92, 92).object;
    AddHeading(offer, "txtClaim", "Claim", 64);
    // Of a fixed width, so that the words before it keep still while the amount changes.
    txtBonus = AddHeading(offer, "txtBonus", "", 64).SetRich().Sized(250, 110);

    btnCollectGold = AddChild<Button>(board, "btnCollectGold").Pin(Anchor::Bottom, {0, 44}).Sized(620, 104);
    auto& plain = AddChild<RowLayout>(btnCollectGold, "plain", 12);
    AddCaption(plain, "txtCollect", "tap to continue", 44, palette::kSoftInk);
    AddChild<Image>(plain, "coin", "icons/gold").Sized(54, 54);
    textGoldReward = AddCaption(plain, "textGoldReward", "", 44, palette::kSoftInk);
    ShrinkWhilePressed(*btnCollectGold, plain.object);

    // One button in both roles, so when Init hides it on a special level, the back button is
    // hidden too.
    backButton = btnHome =
        AddGlyphButton(board, "btnHome", "glyphs/home").PinCenter(Anchor::TopLeft, {34, -14});
}

} // namespace game

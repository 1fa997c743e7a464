/*
 * Offers the premium track, with its total prizes, the time left and a purchase button. The
 * constructor builds the parts, OnEnable hides them and plays them in one after another, and Show
 * refreshes what depends on the moment. A completed purchase closes the offer and has the battle
 * pass screen behind it refresh itself.
 */
#include "progression/battle_pass/popup_buy_battle_pass_premium.h"

#include "progression/battle_pass/battle_pass_data.h"
#include "progression/battle_pass/battle_pass_helper.h"
#include "progression/battle_pass/ui_battle_pass.h"
#include "progression/rewards/gift_cells.h"
#include "screens/kit/kit.h"
#include "screens/router/ui_controller.h"
#include "services/shop/element_pack_iap.h"

namespace game {
namespace {

/// The robot climbs out from behind the treasure.
constexpr Vec3 kRobotStart{-260, -160, 0};

Object& AddTreasure(ParentObject parent) {
    Rect& treasure = AddChild(parent, "treasure").At(0, 400);
    AddChild<Rays>(treasure, "rays").Sized(1100, 1100);
    AddChild<Image>(treasure, "box", "gifts/combo_box_5").At(-320, -70).Sized(260, 260).Turned(10);
    AddChild<Image>(treasure, "chest", "gifts/gold_5").At(-30, 10).Sized(460, 460);
    AddChild<Image>(treasure, "pass", "gifts/premium_path").At(-300, 150).Sized(200, 200);
    return treasure.object;
}

} // namespace

PopupBuyBattlePassPremium::PopupBuyBattlePassPremium() {
    AddDimmer(this).SetAlpha(0.92f);
    treasure = AddTreasure(this);
    // The robot hangs from a stand that holds its resting place, so the intro can move it to local
    // zero wherever the stand is put.
    char_battle =
        AddChild<Image>(AddChild(this, "stand").At(310, 400), "char_battle", "characters/robot_happy")
            .Sized(360, 460)
            .object;

    Panel& board =
        AddChild<Panel>(this, "title_bg", "PREMIUM PASS", palette::kPremium).At(0, -220).Sized(960, 720);
    title_bg = board.object;
    title = board.ribbon.title.object;
    AddBody(board, "txtInfo", "A second prize at every step. All this by the season's end:", 44)
        .At(0, 200)
        .Wide(740);
    Box& tray = AddWell(board, "tray", Color::Hex(0xFFD35C)).At(0, 10).Sized(880, 190);
    // The prizes are read once, when the popup is built; Show does not refresh them.
    AddChild<PrizeRow>(tray, "prizes", 160, 6)
        .Wide(850)
        .SetGifts(BattlePassData::Get().PremiumTotal().listRewardPack);

    auto& terms = AddChild<RowLayout>(board, "terms", 30).At(0, -170);
    txtTime = AddChild<Pill>(terms, "time", "", "icons/clock").Sized(300, 72).label;
    txtTime->object.name = "txtTime";
    txtAddMoreDay =
        AddChild<Pill>(terms, "txtAddMoreDay", "+2 days", Sprite(), palette::kConfirm).Sized(240, 72).object;

    btnIAP =
        AddChild<ElementPackIap>(this, "btnIAP", IdPack::BATTLE_PASS_PREMIUM).At(0, -570).Sized(520, 150);
    btnIAP->purchaseSuccess.Add(this, &PopupBuyBattlePassPremium::OnClickBtnBuy);
    btn_Buy = btnIAP->object;
    Button& btnBack = AddGlyphButton(this, "btnBack", "glyphs/close", palette::kWarning).At(446, 690);
    CloseOnClick(btnBack);
    btn_Exit = btnBack.object;
}

void PopupBuyBattlePassPremium::OnEnable() {
    // An intro still running from an earlier showing would go on scaling the parts that are reset
    // below.
    intro.Kill();
    for (Object* part : {treasure, title_bg, char_battle, btn_Buy, btn_Exit}) part->SetLocalScale(0);
    // Only the width starts at zero, so the title unrolls sideways instead of growing from a
    // point.
    title->SetLocalScale({0, 1, 0});
    char_battle->SetLocalPosition(kRobotStart);

    constexpr float kStep = 0.3f; // s
    // Overshoots to 1.1 at 65% of the step, about 0.2 s in, and then settles at 1.
    const Curve curveIntro{{0, 0}, {0.65f, 1.1f}, {1, 1}};
    const auto grow = [&](Object& part) { return TweenScale(part, 1, kStep).SetEase(curveIntro); };
    intro = Sequence(this);
    // The treasure grows from 0 to 0.3 s, the board from 0.4 to 0.7, the title and the robot from
    // 1.0 to 1.3, the purchase button up to 1.6 and the close button from 1.75 to 2.05. Time is
    // unscaled because the battle pass pauses a running level.
    intro.Append(grow(*treasure)).Wait(0.1f).Append(grow(*title_bg)).Wait(0.3f);
    intro.Append(grow(*title)).Join(grow(*char_battle));
    intro.Join(TweenLocalMove(*char_battle, Vec3(0), kStep).SetEase(curveIntro));
    intro.Append(grow(*btn_Buy)).Wait(0.15f).Append(grow(*btn_Exit)).Unscaled();
}

void PopupBuyBattlePassPremium::Show(bool isShown, bool isHideMain) {
    UICanvas::Show(isShown, isHideMain);
    if (!isShown) return;
    // The time left is negative between a short season's end and the next start, and is shown as
    // zero then.
    txtTime->SetText(countdown::Short(std::max(BattlePassHelper::GetSeasonTimeLeft(), TimeSpan())));
    btnIAP->Init();
    // Extra days are promised only while the season without premium is shorter than the full span
    // of 14 days.
    txtAddMoreDay->SetActive(BattlePassHelper::SEASON_BASIC_LENGTH() < BattlePassHelper::SEASON_SPAN);
}

void PopupBuyBattlePassPremium::OnClickBtnBuy() {
    OnBackPressed();
    Screens().UIBattlePass->Init();
}

} // namespace game

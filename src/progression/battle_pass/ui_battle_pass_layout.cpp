/*
 * Builds the battle pass screen's widgets once: two backdrops, the scrolling list of milestones
 * and the header above it. Texts, fills and visibility are left at placeholders here, and
 * UIBattlePass::Init sets them from the saved progress. The buttons made here are connected in
 * OnCreate, except those inside the rows, which are connected as each row is made.
 */
#include "progression/battle_pass/battle_pass_data.h"
#include "progression/battle_pass/season_clock.h"
#include "progression/battle_pass/ui_battle_pass.h"
#include "progression/battle_pass/ui_item_bank.h"
#include "progression/battle_pass/ui_item_milestone.h"
#include "screens/kit/kit.h"

namespace game {
namespace {

// From the top of the view down.
constexpr float kBannerHeight = 400;
constexpr float kShelfHeight = 240;
// The list begins at 400 + 240 = 640, just where the shelf ends, so a change to either height
// moves it along.
constexpr float kListTop = kBannerHeight + kShelfHeight;
constexpr float kListPadding = 20;

constexpr Color kNight = Color::Hex(0x491E83);

void AddTrackHeading(ParentObject parent, std::string text, Sprite picture, Color color, float x) {
    Slab& tab =
        AddChild<Slab>(parent, "track", color, 30, 8).PinCenter(Anchor::Bottom, {x, 62}).Sized(340, 68);
    AddHeading(tab, "caption", std::move(text), 44, OutlineOn(color)).At(26, 0);
    AddChild<Image>(tab, "picture", picture).PinCenter(Anchor::Left, {26, 6}).Sized(96, 96);
}

} // namespace

UIBattlePass::UIBattlePass() {
    AddChild<Box>(this, "backdrop")
        .SetGradient(Color::Hex(0x5E7BE6), Color::Hex(0x3B46A8))
        .Stretch(-200)
        .Blocking();
    // Covers the right half, under the premium track. The left inset is 0 to keep the seam in the
    // middle, while the other sides reach 200 past the view.
    AddChild<Box>(this, "premiumSide")
        .SetGradient(Color::Hex(0xA660E6), Color::Hex(0x6A32B0))
        .Stretch({0, -200, -200, -200})
        .rect.SetAnchors({0.5f, 0}, {1, 1});
    BuildList();
    BuildHeader();
}

void UIBattlePass::BuildList() {
    scrollRect = AddList(this, "scrollRect", 0, {0, kListPadding, 0, 40}).Stretch({0, kListTop, 0, 0});
    engine::Rect& content = scrollRect->content;
    const int count = static_cast<int>(BattlePassData::Get().Datas.size());

    Box& rail = AddChild<Box>(content, "rail", palette::kInk, Box::kRound);
    // The rail starts at the centre of the first row, which is the list's padding and half a row
    // down.
    rail.Pin(Anchor::Top, {0, -kListPadding - UIItemMilestone::kHeight / 2});
    // From the first row's centre to the last's there is one row height fewer than there are rows:
    // 5 rows need 4. This is why ShowProgress divides by the last milestone and not by the number
    // of rows.
    rail.Sized(44, UIItemMilestone::kHeight * static_cast<float>(count - 1));
    // The rail lies behind the rows; if the column laid it out too, it would take up a place of
    // its own and push them down.
    content.object.Get<ColumnLayout>()->Ignore(rail);
    progressImg =
        AddChild<Box>(rail, "progressImg", palette::kGold).SetFill(FillFrom::Top, 0).Stretch({9, 0});

    for (int i = 0; i < count; ++i) {
        UIItemMilestone& row = AddChild<UIItemMilestone>(content, fmt::format("milestone{}", i));
        // A claim in one row refreshes the whole screen, not just that row.
        row.OnClaimReward.Add(this, &UIBattlePass::Init);
        row.btnUnlock->onClick.Add(this, &UIBattlePass::OnClickBtnBuyPremium);
        // The position in this vector is the milestone's number, which Init relies on, so rows
        // must be added in order.
        itemMilestones.push_back(row);
    }
    // Added after the rows, so the column places the bank below the last milestone.
    UIItemBank = AddChild<game::UIItemBank>(content, "UIItemBank");
}

void UIBattlePass::BuildHeader() {
    Image& sky = AddChild<Image>(this, "banner", "battle_pass/banner", ImageMode::Cover);
    sky.Pin(Anchor::Top).StretchX().Tall(kBannerHeight).Blocking();
    // The sky spans the view, but its contents sit in a box of fixed width 1080, so their offsets
    // hold on wider views.
    engine::Rect& banner = AddChild(sky, "heading").Pin(Anchor::Top).Sized(1080, kBannerHeight);
    AddChild<Image>(banner, "bunting", "battle_pass/bunting").Pin(Anchor::Top);
    AddChild<Image>(banner, "glow", "fx/glow")
        .At(-390, -50)
        .Sized(420, 420)
        .Colored(palette::kGold.WithAlpha(0.7f));
    AddChild<Image>(banner, "shield", "features/battle_pass").At(-390, -50).Sized(250, 250).Turned(8);
    AddHeading(banner, "txtTitle", "BATTLE PASS", 70, kNight).At(-10, 36).Sized(490, 130);

    // The pill asks these two functions for its time and text, so it reads "Ended" as soon as the
    // player's season is over.
    CountdownPill& clock =
        AddChild<CountdownPill>(banner, "timeLeft", PlayerSeasonTimeLeft, FormatSeasonTime);
    clock.At(-70, -84).Sized(300, 72).label.object.name = "txtTimeLeft";
    timeLeft = clock.countdown;
    btnInfo = AddGlyphButton(banner, "btnInfo", "glyphs/info").At(150, -80).Sized(84, 80);
    btnInfo->hitMargin = 10;
    backButton = btnBack = AddGlyphButton(banner, "btnBack", "glyphs/close", palette::kWarning).At(464, 112);

    Box& shelf = AddChild<Box>(this, "shelf").SetGradient(kNight, kNight.Darker(0.25f));
    // The shelf starts 2 higher than the banner's lower edge to leave no gap, and is 2 taller to
    // make up for it: from 398, a height of 242 still ends at 640.
    shelf.Pin(Anchor::Top, {0, 2 - kBannerHeight}).StretchX().Tall(kShelfHeight + 2).Blocking();
    AddChild<Box>(shelf, "trim", palette::kGold).Pin(Anchor::Bottom).StretchX().Tall(8);
    AddTrackHeading(shelf, "FREE", "chests/gift_green", palette::kNeutral, -300);
    AddTrackHeading(shelf, "PREMIUM", "icons/crown", palette::kGold, 300);

    // It gets no position here, because ShowBuyButton places it beside the purchase button or
    // slides it to the middle.
    currentProgress = AddChild(shelf, "currentProgress").Sized(560, 110);
    progressCurrentMilstoneImg =
        AddChild<ProgressBar>(currentProgress, "progressCurrentMilstoneImg").Sized(460, 64);
    progressCurrentMilstoneImg->label.object.name = "txtProgressCurrentMilestone";
    AddChild<Image>(currentProgress, "key", "icons/key").At(-230, 0).Sized(116, 116);
    Image& nut = AddChild<Image>(currentProgress, "nut", "lobby/nut_gold").At(230, 0).Sized(116, 116);
    txtNextMilestone = AddHeading(nut, "txtNextMilestone", "", 46).At(0, 4);

    btnBuyPremium =
        AddChild<SlabButton>(shelf, "btnBuyPremium", "Unlock", palette::kConfirm, "gifts/premium_path")
            .At(315, 62)
            .Sized(370, 108);
    // Init shows this ribbon only once the player's season has ended.
    BattlePassEnd =
        AddChild<Ribbon>(this, "BattlePassEnd", "Season over", palette::kWarning).Turned(5).object;
}

} // namespace game

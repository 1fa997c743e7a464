#include "modes/character/round/ui_leader_board_endgame.h"

#include "core/flow/game_manager.h"
#include "core/player/player_data_manager.h"
#include "core/sound/sound_manager.h"
#include "economy/rankings/data_reward_leader_board.h"
#include "modes/character/hud/leaderboard_rows.h"
#include "modes/character/round/arena_prize.h"
#include "modes/character/round/btn_arena.h"
#include "screens/kit/kit.h"

namespace game {
namespace {

constexpr float kRowStep = 104;
constexpr float kFirstRowY = -300;
/// The board's height without rows: the title and the place above them, the buttons below.
constexpr float kFrame = 300 + 380;
constexpr Color kPlayerRow = Color::Hex(0x9FE3A2);
/// Design pixels from the screen's middle to the board's, where it has the room: as every popup stands.
constexpr float kBoardY = -30;

/// The board of the round that is showing one; a round makes its board once.
Ref<UiLeaderBoardEndgame> shown;

int RowCount() {
    return static_cast<int>(PlayerDataManager::DataRewardLeaderBoard().ListRewardGolds.size());
}

} // namespace

bool UiLeaderBoardEndgame::IsShown() {
    return shown && shown->IsShow() && shown->object.IsActiveInTree();
}

UiLeaderBoardEndgame::UiLeaderBoardEndgame() {
    shown = *this;
    Panel& board = BuildPopup("Leaderboard", {900, kFrame + RowCount() * kRowStep});
    panel = board;
    rays = AddChild<Rays>(this, "rays", palette::kGold.WithAlpha(0.3f)).At(0, 420).Sized(2300, 2300).object;
    rays->SetSiblingIndex(1);
    // Behind the board, so that it never hides a place.
    winFX = AddChild<Confetti>(this, "winFX").Hidden().object;
    winFX->SetSiblingIndex(2);
    txtResult = AddHeading(board, "txtResult", "", 80).Pin(Anchor::Top, {0, -110}).Sized(760, 100);
    txtPlace =
        AddCaption(board, "txtPlace", "", 44, palette::kSoftInk).Pin(Anchor::Top, {0, -216}).Sized(760, 60);
    for (int i = 0; i < RowCount(); ++i) {
        rows.emplace_back(AddChild<ElementLeaderboardEndgame>(board, fmt::format("row{}", i + 1))
                              .Pin(Anchor::Top, {0, kFirstRowY - i * kRowStep}));
    }
    btnNext = AddChild<SlabButton>(board, "btnNext", "Next").Pin(Anchor::Bottom, {0, 170}).Sized(560, 140);
    btnNext->object.Add<Pulse>();
    auto& home = AddChild<TextButton>(board, "btnHome", "Home").Pin(Anchor::Bottom, {0, 48}).Sized(400, 96);
    // Back goes home, as over a level's win.
    backButton = btnHome = home;
}

void UiLeaderBoardEndgame::OnCreate() {
    btnHome->onClick.Add(this, &UiLeaderBoardEndgame::OnClickBtnHome);
    btnNext->onClick.Add(this, &UiLeaderBoardEndgame::OnClickBtnNext);
}

void UiLeaderBoardEndgame::Open(const RoundRanking& ranking, bool won) {
    const int rank = ranking.PlayerRank();
    prize = ArenaPrize::PrizeOf(won, rank);
    // Paid first, in this frame, whatever becomes of the screen.
    paidNow = ArenaPrize::PayPlace(won, rank);
    const int count = static_cast<int>(rows.size());
    const int places = static_cast<int>(ranking.rows.size());
    float nameSize = ElementLeaderboardEndgame::kNameSize;
    for (int i = 0; i < count; ++i) {
        ElementLeaderboardEndgame& row = *rows[i];
        row.object.SetActive(i < places);
        if (i >= places) continue;
        const bool isPlayer = i == ranking.player;
        row.SetLayout(ranking.rows[i], isPlayer ? prize : 0);
        if (isPlayer) row.back.SetColor(kPlayerRow);
        row.SetNameSize(ElementLeaderboardEndgame::kNameSize);
        nameSize = std::min(nameSize, row.NameSizeToFit());
    }
    for (int i = 0; i < std::min(count, places); ++i) rows[i]->SetNameSize(nameSize);
    if (places > count) {
        // Arenas with more places than the prize table are refused as they load.
        static bool logged = false;
        if (!std::exchange(logged, true))
            LogWarning(
                "A round of {} places has a leaderboard of {} rows; the places past them are not shown",
                places, count);
    }
    const int shown = std::clamp(places, 1, count);
    const float height = kFrame + shown * kRowStep;
    // A tall board on a short screen comes down as far as it must for its ribbon to clear the top bar, where
    // the wallet stays in sight over it.
    panel->Sized(900, height);
    const engine::Rect& ribbon = panel->ribbon.rect;
    const float ribbonRise =
        ribbon.object.LocalPosition().y + ribbon.LocalBounds().max.y - panel->rect.LocalBounds().max.y;
    const float room = Rect().Height() / 2 - kTopBarHeight - std::max(ribbonRise, 0.0f);
    panel->At(0, std::min(kBoardY, room - height / 2));
    txtResult->SetText(won ? "YOU WIN!" : "ROUND LOST");
    SetHeadingOutline(*txtResult, won ? palette::kConfirm : palette::kWarning);
    txtPlace->SetText(prize > 0 ? fmt::format("You placed #{}: +{} gold", rank, prize)
                                : fmt::format("You placed #{}", rank));
    btnNext->SetCaption(won ? "Next" : "Retry");
    rays->SetActive(won);
    winFX->SetActive(won);
    Show(true);
    if (paidNow > 0) SoundManager::Instance()->PlaySoundReward();
}

bool UiLeaderBoardEndgame::AcceptChoice() {
    if (!isShow || IsInputLocked()) return false;
    SetInputLocked(true);
    return true;
}

void UiLeaderBoardEndgame::OnClickBtnHome() {
    if (!AcceptChoice()) return;
    SoundManager::Instance()->PlaySoundButton();
    OnBackPressed();
    GameManager& game = *GameManager::Instance();
    game.SetGameMode(GameMode::Campain);
    game.SetIsAutoStart(false);
    game.SetIsGoHome(true);
    game.SetIsBackFromLevel(true);
    game.LoadStage(true);
}

void UiLeaderBoardEndgame::OnClickBtnNext() {
    if (!AcceptChoice()) return;
    SoundManager::Instance()->PlaySoundButton();
    OnBackPressed();
    StartNextArena();
}

} // namespace game

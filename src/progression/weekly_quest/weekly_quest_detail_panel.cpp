/*
 * Shows the whole chain of the week as a scrolling list, under a bar for the quest in progress.
 * The constructor makes one row per quest in the table, and opening the panel refreshes the bar
 * and then loads every row with its status against the current quest number. The same reload runs
 * when the bar reports that a new week has begun, so rows must be able to go back from received to
 * locked.
 */
#include "progression/weekly_quest/weekly_quest_detail_panel.h"

#include "core/player/player_data_manager.h"
#include "core/sound/sound_manager.h"
#include "core/util/misc_helper.h"
#include "progression/weekly_quest/data_weekly_quest.h"
#include "progression/weekly_quest/weekly_quest_guid_panel.h"
#include "progression/weekly_quest/weekly_quest_manager.h"
#include "progression/weekly_quest/weekly_quest_progress_bar.h"
#include "screens/kit/kit.h"
#include "screens/router/ui_controller.h"

namespace game {
namespace {

constexpr float kRowHeight = 190;
constexpr float kChainX = -330;

// Received is tested first and unlocked second; whatever is left, the locked state included, stays
// white.
Color CardColor(EElementStatus status) {
    if (status == EElementStatus::Received) return Color::Hex(0xCDEFB8);
    return status == EElementStatus::Unlock ? Color::Hex(0xFFD35C) : kWhite;
}

} // namespace

WeeklyQuestDetailPanelElement::WeeklyQuestDetailPanelElement() {
    Sized(820, kRowHeight);
    // The link is one row tall and centred on the row's lower edge, 95 below the middle, so it
    // runs from this row's nut to the next one's.
    progressHolderObj = AddChild<Box>(this, "progressHolderObj", palette::kInk.WithAlpha(0.7f))
                            .At(kChainX, -kRowHeight / 2)
                            .Sized(34, kRowHeight)
                            .object;
    progressObj = AddChild<Box>(progressHolderObj, "progressObj", palette::kGold).Stretch({7, 0}).object;
    indexObj = AddChild<Image>(this, "indexObj", "lobby/nut_grey").At(kChainX, 0).Sized(126, 126).object;
    indexCollectedObj =
        AddChild<Image>(this, "indexCollectedObj", "lobby/nut_gold").At(kChainX, 0).Sized(126, 126).object;
    indexTxt = AddHeading(this, "indexTxt", "", 50).At(kChainX, 4);

    card = AddCard(this, "card").At(76, 4).Sized(630, 156);
    AddChild<Image>(card, "screws", "weekly_quest/screws").At(-234, 2).Sized(116, 116);
    goalTxt = AddCaption(card, "goalTxt", "", 58).SetAlignment(Anchor::Left).At(-70, 0).Sized(180, 80);
    AddChild<Image>(card, "arrow", "glyphs/chevron")
        .At(56, 0)
        .Sized(60, 60)
        .Colored(palette::kInk.WithAlpha(0.3f));
    rewardObj = AddChild<UiChestItem>(card, "rewardObj").At(190, 2).Sized(140, 140);
    rewardCollectedObj =
        AddChild<Image>(card, "rewardCollectedObj", "icons/check").At(190, 0).Sized(120, 120).object;
    lockObj = AddChild<Image>(card, "lockObj", "icons/lock")
                  .PinCenter(Anchor::TopRight, {-18, -22})
                  .Sized(64, 64)
                  .object;
}

void WeeklyQuestDetailPanelElement::LoadElement(int index, EElementStatus status) {
    // The result is used without a null check, so the index must lie between 1 and MaxQuestAmount.
    // UpdateElements keeps to that because there is one row for each quest.
    const WeeklyQuest& quest = *PlayerDataManager::dataWeeklyQuest().GetQuest(index);
    indexTxt->SetText(std::to_string(index));
    goalTxt->SetText(std::to_string(quest.maxProgress));
    rewardObj->Init(quest.reward);
    UpdateElement(index, status);
}

// Sets each part that depends on the status both on and off, so a row can take any status after
// any other.
void WeeklyQuestDetailPanelElement::UpdateElement(int index, EElementStatus status) {
    const bool isLocked = status == EElementStatus::Lock;
    const bool isReceived = status == EElementStatus::Received;
    // The last row has nothing below it to link to: with 5 quests, rows 1 to 4 show the link and
    // row 5 does not.
    progressHolderObj->SetActive(index < PlayerDataManager::dataWeeklyQuest().MaxQuestAmount());
    progressObj->SetActive(isReceived);
    indexObj->SetActive(isLocked);
    indexCollectedObj->SetActive(!isLocked);
    lockObj->SetActive(isLocked);
    rewardObj->object.SetActive(!isReceived);
    rewardCollectedObj->SetActive(isReceived);
    card->SetColor(CardColor(status));
}

WeeklyQuestDetailPanel::WeeklyQuestDetailPanel() {
    Panel& board = BuildPopup("WEEKLY QUESTS", {960, 1460});
    board.At(0, -70).ribbon.SetTone(palette::kConfirm);
    CloseOnClick(board.AddCloseButton());
    AddGlyphButton(board, "guidBtn", "glyphs/question")
        .PinCenter(Anchor::TopLeft, {34, -14})
        .onClick.Add(this, [] {
            SoundManager::Instance()->PlaySoundButton();
            Screens().weeklyQuestGuidPanel->ForceOpen();
        });

    Box& stage = AddWell(board, "stage").SetGradient(Color::Hex(0x7FD4FF), Color::Hex(0x2F95EA));
    stage.Pin(Anchor::Top, {0, -100}).Sized(780, 390);
    AddChild<Image>(stage, "glow", "fx/glow").At(-250, 66).Sized(340, 300);
    AddChild<Image>(stage, "bucket", "weekly_quest/bucket").At(-250, 74).Sized(230, 230);
    AddHeading(stage, "txtRule", "Win levels and\ncollect their screws!", 50).At(115, 76).Sized(500, 170);
    // Built without the tap that opens this list, since the list is already on show here.
    progressBar =
        AddChild<WeeklyQuestProgressBar>(stage, "progressBar", false).Pin(Anchor::Bottom, {0, 14}).Wide(720);
    // The bar raises this after its own Init has restarted the chain, so the rows are loaded from
    // the new week's state.
    progressBar->onNewWeek.Add(this, &WeeklyQuestDetailPanel::UpdateElements);

    Box& well = AddWell(board, "well").Stretch({40, 510, 40, 92});
    scrollRect = AddList(well, "scrollRect", 0, {0, 12}).Stretch({0, 4});
    // The map runs in key order, so quest 1 lands at position 0, and UpdateElements can find a
    // quest's row at its number minus one.
    for (const auto& [index, quest] : PlayerDataManager::dataWeeklyQuest().quests)
        elements.push_back(
            AddChild<WeeklyQuestDetailPanelElement>(scrollRect->content, fmt::format("quest{}", index)));
}

void WeeklyQuestDetailPanel::Show(bool isShown, bool hideMain) {
    UICanvasPopup::Show(isShown, hideMain);
    if (!isShown) return;
    // Must come before the rows: the bar's Init checks for a new week and may put the chain back
    // to quest 1, which UpdateElements then reads.
    progressBar->Init();
    UpdateElements();
}

void WeeklyQuestDetailPanel::UpdateElements() {
    const int current = WeeklyQuestManager::Instance()->CurrentQuestIndex();
    const int count = static_cast<int>(elements.size());
    for (int index = 1; index <= count; ++index)
        elements[index - 1]->LoadElement(index, ElementStatus(index, current));
    // Once the chain is done, the current number is one past the last quest. With 5 quests it is
    // 6, and the minimum brings it down to 4, the position of the last row.
    MiscHelper::ScrollTo(*scrollRect, elements[std::min(current, count - 1)]->rect, 0.5f, Ease::InSine);
}

} // namespace game

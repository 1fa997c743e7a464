/*
 * Lays out a month as a grid of day buttons and hands a tapped day to the daily challenge screen.
 * The constructor builds the buttons once; Init places those that the month needs, hides the rest
 * and refills Days, so that Days[id] is the button of day id + 1. The colours of a button follow
 * from its selection and from where its day lies relative to today. Init drops any selection, so
 * SelectDay and SetAllDone have to be called after it.
 */
#include "progression/calendar/calendar.h"

#include "core/sound/sound_manager.h"
#include "progression/calendar/daily_challenge_helper.h"
#include "progression/calendar/ui_daily_challenge.h"
#include "screens/kit/kit.h"
#include "screens/router/ui_controller.h"

namespace game {
namespace {

constexpr const char* kMonths[] = {"January", "February", "March",     "April",   "May",      "June",
                                   "July",    "August",   "September", "October", "November", "December"};
constexpr const char* kWeekdays[] = {"SUN", "MON", "TUE", "WED", "THU", "FRI", "SAT"};
constexpr int kWeek = 7;
/// A month of 31 days that begins on a Saturday.
constexpr int kCells = 37;

constexpr Vec2 kSheetSize{990, 800};
constexpr float kHeaderHeight = 112;
constexpr float kColumnPitch = 134;
constexpr float kGridTop = 228;
constexpr float kGridHeight = 612;

constexpr Color kTodayColor = palette::kVideo;
constexpr Color kSelectedColor = palette::kNeutral;
constexpr Color kNotFocusColor = palette::kInk;
constexpr Color kFutureDayColor = Color::Hex(0xA08A6C);
constexpr float kFutureAlpha = 50 / 255.0f;

/// The fourth of the seven columns sits on the centre line.
constexpr int kMiddleColumn = kWeek / 2;

// Columns 0 to 6 land at -402, -268, -134, 0, 134, 268 and 402.
float ColumnX(int column) {
    return static_cast<float>(column - kMiddleColumn) * kColumnPitch;
}

} // namespace

DayButton::DayButton() {
    Rect& visual = AddChild(this, "visual").Stretch();
    frame = AddChild<Box>(visual, "frame", palette::kGold, 34).Stretch({-8, -8, -8, -16}).Hidden().object;
    tile = AddChild<Slab>(visual, "tile", kWhite, 26, 8).SetGlossy(false).Stretch();
    blank = AddChild<Box>(visual, "blank", kWhite, 26).Stretch({0, 0, 0, -6});
    m_text = AddCaption(visual, "m_text", "", 48);
    imgDone = AddChild<Image>(visual, "imgDone", "calendar/stamp").Stretch(-4).Turned(-8).object;
    ShrinkWhilePressed(*this, visual.object);
    onClick.Add(this, &DayButton::OnClickBtnDay);
}

void DayButton::Init(int dayId, int todayFlag) {
    id = dayId;
    isToday = todayFlag;
    object.name = fmt::format("day{}", id + 1);
    m_text->SetText(std::to_string(id + 1));
    const bool isComplete = DailyChallengeHelper::CheckCompleteDay(id + 1);
    // An earlier day stays open for catching up, while a later day and a won one take no taps.
    SetInteractable(isToday <= 0 && !isComplete);
    imgDone->SetActive(isComplete);
    SelectDay(false);
}

void DayButton::Paint(Color face, Color text) {
    tile->Colored(face).object.SetActive(isToday <= 0);
    blank->Colored(face.WithAlpha(kFutureAlpha)).object.SetActive(isToday > 0);
    m_text->SetColor(text);
}

// Selection overrides the colours of the day, and passing false restores them: one set for today,
// one for earlier days and one for later days.
void DayButton::SelectDay(bool isSelect) {
    frame->SetActive(isSelect);
    if (isSelect) return Paint(kSelectedColor, kWhite);
    if (isToday == 0) return Paint(kTodayColor, kWhite);
    isToday < 0 ? Paint(kWhite, kNotFocusColor) : Paint(palette::kTray, kFutureDayColor);
}

// The first call repaints every kind of day in its unselected look. Only a later day is then
// painted again, and Paint still draws it as the translucent blank, because that choice rests on
// `isToday`.
void DayButton::SetAllDone() {
    SelectDay(false);
    if (isToday > 0) Paint(kSelectedColor, kFutureDayColor);
}

// Nothing is repainted here: the screen receives the day and its flag, and the frame appears only
// through SelectDay.
void DayButton::OnClickBtnDay() {
    SoundManager::Instance()->PlaySoundButton();
    Screens().UIDailyChallenge->OnSelectDay(id, isToday);
    LogDebug("Select day {}", isToday);
}

Calendar::Calendar() {
    Sized(kSheetSize);
    AddChild<Slab>(this, "sheet", palette::kPanel, 48, 18).SetGlossy(false).Stretch();
    Slab& header = AddChild<Slab>(this, "header", palette::kWarning, 44, 10);
    header.Pin(Anchor::Top, {0, 4}).StretchX(-6, -6).Tall(kHeaderHeight);
    textMonth = AddHeading(header, "textMonth", "", 62, OutlineOn(palette::kWarning)).Sized(560, 100);
    for (const float x : {-420.0f, -330.0f, 330.0f, 420.0f})
        AddChild<Image>(header, "ring", "calendar/ring").At(x, 38).Sized(56, 112);

    for (int column = 0; column < kWeek; ++column) {
        const bool isWeekend = column == 0 || column == kWeek - 1;
        AddCaption(this, "weekday", kWeekdays[column], 32, isWeekend ? palette::kWarning : palette::kSoftInk)
            .At(ColumnX(column), kGridTop + 24);
    }
    for (int i = 0; i < kCells; ++i) buttons.emplace_back(AddChild<DayButton>(this, "day"));
}

void Calendar::Init(DateTime today) {
    const int length = DateTime::DaysInMonth(today.Year(), today.Month());
    // Sunday has to count as 0 here, to match kWeekdays. A month that begins on a Wednesday gets
    // 3, so cells 0 to 2 stay empty.
    const int firstCell = static_cast<int>(DateTime(today.Year(), today.Month(), 1).DayOfWeek());
    // Rounds up to whole weeks: 28 days from a Sunday fill 4 rows, while 31 days from a Saturday
    // need (6 + 31 + 6) / 7 = 6.
    const int rows = (firstCell + length + kWeek - 1) / kWeek;
    const float rowPitch = kGridHeight / rows;
    textMonth->SetText(fmt::format("{} {}", today.Year(), kMonths[today.Month() - 1]));

    Days.clear();
    for (int i = 0; i < kCells; ++i) {
        DayButton& cell = *buttons[i];
        const int id = i - firstCell;
        cell.object.SetActive(id >= 0 && id < length);
        // A hidden cell keeps whatever an earlier Init gave it and is left out of Days.
        if (!cell.object.IsActive()) continue;

        const int row = i / kWeek;
        cell.At(ColumnX(i % kWeek), kGridTop - rowPitch * (row + 0.5f) + 2);
        // Six rows have a pitch of 102 and give cells 80 tall. Four rows have a pitch of 153,
        // where the cap at the column pitch holds the height to 112.
        cell.Sized(kColumnPitch - 16, std::min(rowPitch, kColumnPitch) - 22);
        // On the 15th, id 9 gives 10 - 15 = -5, clamped to -1; id 14 gives 0, and id 20 gives 6,
        // clamped to 1.
        cell.Init(id, std::clamp(id + 1 - today.Day(), -1, 1));
        Days.emplace_back(cell);
    }
}

} // namespace game

/*
 * Three timed displays for a level. The time left is pushed in through SetLayout, while the
 * starting countdown and the tutorial advance themselves in OnUpdate. The countdown needs Setup
 * before each run.
 */
#include "screens/level_info/level_countdowns.h"

#include "core/flow/game_manager.h"
#include "core/sound/sound_manager.h"
#include "core/util/helper.h"
#include "platform/input.h"
#include "screens/kit/kit.h"

namespace game {

UiRemainTimeToPlay::UiRemainTimeToPlay()
    : imgTimeRunner(AddChild<Image>(this, "imgTimeRunner", "icons/clock").Pin(Anchor::Left).Sized(84, 84)),
      txtTime(AddHeading(this, "txtTime", "", 56).Stretch({90, 0, 0, 0})) {
    Sized(280, 84);
}

void UiRemainTimeToPlay::ActiveUI(bool isActive) {
    object.SetActive(isActive);
    txtTime.SetColor(kWhite);
}

void UiRemainTimeToPlay::SetLayout(float time) {
    timeRemain = std::max(time, 0.0f);
    const int seconds = RoundToInt(timeRemain);
    const std::string text = Helper::FormatTime(seconds / 60 % 60, seconds % 60, false);
    // Compared before the label is rewritten, so the alarm runs once per shown second and not on
    // each call. 5.2 and 4.9 both show 5 and stay quiet; 4.4 shows 4 and sets it off.
    if (timeRemain < 5 && text != txtTime.Text()) {
        txtTime.SetColor({1, 0, 0, 1});
        PunchScale(txtTime.object, Vec3(1.2f), 0.2f, 5, 1);
        SoundManager::Instance()->PlaySoundFewTimeLeft();
    }
    txtTime.SetText(text);
}

UiTimeCountdown::UiTimeCountdown()
    : txtTitle(AddHeading(this, "txtTitle", "", 72).At(0, 150)),
      txtTime(AddHeading(this, "txtTime", "", 200)) {}

void UiTimeCountdown::Setup() {
    time = 0;
    // `timeCountdown` is read only here, so a change to it counts from the next Setup.
    indexTime = timeCountdown;
    txtTime.SetText(std::to_string(indexTime));
    txtTitle.SetText("STARTING IN");
    object.SetActive(true);
}

void UiTimeCountdown::OnUpdate() {
    time += Time::Delta();
    if (time <= 1) return;
    time = 0;
    indexTime = std::max(indexTime - 1, 0);
    txtTime.SetText(std::to_string(indexTime));
    // With the default 3 this comes at the third step, so the 0 is not left standing.
    if (indexTime == 0) object.SetActive(false);
}

void UITutorials::OnUpdate() {
    const GameState state = GameManager::Instance()->CurrentGameState();
    if (state == GameState::LOBBY || state == GameState::SHOW_ROLE) return;
    if (currentTime < delay) {
        currentTime += Time::Delta();
        // Input during the delay is ignored, so a tap can't dismiss a hint before it has appeared.
        return;
    }
    const std::vector<Object*>& parts = object.Children();
    // Copes with fewer than two children.
    for (size_t i = 0; i < 2 && i < parts.size(); ++i) parts[i]->SetActive(true);

    const platform::InputState& input = platform::Input();
    if (input.pressed || input.keys != 0 || !input.typedText.empty()) object.SetActive(false);
}

} // namespace game

#pragma once

#include "engine/assets/sprite.h"
#include "engine/ui/widget.h"
#include "progression/rewards/gift_cells.h"
#include "screens/kit/countdown.h"

namespace game {

inline constexpr Color kComboDashColor = Color::Hex(0x2F95EA);
inline constexpr Vec2 kComboDashBoard{920, 1400};

/// Starts the stage that this step plays today.
void StartComboDashStep(int step);

/// The picture across the top of a board of kComboDashBoard, with the time until the steps start again.
void AddComboDashBanner(Panel& board, Countdown::Format format);

/// The step's prize on a recess, or a trophy once the day's steps are done.
class ComboDashPrizeWell : public Placed<ComboDashPrizeWell> {
public:
    ComboDashPrizeWell();

    void Init(int step);

    /// For the row of gifts.
    Rect& prize;

private:
    Rect& allDone;
};

/// One step's nut on the popup's track.
class ComboDashMilestones : public Placed<ComboDashMilestones> {
public:
    /// Steps count from 1 here.
    explicit ComboDashMilestones(int idMilestone);

    void Init(int idNow);

private:
    Object& AddLook(const char* name, const char* textName, Sprite nut, float size);

    const int idMilestone;
    Ref<Object> objDone;
    Ref<Object> objNow;
    Ref<Object> objLock;
};

/// The full screen's bar, with a nut at the start and one for each step.
class UIChallengeProgress : public Placed<UIChallengeProgress> {
public:
    UIChallengeProgress();

    void Init(int currentIndex);

private:
    Ref<ProgressBar> imgProgress;
    std::vector<Ref<Image>> imgMilestones;
};

} // namespace game

#pragma once

#include "core/prelude.h"
#include "engine/ui/widget.h"
#include "modes/character/boosters/booster_face.h"

namespace game {

/// Gives the round's quest more time for a rewarded video; there is no free use. It shows only while a
/// round's quest timer runs.
class QuestTimeButton : public Placed<QuestTimeButton> {
public:
    static constexpr const char* kPlacement = "video_quest_time";

    QuestTimeButton();

    /// The button: asks for the video, and extends the quest when it pays. Nothing while no quest runs.
    void Apply();
    /// Extends it at once.
    void AddTime();

    /// Nothing reads it.
    bool resetTimeShowAd = false;
    BoosterFace face;

    void OnCreate() override;
    void OnEnable() override { ShowWhereTimed(); }
    void OnUpdate() override { ShowWhereTimed(); }

private:
    void ShowWhereTimed();

    Ref<Object> content;
};

} // namespace game

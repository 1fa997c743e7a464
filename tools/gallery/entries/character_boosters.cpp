#include "engine/scene/scene.h"
#include "gallery/entries/character_scene.h"
#include "gallery/gallery.h"
#include "modes/character/boosters/freeze_button.h"
#include "modes/character/boosters/quest_time_button.h"
#include "modes/character/boosters/quest_timer.h"
#include "modes/character/boosters/vision_button.h"
#include "modes/character/skins/skin_changer.h"
#include "screens/base/screen_layers.h"
#include "screens/kit/kit.h"

// The character mode's boosters over an arena, in a column at the right edge above the trigger's half.
namespace game {
namespace {

struct Boosters {
    Ref<FreezeButton> freeze;
    Ref<VisionButton> vision;
    Ref<QuestTimeButton> questTime;
};

/// Four figures, two of them hidden until a vision, a timed quest, and the booster column.
Boosters OpenRound(Driver& driver) {
    OpenCharacterArena();
    const Vec3 places[] = {{-1.6f, 0, 0.6f}, {1.4f, 0, -1.2f}, {2.2f, 0, 1.8f}, {-0.4f, 0, 2.6f}};
    for (int i = 0; i < 4; ++i) {
        Object& figure = CharacterFigure(i, places[i], 150 + i * 30.0f);
        SkinChanger& changer = figure.Add<SkinChanger>();
        changer.CollectBodyRenderers(figure);
        if (i % 2 == 1) changer.HideAllRenderers();
    }
    ActiveScene().Create("timer").Add<QuestTimer>().Begin(90);

    Object& hud = LayerRoot(ScreenLayer::Hud);
    auto& column = AddChild(hud, "boosters").Pin(Anchor::Right, {-40, 180}).Sized(kBoosterFaceSize.x, 640);
    Boosters boosters;
    boosters.vision = AddChild<VisionButton>(column, "btnVision").Pin(Anchor::Top);
    boosters.vision->feature = &ActiveScene().Create("look").SetLayer(kArenaLayer).Add<RenderFeature>();
    boosters.vision->feature->SetEnabled(false);
    boosters.freeze = AddChild<FreezeButton>(column, "btnFreeze").Pin(Anchor::Top, {0, -225});
    boosters.questTime = AddChild<QuestTimeButton>(column, "btnQuestTime").Pin(Anchor::Top, {0, -450});
    driver.RunFrames(1);
    return boosters;
}

const GalleryEntry column({.name = "CharacterBoosters", .open = [](Driver& driver) {
                               Boosters boosters = OpenRound(driver);
                               // Just past the minute after which the hand points at the free vision.
                               boosters.vision->current_time = VisionButton::kHintPeriodSeconds;
                               driver.RunFrames(2);
                           }});

const GalleryEntry look({.name = "CharacterVisionLook", .open = [](Driver& driver) {
                             Boosters boosters = OpenRound(driver);
                             boosters.vision->Apply();
                             driver.RunFrames(1);
                         }});

} // namespace
} // namespace game

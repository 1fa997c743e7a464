/*
 * Draws a chest from a closed and an open picture and animates it with named clips. The skin
 * callbacks set skinName, from which SetOpen builds the picture's path, and the clips call SetOpen
 * at the moments when the lid changes.
 */
#include "progression/rewards/chest_figure.h"

#include "engine/animation/animator.h"
#include "engine/ui/image.h"

namespace game {
namespace {

constexpr const char* kSkins[] = {"wood",      "blue",      "purple",     "gold",       "gift_red",
                                  "gift_blue", "gift_gold", "gift_green", "gift_purple"};

} // namespace

ChestFigure::ChestFigure()
    : animator(object.Add<Animator>(TimeMode::Unscaled)),
      body(AddChild<Image>(this, "body").Pin(Anchor::Bottom).Sized(460, 460)) {
    Sized(460, 460);
    Object& chest = body.object;

    animator.AddClip("idle", 1.4f)
        .Call(0, [this] { SetOpen(false); })
        .MoveY(chest, {{0, 0}, {0.5f, 0}, {0.72f, 46}, {0.94f, 0}})
        .ScaleY(chest, {{0, 1}, {0.3f, 1}, {0.48f, 0.9f}, {0.66f, 1.06f}, {0.98f, 0.93f}, {1.2f, 1}});
    // The picture changes at 0.6, between the squash at 0.55 and the stretch at 0.68, so the swap
    // is lost in the movement.
    animator.AddClip("open", 1)
        .Turn(chest, {{0, 0}, {0.1f, 6}, {0.2f, -7}, {0.3f, 8}, {0.4f, -6}, {0.5f, 0}})
        .ScaleX(chest, {{0, 1}, {0.55f, 1.16f}, {0.68f, 0.92f}, {1, 1}})
        .ScaleY(chest, {{0, 1}, {0.55f, 0.78f}, {0.68f, 1.2f}, {0.85f, 0.96f}, {1, 1}})
        .Call(kBurstTime, [this] { SetOpen(true); })
        .Emit(kBurstTime, "burst");
    // Resting clips leave the picture alone, so the chest stays open after "open" until "idle" or
    // a new skin closes it.
    for (const char* resting : {"open2", "idle_open"})
        animator.AddClip(resting, 2).Looping().ScaleY(chest, {{0, 1}, {1, 1.035f}, {2, 1}});

    for (const std::string skin : kSkins) {
        animator.AddSkin(skin, [this, skin] {
            skinName = skin;
            SetOpen(false);
        });
    }
    animator.SetSkin("purple");
}

void ChestFigure::SetOpen(bool open) {
    // The skin "gold" gives "chests/gold" when closed and "chests/gold_open" when open.
    body.SetSprite("chests/" + skinName + (open ? "_open" : ""));
}

} // namespace game

/*
 * Builds the how-to panel in its constructor and removes it when the button is pressed. The
 * level's builder adds it hidden, and the board's OnStart then shows or destroys it.
 */
#include "modes/hex_sort/dc_hex_sort_tutorial.h"

#include "core/sound/sound_manager.h"
#include "screens/kit/kit.h"

namespace game {

DCHexSortTutorial::DCHexSortTutorial() {
    AddDimmer(this);
    Panel& panel = AddChild<Panel>(this, "panel", "HOW TO PLAY").Sized(900, 1060);
    Box& well = AddWell(panel, "well").At(0, 200).Sized(760, 420);
    AddChild<Image>(well, "picture", "board/hex_how_to");
    AddBody(panel, "txtHowTo",
            "Tap a screw to lift it, then tap the empty hole. Get every screw onto its own color "
            "in time!")
        .At(0, -160)
        .Sized(740, 240);
    closeBtn = AddChild<SlabButton>(panel, "closeBtn", "Got it!").At(0, -385).Sized(460, 140);
}

void DCHexSortTutorial::OnStart() {
    closeBtn->onClick.Add(this, &DCHexSortTutorial::Close);
}

void DCHexSortTutorial::Close() {
    SoundManager::Instance()->PlaySoundButton();
    // Takes the whole widget away, dimmer included, so another showing would need a new one.
    object.Destroy();
}

} // namespace game

#pragma once

#include <string>
#include <vector>

#include "core/sound/sound_manager.h"
#include "engine/tween/tween.h"
#include "engine/ui/label.h"
#include "screens/kit/slab.h"

namespace game {

/// One praise picture: a word on a slab of its colour.
struct PraisePicture {
    std::string text;
    Color color;
};

/// The word that pops up when the player kills: a praise for a single kill at the middle of the screen,
/// or, for several kills in one frame, a bigger one that drops in tilted to the right.
class Congratulation : public Placed<Congratulation> {
public:
    /// Index i belongs to the SingleKill and MultiKill members of value i.
    std::vector<PraisePicture> singleKillSprites;
    std::vector<PraisePicture> multiKillSprites;

    /// Carries the image's offset, tilt and base scale.
    Rect& imageHolder;
    /// The praise itself; its scale is what the praise animates.
    Slab& image;
    Label& word;

    Congratulation();

    /// A random one of the single-kill praises, with its voice.
    void PlaySingleKill();
    /// The praise for this many kills in one frame (2 or more), with its voice.
    void PlayMultiKill(int kills);
    /// Cuts a running praise short; at its end state, the image at scale 0, when `complete`.
    void Stop(bool complete);
    bool IsPlaying() const;
    /// What the image shows now.
    const std::string& Shown() const { return word.Text(); }

private:
    void Show(const PraisePicture& picture, float fromScale, Vec2 offset, float tilt, float baseScale,
              float toScale);

    Sequence sequence;
};

} // namespace game

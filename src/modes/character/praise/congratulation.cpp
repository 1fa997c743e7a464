/*
 * Shows one pop-up word at a time on a coloured slab. Both play calls first kill a running
 * sequence, then pick a table entry, sound the voice of the same index and pass a preset of
 * scales, offset and tilt to the shared animation. The holder takes the fixed placement while the
 * tween changes the slab's scale, so the two scales multiply. Slab scale 0 is the hidden state.
 */
#include "modes/character/praise/congratulation.h"

#include <algorithm>

#include "screens/kit/kit.h"

namespace game {
namespace {

/// The design width of a praise of this many letters, as its picture's native size.
Vec2 NativeSize(const std::string& text) {
    // Five letters give 440 and twelve give 888; the 360 floor takes over at three letters or
    // fewer.
    return {std::max(360.0f, 64.0f * static_cast<float>(text.size()) + 120), 200};
}

} // namespace

Congratulation::Congratulation()
    : imageHolder(AddChild(this, "imageHolder")),
      image(AddChild<Slab>(imageHolder, "image", palette::kConfirm, 60, 16)),
      word(AddHeading(image, "word", "", 104).Stretch({30, 16, 30, 10})) {
    singleKillSprites = {{"GOOD!", palette::kConfirm},
                         {"GREAT!", palette::kNeutral},
                         {"PERFECT!", palette::kGold},
                         {"TOTAL!", palette::kPremium}};
    multiKillSprites = {{"DOUBLE KILL!", palette::kVideo},
                        {"MULTI KILL!", palette::kWarning},
                        {"ULTRA KILL!", palette::kPremium}};
    imageHolder.At(0, 420);
    image.object.SetLocalScale(0);
    SetTakesHits(false);
}

void Congratulation::PlaySingleKill() {
    Stop(false);
    if (singleKillSprites.empty()) return;
    const int i = Random::Shared().Range(0, static_cast<int>(singleKillSprites.size()));
    if (SoundManager* sound = SoundManager::Instance()) sound->PlayFxSound(static_cast<SingleKill>(i));
    Show(singleKillSprites[i], 0, {0, 0}, 0, 0.5f, 1.5f);
}

void Congratulation::PlayMultiKill(int kills) {
    Stop(false);
    if (multiKillSprites.empty()) return;
    // With the three entries set above, two kills give 0, three give 1, and four or more stay on
    // 2. The empty check comes first because clamp needs an upper bound no lower than its lower
    // one.
    const int i = std::clamp(kills - 2, 0, static_cast<int>(multiKillSprites.size()) - 1);
    if (SoundManager* sound = SoundManager::Instance()) sound->PlayFxSound(static_cast<MultiKill>(i));
    Show(multiKillSprites[i], 5, {100, 0}, 20, 0.8f, 1.2f);
}

void Congratulation::Show(const PraisePicture& picture, float fromScale, Vec2 offset, float tilt,
                          float baseScale, float toScale) {
    word.SetText(picture.text);
    SetHeadingOutline(word, picture.color.Darker(0.45f));
    image.SetColor(picture.color);
    image.Sized(NativeSize(picture.text));
    image.object.SetLocalScale(fromScale);
    imageHolder.object.SetLocalPosition(Vec3(offset, 0) + Vec3(0, 420, 0));
    imageHolder.object.SetLocalAngle(tilt);
    imageHolder.object.SetLocalScale(baseScale);
    // Lasts 1.2 s. On screen a single praise grows from 0 to 0.5 * 1.5 = 0.75, while a multiple
    // one shrinks from 0.8 * 5 = 4 to 0.96.
    sequence = Sequence(this)
                   .Append(TweenScale(image.object, toScale, 0.3f).SetEase(Ease::OutElastic))
                   .Wait(0.7f)
                   .Append(TweenScale(image.object, 0, 0.2f).SetEase(Ease::InBack));
}

void Congratulation::Stop(bool complete) {
    if (!sequence.IsActive()) return;
    if (complete) {
        sequence.Complete();
    } else {
        // Leaves the slab at its current scale, which Show then overwrites.
        sequence.Kill();
    }
}

bool Congratulation::IsPlaying() const {
    return sequence.IsActive();
}

} // namespace game

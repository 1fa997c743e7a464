/*
 * Shows numbered markers at pins and takes them away again. HintController passes the broker's two
 * events on to the markers of its editor, and each marker decides by its own pin whether it is
 * concerned. A marker has to be given its pin first, as ShowHint does nothing without one.
 */
#include "modes/pins/hints.h"

#include <cmath>

#include "core/events/event_broker.h"
#include "engine/tween/tween.h"
#include "puzzle/commands/screw.h"
#include "puzzle/look/flat_looks.h"

namespace game {
namespace {

constexpr float kSameColumn = 0.1f;

} // namespace

HintObject::HintObject()
    : hintBGImage(AddPicture(object, "hintBGImage", "board/hint_marker", 0.25f, {0, 0.2f, 0}).object),
      hintNumberText(hintBGImage.CreateChild("hintNumberText")
                         .SetLocalPosition({0, 0.02f, -0.01f})
                         .Add<TextRenderer>("", TextStyle{.size = 0.15f})) {
    object.SetActive(false);
}

void HintObject::ShowHint() {
    // Only x is compared, so a pin that has moved straight up or down still gets its marker.
    if (!screwOwner || std::abs(screwOwner->object.Position().x - object.Position().x) >= kSameColumn) return;
    // Stops a hide that may still be running, whose end would switch the marker off again.
    KillTweens(hintBGImage);
    TweenScale(hintBGImage.SetLocalScale(0), 1, 0.3f).SetEase(Ease::OutBack);
    object.SetActive(true);
}

void HintObject::CheckScrew(const Screw* screw) {
    LogDebug("{} {}", fmt::ptr(screw), fmt::ptr(screwOwner.Get()));
    if (screw == screwOwner.Get()) HideHint();
}

void HintObject::HideHint() {
    KillTweens(hintBGImage);
    TweenScale(hintBGImage, 0, 0.5f).SetEase(Ease::InBack).OnComplete([this] {
        hintBGImage.SetLocalScale(1);
        object.SetActive(false);
    });
}

void HintObject::BakeScrew(Screw& screw) {
    screwOwner = screw;
}

void HintObject::BakeNumber() {
    hintNumberText.text = std::to_string(hintNumber);
}

void HintController::OnStart() {
    EventBroker::Instance()->OnActivateHint.Add(this, &HintController::ActivateHint);
    EventBroker::Instance()->OnRemoveHintFromScrew.Add(this, &HintController::RemoveHintNumber);
}

void HintController::ActivateHint() {
    for (HintObject* hint : hintEditor.hints) hint->ShowHint();
}

void HintController::RemoveHintNumber(Screw* screw) {
    for (HintObject* hint : hintEditor.hints) hint->CheckScrew(screw);
}

} // namespace game

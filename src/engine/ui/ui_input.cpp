#include "engine/ui/ui_input.h"

#include "engine/ui/canvas_space.h"
#include "engine/ui/hit_test.h"
#include "engine/ui/pointer.h"
#include "engine/ui/text_input.h"
#include "platform/input.h"

namespace engine {
namespace {

/// Design pixels that the pointer may stray before a press becomes a drag.
constexpr float kDragThreshold = 24;

/// The enabled components of the object that are a Handler. Calling one may destroy the others.
template <class Handler>
std::vector<Ref<Component>> HandlersOn(const Object* object) {
    std::vector<Ref<Component>> found;
    if (!object) return found;
    for (const auto& component : object->Components()) {
        if (component->IsActiveAndEnabled() && dynamic_cast<Handler*>(component.get()))
            found.emplace_back(*component);
    }
    return found;
}

/// Null once the component is gone or switched off.
template <class Handler>
Handler* Running(Component* component) {
    return component && component->IsActiveAndEnabled() ? dynamic_cast<Handler*>(component) : nullptr;
}

/// The first drag handler, from the object upwards, for which `accepts` is true.
template <class F>
Component* OfferUpwards(Object* from, F accepts) {
    for (Object* object = from; object; object = object->Parent()) {
        for (Component* component : HandlersOn<DragHandler>(object)) {
            auto* handler = Running<DragHandler>(component);
            if (handler && accepts(*handler)) return component;
        }
    }
    return nullptr;
}

/// Turns the one pointer's state into events for the handlers.
class PointerRouter {
public:
    void Dispatch(const platform::InputState& input) {
        const Vec2 position = PointerOnCanvas();
        event.delta = position - std::exchange(event.position, position);
        const bool isIdle = event.delta == Vec2(0) && !input.pressed && !input.released && input.wheel == 0;
        overUi.reset();
        if (isIdle) {
            if (press && press->beganOnUi) overUi = true;
            return;
        }

        Aim();
        overUi = static_cast<bool>(hit) || (press && press->beganOnUi && !input.pressed);
        Hover();
        if (input.wheel != 0) OfferUpwards(usableHit, [&](DragHandler& h) { return h.OnWheel(input.wheel); });

        if (press && input.pressed) {
            // The old press ended and a new one began within one frame.
            Release(true);
            Aim();
        }
        if (input.pressed) {
            BeginPress();
        } else if (press && event.delta != Vec2(0)) {
            Move();
        }
        if (press && !input.held) Release(!input.cancelled);
    }

    bool IsOverUi() {
        if (!overUi) overUi = HitTest(PointerOnCanvas()) != nullptr;
        return *overUi;
    }

private:
    struct Press {
        bool beganOnUi = false;
        Ref<Object> hit;
        Ref<Object> receiver;
        /// Those that were told of the press and not yet of its end.
        std::vector<Ref<Component>> handlers;
        Ref<Component> dragged;
        bool becameDrag = false;
    };

    void Aim() {
        const HitTargets targets;
        const HitTarget* target = targets.At(event.position);
        hit = target ? &target->widget->object : nullptr;
        usableHit = target && target->context.interactable ? hit : nullptr;
    }

    Object* Receiver() const { return usableHit ? FindPointerReceiver(*usableHit) : nullptr; }

    void Send(const std::vector<Ref<Component>>& handlers,
              void (PointerHandler::*call)(const PointerEvent&)) {
        for (Component* component : handlers) {
            if (auto* handler = Running<PointerHandler>(component)) (handler->*call)(event);
        }
    }

    void Hover() {
        const Ref<Object> left = std::exchange(hovered, Receiver());
        if (left.Get() == hovered.Get()) return;
        Send(HandlersOn<PointerHandler>(left), &PointerHandler::OnPointerExit);
        Send(HandlersOn<PointerHandler>(hovered), &PointerHandler::OnPointerEnter);
    }

    static void DropRefusing(std::vector<Ref<Component>>& handlers) {
        std::erase_if(handlers, [](Component* component) {
            const auto* handler = Running<PointerHandler>(component);
            return !handler || !handler->AcceptsPresses();
        });
    }

    void BeginPress() {
        event.pressPosition = event.position;
        press = Press{.beganOnUi = static_cast<bool>(hit), .hit = usableHit, .receiver = Receiver()};
        TextInput* field = TextInput::Focused();
        if (field && &field->object != press->receiver.Get()) field->Unfocus();

        if (OfferUpwards(usableHit, [](DragHandler& handler) { return handler.CatchPress(); })) return;
        press->handlers = HandlersOn<PointerHandler>(press->receiver);
        DropRefusing(press->handlers);
        Send(press->handlers, &PointerHandler::OnPointerDown);
    }

    void Move() {
        const Vec2 travel = event.position - event.pressPosition;
        if (!press->becameDrag && glm::length(travel) > kDragThreshold) BeginDrag(travel);
        if (auto* handler = Running<DragHandler>(press->dragged)) handler->OnDrag(event);
    }

    void BeginDrag(Vec2 travel) {
        press->dragged =
            OfferUpwards(press->hit, [&](DragHandler& handler) { return handler.AcceptsDrag(travel); });
        if (!press->dragged) return;
        press->becameDrag = true;
        event.delta = travel;
        if (&press->dragged->object != press->receiver.Get()) {
            Send(std::exchange(press->handlers, {}), &PointerHandler::OnPointerUp);
        }
        if (auto* handler = Running<DragHandler>(press->dragged)) handler->OnDragBegin(event);
    }

    /// A press that the system took away may not click.
    void Release(bool mayClick) {
        Press ended = *std::exchange(press, std::nullopt);
        const bool isClick = mayClick && !ended.becameDrag && ended.receiver.Get() == Receiver();
        Send(ended.handlers, &PointerHandler::OnPointerUp);
        if (auto* handler = Running<DragHandler>(ended.dragged)) handler->OnDragEnd(event);
        if (!isClick) return;
        DropRefusing(ended.handlers);
        Send(ended.handlers, &PointerHandler::OnPointerClick);
    }

    PointerEvent event;
    /// What is under the pointer, and the same unless a group has switched it off.
    Ref<Object> hit;
    Ref<Object> usableHit;
    Ref<Object> hovered;
    std::optional<Press> press;
    /// As it was before this frame's handlers ran; worked out on demand in frames without input.
    std::optional<bool> overUi;
};

PointerRouter router;
int64_t dispatchedFrame = -1;
int64_t backTakenFrame = -1;

} // namespace

bool IsPointerOverUi() {
    return dispatchedFrame == Time::Frame() ? router.IsOverUi() : HitTest(PointerOnCanvas()) != nullptr;
}

bool TakeBackPress() {
    return platform::Input().KeyPressed(platform::Key::Escape) &&
           std::exchange(backTakenFrame, Time::Frame()) != Time::Frame();
}

void detail::DispatchUiInput() {
    dispatchedFrame = Time::Frame();
    if (TextInput* field = TextInput::Focused()) field->ReadKeys();
    router.Dispatch(platform::Input());
}

} // namespace engine

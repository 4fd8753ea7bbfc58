/*
 * Turns pointer, wheel, text and key events into calls on components. A screen point is resolved
 * by Hit, which searches canvases and children from the top down, and then by climbing to the
 * nearest object with an enabled handler of the wanted kind. A press is remembered from down to
 * up; once it has moved far enough over something that can be dragged, it stops being a click and
 * becomes a drag. Text goes to the focused component, and a key goes both there and to the
 * shortcuts.
 */
#include "engine/ui/UiInput.h"

#include <span>
#include <vector>

#include "base/Log.h"
#include "engine/Engine.h"
#include "engine/scene/World.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/ShortcutKey.h"

namespace gabblo {
namespace {

constexpr float dragThresholdPixels = 10;

bool Covers(const Object& object, Vec2 position) {
    // At scale 0 the local point is NaN, which no rectangle contains.
    return object.LocalRect().Contains(object.ToLocal(Vec3(position, 0)));
}

template <class T, class Test>
bool AnyEnabled(const Object& object, Test test) {
    return std::ranges::any_of(object.Components(), [&](const auto& component) {
        const T* found = dynamic_cast<const T*>(component.get());
        return found && component->IsEnabled() && test(*found);
    });
}

Object* HitWithin(Object& object, Vec2 position) {
    if (!object.IsActiveSelf()) return nullptr;
    // A group that lets the pointer through takes its whole subtree out of the search, not just
    // its own object.
    if (AnyEnabled<CanvasGroup>(object, [](const CanvasGroup& group) { return !group.blocksRaycasts; })) return nullptr;
    if (object.Get<RectClip>() && !Covers(object, position)) return nullptr;

    const std::vector<Object*> children = object.Children();
    // Later children count as lying over earlier ones, and all of them over their parent, so the
    // first hit is the topmost.
    for (auto child = children.rbegin(); child != children.rend(); ++child) {
        if (Object* hit = HitWithin(**child, position)) return hit;
    }
    const bool stops = AnyEnabled<Graphic>(object, [](const Graphic& graphic) { return graphic.raycastTarget; });
    return stops && Covers(object, position) ? &object : nullptr;
}

bool IsInteractable(const Object* object) {
    for (; object; object = object->Parent()) {
        if (AnyEnabled<CanvasGroup>(*object, [](const CanvasGroup& group) { return !group.interactable; }))
            return false;
    }
    return true;
}

template <class Handler>
Object* NearestWith(Object* hit) {
    while (hit && !AnyEnabled<Handler>(*hit, [](const Handler&) { return true; })) hit = hit->Parent();
    // An object that is not interactable still swallows the event: the search does not go on to a
    // handler further up.
    return IsInteractable(hit) ? hit : nullptr;
}

template <class Handler>
void Send(const Object* target, void (Handler::*hook)(const PointerEvent&), const PointerEvent& event) {
    // By index: a handler may add components to its own object.
    for (std::size_t i = 0; target && i < target->Components().size(); ++i) {
        Component& component = *target->Components()[i];
        auto* handler = dynamic_cast<Handler*>(&component);
        if (handler && component.IsActiveAndEnabled()) Log::Guarded([&] { (handler->*hook)(event); });
    }
}

bool HearsInput(const Component& component) {
    return !Engine::IsSuspended() || World::PlatformRoot().Contains(component.Owner());
}

/// Every object under `object` that the key presses and that a tap at its centre would reach, the topmost first.
void ShortcutsWithin(Object& object, Key key, std::vector<Object*>& found) {
    if (!object.IsActiveSelf()) return;
    const std::vector<Object*> children = object.Children();
    for (auto child = children.rbegin(); child != children.rend(); ++child) ShortcutsWithin(**child, key, found);
    const bool presses =
        AnyEnabled<ShortcutKey>(object, [key](const ShortcutKey& shortcut) { return shortcut.key == key; });
    // The hit test weeds out a shortcut that is covered, clipped away at its centre or not
    // interactable.
    if (presses && UiInput::PressTarget(object.WorldRect().Centre()) == &object) found.push_back(&object);
}

int Depth(const Object& object) {
    int depth = 0;
    for (const Object* above = object.Parent(); above; above = above->Parent()) ++depth;
    return depth;
}

/// The topmost, unless another lies deeper inside what it closes, its parent: a list open within a popup closes
/// before the popup, though the popup's close button is drawn over the list.
Object* Innermost(std::span<Object* const> shortcuts) {
    Object* chosen = shortcuts.front();
    for (Object* other : shortcuts) {
        // Say a popup's close button lies at depth 3 and a list inside the popup has its own
        // shortcut at depth 5: the popup contains both, so the list's is chosen. At equal depth
        // the earlier one, which is nearer the top, stays.
        const Object* closes = chosen->Parent();
        if (closes && closes->Contains(*other) && Depth(*other) > Depth(*chosen)) chosen = other;
    }
    return chosen;
}

}  // namespace

Object* UiInput::Hit(Vec2 position) {
    const std::vector<Canvas*> canvases = Canvas::OnScreen();
    // The loop ends at the first canvas that may not hear input, so nothing beneath it is reached
    // either.
    for (auto canvas = canvases.rbegin(); canvas != canvases.rend() && HearsInput(**canvas); ++canvas) {
        if (Object* hit = HitWithin((*canvas)->Owner(), position)) return hit;
    }
    return nullptr;
}

Object* UiInput::PressTarget(Vec2 position) {
    return NearestWith<PointerHandler>(Hit(position));
}

void UiInput::SetFocus(Component* component) {
    // The new focus is in place before the old one is told, so a handler that asks for the focus
    // there sees its successor.
    Component* previous = std::exchange(Get().focus, component);
    if (previous == component) return;
    if (auto* keyboard = dynamic_cast<KeyboardHandler*>(previous)) Log::Guarded([&] { keyboard->OnFocusLost(); });
}

void UiInput::On(const input::PointerMoved& event) {
    const Vec2 delta = event.position - std::exchange(position, event.position);
    Hover();
    if (press) Drag(delta);
}

void UiInput::On(const input::PointerChanged& event) {
    // While one button is held, the downs and ups of the others are ignored, as there is room for
    // a single press.
    if (press && press->button != event.button) return;

    position = event.position;
    Hover();
    if (!event.down) return Release(true);

    Object* hit = Hit(position);
    // Done before the down is sent, so a component that takes the focus in its handler keeps it. A
    // press on the focused object or inside it takes nothing away.
    if (focus && !(hit && focus->Owner().Contains(*hit))) SetFocus(nullptr);
    press = Press{.button = event.button, .start = position, .pressed = NearestWith<PointerHandler>(hit)};
    if (event.button == PointerButton::Primary) press->dragged = NearestWith<DragHandler>(hit);
    Send(press->pressed, &PointerHandler::OnPointerDown, {.position = position, .button = event.button});
}

void UiInput::On(const input::WheelTurned& event) {
    Send(NearestWith<DragHandler>(Hit(position)), &DragHandler::OnWheel, {position, event.notches});
}

void UiInput::On(const input::TextTyped& event) {
    if (KeyboardHandler* keyboard = Keyboard()) Log::Guarded([&] { keyboard->OnText(event.text); });
}

void UiInput::On(const input::KeyPressed& event) {
    if (KeyboardHandler* keyboard = Keyboard()) Log::Guarded([&] { keyboard->OnKey(event.key); });

    const std::vector<Canvas*> canvases = Canvas::OnScreen();
    for (auto canvas = canvases.rbegin(); canvas != canvases.rend() && HearsInput(**canvas); ++canvas) {
        std::vector<Object*> shortcuts;
        ShortcutsWithin((*canvas)->Owner(), event.key, shortcuts);
        // The topmost canvas with a reachable shortcut for the key answers, and there just one
        // object.
        if (shortcuts.empty()) continue;
        const Object* pressed = Innermost(shortcuts);
        return Send(pressed, &PointerHandler::OnPointerClick, {.position = pressed->WorldRect().Centre()});
    }
}

void UiInput::Hover() {
    Object* now = PressTarget(position);
    const Object* before = std::exchange(hovered, now);
    if (before == now) return;
    Send(before, &PointerHandler::OnPointerExit, {position});
    Send(now, &PointerHandler::OnPointerEnter, {position});
}

void UiInput::Drag(Vec2 delta) {
    if (!press->dragged) return;
    if (!press->dragging) {
        if (glm::distance(position, press->start) < dragThresholdPixels) return;
        press->dragging = true;
        // The first drag makes up for the threshold: after moves of 6 and 6 pixels in a line it
        // reports 12, so the content catches up with the pointer.
        delta = position - press->start;

        // The drag takes over, so the button under it lets go without a click.
        Send(std::exchange(press->pressed, nullptr), &PointerHandler::OnPointerUp, {position});
    }
    Send(press->dragged, &DragHandler::OnDrag, {position, delta});
}

void UiInput::Release(bool mayClick) {
    if (!press) return;

    // Cleared before the handlers below run, so one that cancels the press finds none and no
    // second up goes out.
    const Press ended = *std::exchange(press, std::nullopt);
    const PointerEvent event{.position = position, .button = ended.button};
    // Asked before the up is sent, since its handlers may move or hide what lies here. Once a drag
    // has begun, ended.pressed is null and no click goes out.
    const bool clicks = mayClick && ended.pressed == PressTarget(position);
    Send(ended.pressed, &PointerHandler::OnPointerUp, event);
    if (clicks) Send(ended.pressed, &PointerHandler::OnPointerClick, event);
    if (ended.dragging) Send(ended.dragged, &DragHandler::OnEndDrag, event);
}

KeyboardHandler* UiInput::Keyboard() const {
    const bool hears = focus && focus->IsActiveAndEnabled() && HearsInput(*focus);
    return hears ? dynamic_cast<KeyboardHandler*>(focus.Get()) : nullptr;
}

}  // namespace gabblo

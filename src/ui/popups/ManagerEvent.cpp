/*
 * Keeps the listeners in one list, where command and target together identify an entry, and calls
 * them in the order they registered.
 */
#include "ui/popups/ManagerEvent.h"

#include <algorithm>
#include <vector>

namespace gabblo::ManagerEvent {
namespace {

struct EventObject {
    EventCMD cmd;
    const void* target;
    Callback callBack;
};

std::vector<EventObject> listEvent;

bool IsListening(EventCMD cmd, const void* target) {
    return std::ranges::any_of(listEvent, [&](const EventObject& e) { return e.cmd == cmd && e.target == target; });
}

}  // namespace

void RegEvent(EventCMD cmd, const void* target, Callback callBack) {
    // The first registration of a pair wins, and an empty callback is dropped because calling it
    // would throw.
    if (callBack && !IsListening(cmd, target)) listEvent.push_back({cmd, target, std::move(callBack)});
}

void RaiseEvent(EventCMD cmd, const std::any& object) {
    // Over a copy, because a listener may remove itself or another.
    for (const EventObject& entry : std::vector(listEvent)) {
        // Asking the live list again skips an entry that an earlier callback removed during this
        // same raise.
        if (entry.cmd == cmd && IsListening(cmd, entry.target)) entry.callBack(object);
    }
}

void RemoveEvent(EventCMD cmd, const void* target) {
    std::erase_if(listEvent, [&](const EventObject& e) { return e.cmd == cmd && (!target || e.target == target); });
}

void ClearEvent() {
    listEvent.clear();
}

}  // namespace gabblo::ManagerEvent

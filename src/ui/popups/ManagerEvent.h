#pragma once

#include <any>
#include <functional>

namespace gabblo {

enum class EventCMD { EVENT_NONE = 0, EVENT_POPUP_CLOSE = 1, EVENT_POPUP_SHOW = 2 };

/// The process-wide commands of the scene popups. A listener is known by its `target`, which must remove it before
/// it dies.
namespace ManagerEvent {

using Callback = std::function<void(const std::any&)>;

/// Ignored when `target` already listens to the command.
void RegEvent(EventCMD cmd, const void* target, Callback callBack);
void RaiseEvent(EventCMD cmd, const std::any& object = {});

/// Without a target, every listener of the command.
void RemoveEvent(EventCMD cmd, const void* target = nullptr);
void ClearEvent();

}  // namespace ManagerEvent
}  // namespace gabblo

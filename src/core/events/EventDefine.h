#pragma once

namespace gabblo {

/// Marks a type as an event of `EventDispatcher`.
struct IEventParam {};

namespace EventDefine {

struct OnStartGame : IEventParam {};
struct OnWin : IEventParam {};
struct OnLose : IEventParam {};
struct OnRevive : IEventParam {};
struct OnPause : IEventParam {};

/// Ad removal has been granted and saved.
struct OnRemovedAds : IEventParam {};

struct OnUpdateCanvasButton : IEventParam {};
struct OnUpdateCurrency : IEventParam {};
struct OnScratchCharacter : IEventParam {};
struct OnHoldObject : IEventParam {};

}  // namespace EventDefine
}  // namespace gabblo

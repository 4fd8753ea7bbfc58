#pragma once

#include <functional>
#include <map>
#include <set>
#include <string>
#include <vector>

#include "base/Event.h"
#include "store/IAPTypes.h"

namespace gabblo {

/// Hands a product over, and raises when it cannot.
using IAPGrantHandler = void (*)(const IAPGrantContext&);

/// An event whose every listener hears a grant, even after an earlier one has raised.
class GrantEvent {
public:
    Subscription Subscribe(std::function<void(const IAPGrantContext&)> listener);

    /// False when a listener raised.
    bool Raise(const IAPGrantContext& context);

private:
    Event<const IAPGrantContext&, bool&> listeners;
};

/// Hands products over, a durable one only once in a run.
class ProductGrants {
public:
    explicit ProductGrants(GrantEvent& granted) : granted(granted) {}

    /// A handler is held once: registering it again moves it to the end.
    static void Register(IAPProductRole role, IAPGrantHandler handler);
    static void Unregister(IAPProductRole role, IAPGrantHandler handler);

    /// True when the player has the product, so that its order may be confirmed.
    bool Grant(const IAPGrantContext& context);

    /// Lets a durable product be granted again.
    void Forget(const std::string& productId) { grantedDurableProductIds.erase(productId); }

private:
    static bool InvokeProductGrantHandler(const IAPGrantContext& context);

    static inline std::map<IAPProductRole, std::vector<IAPGrantHandler>> grantHandlersByRole;
    GrantEvent& granted;
    std::set<std::string> grantedDurableProductIds;
};

}  // namespace gabblo

#pragma once

#include <functional>
#include <map>
#include <set>
#include <stdexcept>
#include <string>
#include <vector>

#include "base/Event.h"
#include "store/IAPTypes.h"

namespace gabblo {

/// Hands a product over, and raises when it cannot.
using IAPGrantHandler = void (*)(const IAPGrantContext&);

/// Raised by a handler that has handed the product over for this run but could not keep it on disk.
struct GrantNotKept : std::runtime_error {
    using std::runtime_error::runtime_error;
};

enum class GrantResult {
    Failed,   ///< the player does not have it
    Granted,  ///< the player has it for good: its order may be confirmed
    NotKept,  ///< the player has it for this run only: its order must wait for a grant that is kept
};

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

    GrantResult Grant(const IAPGrantContext& context);

    /// Lets a durable product be granted again.
    void Forget(const std::string& productId) { grantedDurableProductIds.erase(productId); }

private:
    static GrantResult InvokeProductGrantHandler(const IAPGrantContext& context);

    static inline std::map<IAPProductRole, std::vector<IAPGrantHandler>> grantHandlersByRole;
    GrantEvent& granted;
    std::set<std::string> grantedDurableProductIds;
};

}  // namespace gabblo

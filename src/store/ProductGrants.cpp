/*
 * Runs the handlers of a role, then tells the event's listeners, and folds both outcomes into one
 * result. The handlers are shared by all ProductGrants objects, while each object keeps its own
 * set of durable products already granted. A raising listener spoils a grant just as a failing
 * handler does.
 */
#include "store/ProductGrants.h"

#include "base/Log.h"

namespace gabblo {

Subscription GrantEvent::Subscribe(std::function<void(const IAPGrantContext&)> listener) {
    return listeners.Subscribe([listener = std::move(listener)](const IAPGrantContext& context, bool& succeeded) {
        try {
            listener(context);
        } catch (const std::exception& error) {
            Log::Error("[IAP] Listener cấp hàng lỗi cho {}: {}", context.ProductId(), error.what());
            // The flag belongs to Raise and is passed by reference through the listeners; it is
            // only ever lowered, so a later success cannot hide an earlier failure.
            succeeded = false;
        }
    });
}

bool GrantEvent::Raise(const IAPGrantContext& context) {
    bool succeeded = true;
    listeners.Raise(context, succeeded);
    return succeeded;
}

void ProductGrants::Register(IAPProductRole role, IAPGrantHandler handler) {
    if (role == IAPProductRole::None || !handler) return;
    Unregister(role, handler);
    grantHandlersByRole[role].push_back(handler);
}

void ProductGrants::Unregister(IAPProductRole role, IAPGrantHandler handler) {
    // For a role not seen before, the lookup adds an empty list and nothing is erased.
    std::erase(grantHandlersByRole[role], handler);
}

GrantResult ProductGrants::Grant(const IAPGrantContext& context) {
    // One insert both tests and marks: it reports false for an id that is already in the set, so a
    // repeated delivery counts as granted without running a handler. A consumable skips the set
    // and is handed over each time.
    if (IsDurable(context.Product) && !grantedDurableProductIds.insert(context.ProductId()).second)
        return GrantResult::Granted;

    const GrantResult handled = InvokeProductGrantHandler(context);
    const bool heard = granted.Raise(context);
    if (handled == GrantResult::Granted && heard) return GrantResult::Granted;

    // Not granted for good, so that the next delivery runs the handlers again.
    Forget(context.ProductId());
    // A grant that was not kept needs every listener to succeed too; otherwise it falls through to
    // Failed.
    if (handled == GrantResult::NotKept && heard) {
        Log::Error("[IAP] Granted {} for this run only; not confirmed until it is kept.", context.ProductId());
        return GrantResult::NotKept;
    }
    Log::Error("[IAP] Cấp hàng thất bại cho {}; không confirm, chờ store giao lại.", context.ProductId());
    return GrantResult::Failed;
}

GrantResult ProductGrants::InvokeProductGrantHandler(const IAPGrantContext& context) {
    // A copy, because a handler may unregister itself.
    const std::vector<IAPGrantHandler> handlers = grantHandlersByRole[context.Role];
    bool failed = false;
    bool notKept = false;
    for (const IAPGrantHandler handler : handlers) {
        // GrantNotKept is itself a std::exception, so its clause must come first or it would count
        // as a failure. Either way the loop goes on to the next handler.
        try {
            handler(context);
        } catch (const GrantNotKept& error) {
            Log::Error("[IAP] Handler could not keep the grant for role '{}': {}", ToString(context.Role),
                       error.what());
            notKept = true;
        } catch (const std::exception& error) {
            Log::Error("[IAP] Handler cấp hàng lỗi cho role '{}': {}", ToString(context.Role), error.what());
            failed = true;
        }
    }
    // Failure outranks the rest: one handler that fails and one that could not keep the grant give
    // Failed.
    if (failed) return GrantResult::Failed;
    return notKept ? GrantResult::NotKept : GrantResult::Granted;
}

}  // namespace gabblo

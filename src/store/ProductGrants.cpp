#include "store/ProductGrants.h"

#include "base/Log.h"

namespace gabblo {

Subscription GrantEvent::Subscribe(std::function<void(const IAPGrantContext&)> listener) {
    return listeners.Subscribe([listener = std::move(listener)](const IAPGrantContext& context, bool& succeeded) {
        try {
            listener(context);
        } catch (const std::exception& error) {
            Log::Error("[IAP] Listener cấp hàng lỗi cho {}: {}", context.ProductId(), error.what());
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
    std::erase(grantHandlersByRole[role], handler);
}

bool ProductGrants::Grant(const IAPGrantContext& context) {
    if (IsDurable(context.Product) && !grantedDurableProductIds.insert(context.ProductId()).second) return true;

    const bool handled = InvokeProductGrantHandler(context);
    const bool heard = granted.Raise(context);
    if (handled && heard) return true;

    Forget(context.ProductId());
    Log::Error("[IAP] Cấp hàng thất bại cho {}; không confirm, chờ store giao lại.", context.ProductId());
    return false;
}

bool ProductGrants::InvokeProductGrantHandler(const IAPGrantContext& context) {
    // A copy, because a handler may unregister itself.
    const std::vector<IAPGrantHandler> handlers = grantHandlersByRole[context.Role];
    bool succeeded = true;
    for (const IAPGrantHandler handler : handlers) {
        try {
            handler(context);
        } catch (const std::exception& error) {
            Log::Error("[IAP] Handler cấp hàng lỗi cho role '{}': {}", ToString(context.Role), error.what());
            succeeded = false;
        }
    }
    return succeeded;
}

}  // namespace gabblo

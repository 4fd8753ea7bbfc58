#pragma once

#include <functional>
#include <memory>
#include <string>

namespace gabblo {

class StoreController;

/// What differs from one store to another.
class IIAPPlatform {
public:
    using RestoreFailure = std::function<void(const std::string& error)>;

    virtual ~IIAPPlatform() = default;

    virtual std::string DisplayName() const = 0;

    /// May raise.
    virtual std::shared_ptr<StoreController> CreateStoreController() const = 0;

    /// Writes `reason` only when the answer is no. The controller is null while there is none.
    virtual bool CanMakePayments(const StoreController*, std::string& /*reason*/) const { return true; }

    /// What is owned comes back as fetched purchases.
    virtual void RestorePurchases(const std::shared_ptr<StoreController>& controller,
                                  RestoreFailure onFailure) const = 0;
};

class IAPAndroidPlatform final : public IIAPPlatform {
public:
    std::string DisplayName() const override { return "Google Play"; }
    std::shared_ptr<StoreController> CreateStoreController() const override;
    void RestorePurchases(const std::shared_ptr<StoreController>& controller, RestoreFailure onFailure) const override;
};

/// The purchasing service's fake store.
class IAPEditorPlatform final : public IIAPPlatform {
public:
    std::string DisplayName() const override { return "Fake Store"; }
    std::shared_ptr<StoreController> CreateStoreController() const override;
    void RestorePurchases(const std::shared_ptr<StoreController>& controller, RestoreFailure onFailure) const override;
};

struct IAPPlatformFactory {
    static std::unique_ptr<IIAPPlatform> Create() { return std::make_unique<IAPAndroidPlatform>(); }
};

}  // namespace gabblo

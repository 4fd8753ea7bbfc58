#pragma once

#include "ads/bridge/NativeAdsListener.h"
#include "sdk/JavaBridge.h"

namespace gabblo {

/// A listener as the SDK's Java side sees it.
class NativeAdsListenerProxy final : public JavaObject {
public:
    explicit NativeAdsListenerProxy(NativeAdsListener listener) : listener(std::move(listener)) {}

    std::string_view TypeName() const override;
    JavaValue Call(std::string_view method, const JavaArguments& arguments) override;

private:
    void ReportRevenue(const JavaRef& revenue) const;

    const NativeAdsListener listener;
};

/// A callback without arguments, which may be empty, as the SDK's runtime sees it.
class VoidCallback final : public JavaObject {
public:
    explicit VoidCallback(Action callback) : callback(std::move(callback)) {}

    std::string_view TypeName() const override;
    JavaValue Call(std::string_view method, const JavaArguments& arguments) override;

private:
    const Action callback;
};

}  // namespace gabblo

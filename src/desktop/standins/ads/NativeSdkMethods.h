#pragma once

#include <atomic>
#include <map>

#include "desktop/standins/ads/NativeAdStandIn.h"

namespace gabblo {

/// The Java face of the native-ad stand-in: reads each method's arguments and says what to do.
class NativeSdkMethods {
public:
    explicit NativeSdkMethods(NativeAdStandIn& ads) : ads(ads) {}

    /// Raises `JavaError` for a method that the SDK does not have, or not with such arguments.
    JavaValue Call(std::string_view method, const JavaArguments& arguments);

private:
    class Reader;

    // Each answers whether it knew the method.
    bool SetUp(std::string_view method, Reader& in);
    bool Load(std::string_view method, Reader& in);
    bool ShowNetworkAd(std::string_view method, Reader& in);
    bool ShowNative(std::string_view method, Reader& in);
    bool Hide(std::string_view method, Reader& in);

    void ReadInScene(Reader& in, NativeAdStandIn::Request& request) const;
    void ReadBanner(Reader& in, NativeAdStandIn::Request& request) const;
    void ReadCollapse(Reader& in, NativeAdStandIn::Request& request) const;
    void ReadIcon(Reader& in, NativeAdStandIn::Request& request) const;
    AdFrame ReadPosition(Reader& in) const;

    NativeAdStandIn& ads;
    std::atomic<bool> hasAppOpen = false;
    std::map<std::string, AdSize> bannerSizes;  // by placement; touched only on the UI thread
};

}  // namespace gabblo

#pragma once

#include <map>

#include "base/Event.h"
#include "desktop/standins/Recorded.h"
#include "sdk/JavaBridge.h"

namespace gabblo {

class ServiceThread;

/// As much of an Android application as the native-ad bridge touches: an activity with its UI thread, and a few
/// classes.
class JavaStandIn final : public JavaBridge {
public:
    using Methods = std::function<JavaValue(std::string_view method, const JavaArguments& arguments)>;

    /// `sdkMethods` answers the calls on the native-ad SDK's instance.
    JavaStandIn(ServiceThread& uiThread, Methods sdkMethods);

    JavaRef FindClass(std::string_view name) override;
    JavaRef CurrentActivity() override { return activity; }
    JavaRef MakeProxy(JavaRef implementation) override;

    /// The calls on the SDK's instance, as `ui: hideNativeIcon("default")` or `direct: initAppOpen("id")`.
    /// A long ends in L, and an object is the last word of its type's name.
    CallLog calls;

    /// The proxies made, in the same form, as `ui: NativeAdsListener`.
    CallLog proxies;

    /// Raised before each of those calls, on its thread. An error raised by a listener is the call's.
    Event<std::string_view, const JavaArguments&> sdkCalled;

private:
    /// An object that raises `JavaError` once the stand-in is gone, since the game may keep it for longer.
    JavaRef MakeObject(std::string typeName, Methods methods) const;
    JavaRef MakeActivity();
    JavaRef MakeSdk(Methods methods);
    void PostRunnable(const JavaArguments& arguments);

    ServiceThread& uiThread;
    const std::shared_ptr<const bool> life = std::make_shared<bool>();
    const JavaRef activity;
    std::vector<JavaRef> classes;
};

/// An object or class whose fields, and whose methods without arguments, answer with these values.
JavaRef MakeJavaRecord(std::string typeName, std::map<std::string, JavaValue> members = {});

}  // namespace gabblo

#include "ads/bridge/NativeSdkHandle.h"

#include "base/Log.h"
#include "sdk/Services.h"

namespace gabblo {

// Guards the SDK reference with a lock that is held only while it is copied or replaced; the Java
// calls go through the copy.
void NativeSdkHandle::Set(JavaRef instance) {
    const std::lock_guard lock(mutex);
    sdk = std::move(instance);
}

JavaRef NativeSdkHandle::Ready() const {
    const std::lock_guard lock(mutex);
    if (!sdk) Log::Error("[AndroidSdkBridge] MySdk is not initialized. Call AndroidSdkBridge.Init() first.");
    return sdk;
}

JavaValue NativeSdkHandle::Call(std::string_view method, const JavaArguments& arguments) const {
    const JavaRef instance = Ready();
    return instance ? instance->Call(method, arguments) : JavaValue();
}

// True means that the call was posted, not that it has run.
bool NativeSdkHandle::Post(UiCall call) const {
    const JavaRef instance = Ready();
    if (!instance) return false;
    const JavaRef activity = Services::Get().java.CurrentActivity();
    // The runnable keeps its own references to both objects, so a later `Set` does not redirect a
    // call that is already queued.
    activity->Call("runOnUiThread", {MakeJavaRunnable(std::bind_front(std::move(call), instance, activity))});
    return true;
}

bool NativeSdkHandle::Post(std::string method, JavaArguments arguments) const {
    return Post([method = std::move(method), arguments = std::move(arguments)](const JavaRef& sdk, const JavaRef&) {
        sdk->Call(method, arguments);
    });
}

bool NativeSdkHandle::PostWithActivity(std::string method, std::function<JavaArguments()> arguments) const {
    return Post(
        [method = std::move(method), arguments = std::move(arguments)](const JavaRef& sdk, const JavaRef& activity) {
            // `arguments()` is evaluated here, inside the posted call, so what it builds is made
            // on the UI thread.
            sdk->Call(method, Concat({activity}, arguments()));
        });
}

}  // namespace gabblo

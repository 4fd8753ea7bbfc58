#pragma once

#include <functional>
#include <mutex>

#include "sdk/JavaBridge.h"

namespace gabblo {

inline JavaArguments Concat(JavaArguments first, const JavaArguments& rest) {
    first.insert(first.end(), rest.begin(), rest.end());
    return first;
}

/// The SDK's Java instance and the two ways of calling it. Callable from any thread. While it is empty, each operation
/// logs that and answers nothing or false.
class NativeSdkHandle {
public:
    using UiCall = std::function<void(const JavaRef& sdk, const JavaRef& activity)>;

    void Set(JavaRef instance);

    /// Null, with an error in the log, before `Set`.
    JavaRef Ready() const;

    /// Calls at once.
    JavaValue Call(std::string_view method, const JavaArguments& arguments = {}) const;

    /// Runs `call` on the UI thread with the activity that is current now.
    bool Post(UiCall call) const;
    bool Post(std::string method, JavaArguments arguments = {}) const;

    /// Posts a call whose first argument is the activity. The others are made on the UI thread, and so are the proxies
    /// among them.
    bool PostWithActivity(std::string method, std::function<JavaArguments()> arguments) const;

private:
    mutable std::mutex mutex;
    JavaRef sdk;
};

}  // namespace gabblo

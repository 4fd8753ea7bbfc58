/*
 * Imitates the Java side with objects that consist of a type name and one function answering every
 * call by name. The game finds the SDK class, gets its instance through `getInstance`, and each
 * call on that is logged, announced through `sdkCalled` and then answered by the functions given
 * to the constructor. Runnables handed to the activity or its decor view run on the UI thread.
 * Names that are not known raise `JavaError`.
 */
#include "desktop/standins/ads/JavaStandIn.h"

#include <fmt/format.h>

#include "desktop/standins/threads/ServiceThread.h"

namespace gabblo {
namespace {

// Serves both as the `content` field of `android.R$id` and as the one id that `findViewById`
// accepts, so the two agree.
constexpr std::int32_t contentViewId = 0x01020002;
constexpr char sdkClass[] = "com.zelq.games.sdk.adsmanager.MySdk";
constexpr char layoutClass[] = "com.zelq.games.sdk.adsmanager.NativeAdsManager$NativeLayout";

[[noreturn]] void NoSuch(std::string_view name) {
    throw JavaError(fmt::format("There is no {} on the Java side.", name));
}

class ScriptedObject final : public JavaObject {
public:
    ScriptedObject(std::string typeName, JavaStandIn::Methods methods)
        : typeName(std::move(typeName)), methods(std::move(methods)) {}

    std::string_view TypeName() const override { return typeName; }
    JavaValue Call(std::string_view method, const JavaArguments& arguments) override {
        return methods(method, arguments);
    }
    // A field is asked for as a method without arguments, so the two share one set of names.
    JavaValue Field(std::string_view name) override { return methods(name, {}); }

private:
    const std::string typeName;
    const JavaStandIn::Methods methods;
};

// Stands for the static `valueOf` of a Java enum. The constant's name ends the type name, so that
// `Describe` logs the object as, say, `NATIVE_LARGE`. An unknown layout is refused like an unknown
// method.
JavaValue LayoutMethods(std::string_view method, const JavaArguments& arguments) {
    constexpr std::string_view layouts[] = {"NATIVE_LARGE", "NATIVE_MEDIUM", "NATIVE_NO_MEDIA_VIEW", "NATIVE_FULL",
                                            "NATIVE_FULL_OVERLAY"};
    if (method != "valueOf") NoSuch(method);
    const auto& name = std::get<std::string>(arguments.at(0));
    if (std::ranges::count(layouts, name) == 0) NoSuch(name);
    return MakeJavaRecord(fmt::format("{}.{}", layoutClass, name), {{"name", name}});
}

// Visits a `JavaValue` for the logs; `std::visit` needs an overload that accepts each alternative.
struct Describe {
    std::string operator()(std::monostate) const { return "void"; }
    std::string operator()(bool value) const { return fmt::to_string(value); }
    std::string operator()(std::int32_t value) const { return fmt::to_string(value); }
    std::string operator()(std::int64_t value) const { return fmt::format("{}L", value); }
    std::string operator()(const std::string& text) const { return '"' + text + '"'; }
    std::string operator()(const std::vector<std::string>& texts) const {
        return fmt::format("[{}]", fmt::join(texts, " "));
    }
    std::string operator()(const JavaRef& object) const {
        const std::string_view type = object ? object->TypeName() : "null";
        // Cuts after the last dot or dollar sign: `NativeAdsManager$NativeLayout` gives
        // `NativeLayout`. With neither, `npos + 1` wraps to 0 and the whole text stays, as for
        // `null`.
        return std::string(type.substr(type.find_last_of(".$") + 1));
    }
};

}  // namespace

JavaRef MakeJavaRecord(std::string typeName, std::map<std::string, JavaValue> members) {
    return std::make_shared<ScriptedObject>(
        std::move(typeName), [members = std::move(members)](std::string_view name, const JavaArguments&) {
            const auto member = members.find(std::string(name));
            if (member == members.end()) NoSuch(name);
            return member->second;
        });
}

// `MakeActivity` and `MakeSdk` already use `life`, so the header must declare it before `activity`
// and `classes`.
JavaStandIn::JavaStandIn(ServiceThread& uiThread, Methods sdkMethods)
    : uiThread(uiThread),
      activity(MakeActivity()),
      classes{MakeJavaRecord(sdkClass, {{"getInstance", MakeSdk(std::move(sdkMethods))}}),
              MakeObject(layoutClass, LayoutMethods),
              MakeJavaRecord("kotlin.Unit", {{"INSTANCE", MakeJavaRecord("kotlin.Unit")}}),
              MakeJavaRecord("android.R$id", {{"content", contentViewId}})} {}

JavaRef JavaStandIn::FindClass(std::string_view name) {
    for (const JavaRef& candidate : classes) {
        if (candidate->TypeName() == name) return candidate;
    }
    NoSuch(name);
}

// Both sides are C++ here, so the implementation serves as its own proxy and only the thread and
// type are logged.
JavaRef JavaStandIn::MakeProxy(JavaRef implementation) {
    proxies.Add(fmt::format("{}: {}", uiThread.IsCurrent() ? "ui" : "direct", Describe()(implementation)));
    return implementation;
}

JavaRef JavaStandIn::MakeObject(std::string typeName, Methods methods) const {
    return std::make_shared<ScriptedObject>(std::move(typeName),
                                            [alive = std::weak_ptr(life), methods = std::move(methods)](
                                                std::string_view method, const JavaArguments& arguments) {
                                                if (alive.expired()) NoSuch("application");
                                                return methods(method, arguments);
                                            });
}

JavaRef JavaStandIn::MakeActivity() {
    // Built once and captured, so every window returned by `getWindow` has the same decor view.
    const JavaRef decorView =
        MakeObject("android.view.View", [this](std::string_view method, const JavaArguments& arguments) {
            if (method != "post") NoSuch(method);
            PostRunnable(arguments);
            return true;
        });
    return MakeObject(
        "android.app.Activity",
        [this, decorView](std::string_view method, const JavaArguments& arguments) -> JavaValue {
            if (method == "getApplication") return MakeJavaRecord("android.app.Application");
            if (method == "getWindow") return MakeJavaRecord("android.view.Window", {{"getDecorView", decorView}});
            // Any other id gives a null object and not an error, as on Android.
            if (method == "findViewById")
                return arguments == JavaArguments{contentViewId} ? MakeJavaRecord("android.view.ViewGroup") : nullptr;
            if (method != "runOnUiThread") NoSuch(method);
            PostRunnable(arguments);
            return {};
        });
}

JavaRef JavaStandIn::MakeSdk(Methods methods) {
    return MakeObject(sdkClass, [this, methods = std::move(methods)](std::string_view method,
                                                                     const JavaArguments& arguments) {
        std::vector<std::string> words;
        for (const JavaValue& argument : arguments) words.push_back(std::visit(Describe(), argument));
        // Logged before the listeners run, so a call that one of them makes fail is still on
        // record.
        calls.Add(fmt::format("{}: {}({})", uiThread.IsCurrent() ? "ui" : "direct", method, fmt::join(words, ", ")));
        sdkCalled.Raise(method, arguments);
        return methods(method, arguments);
    });
}

// Posts even when called on the UI thread. The runnable is copied out first, because `arguments`
// belongs to a caller who will not wait.
void JavaStandIn::PostRunnable(const JavaArguments& arguments) {
    uiThread.Post(0, [runnable = std::get<JavaRef>(arguments.at(0))] { runnable->Call("run", {}); });
}

}  // namespace gabblo

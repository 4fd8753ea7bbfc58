/*
 * Wraps a native callback as an object that answers to `run`; `JavaBridge::MakeProxy` then gives
 * it its Java side.
 */
#include "sdk/JavaBridge.h"

#include <fmt/core.h>

namespace gabblo {
namespace {

class Runnable final : public JavaObject {
public:
    explicit Runnable(Action body) : body(std::move(body)) {}

    std::string_view TypeName() const override { return "java.lang.Runnable"; }

    JavaValue Call(std::string_view method, const JavaArguments&) override {
        if (method != "run") throw JavaError(fmt::format("{} has no method {}", TypeName(), method));
        body();
        // The empty value holds `std::monostate`, which stands for void.
        return {};
    }

private:
    Action body;
};

}  // namespace

// The default for types without fields, which need not override it.
JavaValue JavaObject::Field(std::string_view name) {
    throw JavaError(fmt::format("{} has no field {}", TypeName(), name));
}

JavaRef MakeJavaRunnable(Action body) {
    return std::make_shared<Runnable>(std::move(body));
}

}  // namespace gabblo

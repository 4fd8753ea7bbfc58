#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <stdexcept>
#include <string>
#include <string_view>
#include <variant>
#include <vector>

#include "base/Action.h"

namespace gabblo {

class JavaObject;

/// May be null, as in Java.
using JavaRef = std::shared_ptr<JavaObject>;

/// void, boolean, int, long, String, String[] or an object.
using JavaValue =
    std::variant<std::monostate, bool, std::int32_t, std::int64_t, std::string, std::vector<std::string>, JavaRef>;
using JavaArguments = std::vector<JavaValue>;

/// A missing class, method or field, or an exception thrown on the Java side.
class JavaError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

/// An object on the Java side, or a class, whose methods and fields are then the static ones. Usable from any thread.
class JavaObject {
public:
    virtual ~JavaObject() = default;

    /// The full name of its class or, for a proxy, of the interface that it implements.
    virtual std::string_view TypeName() const = 0;

    /// Runs, on the calling thread, the method picked by its name and the types of the arguments. Raises `JavaError`.
    virtual JavaValue Call(std::string_view method, const JavaArguments& arguments) = 0;

    /// Raises `JavaError`.
    virtual JavaValue Field(std::string_view name);
};

/// A `java.lang.Runnable`.
JavaRef MakeJavaRunnable(Action body);

/// The way into the Java side of the application. Callable from any thread.
class JavaBridge {
public:
    virtual ~JavaBridge() = default;

    /// Raises `JavaError`.
    virtual JavaRef FindClass(std::string_view name) = 0;
    virtual JavaRef CurrentActivity() = 0;

    /// Gives `implementation`, an object that implements a Java interface, its Java side, on the calling thread.
    /// Answers what to hand to Java in its place.
    virtual JavaRef MakeProxy(JavaRef implementation) = 0;
};

}  // namespace gabblo

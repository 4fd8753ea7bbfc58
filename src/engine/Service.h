#pragma once

#include <stdexcept>

namespace gabblo {

/// A part of the engine that `Engine` owns and everyone else reaches through its static functions. Main thread only.
template <class T>
class Service {
public:
    Service(const Service&) = delete;

    static bool Exists() { return current != nullptr; }

    static T& Get() {
        if (!current) throw std::logic_error("The engine is not running.");
        return static_cast<T&>(*current);
    }

protected:
    Service() { current = this; }
    ~Service() { current = nullptr; }

private:
    static inline Service* current = nullptr;
};

}  // namespace gabblo

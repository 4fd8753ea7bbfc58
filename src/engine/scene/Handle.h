#pragma once

#include <concepts>
#include <memory>
#include <stdexcept>

namespace gabblo {

/// What a `Handle` can point at.
class Tracked {
public:
    Tracked(const Tracked&) = delete;

protected:
    Tracked() = default;
    ~Tracked() = default;

    /// Empties every handle.
    void Expire() { life.reset(); }

private:
    template <class>
    friend class Handle;

    std::shared_ptr<const void> life = std::make_shared<char>();
};

/// Points at an object or a component without owning it, and reads as null once that is destroyed. Going through an
/// empty handle raises, which ends only the hook or task that did it.
template <class T>
class Handle {
public:
    Handle() = default;
    Handle(std::nullptr_t) {}
    Handle(T& target) : Handle(&target) {}
    Handle(T* target) : target(target) {
        if (target) life = static_cast<const Tracked*>(target)->life;
    }
    template <class U>
        requires(!std::same_as<U, T> && std::convertible_to<U*, T*>)
    Handle(const Handle<U>& other) : Handle(other.Get()) {}

    T* Get() const { return life.expired() ? nullptr : target; }
    operator T*() const { return Get(); }
    T* operator->() const { return &**this; }
    T& operator*() const {
        if (life.expired()) throw std::logic_error("Use of an object that is missing or was destroyed.");
        return *target;
    }

private:
    T* target = nullptr;
    std::weak_ptr<const void> life;
};

}  // namespace gabblo

#pragma once

#include <atomic>
#include <functional>
#include <memory>
#include <mutex>
#include <utility>
#include <vector>

namespace gabblo {

/// Keeps a listener attached to its event. Dropping or resetting it detaches the listener; either may outlive the
/// other.
class [[nodiscard]] Subscription {
public:
    Subscription() = default;
    explicit Subscription(std::shared_ptr<std::atomic<bool>> attached) : attached(std::move(attached)) {}
    Subscription(Subscription&&) noexcept = default;
    Subscription& operator=(Subscription&& other) noexcept {
        Reset();
        attached = std::move(other.attached);
        return *this;
    }
    ~Subscription() { Reset(); }

    void Reset() {
        if (attached) *std::exchange(attached, nullptr) = false;
    }

    /// Leaves the listener attached for as long as the event lives.
    void Detach() { attached.reset(); }

    explicit operator bool() const { return attached && *attached; }

private:
    std::shared_ptr<std::atomic<bool>> attached;
};

/// A list of listeners, called in the order they subscribed. One added during `Raise` waits for the next; one removed
/// during it is not called. An error raised by a listener reaches the caller of `Raise`.
///
/// Every operation is safe from any thread, but unsubscribing does not wait for a call in progress: a listener that
/// another thread may call must own what it touches.
template <class... Args>
class Event {
public:
    using Listener = std::function<void(Args...)>;

    Subscription Subscribe(Listener listener) {
        Entry entry{std::make_shared<std::atomic<bool>>(true), std::make_shared<Listener>(std::move(listener))};
        const std::lock_guard lock(mutex);
        DropDetached();
        entries.push_back(entry);
        return Subscription(std::move(entry.attached));
    }

    void Raise(Args... args) {
        for (const Entry& entry : Snapshot()) {
            if (*entry.attached) (*entry.listener)(args...);
        }
    }

    bool HasListeners() { return !Snapshot().empty(); }

    void Clear() {
        for (const Entry& entry : Snapshot()) *entry.attached = false;
    }

private:
    struct Entry {
        std::shared_ptr<std::atomic<bool>> attached;
        std::shared_ptr<Listener> listener;
    };

    std::vector<Entry> Snapshot() {
        const std::lock_guard lock(mutex);
        DropDetached();
        return entries;
    }

    void DropDetached() {
        std::erase_if(entries, [](const Entry& entry) { return !*entry.attached; });
    }

    std::mutex mutex;
    std::vector<Entry> entries;
};

}  // namespace gabblo

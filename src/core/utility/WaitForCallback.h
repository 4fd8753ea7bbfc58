#pragma once

#include <functional>
#include <memory>
#include <optional>

#include "engine/flow/Task.h"

namespace gabblo::Tandrex::Framework {

/// Like `Signal`, for a completion that carries a result. Main thread only.
template <class T>
class WaitForCallback {
public:
    /// `callCallback` is handed the completion at once.
    explicit WaitForCallback(const std::function<void(std::function<void(T)>)>& callCallback) {
        callCallback([result = result](T value) { *result = std::move(value); });
    }

    /// Raises before the completion has come.
    const T& Result() const { return result->value(); }

    Wait operator co_await() const {
        return Until([result = result] { return result->has_value(); });
    }

private:
    std::shared_ptr<std::optional<T>> result = std::make_shared<std::optional<T>>();
};

}  // namespace gabblo::Tandrex::Framework

#pragma once

#include "core/MainThreadQueue.h"

namespace gabblo {

/// Wraps `handler` for an SDK to call on any thread. It runs later on the main thread, with copies of the arguments,
/// unless `owner` is gone by then.
template <class Handler>
auto OnMainThread(Component& owner, Handler handler) {
    return [guarded = owner.Guard(std::move(handler))](const auto&... args) {
        MainThreadQueue::RunOnMainThread([guarded, args...] { guarded(args...); });
    };
}

}  // namespace gabblo

#pragma once

#include <string>

#include "base/Log.h"
#include "engine/scene/Assets.h"

namespace gabblo::ManagerAsset {

/// The loaded asset, or after a logged failure a handle that is not valid.
template <class T>
Task<AssetHandle<T>> LoadAssetAsync(std::string key) {
    AssetHandle<T> handle = Assets::Load<T>(key);
    co_await handle;
    if (handle.Result()) co_return handle;

    Log::Error("[ManagerAsset] Không load được '{0}': {1}", key,
               handle.Error().empty() ? "Kết quả tải rỗng." : handle.Error());
    co_return AssetHandle<T>();
}

}  // namespace gabblo::ManagerAsset

/*
 * Answers from stored load handles whether a popup's template is ready or still loading, and lets
 * a coroutine wait for a load.
 */
#include "ui/service/PopupTemplates.h"

namespace gabblo {

std::shared_ptr<const Template> PopupTemplates::Loaded(const std::string& name) const {
    const auto held = assetHandles.find(name);
    return held == assetHandles.end() ? nullptr : held->second.Result();
}

bool PopupTemplates::IsLoading(const std::string& name) const {
    const auto held = assetHandles.find(name);
    return held != assetHandles.end() && !held->second.IsDone();
}

Task<std::string> PopupTemplates::Load(std::string name) {
    const AssetHandle<Template> handle = Assets::Load<Template>(KeyOf(name));
    // Stored before the wait so that IsLoading can see it; the local copy stays readable if
    // Release erases the entry meanwhile.
    assetHandles[name] = handle;
    co_await handle;

    if (handle.Result()) {
        assetHandles[name] = handle;  // again, in case another waiter has released it
    } else {
        Release(name);
    }
    co_return handle.Error();
}

}  // namespace gabblo

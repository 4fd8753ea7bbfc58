#pragma once

#include <map>
#include <string>

#include "engine/scene/Assets.h"

namespace gabblo {

/// The templates that `PopupService` holds, one load per name.
class PopupTemplates {
public:
    static std::string KeyOf(const std::string& name) { return "Popups/" + name; }

    /// Null unless it has been loaded.
    std::shared_ptr<const Template> Loaded(const std::string& name) const;
    bool IsLoading(const std::string& name) const;

    /// Gives why the load failed, or the empty text. A template that failed is not held.
    Task<std::string> Load(std::string name);

    void Release(const std::string& name) { assetHandles.erase(name); }
    void ReleaseAll() { assetHandles.clear(); }

private:
    std::map<std::string, AssetHandle<Template>> assetHandles;
};

}  // namespace gabblo

#pragma once

#include <mutex>
#include <string>
#include <string_view>
#include <variant>
#include <vector>

#include "core/config/GameConfiguration.h"

namespace gabblo {

template <class T>
class RemoteSetting;

using AnyRemoteSetting =
    std::variant<RemoteSetting<bool>*, RemoteSetting<int>*, RemoteSetting<float>*, RemoteSetting<std::string>*>;

/// Every setting, in the order of definition.
inline std::vector<AnyRemoteSetting>& AllRemoteSettings() {
    static std::vector<AnyRemoteSetting> all;
    return all;
}

/// A process-wide value that each fetch may replace. It is read and assigned like a plain `T`, from any thread.
template <class T>
class RemoteSetting {
public:
    /// A default that stands in the configuration snapshot, which does not exist yet when the setting is defined.
    using Configured = T AdmobSnapshot::*;

    /// `legacyKey` is read when `key` gives nothing.
    RemoteSetting(std::string_view key, std::variant<T, Configured> initial, std::string_view legacyKey = {})
        : key(key), legacyKey(legacyKey), value(std::move(initial)) {
        AllRemoteSettings().push_back(this);
    }

    T Get() const {
        const std::lock_guard lock(mutex);
        const Configured* configured = std::get_if<Configured>(&value);
        return configured ? GameConfiguration::Current().Admob.**configured : std::get<T>(value);
    }
    operator T() const { return Get(); }

    RemoteSetting& operator=(T newValue) {
        const std::lock_guard lock(mutex);
        value = std::move(newValue);
        return *this;
    }

    const std::string_view key;
    const std::string_view legacyKey;

private:
    mutable std::mutex mutex;
    std::variant<T, Configured> value;
};

}  // namespace gabblo

#pragma once

#include <chrono>
#include <cstdint>
#include <functional>
#include <optional>
#include <stdexcept>
#include <string>
#include <string_view>

namespace gabblo {

/// A remote value that does not read as the type asked for.
class RemoteFormatError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

/// The service keeps every value as text. The readings raise `RemoteFormatError`.
struct RemoteValue {
    std::string text;

    /// 1, true, t, yes, y, on; or 0, false, f, no, n, off and the empty text; in any case.
    bool AsBool() const;

    /// A decimal number, whatever the user's locale. It may be NaN or infinite.
    double AsDouble() const;

    /// A whole number.
    std::int64_t AsInt64() const;
};

enum class DependencyStatus { Available, UnavailableOther };
enum class FetchStatus { Success, Failure, Pending };

/// Firebase remote configuration. It is called on the main thread, and its completions come there, in a later frame.
class RemoteConfigService {
public:
    /// Gets false when the operation was cancelled or faulted.
    using Completion = std::function<void(bool completed)>;

    virtual ~RemoteConfigService() = default;

    /// `onChecked` gets none when the check itself was cancelled or faulted.
    virtual void CheckAndFixDependencies(std::function<void(std::optional<DependencyStatus>)> onChecked) = 0;

    /// Asks the server, unless the last answer is younger than `cacheExpiry`. `LastFetchStatus` tells how it went.
    virtual void Fetch(std::chrono::seconds cacheExpiry, Completion onFetched) = 0;
    virtual FetchStatus LastFetchStatus() const = 0;

    /// Makes the fetched values the active ones, for later runs too.
    virtual void Activate(Completion onActivated) = 0;

    /// None when the key is not among the active values.
    virtual std::optional<RemoteValue> Find(std::string_view key) const = 0;
};

}  // namespace gabblo

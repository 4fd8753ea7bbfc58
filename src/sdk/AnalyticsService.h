#pragma once

#include <cstdint>
#include <string>
#include <variant>
#include <vector>

namespace gabblo {

struct AnalyticsParameter {
    std::string name;
    std::variant<std::string, std::int64_t, double> value;
    bool operator==(const AnalyticsParameter&) const = default;
};

/// Firebase analytics. Callable from any thread; a call may raise.
class AnalyticsService {
public:
    virtual ~AnalyticsService() = default;

    /// Events logged while collection is off are dropped.
    virtual void SetCollectionEnabled(bool enabled) = 0;
    virtual void LogEvent(const std::string& name, const std::vector<AnalyticsParameter>& parameters) = 0;
};

}  // namespace gabblo

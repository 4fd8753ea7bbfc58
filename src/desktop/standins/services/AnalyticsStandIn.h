/*
 * Records analytics events instead of sending them: the journal takes them as JSON and `events`
 * holds them as typed values to look at or compare.
 */
#pragma once

#include "desktop/standins/Recorded.h"
#include "desktop/standins/services/Journal.h"
#include "sdk/AnalyticsService.h"

namespace gabblo {

class AnalyticsStandIn final : public AnalyticsService {
public:
    struct LoggedEvent {
        std::string name;
        std::vector<AnalyticsParameter> parameters;
        // Parameters are compared in order, so the same ones in another order make a different
        // event.
        bool operator==(const LoggedEvent&) const = default;
    };

    explicit AnalyticsStandIn(std::filesystem::path file) : journal(std::move(file)) {}

    void SetCollectionEnabled(bool enabled) override { collecting = enabled; }
    void LogEvent(const std::string& name, const std::vector<AnalyticsParameter>& parameters) override;

    bool IsCollecting() const { return collecting; }

    Journal journal;
    Recorded<LoggedEvent> events;

private:
    std::atomic<bool> collecting = true;
};

}  // namespace gabblo

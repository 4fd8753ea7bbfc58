/*
 * Writes analytics events to the journal and keeps them in memory; while collection is off they
 * are dropped.
 */
#include "desktop/standins/services/AnalyticsStandIn.h"

#include "base/Json.h"

namespace gabblo {

void AnalyticsStandIn::LogEvent(const std::string& name, const std::vector<AnalyticsParameter>& parameters) {
    if (!collecting) return;
    Json values = Json::object();
    // A name given twice keeps its last value in the journal, while `events` keeps both.
    for (const AnalyticsParameter& parameter : parameters)
        std::visit([&](const auto& value) { values[parameter.name] = value; }, parameter.value);
    journal.Append({{"event", name}, {"parameters", values}});
    events.Add({name, parameters});
}

}  // namespace gabblo

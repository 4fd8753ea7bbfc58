#pragma once

#include <optional>
#include <string>

#include "base/Event.h"
#include "engine/scene/Component.h"

namespace gabblo {

/// Probes the internet again and again, and reports the first result and every change.
class ConnectionMonitor : public Component {
public:
    std::string pingUrl;      ///< anything that answers quickly with a success status
    float checkInterval = 3;  ///< real seconds from the end of one probe to the next
    float timeout = 5;
    bool autoStart = true;
    Handle<Object> gPanelUI;  ///< shown when the connection is lost; optional

    Event<bool> OnConnectionChanged;

    bool HasResult() const { return result.has_value(); }
    bool IsConnected() const { return result.value_or(false); }

    void StartMonitoring();
    void StopMonitoring() { loop.Stop(); }
    void HidePanel();

protected:
    void OnStart() override;

private:
    Task<> Monitor(float interval);
    Task<bool> Probe();
    void Report(bool connected);

    std::optional<bool> result;
    Routine loop;
};

}  // namespace gabblo

#pragma once

#include <chrono>
#include <functional>
#include <optional>

#include "base/JsonFwd.h"
#include "engine/scene/Component.h"
#include "protocol/RoomError.h"

namespace gabblo {

/// Takes the player's seat back on a new connection. It counts wall-clock time, so a pause does not extend its window.
class SeatKeeper : public Component {
public:
    float reconnectWindowSeconds = 30;
    float retrySeconds = 2;

    /// Tries until the server answers or the window ends. `onDone` gets the match's snapshot, or null, unless `Stop`
    /// comes first.
    void Begin(std::function<void(const Json* snapshot)> onDone);
    void Stop();
    bool IsReconnecting() const { return onOutcome != nullptr; }

private:
    Task<> ReconnectLoop();
    void SendResume();
    void OnAnswer(RoomError result, const Json& snapshot);
    bool IsOverdue() const;
    void End(const Json* snapshot);

    std::function<void(const Json*)> onOutcome;
    std::chrono::system_clock::time_point startedAt;
    std::optional<double> retryAt;  // none while a request is on its way
    Routine reconnectRoutine;
    int reconnectSession = 0;  // tells the answers that belong to an earlier resume
};

}  // namespace gabblo

#pragma once

#include <filesystem>
#include <map>
#include <memory>

#include "desktop/standins/Recorded.h"
#include "sdk/RemoteConfigService.h"

namespace gabblo {

class WorkQueue;
struct WebResponse;
template <class T>
class Polled;

/// Fetches from the game's server, and keeps the active values in a file. It has no cache: every fetch asks.
class RemoteConfigStandIn final : public RemoteConfigService {
public:
    using Values = std::map<std::string, std::string, std::less<>>;

    struct Script {
        enum class Fetch { Answer, Fail, StayPending, Fault, Silent };

        std::optional<DependencyStatus> dependencies = DependencyStatus::Available;  ///< none faults the check
        Fetch fetch = Fetch::Answer;
        bool activationFaults = false;
        Values values;  ///< the answer when there is no server
        double answerSeconds = 0.05;
    };

    /// With an empty `serverUrl` the script's values are served and the network is left alone.
    RemoteConfigStandIn(std::filesystem::path file, std::string serverUrl, WorkQueue& mainThread);

    void CheckAndFixDependencies(std::function<void(std::optional<DependencyStatus>)> onChecked) override;
    void Fetch(std::chrono::seconds cacheExpiry, Completion onFetched) override;
    FetchStatus LastFetchStatus() const override { return status; }
    void Activate(Completion onActivated) override;
    std::optional<RemoteValue> Find(std::string_view key) const override;

    Script script;
    CallLog calls;  ///< "check", "fetch", "activate"

private:
    void AwaitServer(const std::shared_ptr<Polled<WebResponse>>& request, const Completion& onFetched);
    void Receive(std::optional<Values> values);

    const std::filesystem::path file;
    const std::string serverUrl;
    WorkQueue& mainThread;
    FetchStatus status = FetchStatus::Pending;
    Values active;
    Values fetched;
};

}  // namespace gabblo

/*
 * Serves configuration values in two stages: a fetch fills `fetched`, and only an activation
 * copies that to `active`, which lookups read and the file preserves. Fetched values come from the
 * server when there is an address and from the script otherwise. Completions run through the main
 * thread's queue, so a caller gets its answer after the call has returned. A fetch that is never
 * activated changes no lookup.
 */
#include "desktop/standins/services/RemoteConfigStandIn.h"

#include "base/Files.h"
#include "base/Json.h"
#include "base/Log.h"
#include "desktop/standins/threads/WorkQueue.h"
#include "net/Network.h"
#include "net/ServerPaths.h"

namespace gabblo {
namespace {

using Values = RemoteConfigStandIn::Values;

/// A value that is not a text is kept as its JSON; a null is no value.
std::optional<Values> ParseValues(std::string_view text) {
    const std::optional<Json> document = ParseJson(text);
    if (!document || !document->is_object()) return std::nullopt;
    Values values;
    for (const auto& [key, value] : document->items()) {
        // For example {"a": 1, "b": null, "c": "x"} gives a = "1" and c = "x". An empty object
        // gives an empty map, which still counts as an answer.
        if (!value.is_null()) values[key] = value.is_string() ? value.get<std::string>() : DumpJson(value);
    }
    return values;
}

std::string Problem(const WebResponse& response) {
    // Meant for a failed fetch, so a successful status here means that the body did not parse.
    if (response.status == 0) return response.error;
    return response.Succeeded() ? "the answer is not a JSON object" : fmt::format("status {}", response.status);
}

}  // namespace

// The parameter `file` has been moved from by the time the values are read, hence `this->file`.
// `active` is declared before `fetched` and so is ready to be copied; an activation without a
// fetch then finds nothing to change.
RemoteConfigStandIn::RemoteConfigStandIn(std::filesystem::path file, std::string serverUrl, WorkQueue& mainThread)
    : file(std::move(file)),
      serverUrl(std::move(serverUrl)),
      mainThread(mainThread),
      active(ParseValues(Files::Read(this->file).value_or("")).value_or(Values())),
      fetched(active) {}

void RemoteConfigStandIn::CheckAndFixDependencies(std::function<void(std::optional<DependencyStatus>)> onChecked) {
    calls.Add("check");
    mainThread.Post(script.answerSeconds, std::bind_front(std::move(onChecked), script.dependencies));
}

void RemoteConfigStandIn::Fetch(std::chrono::seconds, Completion onFetched) {
    using enum Script::Fetch;
    calls.Add("fetch");
    status = FetchStatus::Pending;
    // The completion is dropped and the status stays pending, as if the service had never replied.
    if (script.fetch == Silent) return;
    if (script.fetch == Answer && !serverUrl.empty()) {
        const WebRequest request{.url = ServerPaths::At(serverUrl, ServerPaths::remoteConfig)};
        AwaitServer(std::make_shared<Polled<WebResponse>>(Network::Current().Get(request)), onFetched);
        return;
    }
    // The outcome is fixed at the call, but the values are read when the answer is due. Fail
    // completes with true and a Failure status, Fault with false, and StayPending with true while
    // the status is still pending.
    mainThread.Post(script.answerSeconds, [this, outcome = script.fetch, onFetched = std::move(onFetched)] {
        if (outcome != StayPending) Receive(outcome == Answer ? std::optional(script.values) : std::nullopt);
        onFetched(outcome != Fault);
    });
}

void RemoteConfigStandIn::AwaitServer(const std::shared_ptr<Polled<WebResponse>>& request,
                                      const Completion& onFetched) {
    mainThread.Post(0, [this, request, onFetched] {
        // Work posted while the queue runs waits for its next run, so this polls once per run and
        // does not block.
        if (!request->IsDone()) return AwaitServer(request, onFetched);
        const WebResponse& response = request->Result();
        Receive(response.Succeeded() ? ParseValues(response.body) : std::nullopt);
        if (status == FetchStatus::Failure)
            Log::Warning("[RemoteConfig] No configuration from {}: {}", serverUrl, Problem(response));
        // True even after a failure: the flag says that the fetch finished, and the status says
        // how.
        onFetched(true);
    });
}

void RemoteConfigStandIn::Receive(std::optional<Values> values) {
    status = values ? FetchStatus::Success : FetchStatus::Failure;
    // A failed fetch keeps the values of the last good one.
    if (values) fetched = std::move(*values);
}

void RemoteConfigStandIn::Activate(Completion onActivated) {
    calls.Add("activate");
    mainThread.Post(script.answerSeconds, [this, onActivated = std::move(onActivated)] {
        if (script.activationFaults) return onActivated(false);
        if (fetched != active) {
            active = fetched;
            // A failed write is logged, and the new values stay active in memory.
            Log::Guarded([this] { Files::WriteAtomically(file, DumpJson(active)); });
        }
        onActivated(true);
    });
}

std::optional<RemoteValue> RemoteConfigStandIn::Find(std::string_view key) const {
    const auto found = active.find(key);
    if (found == active.end()) return std::nullopt;
    return RemoteValue{found->second};
}

}  // namespace gabblo

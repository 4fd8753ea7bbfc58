/*
 * Each consent call is logged at once, and the two with a completion post it to the service
 * thread, bound to the script's error as it stood at the call.
 */
#include "desktop/standins/services/ConsentStandIn.h"

#include "desktop/standins/threads/ServiceThread.h"

namespace gabblo {
namespace {

constexpr double answerSeconds = 0.1;

}  // namespace

void ConsentStandIn::Reset() {
    calls.Add("reset");
    consented = false;
}

void ConsentStandIn::Update(const ConsentRequest& request, Completion onUpdated) {
    std::string line = request.debugGeography == DebugGeography::EEA ? "update EEA" : "update";
    for (const std::string& id : request.testDeviceHashedIds) line += " " + id;
    calls.Add(line);
    thread.Post(answerSeconds, std::bind_front(std::move(onUpdated), script.updateError));
}

void ConsentStandIn::LoadAndShowFormIfRequired(Completion onDismissed) {
    calls.Add("form");
    // Set before the completion is posted, so a caller asking from inside it sees the result.
    consented = script.consents && !script.formError;
    thread.Post(answerSeconds, std::bind_front(std::move(onDismissed), script.formError));
}

}  // namespace gabblo

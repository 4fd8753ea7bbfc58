#pragma once

#include <atomic>

#include "desktop/standins/Recorded.h"
#include "sdk/ConsentSdk.h"

namespace gabblo {

class ServiceThread;

/// Nothing leaves the machine, so there is nothing to consent to and no form. Called on the main thread.
class ConsentStandIn final : public ConsentSdk {
public:
    struct Script {
        std::optional<std::string> updateError;
        std::optional<std::string> formError;
        bool consents = true;
    };

    explicit ConsentStandIn(ServiceThread& thread) : thread(thread) {}

    void Reset() override;
    void Update(const ConsentRequest& request, Completion onUpdated) override;
    void LoadAndShowFormIfRequired(Completion onDismissed) override;
    bool CanRequestAds() const override { return consented; }

    Script script;
    CallLog calls;  ///< "reset", "update" with any debug settings, "form"

private:
    ServiceThread& thread;
    std::atomic<bool> consented = false;
};

}  // namespace gabblo

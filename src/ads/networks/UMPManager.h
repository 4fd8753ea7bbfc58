#pragma once

#include <functional>
#include <string>
#include <vector>

#include "engine/scene/Component.h"

namespace gabblo {

/// Runs the ad network's consent flow once, shortly after it starts. Nothing waits for the outcome.
class UMPManager : public Component {
public:
    /// Gets whether ads may be requested; true after any error.
    using Completion = std::function<void(bool)>;

    /// The first one created, while it lives. A later one still runs its own check.
    static inline Handle<UMPManager> Instance;

    bool isTest = false;  ///< forgets the stored consent and acts as if in the EEA
    std::vector<std::string> testDeviceHashIDs;

    /// `complete` runs on the main thread.
    void CheckUMP(Completion complete);

protected:
    void OnCreate() override;
    void OnStart() override { Run(StartCheckUMP()); }

private:
    Task<> StartCheckUMP();
    void ShowFormIfRequired(const Completion& complete);
};

}  // namespace gabblo

#pragma once

#include "ads/networks/MrecSlot.h"
#include "ads/networks/max/MaxListeners.h"

namespace gabblo {

class MaxMrec final : public MrecSlot {
public:
    explicit MaxMrec(Component& owner) : MrecSlot(AdPoint{}), sdkEvents(owner, AdFormat::Mrec) {}

    /// Once the SDK has started: creates the view. A request made before that waits for it.
    void Start();

private:
    bool CanCreateView() const override { return started; }
    void CreateHiddenView() override;
    void MoveView() override;
    void SetViewShown(bool shown) override;
    void DestroyView() override;

    MaxListeners sdkEvents;
    bool started = false;
};

}  // namespace gabblo

#pragma once

#include "base/Action.h"
#include "engine/flow/Time.h"
#include "ui/overlays/PopupRelax.h"

namespace gabblo {

/// The curtain of one request for a full-screen ad, and its two deadlines in real time. Copies share the curtain.
class AdCurtain {
public:
    /// Seconds from the request until the ad has to be on screen.
    static constexpr int InterShowTimeout = 5;

    /// Raises it, if the scene can show one.
    explicit AdCurtain(float relaxSeconds)
        : curtainEnd(Time::Real() + relaxSeconds),
          hide(Once(PopupRelax::TryShow() ? Action(PopupRelax::HidePopup) : Action())) {}

    bool HasBeenUpLongEnough() const { return Time::Real() >= curtainEnd; }
    bool IsPastDeadline() const { return Time::Real() >= deadline; }

    /// Only the first call acts, so a later request's curtain is left alone.
    void Hide() const { hide(); }

private:
    double deadline = Time::Real() + InterShowTimeout;
    double curtainEnd;
    Action hide;
};

}  // namespace gabblo

#pragma once

#include <string>

#include "engine/flow/Tween.h"
#include "engine/ui/Label.h"

namespace gabblo {

/// Springs its object to full size, on real time, whenever it is shown. It owns its object's scale.
class Pop : public Component {
public:
    struct Look {
        float from = 0.6f;  ///< the scale at which it starts
        float seconds = 0.35f;
        float delay = 0;
    };

    explicit Pop(Look look) : look(look) {}

    Handle<Label> watched;  ///< optional: it also springs when this text changes

protected:
    void OnEnable() override { Play(); }
    void OnLateUpdate() override;

private:
    void Play();

    Look look;
    std::string shownText;
    Tween tween;
};

}  // namespace gabblo

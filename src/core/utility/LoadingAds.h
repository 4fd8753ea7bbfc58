/*
 * Turns each `OnVideoLoaded` event into two opposite active flags, and listens only while the
 * component is enabled.
 */
#pragma once

#include "core/events/Server.h"
#include "engine/scene/Component.h"

namespace gabblo::Tandrex::Framework {

/// Shows one of two objects, as `OnVideoLoaded` says.
class LoadingAds : public Component {
public:
    Handle<Object> objVideo;
    Handle<Object> objLoading;

private:
    void OnEnable() override {
        // The callback holds `this`, so the subscription in `videoLoaded` must not outlive the
        // component.
        videoLoaded = Server::Get<OnVideoLoaded>().AddListener([this](bool loaded) {
            objVideo->SetActive(loaded);
            objLoading->SetActive(!loaded);
        });
    }
    void OnDisable() override { videoLoaded.Reset(); }

    Subscription videoLoaded;
};

}  // namespace gabblo::Tandrex::Framework

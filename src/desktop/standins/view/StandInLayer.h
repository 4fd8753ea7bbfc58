#pragma once

#include <map>

#include "engine/scene/Component.h"

namespace gabblo {

class AdCardView;
class CanvasScaler;
class StandIns;

/// Runs the stand-ins from the frame loop and shows what they have on screen: "TestAd" (full-screen), "TestAdView" and
/// "TestStore". It suspends the game under a full-screen ad.
class StandInLayer : public Component {
public:
    explicit StandInLayer(StandIns& standIns) : standIns(standIns) {}

protected:
    void OnCreate() override;
    void OnUpdate() override;
    void OnApplicationPause(bool paused) override;
    void OnApplicationQuit() override;

private:
    void MeasureScreen();
    void ShowCards();
    void ShowStorePrompt();
    void SetCovering(bool value);

    StandIns& standIns;
    Handle<CanvasScaler> viewCanvas;
    Handle<Object> fullscreenCanvas;
    Handle<Object> storePrompt;
    std::map<int, Handle<AdCardView>> cards;
    bool covering = false;
    bool inBackground = false;
};

}  // namespace gabblo

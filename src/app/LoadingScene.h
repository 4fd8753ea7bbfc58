#pragma once

#include <memory>
#include <string>

#include "engine/scene/Scenes.h"
#include "engine/ui/Image.h"
#include "engine/ui/Label.h"

namespace gabblo {

/// The boot scene's director. Two routines race to hand over, with and without the start-up ad; neither does before
/// remote configuration has been fetched.
class LoadingScene : public Component {
public:
    int timeLoading = 3;  ///< seconds that the bar takes to fill
    Handle<Image> redGround;
    std::string nameScene;
    Handle<Label> statusLabel;
    std::string serverUrl;  ///< named to the player while it does not answer

protected:
    void OnCreate() override;
    void OnStart() override;

private:
    Task<> Fill();
    Task<> WaitForRemoteConfig();
    Task<> HandOverWhenAdIsReady();
    bool MayHandOverEarly() const;
    void CompleteLoading();

    std::shared_ptr<SceneLoad> asyncOperation;
    Routine fillRoutine;
    Routine adCheckRoutine;
};

}  // namespace gabblo

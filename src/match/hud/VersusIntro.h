#pragma once

#include <string>

#include "engine/flow/Tween.h"
#include "engine/ui/Image.h"
#include "engine/ui/Label.h"

namespace gabblo {

/// The banner that opens a one-versus-one match: two sides slide in, hold, and part like curtains.
class VersusIntro : public Component {
public:
    Handle<Object> sideLeft, sideRight;
    Handle<Object> playerBanner, botBanner;
    Handle<Object> vsLogo;
    Handle<Label> playerNameText, botNameText;
    Handle<Image> playerAvatarImage, botAvatarImage;

    float slideInDuration = 0.35f;
    float slideOffsetX = 1200;
    float slideStagger = 0.06f;
    float vsPopDelay = 0.18f;
    float vsPopDuration = 0.3f;
    float holdDuration = 1.05f;
    float splitDuration = 0.5f;
    float splitDistanceX = 1400;
    Ease slideEase = Ease::OutBack;
    Ease vsPopEase = Ease::OutBack;
    Ease splitEase = Ease::InBack;
    bool useUnscaledTime = true;
    float settleFrameDelta = 0.1f;  ///< a longer frame is the hitch of the scene's loading, and is waited out
    int settleMaxFrames = 10;

    /// An empty name or a missing avatar shows the designed one.
    void Bind(const std::string& playerName, const Sprite& playerAvatar, const std::string& botName,
              const Sprite& botAvatar);

    /// Ends when the banner has hidden itself.
    Task<> Play();

protected:
    void OnCreate() override;
    void OnDisable() override { activeTween.Kill(); }

private:
    Task<> Settle() const;
    Tween BuildTimeline(float splitTime);

    float sideLeftX = 0, sideRightX = 0, playerBannerX = 0, botBannerX = 0;
    std::string defaultPlayerName, defaultBotName;
    Sprite defaultPlayerAvatar, defaultBotAvatar;
    Tween activeTween;
};

}  // namespace gabblo

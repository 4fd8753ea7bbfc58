/*
 * Plays the banner as one timeline, measured from the resting positions that OnCreate records.
 * Play puts every part at its start, lets Settle wait out long frames, and then awaits what
 * BuildTimeline assembles. Since it resets from the recorded positions, it can run again after a
 * split has moved the sides apart.
 */
#include "match/hud/VersusIntro.h"

#include "engine/flow/Time.h"

namespace gabblo {
namespace {

float& X(Object& element) {
    return element.rect.anchoredPosition.x;
}

Tween Slide(Object& element, float x, float seconds) {
    return Tweens::To(element, X(element), x, seconds);
}

}  // namespace

void VersusIntro::OnCreate() {
    sideLeftX = X(*sideLeft);
    sideRightX = X(*sideRight);
    playerBannerX = X(*playerBanner);
    botBannerX = X(*botBanner);
    // The designed texts and pictures are kept because Bind overwrites them, and a later Bind may
    // need them back.
    defaultPlayerName = playerNameText->text;
    defaultBotName = botNameText->text;
    defaultPlayerAvatar = playerAvatarImage->sprite;
    defaultBotAvatar = botAvatarImage->sprite;
}

void VersusIntro::Bind(const std::string& playerName, const Sprite& playerAvatar, const std::string& botName,
                       const Sprite& botAvatar) {
    playerNameText->text = playerName.empty() ? defaultPlayerName : playerName;
    botNameText->text = botName.empty() ? defaultBotName : botName;
    playerAvatarImage->sprite = playerAvatar ? playerAvatar : defaultPlayerAvatar;
    botAvatarImage->sprite = botAvatar ? botAvatar : defaultBotAvatar;
}

Task<> VersusIntro::Play() {
    // Stopped first, or an earlier timeline would go on moving the parts that are reset below.
    activeTween.Kill();
    SetActive(true);
    X(*sideLeft) = sideLeftX;
    X(*sideRight) = sideRightX;
    X(*playerBanner) = playerBannerX - slideOffsetX;
    X(*botBanner) = botBannerX + slideOffsetX;
    vsLogo->SetScale(0);
    co_await Settle();

    // The entrance lasts until the later of the two ends. By default the slides end at 0.35 + 0.06
    // = 0.41 and the logo at 0.18 + 0.3 = 0.48, so the split starts at 0.48 + 1.05 = 1.53 seconds.
    const float entrance = std::max(slideInDuration + std::max(slideStagger, 0.0f), vsPopDelay + vsPopDuration);
    // The timeline hides the banner itself, so that a caller who stops waiting does not leave it up.
    activeTween = BuildTimeline(entrance + holdDuration).OnComplete([this] { SetActive(false); });
    co_await activeTween;
}

Task<> VersusIntro::Settle() const {
    int frames = 0;
    // At least one frame passes before a delta is judged. After settleMaxFrames long frames the
    // banner plays anyway.
    do {
        co_await NextFrame();
    } while (++frames < settleMaxFrames && Time::UnscaledDelta() > settleFrameDelta);
}

Tween VersusIntro::BuildTimeline(float splitTime) {
    // The three parts of the split share one delay, so the logo shrinks just as the sides part.
    const auto split = [&](const Tween& part) { return part.SetEase(splitEase).SetDelay(splitTime); };
    return Tweens::Sequence(Owner())
        .Unscaled(useUnscaledTime)
        .Join(Slide(*playerBanner, playerBannerX, slideInDuration).SetEase(slideEase))
        .Join(Slide(*botBanner, botBannerX, slideInDuration).SetEase(slideEase).SetDelay(slideStagger))
        .Join(Tweens::Scale(*vsLogo, 1, vsPopDuration).SetEase(vsPopEase).SetDelay(vsPopDelay))
        .Join(split(Tweens::Scale(*vsLogo, 0, splitDuration)))
        .Join(split(Slide(*sideLeft, sideLeftX - splitDistanceX, splitDuration)))
        .Join(split(Slide(*sideRight, sideRightX + splitDistanceX, splitDuration)));
}

}  // namespace gabblo

#pragma once

#include <functional>

#include "engine/flow/Tween.h"
#include "engine/scene/Component.h"

namespace gabblo {

/// A tween that a template sets up and others play, forwards or back, on real time.
class TweenAnimation : public Component {
public:
    std::function<void(float)> apply;  ///< takes the eased progress
    float duration = 0.3f;
    float delay = 0;
    Ease ease = Ease::OutQuad;

    void Restart();
    void PlayBackwards();

private:
    Tween PlayTo(float target);

    float progress = 0;
    Tween tween;
};

/// Names one designer tween of a `BasePopup`.
class UIAnimationConfig : public Component {
public:
    Handle<TweenAnimation> tweenAnimation;
    bool isPlayBackwards = true;  ///< on hiding; otherwise it is restarted
    float outro_TimeDelay = 0;    ///< game seconds before it plays backwards; 0 means the tween's own delay

    void PlayIntro();
    void PlayOutro();
};

}  // namespace gabblo

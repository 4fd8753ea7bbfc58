#pragma once

#include <memory>

#include "engine/Service.h"

namespace gabblo {

class SoundRenderer;
class Speaker;

/// Keeps every source's time by the game's own clock, and tells the speaker once a frame what should be heard.
class AudioListener : public Service<AudioListener> {
public:
    explicit AudioListener(Speaker& speaker);
    ~AudioListener();

    /// Holds every source where it is, while an ad has the speaker.
    static void SetPaused(bool paused) { Get().paused = paused; }
    static bool IsPaused() { return Get().paused; }

    /// Sound is also held while the game does not run.
    void Step(bool gameRuns);

private:
    Speaker& speaker;
    std::unique_ptr<SoundRenderer> renderer;
    double lastStepTime = 0;
    bool paused = false;
    bool held = false;
};

}  // namespace gabblo

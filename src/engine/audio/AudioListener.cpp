#include "engine/audio/AudioListener.h"

#include <utility>

#include "engine/audio/AudioSource.h"
#include "engine/audio/SoundRenderer.h"
#include "engine/flow/Time.h"
#include "engine/platform/AudioDevices.h"

namespace gabblo {

AudioListener::AudioListener(Speaker& speaker) : speaker(speaker), renderer(std::make_unique<SoundRenderer>()) {
    speaker.SetFeed([&renderer = *renderer](std::span<float> block) { renderer.Render(block); });
}

AudioListener::~AudioListener() {
    speaker.SetFeed({});
}

void AudioListener::Step(bool gameRuns) {
    const double now = Time::Real();
    const double elapsed = now - std::exchange(lastStepTime, now);
    const bool wasHeld = std::exchange(held, paused || !gameRuns);

    std::vector<Sound> sounds;
    for (AudioSource* source : AudioSource::All()) source->Advance(wasHeld ? 0 : elapsed, sounds);

    // To the renderer a held sound has stopped; it later comes back at the position where it was held.
    if (held) sounds.clear();
    renderer->Publish(std::move(sounds));
}

}  // namespace gabblo

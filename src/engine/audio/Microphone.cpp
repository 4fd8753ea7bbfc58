/*
 * Copies what the input has captured into the clip that Start handed out, step by step, until it
 * is full or, when looping, round and round. End gives up only this class's share of the clip.
 */
#include "engine/audio/Microphone.h"

#include <cmath>

namespace gabblo {

AudioClipPtr Microphone::Start(const Capture& capture) {
    End();
    Microphone& self = Get();
    self.position = 0;
    self.loop = capture.loop;
    // Refusing zero seconds or rate guarantees Step a frame to write before it tests for the end.
    if (capture.seconds <= 0 || capture.rate <= 0 || !self.input.Start(capture.device, capture.rate)) return nullptr;

    self.clip = std::make_shared<AudioClip>(AudioClip{.name = "Microphone", .frequency = capture.rate});
    self.clip->samples.resize(static_cast<std::size_t>(capture.seconds) * capture.rate);
    return self.clip;
}

void Microphone::End() {
    Microphone& self = Get();
    if (!self.clip) return;
    self.input.Stop();
    self.clip.reset();
}

bool Microphone::IsRecording() {
    return Get().clip && Get().input.IsRunning();
}

void Microphone::Step() {
    if (!clip) return;
    for (const float sample : input.Read()) {
        clip->samples[position] = std::isfinite(sample) ? sample : 0;
        if (++position < clip->Frames()) continue;
        // End has reset `clip`, so the loop must not go on.
        if (!loop) return End();
        position = 0;
    }
}

}  // namespace gabblo

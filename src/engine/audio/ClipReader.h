#pragma once

#include <span>

#include "engine/audio/Sound.h"

namespace gabblo {

/// Reads one sound at the speaker's rate. Its level always glides, so that no start, stop or change of volume clicks.
class ClipReader {
public:
    explicit ClipReader(Sound sound);

    const Sound& Playing() const { return sound; }

    /// Takes over new settings and keeps its own position.
    void Follow(Sound latest);
    void FadeOut() { stopping = true; }
    bool HasFadedOut() const { return stopping && gain == 0; }

    void AddTo(std::span<float> block);

private:
    float FrameAt(int frame) const;
    float Interpolate() const;
    float EdgeFade() const;

    Sound sound;
    int frames;
    double position = 0;  // in frames of the clip
    float gain = 0;
    bool stopping = false;
};

}  // namespace gabblo

#pragma once

#include <memory>
#include <string>
#include <vector>

namespace gabblo {

/// A sound in memory: interleaved samples, nominally within -1..1.
struct AudioClip {
    std::string name;
    int channels = 1;
    int frequency = 22050;  ///< frames per second
    std::vector<float> samples;

    int Frames() const { return channels > 0 ? static_cast<int>(samples.size() / channels) : 0; }

    /// In seconds.
    float Length() const { return frequency > 0 ? static_cast<float>(Frames()) / static_cast<float>(frequency) : 0; }
};

/// Clips are shared and never change once handed out. Null means no clip.
using AudioClipPtr = std::shared_ptr<const AudioClip>;

}  // namespace gabblo

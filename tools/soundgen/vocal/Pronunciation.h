#pragma once

#include <array>
#include <string>
#include <vector>

namespace gabblo::SoundGen {

/// How one of Flite's speakers says a text at their own pace, as a recording of the mouth alone.
struct Pronunciation {
    static constexpr int CepstrumSize = 25;

    struct Frame {
        std::array<float, CepstrumSize> cepstrum;  ///< cosine series of the log magnitude over the warped frequency
        float voicing = 0;
    };

    /// In frames.
    struct Syllable {
        int start = 0;
        int vowelStart = 0;
        int vowelEnd = 0;
        int end = 0;
    };

    std::vector<Frame> frames;
    std::vector<Syllable> syllables;
    float frameSeconds = 0;
    float formants = 1;  ///< the speaker's resonances beside a man's
    float topHertz = 0;  ///< nothing is known of the spectrum above this
    float warp = 0;      ///< the all-pass constant that bends frequency towards the mel scale
};

/// `speaker` is "slt", "rms" or "awb"; any other raises `std::invalid_argument`. Not thread-safe, as Flite is not.
Pronunciation Pronounce(const std::string& speaker, const std::string& text);

}  // namespace gabblo::SoundGen

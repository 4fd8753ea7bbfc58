#include "soundgen/vocal/Speech.h"

#include <numeric>
#include <stdexcept>

#include <fmt/core.h>

#include "base/Numbers.h"
#include "soundgen/vocal/Pronunciation.h"

namespace gabblo::SoundGen {
namespace {

// The speakers are averages of many recordings, which blurs their formants.
constexpr float Sharpening = 1.3f;
// The share of their bandwidth that holds speech and not the edge of the recording.
constexpr float Trusted = 0.85f;
// Consonants at reading pace would be lost between long vowels.
constexpr float Enunciation = 1.3f;

std::string TextOf(const Line& line) {
    std::string text;
    for (const Step& step : line) {
        if (!step.IsRest()) {
            text += step.text.ends_with('-') ? step.text.substr(0, step.text.size() - 1) : step.text + ' ';
        } else if (text.ends_with(' ') && !text.ends_with(", ")) {
            text.insert(text.size() - 1, ",");
        }
    }
    return text;
}

// Turns a speaker's cepstra into spectra, scaled to the voice's throat.
class SpectrumReader {
public:
    SpectrumReader(const Pronunciation& speech, const Voice& voice) : speech(speech) {
        for (int bin = 0; bin < SpectrumBins; ++bin) {
            const float place = BinHertz(bin) * speech.formants / voice.formants / speech.topHertz;
            const float angle = std::min(place, Trusted) * Tau / 2;
            const float warped =
                angle + 2 * std::atan2(speech.warp * std::sin(angle), 1 - speech.warp * std::cos(angle));
            for (int k = 0; k < Pronunciation::CepstrumSize; ++k) {
                cosines[k][bin] = 2 * std::cos(warped * k) * (k >= 2 ? Sharpening : 1);
            }
            rollOff[bin] = -10 * std::max(0.0f, place - Trusted);
        }
    }

    // `position` is in the speaker's frames. The level is the frame's own amplitude.
    MouthFrame At(float position) const {
        const std::size_t last = speech.frames.size() - 1;
        const std::size_t index = std::min(static_cast<std::size_t>(position), last);
        const Pronunciation::Frame &from = speech.frames[index], &to = speech.frames[std::min(index + 1, last)];
        const float t = position - static_cast<float>(index);

        MouthFrame frame{.spectrum = rollOff, .voicing = Lerp(from.voicing, to.voicing, t)};
        for (int k = 0; k < Pronunciation::CepstrumSize; ++k) {
            const float weight = Lerp(from.cepstrum[k], to.cepstrum[k], t);
            for (int bin = 0; bin < SpectrumBins; ++bin) frame.spectrum[bin] += weight * cosines[k][bin];
        }
        for (float& power : frame.spectrum) power = std::exp(power);
        ThinOutUnvoiced(frame);
        frame.level = std::sqrt(std::accumulate(frame.spectrum.begin(), frame.spectrum.end(), 0.0f));
        return frame;
    }

private:
    const Pronunciation& speech;
    std::array<Spectrum, Pronunciation::CepstrumSize> cosines;
    Spectrum rollOff;
};

// Where in the speaker's frames a syllable is after `time` seconds. As in singing, the consonants and the vowel's
// ways in and out keep nearly their own pace, and the heart of the vowel takes up the slack.
float PositionAt(const Step& step, const Pronunciation::Syllable& syllable, float frameSeconds, float time) {
    const float onset = syllable.vowelStart - syllable.start, coda = syllable.end - syllable.vowelEnd;
    const float vowel = syllable.vowelEnd - syllable.vowelStart;
    const float consonantPace =
        Enunciation * frameSeconds * ConsonantSqueeze(step, (onset + coda) * Enunciation * frameSeconds);
    const float vowelSeconds = step.seconds - (onset + coda) * consonantPace;
    const float wayIn = 0.25f * std::min(vowelSeconds, vowel * frameSeconds);
    const float wayOut = 0.4f * std::min(vowelSeconds, 2 * vowel * frameSeconds);

    const struct {
        float frames, seconds;
    } stages[] = {{onset, onset * consonantPace},
                  {0.25f * vowel, wayIn},
                  {0.35f * vowel, vowelSeconds - wayIn - wayOut},
                  {0.4f * vowel, wayOut},
                  {coda, coda * consonantPace}};
    float position = syllable.start;
    for (const auto& [frames, seconds] : stages) {
        position += frames * InverseLerp(0, seconds, time);
        time -= seconds;
    }
    return position;
}

void AppendSyllable(const Step& step, const Pronunciation::Syllable& syllable, float frameSeconds,
                    const SpectrumReader& reader, Articulation& frames) {
    const int count = FrameCount(step);
    float loudest = 0;
    for (int i = 0; i < count; ++i) {
        frames.push_back(reader.At(PositionAt(step, syllable, frameSeconds, step.seconds * (i + 0.5f) / count)));
        loudest = std::max(loudest, frames.back().level);
    }
    // The speakers read aloud and trail off; a performer gives every syllable its full voice.
    for (MouthFrame& frame : std::span(frames).last(count)) {
        const float share = frame.level / loudest;
        frame.level = Lerp(share, 1.7f * share / (share + 0.7f), frame.voicing);
    }
}

}  // namespace

Articulation ArticulateSpeech(const Line& line, const Voice& voice) {
    const std::string text = TextOf(line);
    const Pronunciation speech = Pronounce(voice.speaker, text);
    if (std::ssize(speech.syllables) != std::ssize(line) - std::ranges::count_if(line, &Step::IsRest)) {
        throw std::invalid_argument(
            fmt::format("\"{}\" needs {} steps, one for each syllable", text, speech.syllables.size()));
    }

    const SpectrumReader reader(speech, voice);
    Articulation frames;
    auto syllable = speech.syllables.begin();
    for (const Step& step : line) {
        if (step.IsRest()) {
            frames.resize(frames.size() + FrameCount(step));
        } else {
            AppendSyllable(step, *syllable++, speech.frameSeconds, reader, frames);
        }
    }
    return frames;
}

}  // namespace gabblo::SoundGen

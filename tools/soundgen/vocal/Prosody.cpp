/*
 * Computes the pitch and gain of each frame of a line and makes them waver as a voice does. The
 * curves for pitch, gain and vibrato depth all count frames with `FrameCount`, rests included, so
 * that one index fits them all and the articulation too. `Phrase` smooths them and then adds
 * drift, vibrato and tremolo in a single pass. The drift curves draw random numbers, so reordering
 * those calls changes the sound.
 */
#include "soundgen/vocal/Prosody.h"

#include "base/Numbers.h"
#include "base/Random.h"
#include "soundgen/vocal/Articulation.h"

namespace gabblo::SoundGen {
namespace {

constexpr float AttackSeconds = 0.025f;
constexpr float LongestReleaseSeconds = 0.14f;
constexpr float VibratoOnsetSeconds = 0.3f;

// A random curve that stays within about ±1 and turns about once in `seconds`.
std::vector<float> Drift(std::size_t frames, float seconds) {
    // Two points are the least that make a curve; 1.1 seconds at 0.25 gives 2 + 4 = 6.
    std::vector<float> points(2 + static_cast<std::size_t>(frames * FrameSeconds / seconds));
    for (float& point : points) point = Random::Range(-1.0f, 1.0f);
    std::vector<float> curve(frames);
    for (std::size_t i = 0; i < frames; ++i) curve[i] = Along(points, static_cast<float>(i) / frames);
    return curve;
}

// A rest holds the pitch before it and then the one after it, so that no glide leaks across.
std::vector<float> WrittenPitch(const Line& line) {
    std::vector<float> pitch;
    int resting = 0;
    for (const Step& step : line) {
        const int frames = FrameCount(step);
        if (step.IsRest()) {
            // Rests in a row add up and are split as one: of 5 frames, 2 keep the old pitch and 3
            // take the new.
            resting += frames;
            continue;
        }
        const Contour& contour = step.pitches.front();
        pitch.insert(pitch.end(), resting / 2, pitch.empty() ? contour.front() : pitch.back());
        pitch.insert(pitch.end(), resting - resting / 2, contour.front());
        resting = 0;
        for (int i = 0; i < frames; ++i) pitch.push_back(Along(contour, (i + 0.5f) / frames));
    }
    pitch.insert(pitch.end(), resting, pitch.back());
    return pitch;
}

std::vector<float> WrittenGain(const Line& line) {
    std::vector<float> gain;
    for (auto step = line.begin(); step != line.end(); ++step) {
        // Only the edges of a phrase fade; steps that touch run on without a dip.
        const bool opens = step == line.begin() || (step - 1)->IsRest();
        const bool closes = step + 1 == line.end() || (step + 1)->IsRest();
        // A step of 0.2 seconds fades over 0.06; from about 0.47 seconds on, the limit holds.
        const float release = std::min(LongestReleaseSeconds, 0.3f * step->seconds);
        const int frames = FrameCount(*step);
        for (int i = 0; i < frames; ++i) {
            float value = step->IsRest() ? 0 : step->GainAt((i + 0.5f) / frames);
            if (opens) value *= SmoothStep(i * FrameSeconds / AttackSeconds);
            if (closes) value *= SmoothStep((frames - 1 - i) * FrameSeconds / release);
            gain.push_back(value);
        }
    }
    return gain;
}

// Singers let the vibrato grow in each note.
std::vector<float> VibratoDepth(const Line& line, const Voice& voice) {
    std::vector<float> depth;
    for (const Step& step : line) {
        for (int i = 0; i < FrameCount(step); ++i) {
            depth.push_back(voice.vibrato * Lerp(0.3f, 1, i * FrameSeconds / VibratoOnsetSeconds));
        }
    }
    // Softens the drop in depth where a new step starts again at 0.3.
    return Smoothed(depth, 6);
}

}  // namespace

Prosody Phrase(const Line& line, const Voice& voice) {
    const std::vector<float> pitch = Smoothed(WrittenPitch(line), RoundToInt(voice.glide / FrameSeconds));
    const std::vector<float> depth = VibratoDepth(line, voice);
    const std::vector<float> slow = Drift(pitch.size(), 0.25f), quick = Drift(pitch.size(), 0.04f);
    const std::vector<float> effort = Drift(pitch.size(), 0.12f);

    Prosody prosody{.gain = Smoothed(WrittenGain(line), 1)};
    float time = 0;  // runs unevenly, so that vibrato and tremolo do
    for (std::size_t i = 0; i < pitch.size(); ++i) {
        time += FrameSeconds * (1 + 0.08f * voice.wobble * effort[i]);
        const float unsteadiness = voice.wobble * (0.16f * slow[i] + 0.1f * quick[i]);
        // Everything is added as pitch before the conversion, so a wobble spans the same interval
        // in high and low voices.
        prosody.hertz.push_back(ToHertz(pitch[i] + unsteadiness + depth[i] * std::sin(Tau * voice.vibratoRate * time)));
        prosody.gain[i] *= 1 + 0.06f * voice.wobble * effort[i];
        // Tremolo only takes away: at 0.4 the factor swings between 0.6 and 1.
        prosody.gain[i] *= 1 - voice.tremolo * (0.5f - 0.5f * std::sin(Tau * voice.tremoloRate * time));
    }
    return prosody;
}

}  // namespace gabblo::SoundGen

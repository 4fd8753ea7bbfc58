/*
 * Renders a line of steps by additive synthesis. Play lays the notes of a line into one mix, and
 * PlayNote builds each of them from a pitch curve, the partials, the noise and finally an envelope
 * over the sum. Nothing is kept between notes, but each noise burst takes its seed from the shared
 * Random, so the result depends on how that was seeded.
 */
#include "soundgen/Instrument.h"

#include <algorithm>
#include <cmath>

#include "soundgen/Setting.h"

namespace gabblo::SoundGen {
namespace {

constexpr float VibratoRate = 5.5f;
constexpr float HighestHertz = 0.45f * Rate;
constexpr float Inaudible = 1e-4f;

// The factor that, applied once per sample, leaves 1/e, about 0.37, after the given time. For 1 s
// that is exp(-1/22050), or about 0.99995.
float DecayPerSample(float seconds) {
    return std::exp(-1 / (seconds * Rate));
}

}  // namespace

Instrument::Instrument(const JsonRecord& record)
    : attack(ReadSetting(record, "attack", 0.004f, 0.001f, 2)),
      release(ReadSetting(record, "release", 0.1f, 0.005f, 4)),
      vibrato(ReadSetting(record, "vibrato", 0, 0, 2)),
      noise(ReadSetting(record, "noise", 0, 0, 10)),
      noiseWidth(ReadSetting(record, "noiseWidth", 1, 0.01f, 2)),
      noiseDecay(ReadSetting(record, "noiseDecay", 0.05f, 0.001f, 10)) {
    for (const JsonRecord& item : record["partials"].Items()) {
        const std::vector<float> values = item.AsList<float>();
        // The size is tested first because the minimum of an empty list is undefined.
        if (values.size() != 3 || std::ranges::min(values) <= 0) item.Fail("must be a positive ratio, level and decay");
        partials.push_back({values[0], values[1], values[2]});
    }
}

Signal Instrument::Play(const Line& line) const {
    Signal mix;
    double time = 0;
    for (const Step& step : line) {
        for (const Contour& contour : step.pitches) MixInto(mix, PlayNote(step, contour), ToSamples(time));
        // Time moves on by the step and not by the longer note, so a release rings over the next
        // step. A rest has no pitches and only moves the time.
        time += step.seconds;
    }
    return mix;
}

Signal Instrument::PlayNote(const Step& step, const Contour& contour) const {
    Signal note(ToSamples(step.seconds + release));
    std::vector<float> hertz(note.size(), ToHertz(contour.front()));
    if (contour.size() > 1 || vibrato > 0) {
        for (std::size_t i = 0; i < note.size(); ++i) {
            const float time = static_cast<float>(i) / Rate;
            // During the release the position exceeds 1, which Along clamps, so the note rings out
            // on its last pitch.
            hertz[i] = ToHertz(Along(contour, time / step.seconds) + vibrato * std::sin(Tau * VibratoRate * time));
        }
    }

    for (const Partial& partial : partials) AddPartial(note, hertz, partial);
    if (noise > 0) AddNoise(note, hertz);
    for (std::size_t i = 0; i < note.size(); ++i) {
        const float time = static_cast<float>(i) / Rate;
        // SmoothStep clamps, so the last factor stays 1 until the step ends. With a 0.3 s step and
        // a release of 0.1 s, it is 0.5 at 0.35 s.
        note[i] *= step.GainAt(time / step.seconds) * SmoothStep(time / attack) *
                   SmoothStep(1 - (time - step.seconds) / release);
    }
    return note;
}

void Instrument::AddNoise(Signal& note, const std::vector<float>& hertz) const {
    const float decay = DecayPerSample(noiseDecay);
    Noise source;
    StateVariableFilter filter;
    float level = noise;
    for (std::size_t i = 0; i < note.size() && level > Inaudible; ++i, level *= decay) {
        // The filter needs a frequency below half the rate, so higher pitches are held at 9922.5
        // Hz.
        filter.Tune(std::min(hertz[i], HighestHertz), noiseWidth);
        note[i] += level * filter.Next(source.Next()).band;
    }
}

void Instrument::AddPartial(Signal& note, const std::vector<float>& hertz, const Partial& partial) {
    // A partial too high at any moment is left out for the whole note, as it could fold back as a
    // false lower tone. At 440 Hz, a ratio of 24 gives 10560 Hz and is dropped.
    if (std::ranges::max(hertz) * partial.ratio > HighestHertz) return;
    const float decay = DecayPerSample(partial.decay);
    float level = partial.level, phase = 0;
    for (std::size_t i = 0; i < note.size() && level > Inaudible; ++i, level *= decay) {
        note[i] += level * std::sin(Tau * phase);
        phase += hertz[i] * partial.ratio / Rate;
        // The phase counts cycles and grows by at most 0.45 a sample, so one subtraction is
        // enough. Keeping it small preserves the precision of the float.
        if (phase >= 1) phase -= 1;
    }
}

}  // namespace gabblo::SoundGen

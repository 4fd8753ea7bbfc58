#include <cmath>
#include <numbers>

#include <benchmark/benchmark.h>

#include "voice/OpusVoice.h"
#include "voice/VoiceScorer.h"

namespace gabblo {
namespace {

// Five seconds of a sung note without a pause: the scorer's worst case, as every frame needs a pitch.
AudioClip FullyVoiced(double hertz) {
    AudioClip clip;
    double phase = 0;
    for (int i = 0; i < 5 * clip.frequency; ++i) {
        phase += 2 * std::numbers::pi * hertz * (1 + 0.2 * std::sin(4.0 * i / clip.frequency)) / clip.frequency;
        double value = 0;
        for (int harmonic = 1; harmonic <= 12; ++harmonic) value += 0.2 * std::sin(phase * harmonic) / harmonic;
        clip.samples.push_back(static_cast<float>(value));
    }
    return clip;
}

// Must stay under 6 ms, so that scoring never drops a frame.
void ScoreTake(benchmark::State& state) {
    const AudioClip sample = FullyVoiced(220), take = FullyVoiced(150);
    for (auto _ : state) benchmark::DoNotOptimize(VoiceScorer::Score(sample, take));
}
BENCHMARK(ScoreTake)->Unit(benchmark::kMillisecond);

// At the end of every take, beside scoring it in a single-player match, so it must cost little beside that: 5 s from
// a microphone at 48 kHz.
void CheckTakeLevel(benchmark::State& state) {
    AudioClip take{.frequency = 48000};
    for (const float value : FullyVoiced(150).samples) take.samples.insert(take.samples.end(), 2, value);
    take.samples.resize(5 * take.frequency);
    for (auto _ : state) benchmark::DoNotOptimize(VoiceScorer::IsBelowVoiceLevel(take));
}
BENCHMARK(CheckTakeLevel)->Unit(benchmark::kMillisecond);

void EncodeTake(benchmark::State& state) {
    const AudioClip take = FullyVoiced(150);
    for (auto _ : state) benchmark::DoNotOptimize(OpusVoice::Encode(take.samples, take.frequency));
}
BENCHMARK(EncodeTake)->Unit(benchmark::kMillisecond);

// What the room server does with a take before it scores it.
void DecodeAndResampleTake(benchmark::State& state) {
    const AudioClip take = FullyVoiced(150);
    const std::vector<std::uint8_t> bytes = OpusVoice::Encode(take.samples, take.frequency);
    for (auto _ : state) {
        benchmark::DoNotOptimize(OpusVoice::DecodeAt(bytes, take.frequency));
    }
}
BENCHMARK(DecodeAndResampleTake)->Unit(benchmark::kMillisecond);

}  // namespace
}  // namespace gabblo

/*
 * Checks the voice scorer with synthetic tunes whose right marks can be worked out by hand, and
 * its pitch estimator against a plain reference. Tune makes two notes between silences;
 * transposing it, changing its level or changing its rate should each touch only the aspects under
 * test. Score compares two clips as they are, while ScoreTake first brings the take to the rate of
 * the sample. Both return a result whose note explains a score of nothing.
 */
#include <limits>
#include <numbers>
#include <random>
#include <span>

#include <gmock/gmock.h>

#include "support/LogCapture.h"
#include "voice/Tones.h"
#include "voice/VoiceScorer.h"
#include "voice/scoring/Pitch.h"

namespace gabblo {
namespace {

using namespace testing;
using VoiceScorer::Score;

AudioClip Tune(double transposition = 1, double amplitude = 0.2, int rate = 22050) {
    // The notes last 0.5 s and 0.7 s, and the pause of 0.3 s between them is long enough to keep
    // them as two segments.
    return Tones({{0.3}, {0.5, 180 * transposition, amplitude}, {0.3}, {0.7, 240 * transposition, amplitude}, {0.2}},
                 rate);
}

TEST(VoiceScorer, GivesACopyFullMarksAtAnyRate) {
    for (const int rate : {8000, 22050, 44100, 48000}) {
        const VoiceScoreResult result = Score(Tune(1, 0.2, rate), Tune(1, 0.2, rate));
        // The 1.2 s of sound are 60 hops of 20 ms. Windows that start in the silence and reach
        // into a note add a few frames, more of them at low rates, hence the range up to 72.
        EXPECT_THAT(result, FieldsAre(100, 100, 100, 100, 100, 0, 100, 100, 2, 2, AllOf(Ge(60), Le(72)), "")) << rate;
    }
}

// A microphone seldom records at the rate of the sample, and the take must not lose marks for that.
TEST(VoiceScorer, ATakeIsHeardAtTheSamplesRate) {
    for (const auto& [sampleRate, takeRate] : {std::pair(44100, 22050), std::pair(16000, 48000)}) {
        const AudioClip sample = Tune(1, 0.2, sampleRate);
        const VoiceScoreResult scored = VoiceScorer::ScoreTake(sample, Tune(1, 0.2, takeRate));
        EXPECT_EQ(scored.total, 100) << takeRate;
        EXPECT_EQ(scored.timbre, 100) << takeRate;
    }
    const LogCapture log;
    // A rate of 0 cannot be converted. The result does not matter here, only the line in the log.
    std::ignore = VoiceScorer::ScoreTake(Tune(), {.frequency = 0, .samples = Tune().samples});
    EXPECT_TRUE(log.Has("A take at 0 Hz cannot be brought to the sample's 22050 Hz"));
}

TEST(VoiceScorer, ForgivesATranspositionAndReportsIt) {
    // Five semitones down multiplies the pitch by 2^(-5/12), about 0.749, so 180 Hz becomes about
    // 135 Hz.
    const VoiceScoreResult result = Score(Tune(), Tune(std::exp2(-5.0 / 12)));
    EXPECT_EQ(result.pitch, 100);
    EXPECT_NEAR(result.pitchOffsetSemitones, -5, 0.03);
}

TEST(VoiceScorer, ChargesForAWrongNoteByHowFarOffItIs) {
    const AudioClip sample = Tones({{4, 200}});
    // Only the last of four seconds is off, so at most a quarter of the marks can go. An error of
    // 0.7 semitones costs nothing, 2.375 costs half of that quarter and leaves about 87, and from
    // 4.1 on the whole quarter is lost. The sign makes no difference.
    for (const auto& [semitones, pitch] : {std::pair{0.7, 100}, {2.375, 87}, {-2.375, 87}, {4.1, 75}, {9.0, 75}}) {
        const AudioClip take = Tones({{3, 200}, {1, 200 * std::exp2(semitones / 12)}});
        EXPECT_NEAR(Score(sample, take).pitch, pitch, 1) << semitones;
    }
}

TEST(VoiceScorer, NeedsEightFramesOfPitchButScoresTheRestWithout) {
    // The last frame of a clip is too short to have a pitch.
    const AudioClip sample = Tones({{1, 200}});
    // 0.16 s are eight frames, seven of them with a pitch, which is one too few. 0.18 s give the
    // eighth.
    EXPECT_THAT(Score(sample, Tones({{0.16, 220}})), FieldsAre(Gt(0), 0, Gt(0), Gt(0), 100, 0, _, _, _, _, 8, ""));
    EXPECT_EQ(Score(sample, Tones({{0.18, 220}})).pitch, 100);
}

TEST(VoiceScorer, BridgesShortGapsAndIgnoresShortBursts) {
    // At 51,200 Hz a frame's window is exactly one hop, so that frames can be counted.
    const auto frames = [](std::vector<int> soundAndSilence) {
        std::vector<Tone> tones;
        // Sound and silence take turns, starting with sound. A leading count of 0 adds no samples
        // and so lets a take begin with silence.
        for (const int count : soundAndSilence) tones.push_back({count * 0.02, tones.size() % 2 == 0 ? 200.0 : 0});
        return Tones(tones, 51200);
    };
    // The pause marks fit twice the shared sounding frames over the sum of both counts: for {10,
    // 4, 6} that is 2 * 16 / (20 + 16) = 89%. The sustain marks fit the ratio of the lengths
    // divided by 0.85, with 100 as the limit: 11 of 20 gives 0.55 / 0.85 = 65%. For {10, 5, 5} it
    // is 0.5 / 0.85 = 59%, halved to 29 for the segment without a partner.
    const struct {
        std::vector<int> take;
        int segments, pause, sustain;
    } cases[] = {
        {{10, 4, 6}, 1, 89, 100},   // one segment of 20
        {{10, 5, 5}, 2, 86, 29},    // 10 against 20, and one without a partner
        {{17, 3}, 1, 92, 100},      // near enough in length
        {{4, 5, 11}, 1, 86, 65},    // the burst is no segment
        {{4, 16}, 0, 33, 0},        // and neither is this one
        {{0, 10, 20}, 1, 67, 100},  // late: only the common frames are compared
    };
    for (const auto& [take, segments, pause, sustain] : cases) {
        const VoiceScoreResult result = Score(frames({20}), frames(take));
        EXPECT_THAT(std::tie(result.recordingSegments, result.pauseScore, result.sustainScore),
                    FieldsAre(segments, pause, sustain))
            << PrintToString(take);
        // Timing is the mean of the two marks; the tolerance covers their rounding.
        EXPECT_NEAR(result.timing, (pause + sustain) / 2.0, 1);
    }
}

TEST(VoiceScorer, GivesFullPowerFromHalfTheSamplesLoudness) {
    // Below half the loudness the marks fall in proportion: 0.15 / 0.4 = 0.375, and 0.375 / 0.5 =
    // 75%. Being louder than the sample costs nothing.
    const struct {
        double sample, take;
        int power;
    } cases[] = {{0.4, 0.8, 100}, {0.4, 0.2, 100}, {0.4, 0.15, 75}, {0.4, 0.1, 50}, {0.05, 0.07, 100}};
    for (const auto& [sample, take, power] : cases) {
        EXPECT_EQ(Score(Tune(1, sample), Tune(1, take)).power, power) << sample << ' ' << take;
    }
}

TEST(VoiceScorer, HearsTimbreAndWeighsTheAspects) {
    // The take differs in pitch, length, overtones and level at once, so that the weighted sum is
    // tested on unequal marks.
    const VoiceScoreResult result = Score(Tones({{1, 150, 0.4, 20}}), Tones({{0.6, 300, 0.15, 2}, {0.4}}));
    EXPECT_LT(result.timbre, 60);
    // The weights add up to 1. The tolerance is needed because the total and the aspects are
    // rounded separately.
    EXPECT_NEAR(result.total, 0.35 * result.pitch + 0.25 * result.timing + 0.15 * result.timbre + 0.25 * result.power,
                1);
}

TEST(VoiceScorer, ScoresTheMeanOfTheChannels) {
    AudioClip stereo{.channels = 2};
    // The left side carries double the value and the right side nothing, so the mean is the mono
    // value again. Doubling a float is exact, which is why the results can be compared for
    // equality.
    for (const float value : Tune(1.1, 0.08).samples) stereo.samples.insert(stereo.samples.end(), {2 * value, 0});
    EXPECT_EQ(Score(Tune(), stereo), Score(Tune(), Tune(1.1, 0.08)));
}

TEST(VoiceScorer, SaysWhyNothingWasScored) {
    const LogCapture log;
    // A pure sine of amplitude 0.04 * sqrt(2) has an RMS of 0.04. That is enough to make its 50
    // frames active but not enough for the recording to count as voice.
    const AudioClip silence = Tones({{1}}), whisper = Tones({{1, 200, 0.04 * std::sqrt(2), 1}});
    EXPECT_EQ(Score(Tune(), silence), VoiceScoreResult{.note = "recording is silent"});
    EXPECT_EQ(Score(Tune(), whisper), (VoiceScoreResult{.activeFrames = 50, .note = "recording is silent"}));
    // Both clips are unusable here, and the fault of the sample is the one reported.
    EXPECT_EQ(Score(silence, whisper), (VoiceScoreResult{.activeFrames = 50, .note = "sample has no audible frame"}));
    EXPECT_EQ(Score(std::make_shared<AudioClip>(Tune()), nullptr), VoiceScoreResult{.note = "missing clip"});
    // A silent recording is an ordinary result and logs no warning. This check must come before
    // the last line, which scores the silent sample again.
    EXPECT_THAT(log.Warnings(), ElementsAre("VoiceScorer: The sample clip has no audible frame; scoring 0.",
                                            "VoiceScorer: Cannot score a missing audio clip."));
    EXPECT_TRUE(Score(Tune(), whisper).IsSilentRecording());
    EXPECT_FALSE(Score(silence, whisper).IsSilentRecording() || Score(Tune(), Tune()).IsSilentRecording());
}

// A game that does not score its own takes must still know which of them will score 0 for being too quiet.
TEST(VoiceScorer, TellsATakeTooQuietToCountAsItsScoreDoes) {
    const AudioClip sample = Tune();
    const AudioClip takes[] = {Tones({{1}}), Tune(1, 0.2 / 25),   Tune(1, 0.2 / 25, 48000), Tune(1, 0.04, 8000),
                               Tune(1, 0.1), Tune(1, 0.1, 48000), Tune(1, 0.2, 8000)};
    for (const AudioClip& take : takes) {
        // ScoreTake rather than Score, because some of these takes have another rate than the
        // sample and the two answers must agree after the conversion too.
        EXPECT_EQ(VoiceScorer::IsBelowVoiceLevel(take), VoiceScorer::ScoreTake(sample, take).IsSilentRecording())
            << take.frequency << " Hz, " << take.samples.size() << " samples";
    }
}

TEST(VoiceScorer, StaysInRangeOnBrokenInput) {
    constexpr float infinity = std::numeric_limits<float>::infinity();
    const AudioClip good = Tones({{0.5, 200}});
    // Every clip is scored against every other and itself, so each kind of damage occurs as sample
    // and as take.
    std::vector<AudioClip> clips{good,
                                 {},
                                 {.samples = {0.5f}},
                                 {.channels = 0, .frequency = 0, .samples = {1, -1, 1}},
                                 {.channels = 3, .frequency = 2'000'000'000, .samples = good.samples}};
    for (const float poison : {std::numeric_limits<float>::quiet_NaN(), infinity, -infinity, 1e30f}) {
        clips.push_back({.samples = std::vector(3000, poison)});
        clips.push_back(good);
        // The good clip has 0.5 * 22050 = 11025 samples, so this index lies inside the tone and
        // spoils a single value.
        clips.back().samples[5000] = poison;
    }

    // Swallows the flood of warnings these pairs would cause.
    Log::SetSink([](Log::Level, std::string_view) {});
    for (const AudioClip& sample : clips) {
        for (const AudioClip& take : clips) {
            const VoiceScoreResult r = Score(sample, take);
            // The extra parentheses keep the macro from splitting its argument at the commas
            // inside the braces.
            EXPECT_THAT((std::vector{r.total, r.pitch, r.timing, r.timbre, r.power, r.pauseScore, r.sustainScore}),
                        Each(AllOf(Ge(0), Le(100))));
            EXPECT_TRUE(std::isfinite(r.pitchOffsetSemitones));
        }
    }
}

// Sweeps the lags of every block that is summed side by side.
TEST(EstimatePitch, FindsEveryPitchOfItsRange) {
    // Steps of 2% give about 95 pitches. A frame of 0.064 s at 11025 Hz has 706 samples, which
    // holds at least four periods even at 72 Hz.
    for (double hertz = 72; hertz < 470; hertz *= 1.02) {
        const AudioClip frame = Tones({{0.064, hertz}}, 11025);
        EXPECT_NEAR(VoiceScorer::EstimatePitch(frame.samples, 11025), hertz, hertz * 0.005);
    }
}

// The estimator as written, one lag and one sum at a time.
float PlainPitch(std::span<const float> frame, float rate) {
    const int n = static_cast<int>(frame.size());
    // The lags cover pitches from 500 down to 70 Hz; at 11025 Hz they run from 22 to 158. A short
    // frame lowers the upper end so that at least one pair of samples overlaps.
    const int low = std::max(2, static_cast<int>(std::floor(rate / 500)));
    const int high = std::min(n - 1, static_cast<int>(std::ceil(rate / 70)));
    float sum = 0;
    for (const float value : frame) sum += value;
    const float mean = sum / static_cast<float>(n);
    std::vector<float> x, energy{0};
    for (const float value : frame) {
        x.push_back(value - mean);
        // Running sums of the squares, with a leading 0: energy[n - k] is the energy of the first
        // n - k samples, and energy[n] - energy[k] that of the last n - k.
        energy.push_back(energy.back() + x.back() * x.back());
    }
    std::vector<float> r(high + 1);
    float best = 0;
    for (int k = low; k <= high; ++k) {
        float products = 0;
        for (int j = 0; j + k < n; ++j) products += x[j] * x[j + k];
        // Dividing by the energy of both overlapping parts makes long lags, which sum fewer
        // products, comparable with short ones. A nearly silent frame would divide by almost 0 and
        // gets 0 instead.
        const float scale = std::sqrt(energy[n - k] * (energy[n] - energy[k]));
        r[k] = scale > 1e-9f ? products / scale : 0;
        best = std::max(best, r[k]);
    }
    // A frame whose best match is this weak counts as unvoiced.
    if (best < 0.45f) return 0;
    for (int k = low + 1; k < high; ++k) {
        // The first peak within 85% of the best wins, not the highest one. A periodic sound
        // matches itself as well at twice its period, and taking that lag would report the octave
        // below. The loop leaves out both end lags because a peak needs two neighbours.
        if (r[k] < best * 0.85f || r[k] < r[k - 1] || r[k] < r[k + 1]) continue;
        const float curvature = r[k + 1] + (r[k - 1] - 2 * r[k]);
        if (std::abs(curvature) <= 1e-9f) return rate / static_cast<float>(k);
        // A parabola through the three points places the peak between whole lags. Neighbours of
        // 0.8 and 0.85 around 0.9 give a curvature of -0.15 and a shift of 0.5 * -0.05 / -0.15 =
        // 0.17 lags. The flat case returned above, as it would divide by almost 0.
        return rate / (static_cast<float>(k) + std::clamp(0.5f * (r[k - 1] - r[k + 1]) / curvature, -0.5f, 0.5f));
    }
    return 0;
}

// Another scorer must agree to the point, so the sums side by side must give the very bits of the plain ones.
TEST(EstimatePitch, GivesTheBitsOfThePlainSums) {
    for (const int rate : {8000, 8820, 11025}) {
        // Seeded with the rate, so each run tests the same samples.
        std::minstd_rand noise(rate);
        std::vector<float> voice;
        double phase = 0;
        for (int i = 0; i < rate; ++i) {
            // The pitch glides from 90 to 450 Hz within one second. Adding up the phase keeps the
            // wave free of jumps while the frequency changes.
            phase += 2 * std::numbers::pi * (90 + 360.0 * i / rate) / rate;
            double value = 0;
            for (int harmonic = 1; harmonic <= 6; ++harmonic) value += std::sin(phase * harmonic) / harmonic;
            // The noise spans 0 to 0.02 and is shifted to lie around 0.
            voice.push_back(static_cast<float>(0.2 * value + 1e-6 * static_cast<double>(noise() % 20001) - 0.01));
        }
        const int window = static_cast<int>(std::lround(0.064 * rate));
        int voiced = 0;
        // The frames at the end are shorter than the window, down to half of it, so partial frames
        // are compared too. The step is smaller than half a window, so start cannot pass the end
        // and the unsigned difference cannot wrap.
        for (std::size_t start = 0; voice.size() - start >= window / 2u; start += rate / 50) {
            const auto frame = std::span(voice).subspan(start, std::min<std::size_t>(window, voice.size() - start));
            const float hertz = VoiceScorer::EstimatePitch(frame, static_cast<float>(rate));
            EXPECT_EQ(hertz, PlainPitch(frame, static_cast<float>(rate))) << rate << ' ' << start;
            voiced += hertz > 0;
        }
        // Two estimators that return 0 everywhere would agree as well, so most of the roughly 50
        // frames must have a pitch.
        EXPECT_GT(voiced, 40) << rate;
    }
}

}  // namespace
}  // namespace gabblo

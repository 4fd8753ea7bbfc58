/*
 * Shows a clip as layered bars, with a live overlay of recording levels and a playhead. SetClip
 * reduces the clip to one peak per bar, while the live calls fill a separate array of levels.
 * Patches combines both into coloured rectangles, which Draw hands to the mesh. Live bars and
 * playback move the same `progress`.
 */
#include "match/capture/WaveformRenderer.h"

#include <array>
#include <cmath>
#include <span>

#include "engine/ui/UiMesh.h"

namespace gabblo {
namespace {

// Heights of the outer, middle and inner layer, in the order of the colours passed to `addBar`.
constexpr std::array layerHeights{1.0f, 0.78f, 0.52f};

float FindPeak(std::span<const float> values) {
    float peak = 0;
    for (const float value : values) peak = std::max(peak, std::abs(value));
    return peak;
}

void NormalizeSamples(std::span<float> peaks) {
    const float loudest = FindPeak(peaks);
    // Dividing by a peak near zero would blow faint noise up to full height, and a silent clip
    // would divide by zero.
    if (loudest <= 1e-4f) return;
    for (float& peak : peaks) peak /= loudest;
}

std::vector<float> LoadClipSamples(const AudioClip& clip, int bars) {
    const int frames = clip.Frames();
    if (frames == 0) return {};

    // Each start is computed from the whole clip, so rounding does not add up: 10 frames in 4 bars
    // start at 0, 2, 5 and 7. The product is 64-bit because it can exceed an int.
    const auto startOf = [&](int bar) { return static_cast<int>(std::int64_t{bar} * frames / bars); };
    std::vector<float> peaks;
    for (int bar = 0; bar < bars; ++bar) {
        // With fewer frames than bars, some bars span no frame. They read one anyway: for 3 frames
        // in 4 bars, bars 0 and 1 both show frame 0.
        const int count = std::max(1, startOf(bar + 1) - startOf(bar));
        peaks.push_back(FindPeak(std::span(clip.samples).subspan(startOf(bar) * clip.channels, count * clip.channels)));
    }
    return peaks;
}

}  // namespace

void WaveformRenderer::SetClip(AudioClipPtr clip, Handle<AudioSource> source) {
    audioClip = std::move(clip);
    playbackSource = std::move(source);
    // Otherwise OnUpdate could take the new clip for one that has just finished and move the
    // playhead to the end.
    playbackWasActive = false;
    progress = 0;
    ClearLiveOverlay();
    DrawWaveform();
}

void WaveformRenderer::DrawWaveform() {
    samples = audioClip ? LoadClipSamples(*audioClip, BarCount()) : std::vector<float>();
    if (normalizePerClip) NormalizeSamples(samples);
}

void WaveformRenderer::BeginLiveOverlay(int barCount) {
    liveBarCount = barCount > 0 ? std::min(barCount, BarCount()) : BarCount();
    liveLevels.assign(BarCount(), 0);
    filledBars = 0;
    progress = 0;
}

void WaveformRenderer::PushLiveBar(int barIndex, float level01) {
    // Also refuses every bar before the first BeginLiveOverlay, when the array is empty.
    if (barIndex < 0 || barIndex >= std::ssize(liveLevels)) return;
    liveLevels[barIndex] = Clamp01(level01);
    // A bar that arrives out of order does not move the fill back.
    filledBars = std::max(filledBars, barIndex + 1);
    SetProgress(liveBarCount > 0 ? static_cast<float>(filledBars) / static_cast<float>(liveBarCount) : 0);
}

void WaveformRenderer::EndLiveOverlay() {
    if (liveLevels.empty()) return;
    filledBars = liveBarCount;
    progress = 1;
}

void WaveformRenderer::ClearLiveOverlay() {
    std::ranges::fill(liveLevels, 0.0f);
    liveBarCount = 0;
    filledBars = 0;
}

void WaveformRenderer::OnUpdate() {
    if (samples.empty() || !audioClip || !playbackSource || playbackSource->clip != audioClip) return;
    // A clip without a sample rate has frames but no length, and the source may still play a one-shot over it.
    if (audioClip->Length() <= 0) return;

    if (playbackSource->IsPlaying()) {
        SetProgress(playbackSource->PlaybackTime() / audioClip->Length());
        playbackWasActive = true;
    } else if (std::exchange(playbackWasActive, false)) {
        // The exchange lets this happen once, on the first update after playback stopped, so later
        // changes of `progress` are left alone.
        progress = 1;
    }
}

std::vector<WaveformRenderer::Patch> WaveformRenderer::Patches(Rect area) const {
    const int bars = std::min(sampleCount, static_cast<int>(samples.size()));
    if (bars <= 0) return {};

    const float slot = area.Width() / static_cast<float>(bars);
    const float centre = area.Centre().y;
    const float maxHalf = area.Height() / 2 * heightRatio;
    const float barWidth = std::max(1.0f, slot * barWidthRatio);

    std::vector<Patch> patches;
    // Room for three layers of waveform and overlay on each bar, plus the centre line and the
    // playhead.
    patches.reserve(2 * layerHeights.size() * bars + 2);
    const auto addBar = [&](int bar, float amplitude, const std::array<Color, 3>& colors) {
        const float x = area.min.x + slot * static_cast<float>(bar);
        for (std::size_t layer = 0; layer < colors.size(); ++layer) {
            // With `maxHalf` 40 and amplitude 0.5, the halves are 20, 15.6 and 10.4. A boosted
            // amplitude is cut off at `maxHalf`, and silence still leaves a thin bar.
            const float half = std::max(1.0f, std::min(maxHalf, maxHalf * layerHeights[layer] * amplitude));
            patches.push_back({{{x, centre - half}, {x + barWidth, centre + half}}, colors[layer]});
        }
    };
    for (int bar = 0; bar < bars; ++bar) {
        addBar(bar, samples[bar] * amplitudeBoost, {unplayedOuterColor, unplayedMiddleColor, unplayedInnerColor});
        // Added after the bar's own patches, since Draw emits them in list order.
        if (bar < filledBars && liveLevels[bar] > 0) {
            addBar(bar, liveLevels[bar] * overlayAmplitudeBoost,
                   {overlayOuterColor, overlayMiddleColor, overlayInnerColor});
        }
    }

    const Vec2 playhead{Lerp(area.min.x, area.max.x, progress), centre};
    patches.push_back({Rect::Centred(area.Centre(), {area.Width(), 1}), unplayedMiddleColor});
    patches.push_back({Rect::Centred(playhead, {playheadWidth, area.Height()}), playheadColor});
    return patches;
}

void WaveformRenderer::Draw(UiMesh& mesh, Rect area) {
    for (const Patch& patch : Patches(area)) mesh.Quad(patch.area, patch.color);
}

}  // namespace gabblo

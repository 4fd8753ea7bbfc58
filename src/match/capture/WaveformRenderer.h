#pragma once

#include <algorithm>
#include <vector>

#include "engine/audio/AudioSource.h"
#include "engine/ui/Graphic.h"

namespace gabblo {

/// Draws a clip as a row of bars with a playhead, and over them the bars of a take as it is recorded.
class WaveformRenderer : public Graphic {
public:
    struct Patch {
        Rect area;
        Color color;
    };

    AudioClipPtr audioClip;
    Handle<AudioSource> playbackSource;  ///< moves the playhead while it plays `audioClip`
    int sampleCount = 128;
    float heightRatio = 0.9f;
    bool normalizePerClip = true;
    float amplitudeBoost = 1;
    float overlayAmplitudeBoost = 1;
    float barWidthRatio = 0.9f;
    float progress = 0;  ///< the playhead, as a share of the width
    Color unplayedOuterColor{0.08f, 0.24f, 0.8f};
    Color unplayedMiddleColor{0.18f, 0.58f, 1};
    Color unplayedInnerColor{0.82f, 0.98f, 1};
    Color overlayOuterColor{0.35f, 0.02f, 0.55f};
    Color overlayMiddleColor{0.82f, 0.05f, 0.68f};
    Color overlayInnerColor{1, 1, 1};
    Color playheadColor{1, 0.03f, 0.08f};
    float playheadWidth = 4;

    int BarCount() const { return std::max(16, sampleCount); }

    /// Also rewinds the playhead and clears the live overlay. With no clip nothing at all is drawn.
    void SetClip(AudioClipPtr clip, Handle<AudioSource> source = nullptr);

    /// Measures the bars of `audioClip` afresh.
    void DrawWaveform();
    void SetProgress(float value) { progress = Clamp01(value); }

    /// A count outside 1..`BarCount` means all the bars.
    void BeginLiveOverlay(int barCount);
    void PushLiveBar(int barIndex, float level01);
    void EndLiveOverlay();
    void ClearLiveOverlay();

    /// What `Draw` puts in `area`, from back to front.
    std::vector<Patch> Patches(Rect area) const;
    void Draw(UiMesh& mesh, Rect area) override;

protected:
    void OnCreate() override { DrawWaveform(); }
    void OnUpdate() override;

private:
    std::vector<float> samples;     // the peak of each bar
    std::vector<float> liveLevels;  // empty before the first overlay
    int liveBarCount = 0;
    int filledBars = 0;
    bool playbackWasActive = false;
};

}  // namespace gabblo

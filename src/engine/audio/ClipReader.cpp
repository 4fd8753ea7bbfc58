#include "engine/audio/ClipReader.h"

#include <cmath>

#include "base/Numbers.h"
#include "engine/platform/AudioDevices.h"

namespace gabblo {
namespace {

constexpr float gainStep = 1 / (0.008f * Speaker::rate);
constexpr double edgeSeconds = 0.002;

// The speaker may first look a few frames after a sound began, and must not miss its attack for that.
constexpr double freshSeconds = 0.05;

}  // namespace

ClipReader::ClipReader(Sound first) : sound(std::move(first)), frames(sound.clip->Frames()) {
    if (sound.position > freshSeconds) {
        position = sound.position * sound.clip->frequency;
    } else if (!sound.loop) {
        gain = sound.volume;
    }
}

void ClipReader::Follow(Sound latest) {
    sound = std::move(latest);
    stopping = false;
}

void ClipReader::AddTo(std::span<float> block) {
    const double step = static_cast<double>(sound.speed) * sound.clip->frequency / Speaker::rate;
    const float target = stopping ? 0 : sound.volume;
    for (float& sample : block) {
        gain = MoveTowards(gain, target, gainStep);
        if (position >= frames) continue;
        sample += gain * EdgeFade() * Interpolate();
        position += step;
        if (sound.loop && position >= frames) position = std::fmod(position, frames);
    }
}

float ClipReader::FrameAt(int frame) const {
    if (frame < 0 || frame >= frames) return sound.loop ? FrameAt((frame + frames) % frames) : 0;

    const int channels = sound.clip->channels;
    float sum = 0;
    for (const float value : std::span(sound.clip->samples).subspan(frame * channels, channels)) sum += value;

    // One bad value would stay in the filters and the limiter for good.
    return std::isfinite(sum) ? sum / static_cast<float>(channels) : 0;
}

// Catmull-Rom.
float ClipReader::Interpolate() const {
    const int frame = static_cast<int>(position);
    const auto t = static_cast<float>(position - frame);
    const float a = FrameAt(frame - 1), b = FrameAt(frame), c = FrameAt(frame + 1), d = FrameAt(frame + 2);
    return b + 0.5f * t * (c - a + t * (2 * a - 5 * b + 4 * c - d + t * (3 * (b - c) + d - a)));
}

// A take is cut wherever its time runs out, which is often in mid-voice.
float ClipReader::EdgeFade() const {
    if (sound.loop) return 1;
    const double toEdge = std::min(position, frames - position);
    return Clamp01(static_cast<float>(toEdge / (edgeSeconds * sound.clip->frequency)));
}

}  // namespace gabblo

/*
 * Mixes the published sounds into the speaker's block: readers without a group add straight to it,
 * the others to their group's bus, whose effects run once over the sum. The two threads meet only
 * at `published`, and the lock is held just long enough to swap the list. The limiter comes last
 * and sees the whole mix.
 */
#include "engine/audio/SoundRenderer.h"

#include <algorithm>
#include <cmath>
#include <utility>

#include "base/Levels.h"
#include "engine/platform/AudioDevices.h"

namespace gabblo {
namespace {

constexpr std::size_t effectTailFrames = Speaker::rate / 2;

constexpr float limiterAttack = 1 / (0.001f * Speaker::rate);
constexpr float limiterRelease = 1 - 1 / (0.15f * Speaker::rate);

}  // namespace

void SoundRenderer::Publish(std::vector<Sound> sounds) {
    const std::scoped_lock lock(mutex);
    published = std::move(sounds);
}

void SoundRenderer::Render(std::span<float> block) {
    AdoptPublished();
    std::ranges::fill(block, 0.0f);
    for (ClipReader& reader : readers) {
        const Sound& sound = reader.Playing();
        reader.AddTo(sound.group ? BusInput(sound, block.size()) : block);
    }
    std::erase_if(readers, [](const ClipReader& reader) { return reader.HasFadedOut(); });
    MixBuses(block);
    Limit(block);
}

void SoundRenderer::AdoptPublished() {
    std::unique_lock lock(mutex);
    // None means nothing new and lets the readers play on, while an empty list fades them all out.
    auto sounds = std::exchange(published, std::nullopt);
    lock.unlock();
    if (!sounds) return;

    // Fades all first; Follow takes that back for those still listed.
    for (ClipReader& reader : readers) reader.FadeOut();
    for (Sound& sound : *sounds) {
        const auto known = std::ranges::find(readers, sound.id, [](const ClipReader& r) { return r.Playing().id; });
        if (known == readers.end()) {
            readers.emplace_back(std::move(sound));
        } else {
            known->Follow(std::move(sound));
        }
    }
}

std::span<float> SoundRenderer::BusInput(const Sound& sound, std::size_t frames) {
    Bus& bus = buses[sound.group];
    bus.effects = sound.effects;
    bus.idleFrames = 0;
    // MixBuses left it empty, so a block's first reader gets zeros, and later ones of the same
    // group find the sum so far.
    bus.input.resize(frames);
    return bus.input;
}

void SoundRenderer::MixBuses(std::span<float> block) {
    // A bus without readers runs on silence for another half second, so that sound delayed in its
    // chain still comes out.
    for (auto& [group, bus] : buses) {
        bus.input.resize(block.size());
        bus.chain.Process(bus.effects, bus.input);
        std::ranges::transform(block, bus.input, block.begin(), std::plus());
        bus.input.clear();
        bus.idleFrames += block.size();
    }
    std::erase_if(buses, [](const auto& entry) { return entry.second.idleFrames > effectTailFrames; });
}

// Turns an overloaded mix down rather than distorting it; the soft clip only catches what the attack lets through.
void SoundRenderer::Limit(std::span<float> block) {
    for (float& sample : block) {
        // Never below 1, so quiet sound is not raised; a sample of 2 pulls the gain towards 0.5.
        peak = std::max({1.0f, std::abs(sample), peak * limiterRelease});
        limiterGain += (1 / peak - limiterGain) * limiterAttack;
        sample = SoftClip(sample * limiterGain);
    }
}

}  // namespace gabblo

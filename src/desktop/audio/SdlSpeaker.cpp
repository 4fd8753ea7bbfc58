/*
 * Plays the current feed on the default output, and reopens the device after a loss or, three
 * seconds later, after a failed attempt.
 */
#include "desktop/audio/SdlSpeaker.h"

#include <algorithm>

namespace gabblo {
namespace {

constexpr SdlAudioStream::Format format{SdlAudioStream::Direction::Output, Speaker::rate, 1024};
constexpr std::chrono::seconds retryDelay{3};

}  // namespace

SdlSpeaker::SdlSpeaker() : stream(format, [this](std::span<float> block) { Fill(block); }) {}

void SdlSpeaker::SetFeed(Feed newFeed) {
    // `Fill` holds the same lock while it calls the feed, so once this returns the old feed is no
    // longer running.
    const std::scoped_lock lock(mutex);
    feed = std::move(newFeed);
}

void SdlSpeaker::Maintain() {
    if (stream.IsLost()) stream.Close();
    const auto now = std::chrono::steady_clock::now();
    if (stream.IsOpen() || now < nextAttempt || SdlAudioStream::DeviceNames(format.direction).empty()) return;
    if (!stream.Open({})) nextAttempt = now + retryDelay;
}

void SdlSpeaker::Fill(std::span<float> block) {
    const std::scoped_lock lock(mutex);
    if (feed) {
        feed(block);
    } else {
        // SDL does not clear the buffer beforehand.
        std::ranges::fill(block, 0.0f);
    }
}

}  // namespace gabblo

/*
 * Pulls sound from the feed only while `listening` is set, and appends it to `heard`, which keeps
 * growing across calls; without a feed, time passes and nothing is added.
 */
#pragma once

#include <vector>

#include "base/Numbers.h"
#include "engine/platform/AudioDevices.h"

namespace gabblo {

/// Nothing is mixed unless a test listens.
class VirtualSpeaker : public Speaker {
public:
    bool listening = false;
    std::vector<float> heard;

    void SetFeed(Feed newFeed) override { feed = std::move(newFeed); }

    void Advance(double seconds) {
        if (!listening || !feed) return;
        const std::size_t frames = RoundToInt(seconds * rate);
        heard.resize(heard.size() + frames);
        feed(std::span(heard).last(frames));
    }

private:
    Feed feed;
};

}  // namespace gabblo

#pragma once

#include <vector>

#include "match/data/TopicDatabase.h"
#include "menu/matchmaking/VersusSlotItem.h"

namespace gabblo {

/// The versus popup's slot machine. Its own object is the window; at rest, the track's origin lies on the window's left
/// edge.
class TopicStrip : public Component {
public:
    using Topics = std::vector<TopicDatabase::TopicEntry>;

    Template topicSlotPrefab;  ///< puts a `VersusSlotItem` on its object, and gives that a width
    Handle<Object> topicTrack;
    float topicSpacing = 16;
    float scrollSpeed = 1500;  ///< units a second
    float linearSpinDuration = 0.7f;
    float brakeDuration = 6.5f;  ///< roughly: the strip has to stop on a card
    Ease brakeEase = Ease::OutCubic;
    int maxTrackCards = 32;
    bool useUnscaledTime = true;

    /// Runs through the topics, of which there must be some, and stops with the winner in the middle of the window.
    Task<> Spin(Topics topics, int winner);

    /// Stops, and empties the window.
    void Clear();

protected:
    void OnCreate() override;
    void OnDisable() override { brake.Kill(); }

private:
    struct Braking {
        Ease ease;
        float power;  ///< over a distance d and a time T, the ease starts at the speed power * d / T
    };

    Braking ResolveBraking() const;
    bool Build(const Topics& topics, float power);
    float MeasureCard();
    float BrakingDistance(float from, int winner, float power) const;
    void MarkWinner(int winner);
    float Speed() const { return std::max(scrollSpeed, 1.0f); }
    float CycleLength() const { return cardStep * static_cast<float>(cycleCards); }
    float& TrackX() const { return topicTrack->rect.anchoredPosition.x; }

    std::vector<Handle<VersusSlotItem>> topicSlots;
    int cycleCards = 0;
    float cardStep = 0;
    float trackStartX = 0;
    Tween brake;
};

}  // namespace gabblo

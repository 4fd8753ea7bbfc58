/*
 * Slides a track of repeating topic cards leftwards past a window, first at a steady speed and
 * then in one eased brake that ends with the winner in the centre. Spin calls Build first, because
 * the card step and cycle length it sets are what the later distances are computed from. Travel is
 * measured as an offset to the left of trackStartX.
 */
#include "menu/matchmaking/TopicStrip.h"

#include "base/Log.h"
#include "engine/flow/Time.h"
#include "menu/Cells.h"

namespace gabblo {
namespace {

constexpr char tag[] = "VersusPopup";
constexpr float shortestBrakeInCards = 1.5f;

// std::fmod keeps the sign of its first argument, so the length is added and the remainder taken
// again: Mod(-400, 1000) is 600. The length must not be 0.
float Mod(float value, float length) {
    return std::fmod(std::fmod(value, length) + length, length);
}

}  // namespace

void TopicStrip::OnCreate() {
    if (topicTrack) trackStartX = TrackX();
}

void TopicStrip::Clear() {
    brake.Kill();
    DestroyCells(topicSlots);
    if (topicTrack) TrackX() = trackStartX;
}

Task<> TopicStrip::Spin(Topics topics, int winner) {
    const Braking braking = ResolveBraking();
    if (!Build(topics, braking.power)) co_return;

    float pos = 0;
    for (const double end = Time::Unscaled() + linearSpinDuration; Time::Unscaled() < end;) {
        // Wrapping by a full cycle doesn't show, because the card one cycle further on has the
        // same topic. It also keeps the steady phase from using up the track.
        pos = Mod(pos + Speed() * Time::UnscaledDelta(), CycleLength());
        TrackX() = trackStartX - pos;
        co_await NextFrame();
    }

    // This duration makes the brake begin at the speed the strip already has.
    const float distance = BrakingDistance(pos, winner, braking.power);
    // A brake of 3600 units at speed 1500 with power 3 takes 7.2 s, not the 6.5 s of
    // brakeDuration: the time gives way so that the speed doesn't jump.
    brake = Tweens::To(*topicTrack, TrackX(), trackStartX - pos - distance, distance * braking.power / Speed())
                .SetEase(braking.ease)
                .Unscaled(useUnscaledTime);
    co_await brake;
    MarkWinner(winner);
}

// An ease of the form 1 - (1 - t)^p has slope p at its start, which is 3 for OutCubic. Other eases
// don't fit that formula, so they are replaced.
TopicStrip::Braking TopicStrip::ResolveBraking() const {
    switch (brakeEase) {
        case Ease::OutQuad: return {brakeEase, 2};
        case Ease::OutCubic: return {brakeEase, 3};
        case Ease::OutQuart: return {brakeEase, 4};
        case Ease::OutQuint: return {brakeEase, 5};
        default:
            Log::Warning("{0}: brakeEase {1} không hỗ trợ tính vận tốc, dùng OutCubic.", tag, NameOf(brakeEase));
            return {Ease::OutCubic, 3};
    }
}

bool TopicStrip::Build(const Topics& topics, float power) {
    Clear();
    if (!topicSlotPrefab || !topicTrack) {
        Log::Warning("VersusPopup: thiếu Topic Slot Prefab hoặc Topic Track.");
        return false;
    }
    const float cardWidth = MeasureCard();
    if (cardWidth <= 0) {
        Log::Warning("VersusPopup: chiều rộng Topic Slot không hợp lệ; bỏ qua vòng quay.");
        return false;
    }
    cardStep = cardWidth + topicSpacing;
    cycleCards = static_cast<int>(topics.size());

    // Room for the nominal brake, the window and one cycle of rounding. With the default speeds,
    // OutCubic, 5 topics, a step of 200 and a window of 1000, this is 3250 + 1000 + 1000 = 5250,
    // or 27 cards, and needed becomes 32.
    const float reach = brakeDuration * Speed() / power + Owner().Size().x + CycleLength();
    const int needed = cycleCards + static_cast<int>(std::ceil(reach / cardStep));
    if (needed > maxTrackCards) {
        Log::Warning("{0}: cần {1} thẻ nhưng Max Track Cards là {2}; băng có thể bị cắt.", tag, needed, maxTrackCards);
    }

    topicSlots =
        BuildCells<VersusSlotItem>(*topicTrack, topicSlotPrefab, "Versus_TopicSlot_", std::min(needed, maxTrackCards));
    for (std::size_t i = 0; i < topicSlots.size(); ++i) {
        VersusSlotItem& card = *topicSlots[i];
        const auto& topic = topics[i % topics.size()];
        card.SetContent(topic.displayName, topic.icon);
        card.SetWinner(false);
        card.Owner().rect = {.anchorMin{0, 0.5f},
                             .anchorMax{0, 0.5f},
                             .anchoredPosition{cardStep * static_cast<float>(i), 0},
                             .sizeDelta = card.Owner().Size()};
    }
    return true;
}

// A template has no size until it is built.
float TopicStrip::MeasureCard() {
    Object& card = topicTrack->Instantiate(topicSlotPrefab);
    card.SetActive(false);
    card.Destroy();
    return card.Size().x;
}

// Finds the offset that centres the winner, then adds the whole cycles that come nearest to the
// nominal brake. With a step of 200, 5 topics, a window of 1000, winner 2 and from 300, the first
// distance is -400, wrapped to 600. The nominal 3250 adds 3 cycles, giving 3600.
float TopicStrip::BrakingDistance(float from, int winner, float power) const {
    const float cycle = CycleLength();
    float distance = Mod(cardStep * static_cast<float>(winner) - Owner().Size().x / 2 - from, cycle);
    const int extraCycles = RoundToInt((brakeDuration * Speed() / power - distance) / cycle);
    // A short brake can round to -1 cycles, hence the floor of 0. The loop below then adds cycles
    // until the strip has at least one and a half cards to slow down in.
    distance += cycle * static_cast<float>(std::max(extraCycles, 0));
    while (distance < shortestBrakeInCards * cardStep) distance += cycle;
    return distance;
}

void TopicStrip::MarkWinner(int winner) {
    // Works back from where the track really stopped: an offset of 3900 in a window of 1000 with a
    // step of 200 gives card 22, which is topic 2 of 5. The index can lie past the last card when
    // maxTrackCards cut the track short.
    const int middle = RoundToInt((trackStartX - TrackX() + Owner().Size().x / 2) / cardStep);
    const auto* card = ItemAt(topicSlots, middle);
    if (!card) return Log::Warning("{0}: ô giữa {1} ngoài dải {2} thẻ.", tag, middle, topicSlots.size());

    (*card)->SetWinner(true);
    if (middle % cycleCards != winner) {
        Log::Warning("{0}: ô giữa là topic {1}, khác topic đích {2}.", tag, middle % cycleCards, winner);
    }
}

}  // namespace gabblo

#include <gtest/gtest.h>

#include "server/rooms/RoomContent.h"
#include "server/rooms/TakeScore.h"
#include "voice/OpusVoice.h"

namespace gabblo {
namespace {

// Scored at the codec's rate instead of the sample's, these would lose nearly all of their timbre.
TEST(TakeScore, PerfectTakesStayNearPerfectThroughTheCodec) {
    const RoomContent content = RoomContent::Load();
    const auto sounds = std::span(content.sounds).first(6);
    int sum = 0;
    for (const RoomContent::Sound& sound : sounds) {
        const TakeScore score =
            ScoreTake(sound.clip, OpusVoice::Encode(sound.clip.samples, sound.clip.frequency)).value();
        EXPECT_NEAR(score.seconds, sound.clip.Length(), 0.021) << sound.id;
        sum += score.total;
    }
    EXPECT_GE(sum / std::ssize(sounds), 92);
}

}  // namespace
}  // namespace gabblo

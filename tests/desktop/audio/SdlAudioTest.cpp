/*
 * Plays and records through SDL against a private sound server whose devices the tests add and
 * remove. The game's tone goes to a null sink, and a source made from that sink's monitor serves
 * as the microphone, so the pitch of a take proves the whole loop. PulseServer has to be
 * constructed before SdlAudio, because it sets the environment that SDL reads when it starts.
 */
#include <atomic>
#include <optional>

#include <gtest/gtest.h>

#include "desktop/audio/PulseServer.h"
#include "desktop/audio/SdlAudio.h"
#include "support/LogCapture.h"
#include "support/Sines.h"

namespace gabblo {
namespace {

constexpr int takeRate = 22050;

// The frame count lives in the closure and runs on from block to block. Starting anew with each
// block would make the wave jump and blur its pitch.
Speaker::Feed Hum(double hertz) {
    return [hertz, frame = 0](std::span<float> block) mutable {
        for (float& sample : block) {
            sample = static_cast<float>(0.3 * std::sin(2 * std::numbers::pi * hertz * frame++ / Speaker::rate));
        }
    };
}

bool StartTake(AudioInput& microphone) {
    return Eventually([&] { return !microphone.DeviceNames().empty(); }) &&
           microphone.Start(microphone.DeviceNames().front(), takeRate);
}

// Reads until it has heard a fifth of a second of sound.
double PitchHeard(AudioInput& microphone) {
    std::vector<float> take;
    const bool heard = Eventually([&] {
        std::ranges::copy(microphone.Read(), std::back_inserter(take));
        // 22050 / 5 = 4410 samples have to be louder than 0.05, which a tone with a peak of 0.3
        // soon reaches and silence never does. If they do not come in time, the pitch is 0 and the
        // caller's check fails.
        return std::ranges::count_if(take, [](float sample) { return std::abs(sample) > 0.05f; }) > takeRate / 5;
    });
    return heard ? FrequencyOf(take, takeRate) : 0;
}

TEST(SdlAudio, PlaysAndRecordsThroughASoundServerWhoseDevicesComeAndGo) {
    PulseServer server;
    SdlAudio audio;
    AudioInput& microphone = audio.In();
    audio.Out().SetFeed(Hum(440));
    EXPECT_TRUE(microphone.DeviceNames().empty());
    EXPECT_FALSE(microphone.Start(SdlMicrophone::defaultDevice, takeRate));

    // The game's own output is the mouth. The microphone that hears it is the default, but not the server's first.
    server.Control("load-module module-null-sink sink_name=mouth rate=44100 norewinds=1");
    server.Control("load-module module-null-source source_name=deaf");
    const auto plugIn = [&] {
        server.Control("load-module module-remap-source master=mouth.monitor source_name=mic");
        server.Control("set-default-source mic");
    };
    plugIn();
    microphone.SetStandby(true);
    ASSERT_TRUE(StartTake(microphone));
    EXPECT_NEAR(PitchHeard(microphone), 440, 2);

    // A take cannot be longer than the time since it began, unless older sound got in.
    std::this_thread::sleep_for(std::chrono::milliseconds(500));
    // The clock is read before the take starts, so the time measured is not shorter than the take.
    // Had the half second in standby got in, the take would exceed it by more than the 0.25 s
    // allowed.
    const auto start = std::chrono::steady_clock::now();
    ASSERT_TRUE(StartTake(microphone));
    double recorded = 0;
    ASSERT_TRUE(Eventually([&] { return (recorded += static_cast<double>(microphone.Read().size()) / takeRate) > 0; }));
    EXPECT_LT(recorded, std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count() + 0.25);

    // The sink stays, so plugIn can build on its monitor again. That monitor is still a source on
    // the server, yet the list of microphones has to become empty.
    server.Control("unload-module module-remap-source");
    server.Control("unload-module module-null-source");
    EXPECT_TRUE(Eventually([&] { return !microphone.IsRunning() && microphone.DeviceNames().empty(); }));

    plugIn();
    ASSERT_TRUE(StartTake(microphone));
    EXPECT_NEAR(PitchHeard(microphone), 440, 2);

    server.Kill();
    EXPECT_TRUE(Eventually([&] { return !microphone.IsRunning(); }));
}

TEST(SdlAudio, EndsWithoutWaitingForTheSoundServerToLetGo) {
    PulseServer server;
    server.Control("load-module module-null-sink sink_name=speaker");
    server.Control("load-module module-remap-source master=speaker.monitor source_name=mic");
    server.Control("set-default-source mic");
    // Optional, so that its destruction can be timed on its own.
    std::optional<SdlAudio> audio(std::in_place);
    std::atomic<bool> playing = false;
    audio->Out().SetFeed([&](std::span<float> block) {
        std::ranges::fill(block, 0.0f);
        playing = true;
    });
    // Both devices must be running before the clock starts, or closing them would prove nothing.
    ASSERT_TRUE(StartTake(audio->In()));
    ASSERT_TRUE(Eventually([&] { return playing.load(); }));

    // A null sink first calls for sound about two seconds after a device opens, and closing waits for that call.
    const auto start = std::chrono::steady_clock::now();
    audio.reset();
    EXPECT_LT(std::chrono::steady_clock::now() - start, std::chrono::milliseconds(500));
}

TEST(SdlAudio, DoesWithoutASoundSystem) {
    LogCapture log;
    // SDL has no audio driver of this name, so its sound cannot start.
    setenv("SDL_AUDIODRIVER", "none", 1);
    SdlAudio audio;
    audio.In().SetStandby(true);

    EXPECT_TRUE(log.Has("There is no sound"));
    EXPECT_TRUE(audio.In().DeviceNames().empty());
    EXPECT_FALSE(audio.In().Start(SdlMicrophone::defaultDevice, takeRate));
    EXPECT_TRUE(audio.In().Read().empty());
}

}  // namespace
}  // namespace gabblo

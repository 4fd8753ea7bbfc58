/*
 * Plays audio and haptics through a simulated host and checks what sounds, how loud it is and from
 * which position. The fixture stores an effects volume, spawns one AudioManager with named clips
 * and stops game time; each audio test then drives the host forward and reads the manager's
 * sources. Music is steered by scene loads and the music switch, effects by clip name. The haptics
 * test needs no AudioManager and counts vibrations on the host's platform.
 */
#include <gmock/gmock.h>

#include "core/audio/AudioManager.h"
#include "core/audio/Haptics.h"
#include "core/audio/VoctoAudio.h"
#include "core/save/DataManager.h"
#include "engine/flow/Time.h"
#include "engine/scene/Scenes.h"
#include "host/TestHost.h"

namespace gabblo {
namespace {

AudioClipPtr Clip(std::string name) {
    return std::make_shared<AudioClip>(AudioClip{.name = std::move(name), .samples = std::vector(22050 * 5, 0.1f)});
}

struct VoctoAudioTest : testing::Test {
    VoctoAudioTest() {
        VoctoAudio::Subscribe();
        DataManager::Instance()->GamePlayPref().SetVolumeSFX(0.25f);
        host.Spawn([](Object& object) {
            // The name click_button is listed twice so the tests can tell that the first entry,
            // "tap", is the one played.
            object.Add<AudioManager>().audioClipList = {
                {"bgm", Clip("music")}, {"click_button", Clip("tap")}, {"click_button", Clip("other")}};
        });
        // With game time at scale 0, the fades below must still advance while the host runs.
        Time::SetScale(0);
        host.Step();
    }

    void Enter(const std::string& scene, float seconds) {
        Scenes::Register(scene, [](Object&) {});
        Scenes::Load(scene);
        host.RunFor(seconds);
    }

    TestHost host;
};

TEST_F(VoctoAudioTest, MusicFollowsTheSceneAndTheSwitch) {
    const AudioSource& music = *AudioManager::Instance()->audioBGM;
    Enter("menu", 0.1f);
    EXPECT_THAT(music.volume, testing::AllOf(testing::Gt(0), testing::Lt(0.4f)));
    host.RunFor(1);
    EXPECT_EQ(music.volume, 0.5f);

    Enter("Play", 0.2f);
    EXPECT_LT(music.volume, 0.3f);
    Enter("Menu", 1);
    EXPECT_EQ(music.volume, 0.5f);
    // The host has run 0.1 + 1 + 0.2 + 1 = 2.3 seconds since the music began, so a position above
    // 2 rules out a restart.
    EXPECT_GT(music.PlaybackTime(), 2) << "an interrupted fade-out neither stops nor restarts it";

    VoctoAudio::SetMusicEnabled(false);
    host.RunFor(0.4f);
    EXPECT_FALSE(music.IsPlaying());
    Enter("Menu", 1);
    EXPECT_FALSE(music.IsPlaying());
    VoctoAudio::SetMusicEnabled(true);
    EXPECT_TRUE(music.IsPlaying());
}

TEST_F(VoctoAudioTest, EffectsPlayByNameAtTheSavedVolume) {
    AudioManager& manager = *AudioManager::Instance();
    manager.PlaySFX("unknown");
    EXPECT_FALSE(manager.audioSFX->IsPlaying());
    VoctoAudio::PlayUITap();
    EXPECT_TRUE(host.Playing("tap"));
    EXPECT_EQ(manager.audioSFX->volume, 0.25f);

    manager.PlayLoopSFX("bgm");
    host.RunFor(1);
    // Asking for the loop that is already playing must not rewind it; a restart here would put the
    // position near 0.
    manager.PlayLoopSFX("bgm");
    EXPECT_GT(manager.audioSFXLoop->PlaybackTime(), 0.5f);
    manager.PlayLoopSFX("click_button");
    EXPECT_EQ(manager.audioSFXLoop->clip->name, "tap");
    manager.StopLoopSFX();
    EXPECT_FALSE(manager.audioSFXLoop->IsPlaying());
}

TEST(HapticsTest, VibratesSparinglyAndOnlyWhenSwitchedOn) {
    TestHost host;
    Haptics::SetEnabled(false);
    Haptics::Play();
    EXPECT_EQ(host.platform.vibrations, 0);
    Haptics::SetEnabled(true);
    // The second Play comes too soon after the first and is dropped; after another Step(2) the
    // third one counts.
    for (const int expected : {1, 1, 2}) {
        Haptics::Play();
        EXPECT_EQ(host.platform.vibrations, expected);
        host.Step(2);
    }
}

}  // namespace
}  // namespace gabblo

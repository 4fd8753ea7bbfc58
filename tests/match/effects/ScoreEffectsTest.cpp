/*
 * Checks the sounds, throws and confetti that answer a score, from choosing the band to the flight
 * and removal of single objects. The fixture connects a ScoreVfxManager to two throwers and a
 * particle system, and puts the ScoreSfxManager on the object that holds the audio source. Some
 * tests go through the managers for the whole reaction, others drive one thrower directly so that
 * its settings can be pinned down.
 */
#include <gtest/gtest.h>

#include "engine/flow/Time.h"
#include "engine/physics/Rigidbody.h"
#include "host/TestHost.h"
#include "match/effects/ScoreSfxManager.h"
#include "match/effects/ScoreVfxManager.h"
#include "support/Sines.h"

namespace gabblo {
namespace {

// The collider lets a thrown object hit things, and the rigidbody is what Thrown and
// Rigidbody::All find it by.
void Pebble(Object& object) {
    object.Add<SphereCollider>().radius = 0.05f;
    object.Add<Rigidbody>();
}

class ScoreEffectsTest : public testing::Test {
protected:
    ScoreEffectsTest() {
        camera.Owner().localPosition.y = 5;
        // The quarter turn about y makes the camera look along +x, so "behind the camera" means a
        // negative x in the throw test.
        camera.Owner().localRotation = Euler({0, 90, 0});
        sfx.disasterClip = Sine(2, 100, 0.2, "disaster");
        sfx.niceClip = Sine(2, 200, 0.2, "nice");
        sfx.greatClip = Sine(2, 300, 0.2, "great");
        sfx.perfectClip = Sine(2, 400, 0.2, "perfect");
        tomatoes.tomatoTemplate = roses.roseTemplate = Pebble;
        // Keeps a handle to every splat made. A handle turns empty once its object is gone, which
        // is how the splat test sees the cleanup.
        tomatoes.splatVfxTemplate = [this](Object& splat) { splats.emplace_back(splat); };
        confetti.style.burst = 5;
        vfx.tomatoThrower = tomatoes;
        vfx.roseThrower = roses;
        vfx.confettiParticles = {confetti};
    }

    template <class T>
    T& New() {
        return host.Spawn([](Object&) {}).template Add<T>();
    }

    static std::vector<Rigidbody*> Thrown(const Thrower& by) { return by.Owner().GetAllInChildren<Rigidbody>(); }

    // The order of these members matters: New needs host, and sfx is added to the object that
    // source already sits on.
    TestHost host;
    Camera& camera = New<Camera>();
    AudioSource& source = New<AudioSource>();
    ScoreSfxManager& sfx = source.Owner().Add<ScoreSfxManager>();
    TomatoThrower& tomatoes = New<TomatoThrower>();
    RoseThrower& roses = New<RoseThrower>();
    ParticleSystem& confetti = New<ParticleSystem>();
    ScoreVfxManager& vfx = New<ScoreVfxManager>();
    std::vector<Handle<Object>> splats;
};

TEST_F(ScoreEffectsTest, EachBandHasItsSoundAndItsAudience) {
    // The scores sit on both sides of each edge: 29 and 30, 50 and 51, 80 and 81. The outer ones,
    // -5 and 130, lie beyond 0 to 100 and still fall into the lowest and highest band.
    const std::vector<std::pair<int, std::string>> bands{{-5, "disaster"}, {29, "disaster"}, {30, "nice"},
                                                         {50, "nice"},     {51, "great"},    {80, "great"},
                                                         {81, "perfect"},  {130, "perfect"}};
    for (const auto& [score, band] : bands) {
        SCOPED_TRACE(score);
        ScoreSfxManager::Instance()->PlayScoreSound(score);
        ScoreVfxManager::Instance()->PlayScoreVfx(score);
        host.Step();
        EXPECT_TRUE(host.Playing(band));
        EXPECT_EQ(!Thrown(tomatoes).empty(), band == "disaster");
        EXPECT_EQ(!Thrown(roses).empty(), band == "perfect");
        EXPECT_EQ(confetti.IsPlaying(), band == "perfect");

        // Lets everything thrown disappear, so that the next score is judged only by its own
        // objects.
        host.RunFor(7);
        EXPECT_TRUE(Rigidbody::All().empty());
    }
}

TEST_F(ScoreEffectsTest, TheSoundFadesOnGameTimeUnlessAnotherBegins) {
    sfx.PlayScoreSound(40);
    sfx.StopScoreSound();
    Time::SetScale(0);
    // Half a second at scale 0 must not move the fade. The 0.125 s of game time after it then
    // brings the volume to about half.
    host.RunFor(0.5f);
    Time::SetScale(1);
    host.RunFor(0.125f);
    EXPECT_NEAR(source.volume, 0.5, 0.1);

    sfx.PlayScoreSound(60);
    // Longer than the rest of the old fade, so a fade that survived the new sound would have
    // lowered the volume or stopped the source by now.
    host.RunFor(0.3f);
    EXPECT_TRUE(source.IsPlaying() && source.volume == 1);
    sfx.StopScoreSound();
    host.RunFor(0.3f);
    // The volume is back at 1 once the fade has stopped the source; otherwise the next sound would
    // start silent.
    EXPECT_TRUE(!source.IsPlaying() && source.volume == 1);

    // With no fade time the stop has to happen inside the call, as no frame runs before the check.
    sfx.fadeOutDuration = 0;
    sfx.PlayScoreSound(60);
    sfx.StopScoreSound();
    EXPECT_FALSE(source.IsPlaying());
}

TEST_F(ScoreEffectsTest, AThrowLeavesFromBehindTheCameraInAnArc) {
    // Without an interval all 12 roses leave inside Throw, and without spread they share one
    // direction. Start point and speed may still vary, hence the wide tolerances there and the
    // narrow one on the angle.
    roses.spawnInterval = roses.spreadAngle = 0;
    roses.Throw();
    ASSERT_EQ(Thrown(roses).size(), 12u);
    for (const Rigidbody* rose : Thrown(roses)) {
        const Vec3 start = rose->Owner().Position();
        EXPECT_NEAR(start.x, -0.5, 1e-4);
        EXPECT_NEAR(start.y, 5, 1.2);
        EXPECT_NEAR(start.z, 0, 2.5);
        EXPECT_NEAR(glm::length(rose->linearVelocity), 10, 2);
        EXPECT_NEAR(glm::degrees(std::atan2(rose->linearVelocity.y, rose->linearVelocity.x)), 18, 0.01);
    }

    roses.upwardAngle = 0;
    roses.aimAtTarget = true;
    // This object stands at the origin, so the direction from a rose to its target is the rose's
    // negated position.
    roses.target = vfx.Owner();
    roses.Throw();
    const Rigidbody* aimed = Thrown(roses).back();
    EXPECT_LT(glm::distance(Normalized(aimed->linearVelocity), Normalized(-aimed->Owner().Position())), 1e-4);
}

TEST_F(ScoreEffectsTest, ASecondVolleyReplacesWhatIsLeftOfTheFirst) {
    roses.Throw();
    host.RunFor(0.2f);
    const std::size_t first = Thrown(roses).size();
    EXPECT_LT(first, 6u);
    roses.Throw();
    host.RunFor(2);
    // The second Throw drops the roses the first had yet to release but keeps those in flight: if
    // 3 had left, 15 are found, not 24.
    EXPECT_EQ(Thrown(roses).size(), first + 12);
}

TEST_F(ScoreEffectsTest, ATomatoSplatsOnceThoughItHitsTwoThings) {
    // Both boxes lie at the origin with their tops at y = 1, half their height of 2, so the tomato
    // meets them together. The splat must sit at that height and face up.
    for (int i = 0; i < 2; ++i) New<BoxCollider>().size = {100, 2, 100};
    tomatoes.tomatoCount = 1;
    tomatoes.Throw();
    ASSERT_TRUE(host.RunUntil([&] { return Thrown(tomatoes).empty(); }, 3));

    ASSERT_EQ(splats.size(), 1u);
    EXPECT_NEAR(splats[0]->Position().y, 1, 0.02);
    EXPECT_LT(glm::distance(splats[0]->Forward(), worldUp), 0.01);
    host.RunFor(1.6f);
    EXPECT_FALSE(splats[0]);
}

TEST_F(ScoreEffectsTest, WhatIsMissingIsWarnedAbout) {
    // A length of 0.005 is short enough to count as no direction, so this warns instead of
    // throwing.
    tomatoes.ThrowInDirection({0, 0.005f, 0});
    camera.SetActive(false);
    roses.Throw();
    vfx.roseThrower = nullptr;
    // The missing rose thrower must not hold back the confetti, which is checked at the end.
    vfx.PlayScoreVfx(100);
    sfx.perfectClip = nullptr;
    sfx.PlayScoreSound(130);

    EXPECT_EQ(host.log.Warnings(),
              (std::vector<std::string>{
                  "TomatoThrower: hướng ném bằng 0.", "RoseThrower: không tìm thấy camera để ném hoa.",
                  "ScoreVfxManager: chưa gán Rose Thrower.", "ScoreSfxManager: chưa gán clip cho mốc điểm 130."}));
    EXPECT_TRUE(Rigidbody::All().empty());
    EXPECT_TRUE(confetti.IsPlaying());
}

TEST_F(ScoreEffectsTest, AnEmptyConfettiEntryIsPassedOver) {
    // The empty entry comes first, so stopping at it would leave the real confetti silent.
    vfx.confettiParticles = {nullptr, confetti};
    vfx.PlayScoreVfx(100);
    EXPECT_TRUE(confetti.IsPlaying());
    host.RunFor(1);
    EXPECT_FALSE(Thrown(roses).empty());
    EXPECT_TRUE(host.log.Errors().empty());
}

}  // namespace
}  // namespace gabblo

/*
 * Walks a rig between its home and a fixed point in simulated time, and checks where it stands,
 * which way it faces and what its visual plays. The spot is 6 units away and is reached in 2
 * seconds, a pace of 3 units per second on which other timings rest. A visual bound to the
 * movement reacts to it: walking off ends the speech and starts the run state.
 */
#include <gtest/gtest.h>

#include "engine/flow/Time.h"
#include "host/TestHost.h"
#include "match/characters/CharacterVisual.h"
#include "match/characters/PlayerMovement.h"

namespace gabblo {
namespace {

bool SameFacing(Quat a, Quat b) {
    // A quaternion and its negative are the same rotation, hence the absolute value. The threshold
    // allows about 0.16 degrees.
    return std::abs(glm::dot(a, b)) > 0.999999f;
}

class PlayerMovementTest : public testing::Test {
protected:
    PlayerMovementTest() {
        spot.localPosition = {6, 0, 0};
        spot.localRotation = Euler({0, 180, 0});
        movement.SetFixedPoint(&spot);
    }

    float SecondsUntil(const std::function<bool()>& condition) {
        const double start = Time::Now();
        EXPECT_TRUE(host.RunUntil(condition));
        return static_cast<float>(Time::Now() - start);
    }

    CharacterVisual& AddVisual(std::string speakState) {
        Object& model = rig.Instantiate([&](Object& root) {
            root.AddChild("Skeleton").Add<Animator>().states = {
                {"Idle", "Idle"}, {"Run", "Run"}, {speakState, "Speak", 1.2f}};
            root.Add<CharacterVisual>().Bind(&movement);
        });
        return *model.Get<CharacterVisual>();
    }

    TestHost host;
    // Members are initialised in order, so the host exists before objects are added to the scene
    // root.
    Object& spot = World::SceneRoot().AddChild("Spot");
    Object& rig = World::SceneRoot().AddChild("Rig");
    PlayerMovement& movement = rig.Add<PlayerMovement>();
};

TEST_F(PlayerMovementTest, WalksOutAndBackInGameTimeAndTurnsAtEachEnd) {
    int arrivals = 0;
    const Subscription counting = movement.ReachedFixedPoint.Subscribe([&] { ++arrivals; });
    movement.modelYawOffset = 90;
    Task<> walk = movement.MoveToFixedPointAndWait();
    Time::SetScale(0);
    host.RunFor(3);
    EXPECT_EQ(rig.Position(), Vec3(0));

    Time::SetScale(1);
    EXPECT_NEAR(SecondsUntil([&] { return !walk.IsRunning(); }), 2, 0.04f);
    EXPECT_TRUE(movement.HasReachedFixedPoint());
    EXPECT_FALSE(SameFacing(rig.Rotation(), Euler({0, 90, 0}))) << "the wait does not cover the last turn";
    host.RunFor(0.2f);
    // The model offset is subtracted: the spot's yaw of 180 less 90 is 90.
    EXPECT_TRUE(SameFacing(rig.Rotation(), Euler({0, 90, 0})));

    walk = movement.ReturnToInitialPositionAndWait();
    host.RunFor(1);
    // Walking home along negative x is a yaw of 270, less the offset of 90.
    EXPECT_TRUE(SameFacing(rig.Rotation(), Euler({0, 180, 0})));
    host.RunFor(1.4f);
    EXPECT_FALSE(walk.IsRunning());
    EXPECT_EQ(rig.Position(), Vec3(0));
    EXPECT_TRUE(SameFacing(rig.Rotation(), Euler({}))) << "the offset does not apply to the home pose";
    EXPECT_EQ(arrivals, 1);
}

TEST_F(PlayerMovementTest, ASpawnPointEndsTheWalkAndBecomesHome) {
    movement.rotationSpeed = 0;
    movement.MoveToFixedPoint();
    host.RunFor(0.5f);
    EXPECT_TRUE(SameFacing(rig.Rotation(), Euler({})));

    Object& home = World::SceneRoot().AddChild("Home");
    home.localPosition = {0, 0, 4};
    movement.SetSpawnPoint(&home);
    movement.ReturnToInitialPosition();
    host.RunFor(1);
    // After 1.5 units of walking the new home is about 4.3 units away, more than the 3 that one
    // second covers. The rig is there in time because setting the spawn point already moved it.
    EXPECT_EQ(rig.Position(), home.Position());

    movement.SetFixedPoint(nullptr);
    EXPECT_FALSE(movement.MoveToFixedPointAndWait().IsRunning());
}

TEST_F(PlayerMovementTest, TheVisualSpeaksForItsStatesLengthOrElseForTheFallback) {
    // The second visual has no state of the expected name, so the fallback of 0.5 + 3.34 = 3.84
    // seconds applies.
    for (const auto& [state, seconds] : {std::pair{CharacterVisual::SpeakState, 1.2f}, {"Other", 0.5f + 3.34f}}) {
        CharacterVisual& visual = AddVisual(state);
        visual.PlaySpeak();
        host.RunFor(0.3f);
        // Replaces the speech begun 0.3 seconds earlier, and the full length counts from here.
        const Task<> speech = visual.PlaySpeakAndWait();
        EXPECT_NEAR(SecondsUntil([&] { return !speech.IsRunning(); }), seconds, 0.06f);
        EXPECT_EQ(visual.animator->CurrentState()->name, "Idle");
    }
}

TEST_F(PlayerMovementTest, WalkingOffOrBeingHiddenEndsTheSpeech) {
    CharacterVisual& visual = AddVisual(CharacterVisual::SpeakState);
    visual.PlaySpeak();
    visual.SetActive(false);
    visual.SetActive(true);
    // Hiding ends the speech for good: showing the visual again does not resume it.
    EXPECT_FALSE(visual.IsSpeaking());
    EXPECT_EQ(visual.animator->CurrentState()->name, "Idle");

    visual.PlaySpeak();
    movement.MoveToFixedPoint();
    host.Step(2);
    EXPECT_FALSE(visual.IsSpeaking());
    EXPECT_EQ(visual.animator->CurrentState()->name, "Run");
}

}  // namespace
}  // namespace gabblo

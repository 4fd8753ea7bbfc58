/*
 * Counts and locates particles after fixed stretches of time, for a parent and child sharing one
 * style and for a single turned emitter.
 */
#include <gtest/gtest.h>

#include "engine/flow/Time.h"
#include "engine/particles/ParticleSystem.h"
#include "host/TestHost.h"

namespace gabblo {
namespace {

TEST(ParticleSystemTest, CommandsReachChildrenAndOnlyUnscaledSystemsRunInAPause) {
    TestHost host;
    ParticleSystem& parent = World::SceneRoot().AddChild("Parent").Add<ParticleSystem>();
    ParticleSystem& child = parent.Owner().AddChild("Child").Add<ParticleSystem>();
    parent.style = child.style = {.burst = 5, .rate = 10, .duration = 2, .lifetime = Vec2(10)};
    child.useUnscaledTime = true;

    Time::SetScale(0);
    parent.Play();
    host.RunFor(3);
    EXPECT_EQ(parent.Particles().size(), 5u);
    // The burst of 5 plus 10 a second for 2 s makes 25, and a lifetime of 10 s keeps them alive.
    // The parent, on stopped game time, has just its burst.
    EXPECT_NEAR(child.Particles().size(), 25, 1);

    Time::SetScale(1);
    parent.Stop();
    host.RunFor(1);
    EXPECT_EQ(parent.Particles().size(), 5u);
    // Clear has to reach the child even while it is inactive.
    child.SetActive(false);
    parent.Clear();
    EXPECT_FALSE(parent.IsPlaying() || child.IsPlaying());
}

TEST(ParticleSystemTest, ParticlesFallDownHoweverTheirObjectIsTurnedAndThenDie) {
    TestHost host;
    Object& object = World::SceneRoot().AddChild("Cannon");
    object.localRotation = Euler({0, 0, -90});
    ParticleSystem& system = object.Add<ParticleSystem>();
    system.style = {.burst = 1, .spread = 0, .speed = Vec2(3), .gravity = 4, .lifetime = Vec2(1.5f)};
    system.Play();
    host.RunFor(1);
    // The turn points the object's up along world x: 3 units out, and 4 / 2 = 2 down after one
    // second.
    EXPECT_LT(glm::distance(object.ToWorld(system.Particles()[0].position), Vec3(3, -2, 0)), 0.1f);
    host.RunFor(0.6f);
    EXPECT_FALSE(system.IsPlaying());
}

}  // namespace
}  // namespace gabblo

/*
 * Runs one object through a looping and a one-shot animation state and checks its position after
 * measured stretches of simulated time.
 */
#include <gtest/gtest.h>

#include "engine/animation/Animator.h"
#include "host/TestHost.h"

namespace gabblo {
namespace {

TEST(AnimatorTest, PosesFromRestBlendsOnATriggerAndChainsStates) {
    TestHost host;
    Object& joint = host.Spawn([](Object& object) {
        object.localPosition.x = 10;
        Animator& animator = object.Add<Animator>();
        animator.joints = {object};
        animator.states = {{"Slide", "", 1, true, [](float time, auto& joints) { joints[0].offset.x = time; }},
                           {"Rise", "Up", 0.5f, false, [](float time, auto& joints) { joints[0].offset.y = time; }}};
    });
    Animator& animator = *joint.Get<Animator>();
    host.RunFor(1.5f);
    // After 1.5 s a one-second loop stands at 0.5, which is added to the rest position of 10.
    EXPECT_NEAR(joint.localPosition.x, 10.5f, 0.02f);

    animator.SetTrigger("Up");
    animator.SetTrigger("Unknown");
    EXPECT_EQ(animator.CurrentState()->name, "Rise");
    host.Step();
    // One frame after the trigger Slide still dominates the blend; a hard switch would put x at
    // 10.
    EXPECT_GT(joint.localPosition.x, 10.4f);
    host.RunFor(2);
    EXPECT_EQ(joint.localPosition, Vec3(10, 0.5f, 0));

    animator.Play("Rise", "Slide");
    EXPECT_EQ(joint.localPosition.y, 0);
    host.RunFor(0.6f);
    EXPECT_EQ(animator.CurrentState()->name, "Slide");
}

}  // namespace
}  // namespace gabblo

/*
 * Drops, throws and blocks a ball in a small physics scene and checks where it goes and which
 * collisions it reports. The fixture builds a floor and a ball with a sphere and a body, and its
 * subscription copies each entered collision into hits for the tests to read.
 */
#include <gtest/gtest.h>

#include "engine/flow/Time.h"
#include "engine/physics/Rigidbody.h"
#include "host/TestHost.h"

namespace gabblo {
namespace {

class PhysicsTest : public testing::Test {
protected:
    PhysicsTest() {
        ball.localPosition = {2, 3, 0};
        // The box is one unit high, so lowering it by half puts its top at y = 0.
        floor.localPosition.y = -0.5f;
        floor.localScale = {40, 1, 40};
        floor.Add<BoxCollider>();
        body.CollisionEntered.Subscribe([this](const Collision& hit) { hits.push_back(hit); }).Detach();
    }

    Object& NewObject() {
        return host.Spawn([](Object&) {});
    }

    // Members are initialised in the order they are declared, and NewObject uses the host, so it
    // has to stay above the floor and the ball.
    TestHost host;
    Object& floor = NewObject();
    Object& ball = NewObject();
    SphereCollider& sphere = ball.Add<SphereCollider>();
    Rigidbody& body = ball.Add<Rigidbody>();
    std::vector<Collision> hits;
};

TEST_F(PhysicsTest, ABodyFliesAndSpinsOnGameTime) {
    body.linearVelocity = {4, 0, 0};
    body.angularVelocity = {0, glm::pi<float>(), 0};
    body.angularDamping = 0;
    Time::SetScale(0);
    host.RunFor(1);
    EXPECT_EQ(ball.Position(), Vec3(2, 3, 0));

    Time::SetScale(0.5f);
    host.RunFor(1);
    // One second at half scale is 0.5 s of game time: x moves by 4 * 0.5 = 2, the fall is 9.81 *
    // 0.25 / 2, and the spin makes a quarter turn.
    EXPECT_LT(glm::distance(ball.Position(), Vec3(4, 3 - 9.81f / 8, 0)), 0.03);
    EXPECT_LT(glm::distance(ball.Forward(), worldRight), 0.01);
}

TEST_F(PhysicsTest, ALandingIsReportedOnceWithItsPointAndNormal) {
    // With a bounce the ball would leave the floor and could enter contact again, breaking the
    // count of one.
    sphere.bounciness = 0;
    host.RunFor(3);

    ASSERT_EQ(hits.size(), 1u);
    EXPECT_EQ(&hits[0].other->Owner(), &floor);
    EXPECT_LT(glm::distance(hits[0].point, Vec3(2, 0, 0)), 0.02);
    EXPECT_LT(glm::distance(hits[0].normal, worldUp), 0.01);
    EXPECT_NEAR(ball.Position().y, 0.5, 0.05);
}

TEST_F(PhysicsTest, AnObstacleFollowsItsObject) {
    auto& post = NewObject().Add<CapsuleCollider>();
    post.center.y = 3;
    body.gravityScale = 0;
    // Lets the physics see the post in its first place, so that the move afterwards tests
    // following and not creation.
    host.Step();

    post.Owner().localPosition.x = 6;
    body.linearVelocity.x = 12;
    ASSERT_TRUE(host.RunUntil([&] { return !hits.empty(); }, 1));
    // The post at x = 6 reaches half a unit towards the ball, and the normal points from it back
    // to the ball.
    EXPECT_NEAR(hits[0].point.x, 5.5, 0.02);
    EXPECT_NEAR(hits[0].normal.x, -1, 0.01);
}

TEST_F(PhysicsTest, WhatIsSwitchedOffOrDestroyedStopsNothing) {
    // Destroying the floor must stay last, since each round first switches the floor on again.
    const std::vector<Action> removals{[&] { sphere.SetEnabled(false); }, [&] { floor.SetActive(false); },
                                       [&] { floor.Destroy(); }};
    for (const Action& remove : removals) {
        sphere.SetEnabled(true);
        floor.SetActive(true);
        ball.localPosition.y = 1;
        body.linearVelocity = {};
        host.RunFor(2);
        EXPECT_GT(ball.Position().y, 0);

        remove();
        host.RunFor(1);
        EXPECT_LT(ball.Position().y, -3);
    }
}

}  // namespace
}  // namespace gabblo

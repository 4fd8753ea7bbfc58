/*
 * Checks small scene effects by running a host and reading positions, visibility and velocities:
 * flying coins, a swap of two objects, a loading panel and a pull between bodies. Objects are
 * placed directly under the scene root through At, and components that need a full start are
 * spawned through the host. Several tests switch an object or component off halfway, to show that
 * nothing is left behind or still reacts.
 */
#include <gmock/gmock.h>

#include "core/utility/GoldManager.h"
#include "core/utility/Gravity.h"
#include "core/utility/Helper.h"
#include "core/utility/LoadingAds.h"
#include "core/utility/SwapGroupEffect.h"
#include "engine/physics/Rigidbody.h"
#include "host/TestHost.h"

namespace gabblo {
namespace {

using namespace Tandrex::Framework;

struct EffectsTest : testing::Test {
    static Object& At(Vec3 position) {
        Object& object = World::SceneRoot().AddChild("Thing");
        object.localPosition = position;
        return object;
    }

    TestHost host;
};

TEST_F(EffectsTest, CoinsFlyOnceAndEndUnderTheirManager) {
    const Object& home = host.Spawn([](Object& object) {
        GoldManager& gold = object.Add<GoldManager>();
        gold.animatedCoinTemplate = [](Object& coin) { coin.Add<GoldFly>(); };
        gold.maxCoins = 3;
    });
    Object& panel = At({5, 0, 0});
    Object& closing = At({-5, 0, 0});
    GoldManager::Instance()->SpawnGoldUI({0, 9, 0}, panel, closing, 2, 1);
    GoldManager::Instance()->SpawnGoldUI({0, 9, 0}, panel, panel, 2, 5);
    EXPECT_EQ(Helper::GetAllTransforms(&panel).size(), 2u);

    // Closing a panel in mid-flight must not take its coin along: the coin moves to the manager.
    // No time has passed, so it still sits where it started, at the panel's position.
    closing.SetActive(false);
    ASSERT_EQ(home.Children().size(), 1u);
    EXPECT_EQ(home.Children()[0]->Position(), panel.Position());

    host.RunFor(1);
    ASSERT_EQ(home.Children().size(), 3u);
    for (const Object* coin : home.Children()) EXPECT_EQ(coin->Position(), Vec3(0, 9, 0));
}

TEST_F(EffectsTest, ASwapSlidesOverAndSnapsBack) {
    Object& first = At({0, 0, 0});
    Object& second = At({10, 0, 0});
    const Object& group = host.Spawn([&](Object& object) {
        SwapGroupEffect& swap = object.Add<SwapGroupEffect>();
        swap.obj_1 = first;
        swap.obj_2 = second;
    });
    // Starts empty, so a callback that never runs fails the comparison with 10. Reading the
    // position inside the callback shows that the object is already back in place by then.
    std::optional<float> atCompletion;
    group.Get<SwapGroupEffect>()->Swap(true, [&] { atCompletion = second.Position().x; });
    host.RunFor(0.2f);
    EXPECT_LT(second.Position().x, 2);
    host.RunFor(0.2f);
    EXPECT_EQ(atCompletion, 10);
}

TEST_F(EffectsTest, LoadingAdsListensOnlyWhileEnabled) {
    EXPECT_FALSE(Server::HadListener<OnVideoLoaded>());
    LoadingAds& ads = At({}).Add<LoadingAds>();
    ads.objVideo = At({});
    ads.objLoading = At({});
    Server::Get<OnVideoLoaded>().Dispatch(true);
    // From here on the panel must not hear the event, so the dispatch of false leaves the video
    // shown and the loading sign hidden.
    ads.SetActive(false);
    Server::Get<OnVideoLoaded>().Dispatch(false);
    EXPECT_TRUE(ads.objVideo->IsActiveSelf());
    EXPECT_FALSE(ads.objLoading->IsActiveSelf());
}

TEST_F(EffectsTest, GravityPullsUnlessDisabledFirst) {
    Gravity& gravity = At({}).Add<Gravity>();
    Object& ball = At({3, 0, 0});
    Collider& collider = ball.Add<SphereCollider>();
    Rigidbody& body = ball.Add<Rigidbody>();
    // Turns off the world's own gravity, so the only velocity measured is the one from the Gravity
    // component.
    body.gravityScale = 0;

    gravity.AddGravity(collider, {}, 2);
    gravity.SetEnabled(false);
    host.Step();
    EXPECT_EQ(body.linearVelocity, Vec3());

    gravity.SetEnabled(true);
    gravity.AddGravity(collider, {}, 2);
    host.Step();
    // The ball at x = 3 is pulled towards the origin with strength 2, which gives -2 whatever the
    // distance. A pull left over from before the component was disabled would have made it -4.
    EXPECT_FLOAT_EQ(body.linearVelocity.x, -2);
}

}  // namespace
}  // namespace gabblo

/*
 * Checks which copy of a singleton survives and for how long: Director ends with its scene, while
 * Keeper is created on first use and outlives scene changes. Handles show which objects were
 * destroyed, as they turn empty.
 */
#include <gmock/gmock.h>

#include "core/Singleton.h"
#include "engine/scene/Scenes.h"
#include "host/TestHost.h"

namespace gabblo {
namespace {

struct Director : SceneSingleton<Director> {};
struct Keeper : ZELQ::Ads::SingletonDontDestroy<Keeper> {};

void ChangeScene(TestHost& host) {
    Scenes::Register("Next", [](Object&) {});
    Scenes::Load("Next");
    host.Step(2);
}

TEST(SingletonTest, TheFirstCopyStaysUntilItsSceneEnds) {
    TestHost host;
    EXPECT_FALSE(Director::Instance());
    const Object& first = host.Spawn([](Object& object) { object.Add<Director>(); });
    const Handle<Object> second = host.Spawn([](Object& object) { object.Add<Director>(); });
    host.Step();
    EXPECT_FALSE(second);
    EXPECT_EQ(Director::Instance(), first.Get<Director>());

    ChangeScene(host);
    EXPECT_FALSE(Director::Instance());
}

TEST(SingletonTest, FirstUseWinsOverAPlacedCopyAndOutlivesScenes) {
    TestHost host;
    Handle<Keeper> created;
    const Handle<Object> placed = host.Spawn([&](Object& object) {
        object.Add<Keeper>();
        // Asks for the instance while the placed copy is still being built, so the one created on
        // demand comes first and the placed object is destroyed.
        created = Keeper::Instance();
    });
    host.Step();
    EXPECT_FALSE(placed);

    ChangeScene(host);
    EXPECT_EQ(created->Owner().name, "Keeper_Singleton");
    EXPECT_EQ(Keeper::Instance(), created.Get());
}

TEST(SingletonTest, NothingIsHandedOutDuringShutdown) {
    struct LateCaller : Component {
        Action call;
        void OnDestroy() override { call(); }
    };
    TestHost host;
    // The optional tells a call that was never made from one that was answered with null.
    std::optional<Keeper*> answer;
    World::SceneRoot().AddChild("Late").Add<LateCaller>().call = [&] { answer = Keeper::Instance(); };
    ASSERT_TRUE(Keeper::Instance());
    host.Quit();
    EXPECT_THAT(answer, testing::Optional(testing::IsNull()));
    EXPECT_FALSE(Keeper::Instance());

    // A new host must lift the block that the shutdown put on creating instances.
    const TestHost restarted;
    EXPECT_TRUE(Keeper::Instance());
}

}  // namespace
}  // namespace gabblo

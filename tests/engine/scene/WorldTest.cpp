/*
 * Records lifecycle hooks as words in one string, so a single comparison proves both which hooks
 * ran and in what order. The host supplies a world and moves it on frame by frame; destruction,
 * scene loads and asset loads are expected to show after a step and not at the call. The last test
 * takes no step and works out turns in space by hand.
 */
#include <gtest/gtest.h>

#include "engine/flow/Time.h"
#include "engine/scene/Assets.h"
#include "engine/scene/Scenes.h"
#include "engine/scene/World.h"
#include "host/TestHost.h"

namespace gabblo {
namespace {

struct Probe : Component {
    explicit Probe(std::string& trace) : trace(trace) {}

    std::string& trace;
    std::string tag;
    int updates = 0;

    // Reads the tag when the hook runs, so a tag set after Add still shows if the hook comes
    // later.
    void Note(const char* hook) { trace += tag + hook + " "; }
    void OnCreate() override { Note("create"); }
    void OnEnable() override { Note("enable"); }
    void OnStart() override { Note("start"); }
    // Counted and not traced, since the number of frames would otherwise swamp the order of the
    // other hooks.
    void OnUpdate() override { ++updates; }
    void OnDisable() override { Note("disable"); }
    void OnDestroy() override { Note("destroy"); }
    void OnApplicationPause(bool paused) override { Note(paused ? "pause" : "resume"); }
};

struct WorldTest : testing::Test {
    std::string trace;
    TestHost host;

    // Empties the trace as it is read, so each expectation sees just the hooks since the one
    // before.
    std::string TakeTrace() { return std::exchange(trace, {}); }
};

TEST_F(WorldTest, HooksRunAfterTheTemplateAndDestructionWaitsForTheFrameEnd) {
    Handle<Probe> inner;
    Object& root = host.Spawn([&](Object& object) {
        // The tag is set once Add has returned and yet appears in the create entry, which proves
        // that the hooks wait for the whole template.
        object.Add<Probe>(trace).tag = "a:";
        inner = object.AddChild("Inner").Add<Probe>(trace);
        inner->tag = "b:";
        // Switched off within the template, the inner probe is created but not enabled, and its
        // start waits as well.
        inner->SetActive(false);
    });
    EXPECT_EQ(TakeTrace(), "a:create b:create a:enable ");

    inner->SetActive(true);
    host.Step();
    EXPECT_EQ(TakeTrace(), "b:enable a:start b:start ");

    // The child goes first, so b precedes a in the trace. The handle stays true until the frame
    // ends.
    inner->Owner().Destroy();
    root.Destroy();
    EXPECT_TRUE(inner);
    host.Step();
    EXPECT_EQ(TakeTrace(), "b:disable a:disable b:destroy a:destroy ");
    EXPECT_FALSE(inner);
    EXPECT_THROW(inner->SetActive(true), std::logic_error);
}

TEST_F(WorldTest, AHeldSceneWaitsAndPersistentObjectsSurviveIt) {
    Scenes::Register("Next", [&](Object& root) { root.Add<Probe>(trace); });
    const Handle<Object> old = World::SceneRoot().AddChild("Old");
    const Handle<Object> kept = old->AddChild("Kept");
    // Kept begins as a child of Old, so it has to come away from its parent to outlive it.
    kept->KeepAcrossScenes();
    const Subscription heard = Scenes::Loaded().Subscribe([&](const std::string& name) { trace += name + " "; });

    const auto load = Scenes::Load("Next");
    load->allowActivation = false;
    host.Step(5);
    EXPECT_TRUE(old && !load->isDone);

    load->allowActivation = true;
    host.Step();
    EXPECT_TRUE(!old && kept && load->isDone);
    // The load is announced between the new probe's enable and its start.
    EXPECT_EQ(trace, "create enable Next start ");
}

TEST_F(WorldTest, SuspensionStopsTheGameButNotThePlatform) {
    std::string ignored;
    const Probe& game = World::SceneRoot().AddChild("Game").Add<Probe>(trace);
    const Probe& ad = World::PlatformRoot().AddChild("Ad").Add<Probe>(ignored);
    TakeTrace();

    Engine::Suspend();
    host.RunFor(1);
    EXPECT_EQ(game.updates, 0);
    // One second of the host is 60 frames, and the platform's probe is updated in all of them.
    EXPECT_EQ(ad.updates, 60);
    EXPECT_EQ(Time::Now(), 0);

    Engine::Resume();
    host.Step();
    // The probe hears of the pause before it has ever started; its start waits for the first frame
    // after resuming.
    EXPECT_EQ(TakeTrace(), "pause resume start ");
    host.Quit();
}

TEST_F(WorldTest, AssetsLoadOnceForAllHoldersAndReportFailure) {
    int made = 0;
    // The comma counts the call and then yields 7, so made shows how often the asset was built.
    Assets::Register<int>("seven", [&] { return ++made, 7; });
    AssetHandle<int> a = Assets::Load<int>("seven"), b = Assets::Load<int>("seven");
    AssetHandle<int> missing = Assets::Load<int>("eight");
    EXPECT_FALSE(a.IsDone());

    host.Step();
    EXPECT_EQ(*b.Result(), 7);
    EXPECT_EQ(made, 1);
    EXPECT_TRUE(missing.IsDone() && !missing.Result() && !missing.Error().empty());

    missing.Release();
    a.Release();
    // Two holders share the key, so releasing the first leaves it loaded.
    EXPECT_EQ(Assets::LoadedKeys(), std::vector<std::string>{"seven"});
    b.Release();
    EXPECT_TRUE(Assets::LoadedKeys().empty());
}

TEST_F(WorldTest, SpaceIsLeftHandedAndTurnsAboutZThenXThenY) {
    Object& parent = World::SceneRoot().AddChild("Parent");
    // Turning about X takes forward from +Z to -Y and up from +Y to +Z; turning about Y then takes
    // up to +X and leaves forward alone. With Y first, forward would end at +X with a y of 0.
    parent.localRotation = Euler({90, 90, 0});
    EXPECT_NEAR(parent.Forward().y, -1, 1e-5);
    EXPECT_NEAR(parent.Up().x, 1, 1e-5);

    Object& child = parent.AddChild("Child");
    child.SetPosition({1, 2, 3});
    // Position and rotation are set in world space, so the parent's turn does not count. Facing
    // +X, the point is (1, 2, 3) plus 1 up and 2 forward along X: (3, 3, 3).
    child.SetRotation(LookRotation({1, 0, 0}));
    EXPECT_LT(glm::distance(child.ToWorld({0, 1, 2}), Vec3(3, 3, 3)), 1e-4);
}

}  // namespace
}  // namespace gabblo

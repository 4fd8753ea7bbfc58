/*
 * Builds a stage with four characters and checks the view of it and the effects thrown or played
 * on it. Tests that throw first send one character to the speaking point, then let simulated time
 * pass and look at where the bodies have got to. Framing is tested by projecting boxes around
 * faces through the stage camera, and the last test plays its effects with game time stopped.
 */
#include <gmock/gmock.h>

#include "engine/flow/Time.h"
#include "engine/physics/Rigidbody.h"
#include "engine/platform/Screen.h"
#include "host/TestHost.h"
#include "match/effects/RoseThrower.h"
#include "match/effects/TomatoThrower.h"
#include "scenes/characters/CharacterRig.h"
#include "scenes/characters/Characters.h"
#include "scenes/characters/Puppet.h"
#include "scenes/stage/Effects.h"
#include "scenes/stage/Stage.h"

namespace gabblo {
namespace {

class StageTest : public testing::Test {
protected:
    StageTest() {
        RegisterCharacters();
        host.Spawn([&](Object& scene) {
            stage = BuildStage(scene);
            for (int seat = 0; seat < 4; ++seat) {
                rigs.push_back(
                    BuildCharacterRig(scene.AddChild("Rig"), seat == 1 ? Nameplate::Player : Nameplate::Opponent));
            }
        });
        // Placing and dressing wait until Spawn has returned and the whole scene stands; the steps
        // after them let it settle before a test measures or moves anything.
        for (int seat = 0; seat < 4; ++seat) {
            rigs[seat].movement->SetSpawnPoint(stage.seatPoints[seat]);
            rigs[seat].movement->SetFixedPoint(stage.speakPoint);
            rigs[seat].selector->Apply(std::array{2, 0, 1, 6}[seat]);
            rigs[seat].nameplate->text = std::array{"Whiskers", "You", "Poppy", "Sir Beeps-a-Lot"}[seat];
        }
        host.Step(3);
    }

    /// The box around the face of somebody who stands there, in canvas units from the bottom-left.
    Rect FaceAt(const Object& point) const {
        const Vec3 head = point.Position() + worldUp * Puppet::headHeight;
        const Vec3 corner = stage.camera->Owner().Rotation() * Vec3(0.4f, 0.3f, 0);
        return {*stage.camera->WorldToScreen(head - corner) / CanvasScale(),
                *stage.camera->WorldToScreen(head + corner) / CanvasScale()};
    }

    // The smaller ratio wins, so the canvas is at least 1920 by 1080 units: a 1024 by 768 screen
    // scales by 0.533 and gives 1920 by 1440.
    static float CanvasScale() { return std::min(Screen::Size().x / 1920, Screen::Size().y / 1080); }

    // ASSERT_TRUE needs a function that returns void. A timeout ends only this helper, and the
    // calling test carries on.
    void SendToTheMicrophone(const CharacterRig& rig) {
        rig.movement->MoveToFixedPoint();
        host.RunFor(0.6f);
        host.Snapshot("stage-run");
        ASSERT_TRUE(host.RunUntil([&] { return rig.movement->HasReachedFixedPoint(); }));
        rig.selector->ActiveVisual()->PlaySpeak();
    }

    TestHost host;
    Stage stage;
    std::vector<CharacterRig> rigs;
};

TEST_F(StageTest, NoFaceIsHiddenByTheHudOrByTheSpeaker) {
    host.Snapshot("stage");
    std::vector<Handle<Object>> row = stage.seatPoints;
    row.insert(row.end(), {stage.playerSpawnVS, stage.spawnPointVS});
    for (const Vec2& size : {Vec2(1024, 768), Vec2(1280, 720), Vec2(2560, 1080)}) {
        host.Resize(size);
        const Vec2 canvas = size / CanvasScale();
        // Half of what the canvas has beyond 1920 by 1080: (0, 180) at 1024 by 768 and (320, 0) at
        // 2560 by 1080. Limits that subtract it hold for the centred 1920 by 1080 area, the others
        // for the real screen edges.
        const Vec2 margin = (canvas - Vec2(1920, 1080)) / 2.0f;
        const Rect speaker = FaceAt(*stage.speakPoint);
        EXPECT_GT(speaker.min.y, 140);
        EXPECT_LT(speaker.max.x - margin.x, 1200);
        for (const Handle<Object>& point : row) {
            const Rect face = FaceAt(*point);
            EXPECT_GT(face.min.x, 400);
            EXPECT_LT(face.max.y, canvas.y - 130);
            EXPECT_GT(face.min.y - margin.y, 600);
            EXPECT_TRUE(face.max.x < speaker.min.x || face.min.x > speaker.max.x);
        }
    }

    host.Resize({1920, 1080});
    stage.camera->Owner().SetPosition(stage.pointCamZoom->Position());
    stage.camera->Owner().SetRotation(stage.pointCamZoom->Rotation());
    host.Snapshot("stage-close");
    for (const Handle<Object>& point : row) EXPECT_GT(FaceAt(*point).min.y, 560);
}

TEST_F(StageTest, AVolleyOfTomatoesReachesTheSpeakerAndAllOfItBursts) {
    stage.roomNormal->SetActive(false);
    stage.roomHalloween->SetActive(true);
    for (const int seat : {0, 2}) rigs[seat].selector->ApplySkin(true);
    SendToTheMicrophone(rigs[1]);

    int hits = 0;
    auto& thrower = World::SceneRoot().AddChild("Audience").Add<TomatoThrower>();
    thrower.splatVfxTemplate = BuildTomatoSplat;
    thrower.tomatoTemplate = [&](Object& tomato) {
        BuildTomato(tomato);
        // Counts only contacts with the speaker's own object. It refers to the local hits, so no
        // tomato may collide after the test returns.
        const auto count = [&](const Collision& hit) { hits += &hit.other->Owner() == &rigs[1].movement->Owner(); };
        tomato.Get<Rigidbody>()->CollisionEntered.Subscribe(count).Detach();
    };
    thrower.ThrowAt(stage.throwTarget->Position());
    for (const char* moment : {"tomatoes-fly", "tomatoes-hit", "tomatoes-burst"}) {
        host.RunFor(0.5f);
        host.Snapshot(moment);
    }
    host.RunFor(1);
    EXPECT_GE(hits, 2);
    // No body left anywhere means that every tomato has gone, not only those that hit.
    EXPECT_FALSE(World::FindFirst<Rigidbody>());
}

TEST_F(StageTest, RosesComeToRestOnTheBoardsAndConfettiClears) {
    SendToTheMicrophone(rigs[2]);
    auto& thrower = World::SceneRoot().AddChild("Audience").Add<RoseThrower>();
    thrower.roseTemplate = BuildRose;
    thrower.ThrowAt(stage.throwTarget->Position());
    for (const auto& cannon : stage.confetti) cannon->Play();
    host.RunFor(0.9f);
    host.Snapshot("roses-fly");
    EXPECT_TRUE(stage.confetti[0]->IsPlaying());
    host.RunFor(3.6f);
    host.Snapshot("roses-lie");

    EXPECT_FALSE(stage.confetti[0]->IsPlaying());
    // The height must be under 0.3 and the place within 3 of the origin along z, 4.5 seconds after
    // the throw.
    const auto onBoards = [](const Rigidbody* rose) {
        const Vec3 at = rose->Owner().Position();
        return at.y > 0 && at.y < 0.3f && std::abs(at.z) < 3;
    };
    EXPECT_GE(std::ranges::count_if(thrower.Owner().GetAllInChildren<Rigidbody>(), onBoards), 8);
}

TEST_F(StageTest, TheResultEffectsPlayWhileTheGameStandsStill) {
    // Stopped before the effects are built; they must still get through 1.05 seconds, so they
    // cannot depend on scaled time.
    Time::SetScale(0);
    Handle<Animator> splat;
    Handle<ParticleSystem> cannon;
    host.SpawnUi([&](Object& canvas) {
        splat = BuildScreenSplat(canvas.AddChild("Splat"));
        cannon = BuildConfettiCannon(canvas.AddChild("Cannon"));
        BuildConfettiRain(canvas.AddChild("Rain")).playOnEnable = true;
    });
    cannon->Owner().rect.anchoredPosition = {-900, -540};
    cannon->Owner().localRotation = Euler({0, 0, -38});
    cannon->Play();
    splat->Play("Start", "Loop");
    host.RunFor(0.25f);
    host.Snapshot("splat-flight");
    host.RunFor(0.8f);
    host.Snapshot("splat");
    EXPECT_EQ(splat->CurrentState()->name, "Loop");
    EXPECT_GT(cannon->Particles().front().position.y, 100);
}

}  // namespace
}  // namespace gabblo

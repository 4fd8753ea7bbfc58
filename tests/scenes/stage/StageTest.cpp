#include <gmock/gmock.h>

#include "engine/flow/Time.h"
#include "engine/physics/Rigidbody.h"
#include "engine/platform/Screen.h"
#include "host/TestHost.h"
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

    static float CanvasScale() { return std::min(Screen::Size().x / 1920, Screen::Size().y / 1080); }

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

TEST_F(StageTest, ATomatoHitsTheSpeakerAndARoseComesToRestOnTheBoards) {
    stage.roomNormal->SetActive(false);
    stage.roomHalloween->SetActive(true);
    for (const int seat : {0, 2}) rigs[seat].selector->ApplySkin(true);
    SendToTheMicrophone(rigs[1]);

    const auto toss = [&](const Template& build, Vec3 from, Vec3 velocity) -> Object& {
        Object& thrown = host.Spawn(build);
        thrown.SetPosition(stage.throwTarget->Position() + from);
        thrown.SetRotation(Euler({20, 30, 60}));
        thrown.Get<Rigidbody>()->linearVelocity = velocity;
        return thrown;
    };
    const Object& rose = toss(BuildRose, {-0.9f, 0, -0.3f}, {});
    std::optional<Collision> hit;
    const Subscription listening =
        toss(BuildTomato, {0, 0, -2}, {0, 0, 10})
            .Get<Rigidbody>()
            ->CollisionEntered.Subscribe([&](const Collision& collision) { hit = collision; });
    ASSERT_TRUE(host.RunUntil([&] { return hit.has_value(); }, 1));
    EXPECT_EQ(&hit->other->Owner(), &rigs[1].movement->Owner());

    Object& splat = host.Spawn(BuildTomatoSplat);
    splat.SetPosition(hit->point);
    splat.SetRotation(LookRotation(hit->normal));
    host.RunFor(0.2f);
    host.Snapshot("stage-halloween");
    host.RunFor(3);
    EXPECT_NEAR(rose.Position().y, 0.05f, 0.03f);
}

TEST_F(StageTest, ConfettiComesAndGoes) {
    SendToTheMicrophone(rigs[2]);
    for (const auto& cannon : stage.confetti) cannon->Play();
    host.RunFor(0.9f);
    host.Snapshot("stage-confetti");
    EXPECT_TRUE(stage.confetti[0]->IsPlaying());
    host.RunFor(4);
    EXPECT_FALSE(stage.confetti[0]->IsPlaying());
}

TEST_F(StageTest, TheResultEffectsPlayWhileTheGameStandsStill) {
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

/*
 * Shows the whole cast on screen and checks that each character loads, changes skin, speaks and
 * has a portrait. One podium per character renders through its own camera into a texture, which a
 * picture on the canvas displays, so a single snapshot covers them all. Snapshots record the
 * looks, while assertions cover animation states, materials and the log.
 */
#include <set>

#include <gmock/gmock.h>

#include "engine/ui/Image.h"
#include "engine/world/MeshRenderer.h"
#include "host/TestHost.h"
#include "scenes/characters/CharacterRig.h"
#include "scenes/characters/Characters.h"
#include "scenes/characters/Podium.h"
#include "scenes/theme/Place.h"

namespace gabblo {
namespace {

class CastTest : public testing::Test {
protected:
    // The host member is built before this body runs, so registration happens with a live host.
    CastTest() { RegisterCharacters(); }

    void Show(Object& canvas, Sprite sprite, Vec2 centre, float size) {
        Object& picture = canvas.AddChild("Picture");
        picture.rect = Place::Centre(centre, Vec2(size));
        picture.Add<Image>().sprite = std::move(sprite);
    }

    void ShowBackdrop(Object& canvas) {
        Object& backdrop = canvas.AddChild("Backdrop");
        backdrop.rect = Place::Fill();
        backdrop.Add<Image>().color = Color::Hex(0x6FA8F5);
    }

    TestHost host{{.screenSize = {1920, 1080}}};
};

TEST_F(CastTest, EveryCharacterLoadsWearsBothSkinsAndSpeaks) {
    const auto catalogue = CharacterAvatarDatabase::Shared();
    ASSERT_GE(catalogue->Count(), 8);
    std::vector<Podium> podiums;
    std::set<CharacterUnlockType> rules;
    host.SpawnUi([&](Object& canvas) {
        ShowBackdrop(canvas);
        for (int i = 0; i < catalogue->Count(); ++i) {
            podiums.push_back(BuildPodium(World::SceneRoot(), "Podium"));
            // Five to a row, 380 apart: i = 7 is column 2 of row 1, which puts its centre at (0,
            // -270). The picture holds the camera's texture, so it shows the character that is
            // applied later.
            Show(canvas, Sprites::FromTexture(podiums[i].camera->targetTexture), {i % 5 * 380 - 760, 270 - i / 5 * 540},
                 540);
            rules.insert(catalogue->GetUnlockType(i));
        }
    });
    EXPECT_EQ(rules.size(), 3u);

    for (int i = 0; i < catalogue->Count(); ++i) podiums[i].selector->Apply(i);
    host.RunFor(0.5f);
    host.Snapshot("cast");

    for (const Podium& podium : podiums) {
        SCOPED_TRACE(podium.selector->ActiveModelName());
        CharacterVisual* visual = podium.selector->ActiveVisual();
        ASSERT_TRUE(visual);
        const MeshRenderer& body = *visual->Owner().GetInChildren<MeshRenderer>();
        // A copy, since body is a reference and its material changes under it when the skin is
        // applied.
        const MaterialRef normal = body.material;
        podium.selector->ApplySkin(true);
        EXPECT_NE(body.material, normal);
        visual->PlaySpeak();
        // No frame runs after PlaySpeak, so the state must change at once.
        EXPECT_EQ(visual->animator->CurrentState()->name, CharacterVisual::SpeakState);
    }
    host.RunFor(0.75f);
    host.Snapshot("cast-halloween");
    for (const Podium& podium : podiums) podium.pivot->localRotation = Euler({0, 50, 0});
    host.Snapshot("cast-behind");
    EXPECT_THAT(host.log.Warnings(), testing::IsEmpty());
    EXPECT_THAT(host.log.Errors(), testing::IsEmpty());
}

TEST_F(CastTest, PortraitsLeaveNothingBehind) {
    const auto catalogue = CharacterAvatarDatabase::Shared();
    host.SpawnUi([&](Object& canvas) {
        ShowBackdrop(canvas);
        for (int i = 0; i < catalogue->Count(); ++i) {
            Show(canvas, catalogue->GetAvatar(i), {i % 5 * 380 - 760, 330 - i / 5 * 400}, 360);
            Show(canvas, catalogue->GetAvatar(i), {i * 100 - 450, -420}, 80);
        }
    });
    host.SavePng(host.DataDirectory() / "portraits.png");
    host.Snapshot("portraits");
    // Gives whatever made the portraits one frame to be removed before the root is searched.
    host.Step();
    EXPECT_FALSE(World::PersistentRoot().Find("Portrait"));
    EXPECT_THAT(host.log.Errors(), testing::IsEmpty());
}

}  // namespace
}  // namespace gabblo

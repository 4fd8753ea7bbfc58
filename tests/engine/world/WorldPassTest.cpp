/*
 * Renders small scenes of plainly coloured balls and canvases and reads single pixels back, so
 * what hides what can be told from the colour. Points in the world are turned into pixels by the
 * camera under test. Textures are judged through an image stretched over the middle of the screen.
 * The sample budget at the end needs no scene and is fed frame times directly.
 */
#include <gtest/gtest.h>

#include "engine/render/Texture.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/world/MeshBuilder.h"
#include "engine/world/Portrait.h"
#include "engine/world/WorldPass.h"
#include "host/TestHost.h"

namespace gabblo {
namespace {

constexpr Color red = Color::Hex(0xFF0000);
constexpr Color green = Color::Hex(0x00FF00);
constexpr Color blue = Color::Hex(0x0000FF);

MaterialRef Flat(std::vector<Swatch> palette) {
    // Unlit, so a pixel has exactly the swatch's colour and can be compared for equality.
    return std::make_shared<Material>(Material{Material::Kind::Unlit, std::move(palette)});
}

Object& AddBall(Object& parent, Vec3 at, Color color) {
    Object& ball = parent.AddChild("Ball");
    ball.localPosition = at;
    ball.Add<MeshRenderer>(Mesh::From([](MeshBuilder& mesh) { mesh.Ball({}); }), Flat({{color}}));
    return ball;
}

class WorldPassTest : public testing::Test {
protected:
    Color ColorAt(Vec2 pixel) {
        // Takes a new picture at each call, so a changed material shows without a step in between.
        const Texel texel = host.Capture().At(pixel.x, pixel.y);
        return Color::Hex(texel.r << 16 | texel.g << 8 | texel.b);
    }
    // The point must be in front of the camera, as there is no pixel to read for one behind it.
    Color ColorOf(Vec3 point) { return ColorAt(*camera.WorldToScreen(point)); }

    void FillScreenWith(Sprite sprite) {
        host.SpawnUi([&](Object& picture) {
            // At 180 pixels high the canvas is drawn at a sixth, so the picture covers the full
            // height and the middle 180 of 320 columns.
            picture.rect = {.sizeDelta = {1080, 1080}};
            picture.Add<Image>().sprite = sprite;
        });
        host.Step();
    }

    static constexpr Vec2 middle{160, 90};
    TestHost host{{.screenSize = 2.0f * middle}};
    Object& scene = World::SceneRoot();
    Camera& camera = scene.AddChild("Camera").Add<Camera>();
};

TEST_F(WorldPassTest, TheNearerMeshShowsInItsSkinAndAClearSwatchHidesIt) {
    Object& near = AddBall(scene, {2, 1, 10}, red);
    // Twice as far along the same line from the camera, so both balls fall on the same pixel.
    AddBall(scene, {4, 2, 20}, blue);
    EXPECT_EQ(ColorOf(near.Position()), red);
    EXPECT_GT(camera.WorldToScreen(near.Position())->x, middle.x);
    EXPECT_FALSE(camera.WorldToScreen({0, 0, -1}));

    near.Get<MeshRenderer>()->material = Flat({{green}});
    EXPECT_EQ(ColorOf(near.Position()), green);
    // A clear swatch must not block what lies behind it, so the far ball appears.
    near.Get<MeshRenderer>()->material = Flat({{Color::Clear()}});
    EXPECT_EQ(ColorOf(near.Position()), blue);
}

TEST_F(WorldPassTest, WhatWasFramedStaysInViewAtEveryAspect) {
    camera.fieldOfView = 90;
    // This point is exactly the corner of a 16:9 view at 90 degrees. On the narrower 400 by 300
    // the width is kept, and y is 150 + 200 × 9 / 16 = 262.5. On the wider 420 by 180 the height
    // is kept, and x is 210 + 90 × 16 / 9 = 370.
    const Vec3 corner{16.0f / 9, 1, 1};
    host.Resize({400, 300});
    EXPECT_LT(glm::distance(*camera.WorldToScreen(corner), Vec2(400, 262.5f)), 0.1f);
    host.Resize({420, 180});
    EXPECT_LT(glm::distance(*camera.WorldToScreen(corner), Vec2(370, 180)), 0.1f);
}

TEST_F(WorldPassTest, AWorldCanvasFacesTheCameraOverTheScene) {
    AddBall(scene, {0, 0, 5}, red);
    Object& plate = scene.Instantiate([](Object& object) {
        object.Add<Canvas>().mode = Canvas::Mode::World;
        object.Add<Image>().color = green;
        object.rect.sizeDelta = {1, 1};
        object.localPosition.z = 10;
        // Turned edge on and put behind the ball, the plate shows at a point off its centre only
        // if it is turned to the camera and drawn over the scene.
        object.localRotation = Euler({0, 90, 0});
    });
    EXPECT_EQ(ColorOf(plate.Position() + Vec3(0.3f, 0, 0)), green);
}

TEST_F(WorldPassTest, ATargetTextureHoldsOnlyItsSubjectOnAClearBackground) {
    camera.background = blue;
    // An empty subject keeps both balls out of the main view, so red can reach the screen through
    // the texture alone.
    camera.subject = scene.AddChild("Nothing");
    Object& studio = scene.AddChild("Studio");
    Object& ball = AddBall(studio, {0, 0, 10}, red);
    AddBall(scene, {0, 0, 5}, green);
    Camera& preview = studio.Add<Camera>();
    preview.subject = studio;
    preview.targetTexture = std::make_shared<Texture>(Pixels(64));
    FillScreenWith(Sprites::FromTexture(preview.targetTexture));
    EXPECT_EQ(ColorAt(middle), red);
    // Still inside the picture but off the ball, so the main background shows through the
    // texture's clear part.
    EXPECT_EQ(ColorAt(middle + 70.0f), blue);

    preview.SetEnabled(false);
    ball.SetActive(false);
    // The texture keeps its last content while its camera is off, until it is rendered by hand.
    EXPECT_EQ(ColorAt(middle), red);
    preview.Render();
    EXPECT_EQ(ColorAt(middle), blue);
}

TEST_F(WorldPassTest, APortraitIsTakenOnceWhenFirstDrawn) {
    int sittings = 0;
    FillScreenWith(Portrait([&](Object& studio) {
        ++sittings;
        AddBall(studio, {0, 0, 5}, red);
        studio.Add<Camera>();
    }));
    // Making the sprite and stepping a frame do not take the portrait; the first capture does.
    EXPECT_EQ(sittings, 0);
    for (int frame = 0; frame < 2; ++frame) EXPECT_EQ(ColorAt(middle), red);
    EXPECT_EQ(sittings, 1);
}

TEST(SampleBudgetTest, OnlyLastingSlownessCostsTheSmoothEdges) {
    SampleBudget budget;
    // Feeds equal frames and returns the number of samples after the last.
    const auto run = [&](Vec2 size, int frames, float seconds) {
        for (int frame = 1; frame < frames; ++frame) budget.Next(size, seconds);
        return budget.Next(size, seconds);
    };
    // Three very long frames are a hitch and not lasting slowness.
    EXPECT_EQ(run({1280, 720}, 3, 5), 4);
    EXPECT_EQ(run({1280, 720}, 300, 1.0f / 30), 4);
    // Two seconds at 20 frames a second cost the samples, and the faster frames that follow at the
    // same size do not win them back.
    EXPECT_EQ(run({2560, 1440}, 40, 0.05f), 0);
    EXPECT_EQ(run({2560, 1440}, 300, 0.02f), 0);
    // A new size starts afresh, even with a slow first frame.
    EXPECT_EQ(run({1280, 720}, 1, 0.05f), 4);
}

}  // namespace
}  // namespace gabblo

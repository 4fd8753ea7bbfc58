/*
 * Buys, unlocks and previews characters through the picker and checks that the save, the home
 * screen and the picker agree afterwards. Ads follow a script set on the host, so a test decides
 * how long one is watched. The rotation tests measure the angle between the preview's resting
 * direction and its present one.
 */
#include "menu/MenuHost.h"
#include "menu/characters/CharacterPreviewRotator.h"
#include "menu/characters/CharacterSelectPopup.h"

namespace gabblo {
namespace {

// Looks a cell up by its place in the grid, which is not fixed to a character: a purchase can move
// one to another place.
CharacterSlotButton& Cell(MenuHost& game, int position) {
    return game.Get<CharacterSlotButton>("CharacterSlot_" + std::to_string(position));
}

TEST(CharacterPicker, BuyingNeedsThePriceAndEquipsEverywhere) {
    MenuHost game;
    LogicAPI::ClaimCoin(1000);
    game.OpenAsVeteran();
    game.Tap("Characters");
    game.WaitForText("SELECTED");
    EXPECT_TRUE(game.Shows("1,000"));

    game.Tap("CharacterSlot_9");
    EXPECT_TRUE(game.Shows("BUY"));
    game.Tap("Select");
    game.Picture("picker-too-dear");
    EXPECT_TRUE(game.Shows("NOT ENOUGH COINS"));
    // The refused purchase costs nothing and leaves the first character equipped.
    EXPECT_EQ(LogicAPI::Coin(), 1000);
    EXPECT_TRUE(Cell(game, 0).IsEquipped());

    game.Tap("CharacterSlot_8");
    game.Tap("Select");
    EXPECT_EQ(LogicAPI::PlayerCharacter(), "Dino");
    // Buying Dino leaves 100 of the 1000 coins, and exactly two texts on screen must show the new
    // balance.
    EXPECT_THAT(game.VisibleTexts(), testing::Contains("100").Times(2));
    // Model 8 was tapped in cell 8 and is found in cell 2 once it is bought.
    EXPECT_EQ(Cell(game, 2).ModelIndex(), 8);
    EXPECT_TRUE(Cell(game, 2).IsEquipped() && Cell(game, 2).IsSelected() && !Cell(game, 0).IsEquipped());
    EXPECT_EQ(game.Get<Image>("Profile/Portrait").sprite, CharacterAvatarDatabase::Shared()->GetAvatar("Dino"));
    EXPECT_EQ(game.Get<CharacterModelSelector>("HomeStage/Character").ActiveIndex(), 8);

    game.Tap("CharacterSlot_1");
    game.Tap("Select");
    EXPECT_EQ(LogicAPI::PlayerCharacter(), "Zuvev_Girl");
    // This character was already owned, so equipping it leaves the balance at 100.
    EXPECT_EQ(LogicAPI::Coin(), 100);
    game.ExpectCleanLog();
}

TEST(CharacterPicker, AnAdUnlocksOnlyWhenWatchedToTheEnd) {
    MenuHost game({.mode = AdMode::Normal});
    game.Services().SetAdScript({.closeAfter = 1});
    game.OpenAsVeteran();
    game.RunFor(10);
    game.Tap("Characters");
    game.Picture("picker-with-banner");
    game.Tap("CharacterSlot_2");
    game.RunFor(15);
    EXPECT_FALSE(Cell(game, 2).IsUnlocked());
    EXPECT_TRUE(game.Shows("WATCH AD"));

    // Closed after 1, the ad earned nothing. Closed after 4, it unlocks the character and equips
    // it with no further tap.
    game.Services().SetAdScript({.closeAfter = 4});
    game.Tap("Select");
    game.WaitForText("SELECTED");
    EXPECT_EQ(LogicAPI::PlayerCharacter(), "Cat");
    EXPECT_TRUE(Cell(game, 2).IsUnlocked());
}

TEST(CharacterPicker, DraggingTurnsThePreviewUntilItIsShownAgain) {
    MenuHost game;
    game.OpenAsVeteran();
    EXPECT_FALSE(game.Find("PreviewStage"));
    game.Tap("Characters");
    game.RunFor(1);
    // The reference is used again after the popup closes, so the stage has to be hidden and not
    // destroyed.
    const Object& pivot = *game.Find("PreviewStage/Pivot");
    const Vec3 rest = pivot.Forward();
    // Rounding can push the dot product slightly above 1, where acos gives NaN; hence the limit.
    const auto turned = [&] { return glm::degrees(std::acos(std::min(glm::dot(rest, pivot.Forward()), 1.0f))); };

    // 120 pixels of this window are 180 of the reference screen.
    const Vec2 centre = game.Find("Window/Preview")->WorldRect().Centre();
    game.Drag(centre, centre + Vec2(120, 0));
    // 180 reference pixels give 90 degrees, half a degree for each. The angle has no sign, so the
    // direction is checked separately.
    EXPECT_NEAR(turned(), 90, 1);
    EXPECT_GT(pivot.Forward().x, 0.9f) << "the face follows the pointer";

    game.Tap("CharacterSelectPopup/Close");
    game.WaitUntilGone("PreviewStage");
    game.Tap("Characters");
    game.WaitFor("PreviewStage");
    EXPECT_NEAR(turned(), 0, 0.1);
}

TEST(CharacterPicker, AWindowWithoutAreaTurnsThePreviewByReferencePixels) {
    TestHost host;
    Object& pivot = host.Spawn([](Object&) {});
    auto& rotator = host.SpawnUi([](Object&) {}).AddChild("Preview").Add<CharacterPreviewRotator>();
    rotator.ConfigurePivot(&pivot);
    host.Resize({0, 0});

    // A window of size 0 offers no scale to convert with, so the 120 pixels count as reference
    // pixels and turn the pivot by 60 degrees.
    rotator.OnDrag({.delta = {120, 0}});
    // The pivot starts out facing along z, so the z part of its forward direction is the cosine of
    // the turn.
    EXPECT_NEAR(glm::degrees(std::acos(std::min(pivot.Forward().z, 1.0f))), 60, 0.1);
}

}  // namespace
}  // namespace gabblo

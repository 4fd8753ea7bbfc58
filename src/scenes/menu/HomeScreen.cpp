/*
 * Lays out the home screen and gives UIMenuManager handles to the buttons, locks and labels it
 * works with. The logo, the tiles and the figures in the centre stand on a middle of fixed size,
 * while the profile, the coins and the settings hang from the corners of the safe area. AddShop
 * and AddModes describe their buttons as Tile values, which AddTile turns into buttons that spring
 * in one after another. What a button does, and when a lock is lifted, is not decided here.
 */
#include "scenes/menu/HomeScreen.h"

#include "menu/profile/PlayerProfileBar.h"
#include "scenes/menu/MenuPopups.h"
#include "scenes/menu/Showoff.h"
#include "scenes/theme/Logo.h"
#include "scenes/theme/Motion.h"
#include "scenes/theme/Pop.h"
#include "ui/layout/UISafeArea.h"

namespace gabblo {
namespace {

// With a width of 560 a tile spans 350 to 910 from the middle, which leaves 50 to the edge of the
// 1920 wide layout.
constexpr float columnX = 630;  // of both columns, from the middle
constexpr float tileWidth = 560;
constexpr float tileHeight = 146;
constexpr float tileRadius = 40;
constexpr Tone lilac{Color::Hex(0xEBDDFF), Color::Hex(0xC3A4FF), Palette::purple.base};

struct Tile {
    std::string name;
    std::string title;
    std::string subtitle;
    std::string emoji;
    Tone tone;
    Vec2 centre;
    float delay = 0;  ///< before it springs in
    float height = tileHeight;
};

// The sizes follow from the tile's height, so one function serves the big challenge tile as well
// as the others. The icon is two thirds as high as the tile, and the text gets what remains of the
// width.
EasyButton& AddTile(Object& parent, const Tile& tile) {
    EasyButton& button = Kit::Button(parent, tile.name, Place::Centre(tile.centre, {tileWidth, tile.height}),
                                     {.tone = tile.tone, .radius = tileRadius});
    button.Owner().Add<Pop>(Pop::Look{.delay = tile.delay});

    Object& face = *button.Down;
    const float iconSize = tile.height * 0.66f;
    Image& icon = Kit::Icon(face, Place::Left({2, 0}, Vec2(iconSize)), tile.emoji);
    // The phase comes from the delay, so that tiles with different delays do not sway in step.
    icon.Owner().Add<Motion>(Motion::Look{.bob = 3, .sway = 5, .period = 2.4f, .phase = tile.delay * 4});

    const float textWidth = face.Size().x - iconSize - 18;
    // The root makes the text grow more slowly than the tile: at 210 high the tile is 1.44 times
    // as tall but the title only 1.2 times as big, 61 instead of 51, and so still fits the width.
    const float scale = std::sqrt(tile.height / tileHeight);
    Kit::Heading(face, Place::Right({0, 22 * scale}, {textWidth, 76}), tile.title, 51 * scale, Align::Start);
    Kit::Write(face, Place::Right({0, -31 * scale}, {textWidth - 6, 52}), tile.subtitle,
               {.size = 33 * scale, .color = Palette::ink, .align = Align::Start});
    return button;
}

// It lets taps through, so that the button can say how to unlock it.
Object& AddLock(EasyButton& button) {
    const Sprite veil = Looks::Flat(Palette::ink.WithAlpha(0.2f), tileRadius);
    Object& lock = Kit::Picture(button.Owner(), "Lock", Place::Fill(), veil).Owner();
    Object& badge =
        Kit::Picture(lock, "Badge", Place::Left({12, 0}, {118, 122}), Looks::Flat(Palette::ink, 30)).Owner();
    Kit::Icon(badge, Place::Top({0, -10}, {66, 66}), "🔒");
    Kit::Heading(badge, Place::Bottom({0, 6}, {110, 40}), "Level 3", 27);
    return lock;
}

// From the bottom up, so that a hint hand lies over the button below its own.
void AddModes(Object& middle, UIMenuManager& manager) {
    // The centres are 172 apart, which leaves 26 between tiles 146 high. The challenge tile keeps
    // the same gap: its lower edge is at 248 - 105 = 143 and the top of the one below at 44 + 73 =
    // 117. The delays run the other way round from the building, so the tiles spring in from the
    // top down.
    manager.customRoomButton = AddTile(
        middle, {"CustomRoom", "CUSTOM ROOM", "Party with friends", "🎉", Palette::pink, {columnX, -300}, 0.18f});
    manager.offlineVersusButton = AddTile(
        middle, {"OfflineVersus", "1 VS BOT", "Duel the computer", "🤖", Palette::orange, {columnX, -128}, 0.12f});
    manager.onlineVersusButton = AddTile(
        middle, {"OnlineVersus", "1 VS 1 ONLINE", "Duel a real player", "🌍", Palette::blue, {columnX, 44}, 0.06f});
    manager.levelSelectButton =
        AddTile(middle, {"Challenge", "CHALLENGE", "Beat every level!", "🎤", Palette::green, {columnX, 248}, 0, 210});

    manager.customRoomLock = AddLock(*manager.customRoomButton);
    manager.offlineVersusLock = AddLock(*manager.offlineVersusButton);
    manager.oneVsOneLock = AddLock(*manager.onlineVersusButton);
}

// These two share their heights and delays with the lower two modes across the screen, so each
// pair springs in together. Only the character tile has a lock.
void AddShop(Object& middle, UIMenuManager& manager) {
    manager.characterButton =
        AddTile(middle, {"Characters", "CHARACTER", "Pick your star", "🐼", Palette::yellow, {-columnX, -128}, 0.12f});
    manager.characterLock = AddLock(*manager.characterButton);
    manager.removeAdsButton =
        AddTile(middle, {"RemoveAds", "NO ADS", "Play without breaks", "🚫", lilac, {-columnX, -300}, 0.18f});
}

Object& AddProfileBar(Object& home) {
    Image& plate =
        Kit::Picture(home, "Profile", Place::TopLeft({60, -36}, {470, 92}), Looks::Flat(Palette::ink, Looks::round));
    Object& object = plate.Owner();
    auto& bar = object.Add<PlayerProfileBar>();
    bar.button = Kit::MakeTappable(object);
    bar.button->enableScaleFX = true;
    bar.database = CharacterAvatarDatabase::Shared();
    bar.avatarImage = Kit::Avatar(object, Place::Left({-20, 0}, {124, 124}), Palette::blue);
    // Keeps clear of the avatar, which ends at -20 + 124 = 104, and of the pencil, which takes up
    // the last 26 + 48 = 74.
    bar.nameText = Kit::Heading(object, Place::Fill({.left = 118, .right = 82}), {}, 46, Align::Start);
    Kit::Icon(object, Place::Right({-26, 0}, {48, 48}), "✏️");
    return object;
}

void AddTopBar(Object& home, UIMenuManager& manager, bool debug) {
    manager.playerNameBar = AddProfileBar(home);
    manager.coinText = CoinCounter(home, Place::TopRight({-184, -40}, {290, 84}));
    // The label sits inside the counter, so its parent is what has to be hidden or moved to take
    // the coin along.
    manager.coinCounter = manager.coinText->Owner().Parent();
    manager.settingButton = Kit::RoundButton(home, "Settings", Place::TopRight({-44, -24}, {116, 120}),
                                             Sprites::Emoji("⚙️"), Palette::orange);
    // In other builds unlockButton is left as it was, so whoever uses it must allow for there
    // being none.
    if (debug) {
        manager.unlockButton = Kit::Button(home, "DebugUnlock", Place::TopLeft({60, -156}, {250, 84}),
                                           {.text = "Unlock", .icon = Sprites::Emoji("🐞"), .tone = Palette::red});
    }
}

}  // namespace

Object& BuildHomeScreen(Object& canvas, UIMenuManager& manager, const Podium& podium, bool debug) {
    Object& home = Kit::Node(canvas, "Home");
    home.Add<UISafeArea>();

    // Of a fixed size, so that the offsets from the middle used by the tiles hold on every screen.
    Object& middle = Kit::Node(home, "Middle", Place::Centre({}, {1920, 1080}));
    // Built first because it is 900 wide and reaches 450 to each side, while the tiles start at
    // 350; they have to lie over its edges.
    BuildShowoff(middle, Place::Centre({0, 30}, {900, 900}), podium);
    Kit::Logo(middle, Place::Centre({-columnX + 14, 176}, {610, 194}));
    Kit::Heading(middle, Place::Centre({-columnX, 46}, {580, 60}), "Hear it. Copy it. Win the crowd!", 38);
    AddShop(middle, manager);
    AddModes(middle, manager);
    AddTopBar(home, manager, debug);
    return home;
}

}  // namespace gabblo

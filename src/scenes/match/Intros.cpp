/*
 * Builds the two full-screen flourishes of a match and wires their parts into the components that
 * play them. The versus intro is made of two mirrored halves, for which one function is called
 * with side -1 and 1, and a logo over the seam. The result intro holds separate branches for
 * winning and losing, with a dark overlay common to both. Nothing is animated here, apart from the
 * idle motion of the medals.
 */
#include "scenes/match/Intros.h"

#include "scenes/match/Sfx.h"
#include "scenes/stage/Effects.h"
#include "scenes/theme/Kit.h"
#include "scenes/theme/Motion.h"

namespace gabblo {
namespace {

constexpr float seamLean = 0.12f;  // sideways for each unit of height

// Half the screen, with rays that fan out from its slanted inner edge. `side` is -1 for the left one.
void DrawSide(UiMesh& mesh, Rect area, Tone tone, float side) {
    constexpr int rays = 13;
    const Vec2 hub(side < 0 ? area.max.x : area.min.x, area.Centre().y);
    // The seam leans through the hub: 540 above it, the seam is 540 × 0.12 = 64.8 to the right,
    // and 540 below it, as far to the left. Both halves share the hub and the lean, so their edges
    // meet.
    const Vec2 along = glm::normalize(Vec2(seamLean, 1));
    const Vec2 outwards = side * Vec2(along.y, -along.x);
    // The distance from the hub to a far corner, with 40 percent to spare, so that the straight
    // outer edges of the rays stay off screen.
    const float reach = glm::length(Vec2(area.Width(), area.Height() / 2)) * 1.4f;
    const auto rim = [&](int ray) {
        // Angles run over half a turn: ray 0 points up the seam, the middle ones outwards and ray
        // 13 down the seam.
        const float angle = glm::pi<float>() * static_cast<float>(ray) / rays;
        return hub + (along * std::cos(angle) + outwards * std::sin(angle)) * reach;
    };
    for (int i = 0; i < rays; ++i) {
        // With 13 rays, an odd number, the first and the last get the same shading, so both ends
        // of the seam match.
        const Color far = i % 2 == 0 ? tone.dark : Mix(tone.base, tone.dark, 0.45f);
        mesh.Triangle(hub, rim(i), rim(i + 1), i % 2 == 0 ? tone.base : tone.light, far, far);
    }
    // The wider dark line must come first. The white one on top leaves (34 - 18) / 2 = 8 of it
    // showing on either side.
    mesh.Line(rim(0), rim(rays), 34, Palette::ink);
    mesh.Line(rim(0), rim(rays), 18, Palette::white);
}

struct Contestant {
    Handle<Object> side, banner;
    Handle<Label> name;
    Handle<Image> avatar;
};

Contestant BuildContestant(Object& intro, const std::string& name, Tone tone, float side) {
    const RectTransform half{.anchorMin{side < 0 ? 0 : 0.5f, 0}, .anchorMax{side < 0 ? 0.5f : 1, 1}};
    // Captures by value, since the drawing happens after this function has returned.
    const Sprite rays = Sprites::Drawn([=](UiMesh& mesh, Rect area) { DrawSide(mesh, area, tone, side); });
    Image& background = Kit::Picture(intro, name + "Side", half, rays);
    background.raycastTarget = true;

    Object& banner = Kit::Node(background.Owner(), "Banner", Place::Centre({0, 40}, {600, 620}));
    const Sprite ring = Sprites::Box(
        {.fill = Palette::white, .radius = Looks::round, .outline = 8, .outlineColor = Palette::ink, .shadow = 24});
    Object& medal = Kit::Picture(banner, "Medal", Place::Top({}, {500, 500}), ring).Owner();
    Image& avatar = Kit::Avatar(medal, Place::Fill(24), Palette::yellow);
    // Phases of -0.25 and 0.25 keep the two medals out of step.
    medal.Add<Motion>(Motion::Look{.bob = 8, .sway = 3, .period = 1, .phase = side / 4});
    Object& plate = Kit::Picture(banner, "Name", Place::Bottom({0, 30}, {560, 140}), Looks::Chunky(tone, 50)).Owner();
    Label& label = Kit::Heading(plate, Place::Fill({.left = 30, .right = 30, .bottom = 12}), name, 76);
    return {background.Owner(), banner, label, avatar};
}

}  // namespace

VersusIntro& BuildVersusIntro(Object& canvas) {
    Object& root = Kit::Node(canvas, "VersusIntro");
    // The intro is built switched off and stays unseen until something activates this root.
    root.SetActive(false);
    const Contestant player = BuildContestant(root, "Player", Palette::blue, -1);
    const Contestant bot = BuildContestant(root, "Rival", Palette::red, 1);

    auto& intro = root.Add<VersusIntro>();
    intro.sideLeft = player.side;
    intro.playerBanner = player.banner;
    intro.playerNameText = player.name;
    intro.playerAvatarImage = player.avatar;
    intro.sideRight = bot.side;
    intro.botBanner = bot.banner;
    intro.botNameText = bot.name;
    intro.botAvatarImage = bot.avatar;

    intro.vsLogo = Kit::Picture(root, "Logo", Place::Centre({0, 70}, {460, 460}), Looks::Star(Palette::yellow)).Owner();
    intro.vsLogo->localRotation = Euler({0, 0, 8});
    Kit::Heading(*intro.vsLogo, Place::Centre({0, -22}, {300, 200}), "VS", 150);
    return intro;
}

ResultIntroFx& BuildResultIntro(Object& canvas) {
    Object& root = Kit::Node(canvas, "ResultIntro");
    auto& intro = root.Add<ResultIntroFx>();

    intro.winRoot = Kit::Node(root, "Win");
    // Both platforms are points without size in the bottom corners, and the confetti cannons are
    // built on them.
    intro.leftPlatform = Kit::Node(*intro.winRoot, "Left", Place::BottomLeft({}, {}));
    intro.rightPlatform = Kit::Node(*intro.winRoot, "Right", Place::BottomRight({}, {}));
    intro.confetti = {BuildConfettiCannon(*intro.leftPlatform), BuildConfettiCannon(*intro.rightPlatform)};
    intro.confettiSfx = Sfx("confetti");

    intro.loseRoot = Kit::Node(root, "Lose");
    intro.tomato = BuildScreenSplat(Kit::Node(*intro.loseRoot, "Tomato", Place::Centre({}, {})));
    intro.splatSfx = Sfx("splat");

    Object& overlay = Kit::Shade(root, "Dark");
    // The colour itself is fully opaque, which leaves the strength of the darkening to the group
    // added below.
    overlay.Get<Image>()->color = Palette::shade.WithAlpha(1);
    intro.darkOverlay = overlay.Add<CanvasGroup>();
    return intro;
}

}  // namespace gabblo

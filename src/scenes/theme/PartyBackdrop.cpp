/*
 * Redraws the whole backdrop from the clock on each call: first a fan of rays around one centre,
 * then confetti blended over it. Nothing is stored between frames. Where a piece lies follows from
 * its index and the unscaled time alone, so a skipped frame causes no drift.
 */
#include "scenes/theme/PartyBackdrop.h"

#include <numbers>

#include "engine/flow/Time.h"
#include "engine/ui/UiMesh.h"

namespace gabblo {
namespace {

// Must be even: colours alternate by index, so with an odd count the last ray and ray 0 would meet
// in the same colour.
constexpr int rayCount = 28;
constexpr int confettiCount = 34;
constexpr float fullTurn = 2 * std::numbers::pi_v<float>;

Vec2 Heading(float angle) {
    return {std::cos(angle), std::sin(angle)};
}

// An even, repeatable scatter that leaves the game's random generator alone.
float Scatter(int index, float irrational) {
    // Counting from 1 keeps index 0 from always landing on 0. For 0.41421, index 0 gives 0.41421
    // and index 2 gives 1.24263, which wraps to 0.24263.
    return std::fmod(static_cast<float>(index + 1) * irrational, 1.0f);
}

// The rays tile the screen, so each pixel is filled once. A thin wedge between two blends them, for a smooth edge.
void DrawRays(UiMesh& mesh, Vec2 origin, float reach, Tone tone, float turn) {
    constexpr float step = fullTurn / rayCount;
    constexpr float blend = 0.008f;
    const Color glow = Mix(tone.light, Palette::white, 0.25f);
    const Color rim[] = {Mix(tone.base, tone.dark, 0.75f), Mix(tone.base, tone.dark, 1.25f)};
    // The remainder gives ray 28 exactly the angle of ray 0, so rounding leaves no crack where the
    // fan closes.
    const auto edge = [&](int ray, float offset) {
        return origin + Heading(turn + static_cast<float>(ray % rayCount) * step + offset) * reach;
    };
    for (int i = 0; i < rayCount; ++i) {
        const Color own = rim[i % 2];
        mesh.Triangle(origin, edge(i, blend), edge(i + 1, 0), glow, own, own);
        mesh.Triangle(origin, edge(i, 0), edge(i, blend), glow, rim[1 - i % 2], own);
    }
}

void DrawConfetti(UiMesh& mesh, Rect area, float time) {
    constexpr Tone tones[] = {Palette::yellow, Palette::pink, Palette::blue, Palette::green, Palette::orange};
    // The extra 40 hides the jump when a piece wraps: it sways by 18 and reaches less than 18 from
    // its middle.
    const Rect field = area.Inset(-40);
    for (int i = 0; i < confettiCount; ++i) {
        const float size = Mix(12.0f, 26.0f, Scatter(i, 0.41421f));
        // Larger pieces rise faster, as if nearer: size 22 covers 0.02 of the field per second, so
        // it wraps after 50 seconds.
        const Vec2 share(Scatter(i, 0.75488f), std::fmod(Scatter(i, 0.56984f) + time * size / 1100, 1.0f));
        const Vec2 at = field.min + share * field.Size() + Vec2(18 * std::sin(time * 0.7f + size), 0);
        const Color color = tones[i % std::size(tones)].light.WithAlpha(0.6f);
        if (i % 3 == 0) {
            mesh.Ellipse(Rect::Centred(at, Vec2(size * 1.2f)), color);
        } else {
            const Vec2 half = Heading(time * (i % 2 == 0 ? 0.6f : -0.5f) + size) * size * 0.6f;
            mesh.Line(at - half, at + half, size * 0.6f, color);
        }
    }
}

}  // namespace

void PartyBackdrop::Draw(UiMesh& mesh, Rect area) {
    const auto time = static_cast<float>(Time::Unscaled());
    // The distance to the farthest corner, wherever the centre is. The 2% added below makes up for
    // the straight outer edges of the triangles, which cut inside the circle by about 0.6%.
    const Vec2 farCorner = glm::max(centre, 1.0f - centre) * area.Size();
    DrawRays(mesh, area.min + centre * area.Size(), glm::length(farCorner) * 1.02f, tone, time * 0.04f);
    DrawConfetti(mesh, area, time);
}

}  // namespace gabblo

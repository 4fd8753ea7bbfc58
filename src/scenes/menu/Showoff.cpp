/*
 * Shows the player's character on the home screen and lets it make funny noises in a speech
 * bubble. The podium's camera draws into a texture, which appears here as an ordinary picture. A
 * looping task sets the bubble's text, shows it and plays the speaking animation, while a separate
 * check in each update keeps the model in line with the player's choice.
 */
#include "scenes/menu/Showoff.h"

#include "scenes/theme/Kit.h"
#include "scenes/theme/Motion.h"
#include "scenes/theme/Pop.h"

namespace gabblo {
namespace {

struct Line {
    const char* emoji;
    const char* text;
};

constexpr Line lines[] = {{"🐱", "Meow!"},     {"🚑", "Nee-naw!"}, {"👻", "Boooo!"}, {"🐮", "Mooo!"},
                          {"🤖", "Beep bop!"}, {"🦖", "Rawr!"},    {"🦆", "Quack!"}, {"🤧", "Achoo!"}};
// The first line comes after 1 second and the following ones every 3.2 + 2.4 = 5.6 seconds, so at
// 1, 6.6, 12.2 and so on.
constexpr float firstPauseSeconds = 1;
constexpr float speechSeconds = 3.2f;
constexpr float pauseSeconds = 2.4f;

class Showoff : public Component {
public:
    Handle<CharacterModelSelector> selector;
    Handle<Object> bubble;
    Handle<Image> icon;
    Handle<Label> words;

protected:
    void OnEnable() override { RunWhileActive(Perform()); }

    // A rewarded ad can change the character at any time, with no popup open to say so.
    void OnUpdate() override {
        std::string chosen = CharacterAvatarDatabase::ResolvePlayerModelName();
        // Applies the model only when the name differs from the last one. The stored name starts
        // empty, so the first update already applies the player's character.
        if (chosen != modelName) selector->ApplyModelName(modelName = std::move(chosen));
    }

private:
    Task<> Perform() {
        // The task begins anew at each enabling, and an earlier run may have ended with the bubble
        // showing.
        bubble->SetActive(false);
        co_await RealSeconds(firstPauseSeconds);
        for (std::size_t turn = 0;; ++turn) {
            // The remainder wraps round the list: with eight lines, turn 8 is the first one again.
            const Line& line = lines[turn % std::size(lines)];
            icon->sprite = Sprites::Emoji(line.emoji);
            words->text = line.text;
            bubble->SetActive(true);
            // There may be no active model at this moment; the bubble then speaks without it.
            if (CharacterVisual* visual = selector->ActiveVisual()) visual->PlaySpeak();
            co_await RealSeconds(speechSeconds);
            bubble->SetActive(false);
            co_await RealSeconds(pauseSeconds);
        }
    }

    std::string modelName;
};

// Its tail hangs from the bottom-left corner.
void DrawBubble(UiMesh& mesh, Rect area) {
    const Vec2 root(area.min.x + 64, area.min.y + 14);
    // Draws the shape twice, first in ink and 6 larger, then in white on top, which leaves an
    // outline of 6. The tail starts 14 inside the bubble, so no seam shows, and its white tip ends
    // 40 below the edge.
    for (const auto& [grow, color] : {std::pair(6.0f, Palette::ink), std::pair(0.0f, Palette::white)}) {
        mesh.RoundedRect(area.Inset(-grow), 50 + grow, color);
        const Vec2 tail[] = {root + Vec2(44 + grow * 2, 0), root + Vec2(-30 - grow * 1.3f, -54 - grow * 2.2f),
                             root + Vec2(-20 - grow, 0)};
        mesh.Polygon(tail, color);
    }
}

}  // namespace

void BuildShowoff(Object& parent, RectTransform place, const Podium& podium) {
    Object& root = Kit::Node(parent, "Showoff", place);
    Kit::Picture(root, "Character", Place::Fill(), Sprites::FromTexture(podium.camera->targetTexture));

    auto& showoff = root.Add<Showoff>();
    showoff.selector = podium.selector;

    RectTransform bubblePlace = Place::Top({140, -84}, {300, 104});
    // With the pivot in the bottom-left corner, the place names that corner, and the bubble grows
    // out of it, near the tail.
    bubblePlace.pivot = {0, 0};
    Object& bubble = Kit::Picture(root, "Bubble", bubblePlace, Sprites::Drawn(DrawBubble)).Owner();
    bubble.Add<Pop>(Pop::Look{.from = 0.2f});
    bubble.Add<Motion>(Motion::Look{.bob = 5, .sway = 2});
    showoff.bubble = bubble;
    showoff.icon = Kit::Icon(bubble, Place::Left({18, 0}, {76, 76}), lines[0].emoji);
    showoff.words = Kit::Write(bubble, Place::Fill({.left = 100, .right = 22}), {}, {44, Palette::ink});
}

}  // namespace gabblo

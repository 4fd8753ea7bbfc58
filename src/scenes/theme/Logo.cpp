/*
 * Draws the logo as two passes of separate letters, dark outlines first and coloured faces over
 * them, plus a microphone. Everything is laid out at a fixed design size and then scaled as one.
 */
#include "scenes/theme/Logo.h"

#include "scenes/theme/Kit.h"
#include "scenes/theme/Motion.h"

namespace gabblo::Kit {
namespace {

constexpr Vec2 designSize{1080, 340};

struct Letter {
    const char* text;
    float x;
    Tone tone;
};

constexpr Letter letters[] = {{"G", -428, Palette::yellow}, {"a", -246, Palette::pink},  {"b", -72, Palette::blue},
                              {"b", 98, Palette::green},    {"l", 218, Palette::orange}, {"o", 334, Palette::pink}};

void AddLetters(Object& word, const std::function<TextStyle(Tone)>& styleOf) {
    // Starts from zero in each pass, so a letter's outline and face get the same phase and bounce
    // together. Neighbours differ by 0.13 of a period, which makes a wave.
    float phase = 0;
    for (const Letter& letter : letters) {
        Label& label = Write(word, Place::Centre({letter.x, 0}, {420, 460}), letter.text, styleOf(letter.tone));
        label.Owner().Add<Motion>(Motion::Look{.bob = 9, .sway = 3, .period = 1.8f, .phase = phase += 0.13f});
    }
}

}  // namespace

Object& Logo(Object& parent, RectTransform place) {
    Object& logo = Node(parent, "Logo", place);
    Object& word = Node(logo, "Word", Place::Centre({}, designSize));
    const Vec2 ratio = logo.Size() / designSize;
    // The smaller ratio keeps the proportions: a place of 540 by 340 gives min(0.5, 1) = 0.5. The
    // place must already have a size here.
    word.SetScale(std::min(ratio.x, ratio.y));

    Image& microphone = Icon(word, Place::Centre({470, 70}, {170, 170}), "🎤");
    microphone.Owner().Add<Motion>(Motion::Look{.bob = 6, .sway = 9, .period = 1.8f});

    // Every outline lies under every face, so that the word reads as one sticker.
    AddLetters(word, [](Tone) -> TextStyle {
        // The outline is three times that of the faces, so a dark rim stays visible around them.
        return {.size = 270, .color = Palette::ink, .outline = 27, .outlineColor = Palette::ink, .shadow = 22};
    });
    AddLetters(word, [](Tone tone) -> TextStyle {
        return {.size = 270, .color = tone.light, .outline = 9, .outlineColor = tone.base, .shadow = 10};
    });
    return logo;
}

}  // namespace gabblo::Kit
